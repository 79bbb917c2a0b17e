/*
 * Ties one SDL window and its renderer to the engine: opening them, feeding input and setting the
 * frame rate. Opening starts SDL's video and event subsystems, and the destructor stops them again
 * after the renderer and window are gone. Each pump empties SDL's event queue, turns positions
 * into drawable pixels counted from the lower left, and passes them on to Input, while focus
 * changes go to Application. Pacing sleeps only when the renderer does not already wait for the
 * display, and it measures from a start time that opening sets and each call renews.
 */
#include "engine/platform/Window.h"

#include <SDL.h>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/platform/Application.h"
#include "engine/platform/QuietStderr.h"
#include "engine/render/SdlBackend.h"

namespace rf {
namespace {

// Letters, digits and F1 to F12 are mapped by their distance from the first of the run: SDLK_c is
// 2 past SDLK_a and becomes KeyCode::A + 2. This needs those KeyCode runs to stay unbroken and in
// the same order as SDL's. A key outside the ranges and the switch gives None, which the event
// loop drops.
KeyCode MapKey(SDL_Keycode k) {
    if (k >= SDLK_a && k <= SDLK_z)
        return static_cast<KeyCode>(static_cast<int>(KeyCode::A) + (k - SDLK_a));
    if (k >= SDLK_0 && k <= SDLK_9)
        return static_cast<KeyCode>(static_cast<int>(KeyCode::Alpha0) + (k - SDLK_0));
    if (k >= SDLK_F1 && k <= SDLK_F12)
        return static_cast<KeyCode>(static_cast<int>(KeyCode::F1) + (k - SDLK_F1));
    switch (k) {
        case SDLK_SPACE:
            return KeyCode::Space;
        case SDLK_RETURN:
            return KeyCode::Return;
        case SDLK_ESCAPE:
            return KeyCode::Escape;
        case SDLK_BACKSPACE:
            return KeyCode::Backspace;
        case SDLK_TAB:
            return KeyCode::Tab;
        case SDLK_LEFT:
            return KeyCode::LeftArrow;
        case SDLK_RIGHT:
            return KeyCode::RightArrow;
        case SDLK_UP:
            return KeyCode::UpArrow;
        case SDLK_DOWN:
            return KeyCode::DownArrow;
        case SDLK_LSHIFT:
            return KeyCode::LeftShift;
        case SDLK_RSHIFT:
            return KeyCode::RightShift;
        case SDLK_LCTRL:
            return KeyCode::LeftControl;
        case SDLK_RCTRL:
            return KeyCode::RightControl;
        case SDLK_LALT:
            return KeyCode::LeftAlt;
        case SDLK_RALT:
            return KeyCode::RightAlt;
        default:
            return KeyCode::None;
    }
}

// SDL's video drivers that draw nowhere a person can see.
bool InvisibleDriver(const char* name) {
    return SDL_strcasecmp(name, "offscreen") == 0 || SDL_strcasecmp(name, "dummy") == 0 ||
           SDL_strcasecmp(name, "evdev") == 0;
}

// The numbering differs from SDL's, where middle is 2 and right is 3: here right is 1 and middle
// is 2. Other buttons, such as the side ones, give -1 and are ignored by the caller.
int MapButton(Uint8 b) {
    switch (b) {
        case SDL_BUTTON_LEFT:
            return 0;
        case SDL_BUTTON_RIGHT:
            return 1;
        case SDL_BUTTON_MIDDLE:
            return 2;
        default:
            return -1;
    }
}

}  // namespace

struct Window::Impl {
    SDL_Window* window = nullptr;
    SDL_Renderer* renderer = nullptr;
    // Both flags stay false unless the renderer reports them, so a renderer whose details cannot
    // be read is paced by sleeping.
    bool accelerated = false;
    bool vsync = false;
    Uint64 frameStart = 0;

