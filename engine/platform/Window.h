#pragma once
// The desktop window (SDL2) and its event pump. Headless runs never create one.
//
// PumpEvents turns SDL's events into the engine's: pointer, wheel, touch and key events go into
// the Input queue (positions converted to drawable pixels, origin lower left); losing focus or
// minimising is the app leaving the foreground, regaining focus or restoring its coming back
// (Application::NotifyForeground; losing focus also releases every held key, button and
// finger); the close button ends the run.

#include <memory>
#include <string>

#include "engine/render/RenderBackend.h"

namespace rf {

class Window {
  public:
    // Opens a resizable window of width x height with an accelerated renderer (vsync) where
    // the machine has one, SDL's software renderer otherwise. On failure returns nullptr and
    // sets `error`; `noDisplay` (when given) tells whether the cause is that there is no
    // display at all (no X or Wayland server, or only a video driver that shows nothing,
    // unless SDL_VIDEODRIVER names it).
    static std::unique_ptr<Window> Open(const std::string& title, int width, int height,
                                        std::string& error, bool* noDisplay = nullptr);
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    // Handles pending window events; false once the window was asked to close.
    bool PumpEvents();
    // A backend that draws into this window (it must be dropped before the window).
    std::unique_ptr<RenderBackend> CreateBackend();
    // Sleeps what is left of this frame's share of `fps` frames a second (skipped with vsync,
    // which paces by itself).
    void Pace(int fps);
    bool accelerated() const;
    bool vsync() const;

  private:
    Window() = default;
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace rf
