#include "app/App.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "app/Options.h"
#include "app/Script.h"
#include "app/ScriptPlayer.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/MixerBackend.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/platform/Application.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/platform/Window.h"
#include "engine/render/NullBackend.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SdlBackend.h"
#include "engine/render/SoftwareBackend.h"
#include "engine/time/Random.h"
#include "engine/time/Time.h"
#include "game/GameSetup.h"
#include "mobile/core/MobilePackages.h"
#include "mobile/ui/PanelPresenter.h"

namespace rf {
namespace {

constexpr float kHeadlessStep = 1.0f / 60.0f;

// The screenshot must be writable, so a bad path fails at once, not after the whole run: its
// folder exists and a file can be made there (tried, then removed again when it was new).
bool CheckScreenshotPath(const std::string& path) {
    std::filesystem::path p(path);
    std::filesystem::path dir = p.parent_path().empty() ? "." : p.parent_path();
    std::error_code ec;
    auto refuse = [&path](const std::string& why) {
        std::fprintf(stderr, "ragfield: cannot write screenshot '%s': %s\n",
                     Log::Printable(path).c_str(), why.c_str());
        return false;
    };
    if (!std::filesystem::is_directory(dir, ec))
        return refuse("no directory '" + Log::Printable(dir.string()) + "'");
    if (std::filesystem::is_directory(p, ec)) return refuse("it is a directory");
    const bool existed = std::filesystem::exists(p, ec);
    int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_NONBLOCK | O_CLOEXEC, 0644);
    if (fd < 0) return refuse(std::strerror(errno));
    ::close(fd);
    if (!existed) ::unlink(path.c_str());
    return true;
}

// The game's data folder: --assets when given; else the installed copy beside the program
// (bin/ragfield finds share/ragfield/assets); else the source tree the program was built from.
bool FindAssets(const Options& opt, std::string& dir) {
    namespace fs = std::filesystem;
    std::error_code ec;
    auto usable = [&ec](const fs::path& d) { return fs::is_directory(d / "data", ec); };
    if (!opt.assets.empty()) {
        if (!usable(opt.assets)) {
            std::fprintf(stderr, "ragfield: bad value '%s' for --assets: no folder 'data' in it\n",
                         Log::Printable(opt.assets).c_str());
            return false;
        }
        dir = opt.assets;
        return true;
    }
    fs::path self = fs::read_symlink("/proc/self/exe", ec);
    if (!ec) {
        fs::path installed = self.parent_path() / RAGFIELD_INSTALLED_ASSETS;
        if (usable(installed)) {
            dir = installed.lexically_normal().string();
            return true;
        }
    }
    dir = GameAssetsPath();
    return true;
}

}  // namespace

