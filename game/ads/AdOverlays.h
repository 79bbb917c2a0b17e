#pragma once
// The ad manager's own two overlays, on its canvas (kept across scenes with the manager, drawn
// over the game's interface and under the ads themselves):
// - "LoadingAds": the screen dimmed, a card "Loading video..." with a turning ring and a
//   close button ("CloseLoadingAds") that gives up the wait;
// - "LoadAdResumeApp": a full-screen "Welcome back!" card that covers the game while the
//   resume interstitial is about to show.
// Both start hidden.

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

    // Both overlays on the manager's canvas.
    static Parts Build(Transform* canvas);
};

}  // namespace rf