    // Window points to drawable pixels, origin lower left.
    Vector2 ToPixels(float x, float y) const {
        // The sizes are asked for at each call because the window can be resized or move to a
        // display of another density. In an 800x600 window with 1600x1200 pixels, the point (100,
        // 50) is scaled by 2 and flipped to (200, 1100). The floor of 1 prevents a division by
        // zero.
        int ww = 1, wh = 1, ow = 1, oh = 1;
        SDL_GetWindowSize(window, &ww, &wh);
        SDL_GetRendererOutputSize(renderer, &ow, &oh);
        float sx = static_cast<float>(ow) / static_cast<float>(std::max(ww, 1));
        float sy = static_cast<float>(oh) / static_cast<float>(std::max(wh, 1));
        return {x * sx, static_cast<float>(oh) - y * sy};
    }
    // SDL gives finger positions as fractions of the window from the upper left, so the window
    // size in points is not needed. On 1600x1200 pixels, (0.25, 0.25) becomes (400, 900).
    Vector2 FingerToPixels(float nx, float ny) const {
        int ow = 1, oh = 1;
        SDL_GetRendererOutputSize(renderer, &ow, &oh);
        return {nx * static_cast<float>(ow), static_cast<float>(oh) * (1.0f - ny)};
    }
};

std::unique_ptr<Window> Window::Open(const std::string& title, int width, int height,
                                     std::string& error, bool* noDisplay) {
    // Cleared first, so that it is true only for the two failures that mean there is no usable
    // display; a window or renderer that cannot be made leaves it false.
    if (noDisplay) *noDisplay = false;
    {
        // The display libraries print their own lines when there is no server to talk to.
        QuietStderr quiet;
        if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
            error = std::string("cannot start video: ") + SDL_GetError();
            if (noDisplay) *noDisplay = true;
            return nullptr;
        }
    }
    // Without a display server SDL falls back to a video driver that shows nothing; a window
    // there would run unseen for ever. Only a driver asked for by name is taken as meant.
    const char* driver = SDL_GetCurrentVideoDriver();
    const char* asked = SDL_getenv("SDL_VIDEODRIVER");
    // The names are compared, not just the presence of the variable: asking for "dummy" and
    // getting "dummy" goes on, while an unset variable with "offscreen" in use is refused.
    if (driver && InvisibleDriver(driver) && !(asked && SDL_strcasecmp(asked, driver) == 0)) {
        error = std::string("no display to open a window on: SDL found only its '") + driver +
                "' video driver";
        if (noDisplay) *noDisplay = true;
        // No Window exists yet whose destructor would stop the subsystems, so they are stopped by
        // hand here.
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
        return nullptr;
    }
    // From here on an early return destroys this object, and its destructor releases whatever was
    // made so far and stops the subsystems. The error text is therefore copied from SDL before
    // returning.
    std::unique_ptr<Window> w(new Window());
    w->impl_ = std::make_unique<Impl>();
    w->impl_->window =
        SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width,
                         height, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!w->impl_->window) {
        error = std::string("cannot open a window: ") + SDL_GetError();
        return nullptr;
    }
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");  // the engine makes touch 0 from the mouse
    // Tried first with hardware and vsync; if that fails, the software renderer below is the
    // fallback and both flags stay false.
    w->impl_->renderer = SDL_CreateRenderer(w->impl_->window, -1,
                                            SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    if (w->impl_->renderer) {
        SDL_RendererInfo info;
        // What SDL reports is taken rather than what was asked for, since Pace() must know whether
        // presenting really waits for the display.
        if (SDL_GetRendererInfo(w->impl_->renderer, &info) == 0) {
            w->impl_->accelerated = (info.flags & SDL_RENDERER_ACCELERATED) != 0;
            w->impl_->vsync = (info.flags & SDL_RENDERER_PRESENTVSYNC) != 0;
        }
    } else {
        w->impl_->renderer = SDL_CreateRenderer(w->impl_->window, -1, SDL_RENDERER_SOFTWARE);
    }
    if (!w->impl_->renderer) {
        error = std::string("cannot make a renderer: ") + SDL_GetError();
        return nullptr;
    }
    RF_LOG_INFO("window " << width << "x" << height << ", "
                          << (w->impl_->accelerated ? "accelerated" : "software") << " renderer"
                          << (w->impl_->vsync ? " with vsync" : ""));
    w->impl_->frameStart = SDL_GetPerformanceCounter();
    return w;
}

