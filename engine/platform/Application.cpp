#include "engine/platform/Application.h"

#include <SDL.h>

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
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg)
        return std::string(xdg) + "/ragfield";
    if (const char* home = std::getenv("HOME"); home && *home)
        return std::string(home) + "/.local/share/ragfield";
    return ".ragfield";
}

}  // namespace rf