int RunApp(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    ParseResult parsed = ParseOptions(args);
    if (!parsed.error.empty()) {
        std::fprintf(stderr, "ragfield: %s\n", parsed.error.c_str());
        return 2;
    }
    const Options& opt = parsed.options;
    if (opt.help) {
        std::fputs(UsageText().c_str(), stdout);
        return 0;
    }

    Application::isHeadless = opt.headless;
    Application::internetReachability = opt.offline
                                            ? NetworkReachability::NotReachable
                                            : NetworkReachability::ReachableViaLocalAreaNetwork;
    std::string dataError;
    const std::string dataDir = opt.dataDir.empty() ? Application::DefaultDataPath() : opt.dataDir;
    if (dataDir.empty()) {
        // Nowhere to keep the data but the current folder, which the player did not choose.
        RF_LOG_WARN(
            "no home folder (HOME and XDG_DATA_HOME are unset) and no --data-dir: "
            "settings and progress are kept only until the game ends");
        Application::dataPath.clear();
    } else if (!Application::UseDataPath(dataDir, dataError)) {
        std::fprintf(stderr, "ragfield: %s\n", dataError.c_str());
        return 2;
    }
    if (!opt.screenshot.empty() && !CheckScreenshotPath(opt.screenshot)) return 2;
    std::string assets;
    if (!FindAssets(opt, assets)) return 2;
    UseGameAssetsPath(assets);
    std::unique_ptr<ScriptPlayer> player;
    bool scriptScreenshots = false;
    if (!opt.script.empty()) {
        Script script;
        std::string error;
        // A script that cannot be read is a bad flag value (2); a bad line in it fails the run (1).
        Script::Loaded loaded = Script::Load(opt.script, script, error);
        if (loaded != Script::Loaded::Ok) {
            std::fprintf(stderr, "ragfield: %s\n", error.c_str());
            return loaded == Script::Loaded::Unreadable ? 2 : 1;
        }
        scriptScreenshots = script.hasScreenshots();
        player = std::make_unique<ScriptPlayer>(std::move(script));
    }
    Random::InitState(opt.seed);
    EffectRandom::InitState(opt.seed ^ 0x5EEDull);

    World world;
    MobilePackages& phone = world.System<MobilePackages>();
    phone.SetAdsAvailable(!opt.adsOff);
    // Without a player (headless) the panels answer for one, so scripted runs go on.
    phone.environment().SetPresenter(std::make_unique<PanelPresenter>(opt.headless));
    std::string start = RegisterGame(world);
    if (start.empty()) {
        std::fprintf(stderr, "ragfield: the game's data could not be loaded (see above)\n");
        return 1;
    }
    if (!opt.scene.empty()) {
        if (!world.HasScene(opt.scene)) {
            std::string known;
            for (const std::string& name : world.SceneNames())
                known += (known.empty() ? "" : ", ") + name;
            std::fprintf(stderr, "ragfield: unknown scene '%s' for --scene (scenes: %s)\n",
                         opt.scene.c_str(), known.c_str());
            return 2;
        }
        start = opt.scene;
    }
    world.LoadSceneNow(start);

    std::unique_ptr<Window> window;
    RenderSystem& render = world.System<RenderSystem>();
    if (opt.headless) {
        // Headless frames are not drawn; a screenshot draws the last one offscreen.
        if (opt.screenshot.empty() && !scriptScreenshots) {
            render.SetBackend(std::make_unique<NullBackend>(opt.width, opt.height));
        } else {
            render.SetBackend(std::make_unique<SoftwareBackend>(opt.width, opt.height));
        }
        render.drawEveryFrame = false;
    } else {
        std::string error;
        bool noDisplay = false;
        window = Window::Open("Ragfield", opt.width, opt.height, error, &noDisplay);
        if (!window) {
            std::fprintf(stderr, "ragfield: %s (try --headless)\n", error.c_str());
            return noDisplay ? 2 : 1;
        }
        render.SetBackend(window->CreateBackend());
        render.drawEveryFrame = true;
        std::string audioError;
        if (auto mixer = MixerBackend::Open(audioError)) {
            world.System<AudioSystem>().SetBackend(std::move(mixer));
        } else {
            RF_LOG_WARN("no sound device, the game plays silently (" << audioError << ")");
        }
    }

    auto screenshot = [&render](const std::string& path) {
        if (auto* sdl = dynamic_cast<SdlBackend*>(render.backend())) sdl->RequestCapture();
        render.Render();
        return render.backend()->SaveScreenshot(path);
    };
    if (player) player->takeScreenshot = screenshot;

    int status = 0;
    const double limit = opt.seconds.value_or(-1.0);
    auto last = std::chrono::steady_clock::now();
    while (!world.quitRequested) {
        if (limit >= 0 && Time::time >= limit - 1e-9) break;
        if (player && player->status() == ScriptPlayer::Status::Running) {
            ScriptPlayer::Status s = player->Step();
            if (s == ScriptPlayer::Status::Failed) {
                std::fprintf(stderr, "ragfield: %s\n", player->error().c_str());
                status = 1;
                break;
            }
            if (s == ScriptPlayer::Status::Quit) break;
            // A headless script run ends with its script (or at --seconds); in the window the
            // game goes on.
            if (s == ScriptPlayer::Status::Done && !window && limit < 0) break;
        }
        if (window) {
            if (!window->PumpEvents()) break;
            auto now = std::chrono::steady_clock::now();
            float dt = std::chrono::duration<float>(now - last).count();
            last = now;
            world.Frame(dt);  // draws and presents at its end
            window->Pace(Application::targetFrameRate);
        } else {
            world.Frame(kHeadlessStep);
            bool scripted = player && player->status() == ScriptPlayer::Status::Running;
            if (limit < 0 && Time::timeScale <= 0.0f && !scripted) {
                RF_LOG_WARN("headless run without --seconds and a stopped clock; ending");
                break;
            }
        }
    }
    Application::NotifyQuit();
    PlayerPrefs::Save();  // nothing is lost that was set without a save

    if (!opt.screenshot.empty() && status == 0) {
        if (!screenshot(opt.screenshot)) {
            std::fprintf(stderr, "ragfield: cannot write screenshot '%s'\n",
                         opt.screenshot.c_str());
            status = 2;
        }
    }
    // The devices go before the window.
    world.System<AudioSystem>().SetBackend(nullptr);
    render.SetBackend(nullptr);
    window.reset();
    return status;
}

}  // namespace rf
