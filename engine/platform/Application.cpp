#include "engine/platform/Application.h"

#include <SDL.h>

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>

#include "engine/core/Behaviour.h"
#include "engine/core/World.h"

namespace rf {

void Application::Quit() {
    if (World::HasCurrent()) World::Current().quitRequested = true;
}

namespace {
template <class Fn>
void ForEachActiveBehaviour(Fn fn) {
    if (!World::HasCurrent()) return;
    for (GameObject* go : std::vector<GameObject*>(World::Current().objects())) {
        if (!go || !go->alive() || !go->activeInHierarchy()) continue;
        for (Behaviour* b : go->GetComponents<Behaviour>())
            if (b->isActiveAndEnabled()) fn(b);
    }
}
}  // namespace

void Application::NotifyFocus(bool focused) {
    if (focused == isFocused) return;
    isFocused = focused;
    ForEachActiveBehaviour([focused](Behaviour* b) { b->OnApplicationFocus(focused); });
}

void Application::NotifyPause(bool paused) {
    if (paused == isPaused) return;
    isPaused = paused;
    ForEachActiveBehaviour([paused](Behaviour* b) { b->OnApplicationPause(paused); });
}

void Application::NotifyForeground(bool foreground) {
    if (foreground) {
        NotifyPause(false);
        NotifyFocus(true);
    } else {
        NotifyFocus(false);
        NotifyPause(true);
    }
}

void Application::NotifyQuit() {
    ForEachActiveBehaviour([](Behaviour* b) { b->OnApplicationQuit(); });
}

bool Application::UseDataPath(const std::string& path, std::string& error) {
    if (path.empty()) {
        error = "the data directory is empty";
        return false;
    }
    std::error_code ec;
    std::filesystem::create_directories(path, ec);
    if (ec || !std::filesystem::is_directory(path, ec)) {
        error = "cannot use data directory '" + path +
                "': " + (ec ? ec.message() : std::string("not a directory"));
        return false;
    }
    dataPath = path;
    return true;
}

std::string Application::platform() {
    return SDL_GetPlatform();
}

std::string Application::DefaultDataPath() {
    // Only absolute folders count: a relative one would put the data wherever the game was
    // started from.
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && xdg[0] == '/')
        return std::string(xdg) + "/ragfield";
    std::string home;
    if (const char* h = std::getenv("HOME"); h && h[0] == '/') {
        home = h;
    } else if (const passwd* pw = ::getpwuid(::getuid());
               pw && pw->pw_dir && pw->pw_dir[0] == '/') {
        home = pw->pw_dir;  // the account's home when the environment names none
    }
    return home.empty() ? std::string() : home + "/.local/share/ragfield";
}

}  // namespace rf
