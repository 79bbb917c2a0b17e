#include "engine/input/Input.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/math/Mathf.h"
#include "engine/time/Time.h"

namespace rf {

Input& Input::Get() {
    return World::Current().System<Input>();
}

// ---- reading -------------------------------------------------------------------------------

Touch Input::GetTouch(int index) {
    const auto& t = Get().touches_;
    if (index < 0 || index >= static_cast<int>(t.size())) {
        RF_LOG_ERROR("GetTouch(" << index << ") with " << t.size() << " touches");
        return {};
    }
    return t[static_cast<std::size_t>(index)];
}

bool Input::GetMouseButton(int button) {
    return button >= 0 && button < kButtons && Get().buttonHeld_[button];
}
bool Input::GetMouseButtonDown(int button) {
    return button >= 0 && button < kButtons && Get().buttonDown_[button];
}
bool Input::GetMouseButtonUp(int button) {
    return button >= 0 && button < kButtons && Get().buttonUp_[button];
}

bool Input::GetKey(KeyCode key) {
    int k = static_cast<int>(key);
    return k > 0 && k < kKeys && Get().keyHeld_[k];
}
bool Input::GetKeyDown(KeyCode key) {
    int k = static_cast<int>(key);
    return k > 0 && k < kKeys && Get().keyDown_[k];
}
bool Input::GetKeyUp(KeyCode key) {
    int k = static_cast<int>(key);
    return k > 0 && k < kKeys && Get().keyUp_[k];
}
bool Input::anyKey() {
    const Input& in = Get();
    return std::any_of(std::begin(in.keyHeld_), std::end(in.keyHeld_), [](bool b) { return b; }) ||
           std::any_of(std::begin(in.buttonHeld_), std::end(in.buttonHeld_),
                       [](bool b) { return b; });
}
bool Input::anyKeyDown() {
    const Input& in = Get();
    return std::any_of(std::begin(in.keyDown_), std::end(in.keyDown_), [](bool b) { return b; }) ||
           std::any_of(std::begin(in.buttonDown_), std::end(in.buttonDown_),
                       [](bool b) { return b; });
}

int Input::AxisIndex(const std::string& axis) {
    if (axis == "Horizontal") return 0;
    if (axis == "Vertical") return 1;
    Log::Once(LogLevel::Error, "axis:" + axis, "unknown input axis '" + axis + "'");
    return -1;
}

float Input::GetAxisRaw(const std::string& axis) {
    int i = AxisIndex(axis);
    if (i < 0) return 0.0f;
    const Input& in = Get();
    auto held = [&in](KeyCode k) { return in.keyHeld_[static_cast<int>(k)]; };
    bool neg = i == 0 ? held(KeyCode::A) || held(KeyCode::LeftArrow)
                      : held(KeyCode::S) || held(KeyCode::DownArrow);
    bool pos = i == 0 ? held(KeyCode::D) || held(KeyCode::RightArrow)
                      : held(KeyCode::W) || held(KeyCode::UpArrow);
    return (pos ? 1.0f : 0.0f) - (neg ? 1.0f : 0.0f);
}

float Input::GetAxis(const std::string& axis) {
    int i = AxisIndex(axis);
    return i < 0 ? 0.0f : Get().axis_[i];
}

void Input::UpdateAxes(float dt) {
    static const char* const names[2] = {"Horizontal", "Vertical"};
    for (int i = 0; i < 2; ++i) {
        float raw = GetAxisRaw(names[i]);
        float& v = axis_[i];
        if (raw != 0.0f && v != 0.0f && Mathf::Sign(raw) != Mathf::Sign(v)) v = 0.0f;
        v = Mathf::MoveTowards(v, raw, axisSensitivity * dt);
    }
}

// ---- feeding -------------------------------------------------------------------------------

void Input::Push(const InputEvent& e) {
    Get().queue_.push_back(e);
}

void Input::MouseMove(Vector2 position) {
    InputEvent e;
    e.type = InputEvent::Type::MouseMove;
    e.position = position;
    Push(e);
}

void Input::MouseDown(Vector2 position, int button) {
    InputEvent e;
    e.type = InputEvent::Type::MouseDown;
    e.position = position;
    e.button = button;
    Push(e);
}

void Input::MouseUp(Vector2 position, int button) {
    InputEvent e;
    e.type = InputEvent::Type::MouseUp;
    e.position = position;
    e.button = button;
    Push(e);
}

void Input::Click(Vector2 position, int button) {
    MouseMove(position);
    MouseDown(position, button);
    MouseUp(position, button);
}

void Input::Wheel(float dy, float dx) {
    InputEvent e;
    e.type = InputEvent::Type::Wheel;
    e.wheel = {dx, dy};
    Push(e);
}

void Input::TouchDown(std::int64_t finger, Vector2 position) {
    InputEvent e;
    e.type = InputEvent::Type::TouchDown;
    e.finger = finger;
    e.position = position;
    Push(e);
}

void Input::TouchMove(std::int64_t finger, Vector2 position) {
    InputEvent e;
    e.type = InputEvent::Type::TouchMove;
    e.finger = finger;
    e.position = position;
    Push(e);
}

void Input::TouchUp(std::int64_t finger, Vector2 position) {
    InputEvent e;
    e.type = InputEvent::Type::TouchUp;
    e.finger = finger;
    e.position = position;
    Push(e);
}

void Input::TouchCancel(std::int64_t finger) {
    InputEvent e;
    e.type = InputEvent::Type::TouchCancel;
    e.finger = finger;
    Push(e);
}

void Input::KeyDown(KeyCode key) {
    InputEvent e;
    e.type = InputEvent::Type::KeyDown;
    e.key = key;
    Push(e);
}

void Input::KeyUp(KeyCode key) {
    InputEvent e;
    e.type = InputEvent::Type::KeyUp;
    e.key = key;
    Push(e);
}

void Input::KeyPress(KeyCode key) {
    KeyDown(key);
    KeyUp(key);
}

void Input::ReleaseAll() {
    Input& in = Get();
    for (int b = 0; b < kButtons; ++b)
        if (in.buttonHeld_[b]) in.MouseUp(in.mousePosition_, b);
    for (int k = 1; k < kKeys; ++k)
        if (in.keyHeld_[k]) in.KeyUp(static_cast<KeyCode>(k));
    for (const Live& l : in.live_)
        if (l.source != kMouseSource &&
            (l.touch.phase != TouchPhase::Ended && l.touch.phase != TouchPhase::Canceled))
            in.TouchCancel(l.source);
}

// ---- the frame -----------------------------------------------------------------------------

Input::Live* Input::FindSource(std::int64_t source) {
    for (Live& l : live_)
        if (l.source == source && l.touch.phase != TouchPhase::Ended &&
            l.touch.phase != TouchPhase::Canceled)
            return &l;
    return nullptr;
}

int Input::FreeFingerId() const {
    for (int id = 0;; ++id) {
        bool used = std::any_of(live_.begin(), live_.end(),
                                [id](const Live& l) { return l.touch.fingerId == id; });
        if (!used) return id;
    }
}

bool Input::BeginTouch(std::int64_t source, Vector2 position) {
    if (FindSource(source)) return true;  // already down: a repeated report
    Live l;
    l.source = source;
    l.touch.fingerId = FreeFingerId();
    l.touch.position = position;
    l.touch.phase = TouchPhase::Began;
    l.previous = position;
    l.changed = true;
    live_.push_back(l);
    return true;
}

bool Input::EndTouch(std::int64_t source, Vector2 position, TouchPhase phase, bool usePosition) {
    Live* l = FindSource(source);
    if (!l) return true;           // not down: nothing to end
    if (l->changed) return false;  // began this frame: end it in the next
    if (usePosition) l->touch.position = position;
    l->touch.phase = phase;
    l->changed = true;
    return true;
}

bool Input::Apply(const InputEvent& e) {
    using T = InputEvent::Type;
    auto buttonOk = [](int b) { return b >= 0 && b < kButtons; };
    switch (e.type) {
        case T::MouseMove:
            mousePosition_ = e.position;
            if (Live* l = FindSource(kMouseSource)) l->touch.position = e.position;
            return true;
        case T::MouseDown:
            if (!buttonOk(e.button)) return true;
            if (buttonDown_[e.button] || buttonUp_[e.button]) return false;
            mousePosition_ = e.position;
            if (buttonHeld_[e.button]) return true;
            buttonHeld_[e.button] = buttonDown_[e.button] = true;
            if (e.button == 0) BeginTouch(kMouseSource, e.position);
            return true;
        case T::MouseUp:
            if (!buttonOk(e.button)) return true;
            if (buttonDown_[e.button] || buttonUp_[e.button]) return false;
            mousePosition_ = e.position;
            if (!buttonHeld_[e.button]) return true;
            buttonHeld_[e.button] = false;
            buttonUp_[e.button] = true;
            if (e.button == 0) EndTouch(kMouseSource, e.position, TouchPhase::Ended, true);
            return true;
        case T::Wheel:
            scroll_ += e.wheel;
            return true;
        case T::TouchDown:
            return BeginTouch(e.finger, e.position);
        case T::TouchMove:
            if (Live* l = FindSource(e.finger)) l->touch.position = e.position;
            return true;
        case T::TouchUp:
            return EndTouch(e.finger, e.position, TouchPhase::Ended, true);
        case T::TouchCancel:
            return EndTouch(e.finger, {}, TouchPhase::Canceled, false);
        case T::KeyDown:
        case T::KeyUp: {
            int k = static_cast<int>(e.key);
            if (k <= 0 || k >= kKeys) return true;
            if (keyDown_[k] || keyUp_[k]) return false;
            bool down = e.type == T::KeyDown;
            if (keyHeld_[k] == down) return true;  // a repeat, or a release of a key not held
            keyHeld_[k] = down;
            (down ? keyDown_ : keyUp_)[k] = true;
            return true;
        }
    }
    return true;
}

void Input::BeginFrame() {
    // Last frame's ended touches go; the rest remember where they were.
    std::erase_if(live_, [](const Live& l) {
        return l.touch.phase == TouchPhase::Ended || l.touch.phase == TouchPhase::Canceled;
    });
    for (Live& l : live_) {
        l.previous = l.touch.position;
        l.changed = false;
    }
    std::fill(std::begin(buttonDown_), std::end(buttonDown_), false);
    std::fill(std::begin(buttonUp_), std::end(buttonUp_), false);
    std::fill(std::begin(keyDown_), std::end(keyDown_), false);
    std::fill(std::begin(keyUp_), std::end(keyUp_), false);
    scroll_ = {};

    while (!queue_.empty()) {
        if (!Apply(queue_.front())) break;
        queue_.pop_front();
    }

    float dt = Time::unscaledDeltaTime;
    touches_.clear();
    for (Live& l : live_) {
        Touch& t = l.touch;
        if (t.phase == TouchPhase::Began && l.changed) {
            t.deltaPosition = {};
        } else {
            t.deltaPosition = t.position - l.previous;
            if (!l.changed) {
                t.phase = t.deltaPosition.sqrMagnitude() > 0.0f ? TouchPhase::Moved
                                                                : TouchPhase::Stationary;
            }
        }
        t.deltaTime = dt;
        touches_.push_back(t);
    }
    UpdateAxes(dt);
}

}  // namespace rf
