#pragma once
// The ad manager's own two overlays, on its canvas (kept across scenes with the manager, drawn
// over the game's interface and under the ads themselves):
// - "LoadingAds": the screen dimmed, a card "Loading video..." with a turning ring and a
//   close button ("CloseLoadingAds") that gives up the wait;
// - "LoadAdResumeApp": a full-screen "Welcome back!" card that covers the game while the
//   resume interstitial is about to show.
// Both start hidden.

#include <string>

namespace rf {

class Button;
class GameObject;
class Transform;

struct AdOverlays {
    struct Parts {
        GameObject* loading = nullptr;
        Button* loadingClose = nullptr;
        GameObject* resume = nullptr;
    };

    // A root object with a canvas for 1920x1080 drawn at `sortingOrder`.
    static GameObject* MakeCanvas(const std::string& name, int sortingOrder);
    static Parts Build(Transform* canvas);
};

}  // namespace rf