// The renderer draws into the window, so it goes first. Either may be null after an opening that
// failed halfway.
Window::~Window() {
    if (!impl_) return;
    if (impl_->renderer) SDL_DestroyRenderer(impl_->renderer);
    if (impl_->window) SDL_DestroyWindow(impl_->window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
}

bool Window::accelerated() const {
    return impl_->accelerated;
}
bool Window::vsync() const {
    return impl_->vsync;
}

// The backend is handed the raw renderer, which this window still owns and destroys; the backend
// must not draw with it after the window is gone.
std::unique_ptr<RenderBackend> Window::CreateBackend() {
    return std::make_unique<SdlBackend>(impl_->renderer);
}

// Returns false once a quit or close request was seen, but still handles the rest of the queue
// first. Input is passed on only when a world exists; without one the events are taken off the
// queue and dropped, while foreground changes are still reported.
bool Window::PumpEvents() {
    SDL_Event e;
    bool open = true;
    const bool haveWorld = World::HasCurrent();
    while (SDL_PollEvent(&e)) {
        switch (e.type) {
            case SDL_QUIT:
                open = false;
                break;
            case SDL_WINDOWEVENT:
                switch (e.window.event) {
                    case SDL_WINDOWEVENT_FOCUS_GAINED:
                    case SDL_WINDOWEVENT_RESTORED:
                    case SDL_WINDOWEVENT_MAXIMIZED:
                        Application::NotifyForeground(true);
                        break;
                    case SDL_WINDOWEVENT_FOCUS_LOST:
                        // Releases that happen while another window has the focus may not arrive
                        // here, so a key or button held at this moment would otherwise stay down.
                        if (haveWorld) Input::ReleaseAll();
                        Application::NotifyForeground(false);
                        break;
                    case SDL_WINDOWEVENT_MINIMIZED:
                        Application::NotifyForeground(false);
                        break;
                    case SDL_WINDOWEVENT_CLOSE:
                        open = false;
                        break;
                    default:
                        break;
                }
                break;
            case SDL_MOUSEMOTION:
                // Mouse events that SDL makes out of touches carry this id. The same touch also
                // arrives as finger events, so taking both would count it twice.
                if (haveWorld && e.motion.which != SDL_TOUCH_MOUSEID)
                    Input::MouseMove(impl_->ToPixels(static_cast<float>(e.motion.x),
                                                     static_cast<float>(e.motion.y)));
                break;
            case SDL_MOUSEBUTTONDOWN:
            case SDL_MOUSEBUTTONUP: {
                int b = MapButton(e.button.button);
                if (!haveWorld || b < 0 || e.button.which == SDL_TOUCH_MOUSEID) break;
                Vector2 p =
                    impl_->ToPixels(static_cast<float>(e.button.x), static_cast<float>(e.button.y));
                if (e.type == SDL_MOUSEBUTTONDOWN) {
                    Input::MouseDown(p, b);
                } else {
                    Input::MouseUp(p, b);
                }
                break;
            }
            case SDL_MOUSEWHEEL:
                if (haveWorld && e.wheel.which != SDL_TOUCH_MOUSEID) {
                    float dy = e.wheel.preciseY, dx = e.wheel.preciseX;
                    // With the flipped direction SDL reports the opposite sign, so both axes are
                    // turned back to give one meaning on every system.
                    if (e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED) {
                        dy = -dy;
                        dx = -dx;
                    }
                    Input::Wheel(dy, dx);
                }
                break;
            case SDL_FINGERDOWN:
            case SDL_FINGERMOTION:
            case SDL_FINGERUP: {
                if (!haveWorld) break;
                Vector2 p = impl_->FingerToPixels(e.tfinger.x, e.tfinger.y);
                std::int64_t id = static_cast<std::int64_t>(e.tfinger.fingerId);
                if (e.type == SDL_FINGERDOWN) {
                    Input::TouchDown(id, p);
                } else if (e.type == SDL_FINGERMOTION) {
                    Input::TouchMove(id, p);
                } else {
                    Input::TouchUp(id, p);
                }
                break;
            }
            case SDL_KEYDOWN:
            case SDL_KEYUP: {
                // Holding a key makes the system send further key-down events; only the first one
                // is a press.
                if (!haveWorld || e.key.repeat) break;
                KeyCode k = MapKey(e.key.keysym.sym);
                if (k == KeyCode::None) break;
                if (e.type == SDL_KEYDOWN) {
                    Input::KeyDown(k);
                } else {
                    Input::KeyUp(k);
                }
                break;
            }
            default:
                break;
        }
    }
    return open;
}

// Waits out what is left of the frame. At 50 fps with a counter of 1000000 ticks per second the
// budget is 20000 ticks; after 12500 of them, 7500 remain and the delay is 7 ms, as the division
// drops the fraction. A frame over its budget does not wait.
void Window::Pace(int fps) {
    if (fps <= 0 || impl_->vsync) {
        // The start is renewed even when nothing is waited for, so that a later call with a
        // positive rate measures from the last frame and not from long ago.
        impl_->frameStart = SDL_GetPerformanceCounter();
        return;
    }
    Uint64 freq = SDL_GetPerformanceFrequency();
    Uint64 budget = freq / static_cast<Uint64>(fps);
    Uint64 elapsed = SDL_GetPerformanceCounter() - impl_->frameStart;
    if (elapsed < budget) SDL_Delay(static_cast<Uint32>((budget - elapsed) * 1000 / freq));
    // Taken after the sleep, so a delay that ran long is not made up for in the next frame.
    impl_->frameStart = SDL_GetPerformanceCounter();
}

}  // namespace rf
