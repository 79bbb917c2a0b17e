#include "app/ScriptPlayer.h"

#include <iostream>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/StateDump.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/platform/Application.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/time/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasSystem.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/PointerHandler.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"

namespace rf {
namespace {

constexpr int kPressFrames = 2;  // press, then release

std::vector<std::string> SplitPath(const std::string& path) {
    std::vector<std::string> parts;
    std::size_t start = 0;
    while (true) {
        std::size_t slash = path.find('/', start);
        parts.push_back(path.substr(start, slash == std::string::npos ? slash : slash - start));
        if (slash == std::string::npos) return parts;
        start = slash + 1;
    }
}

}  // namespace

ScriptPlayer::ScriptPlayer(Script script) : script_(std::move(script)) {}

GameObject* ScriptPlayer::Resolve(const std::string& path, std::string& why, bool* absent) {
    if (absent) *absent = false;
    std::vector<std::string> parts = SplitPath(path);
    std::string rest;
    for (std::size_t i = 1; i < parts.size(); ++i)
        rest += (i > 1 ? "/" : "") + parts[i];
    std::vector<GameObject*> found;
    for (GameObject* go : World::Current().objects()) {
        if (!go || !go->alive() || go->destroyRequested() || go->name != parts[0]) continue;
        GameObject* end = go;
        if (!rest.empty()) {
            Transform* t = go->transform()->Find(rest);
            end = t ? t->gameObject() : nullptr;
        }
        if (end && !end->destroyRequested()) found.push_back(end);
    }
    if (found.empty()) {
        if (absent) *absent = true;
        why = "no object '" + path + "'";
        return nullptr;
    }
    std::vector<GameObject*> active;
    for (GameObject* go : found)
        if (go->activeInHierarchy()) active.push_back(go);
    if (active.size() > 1) {
        why = std::to_string(active.size()) + " shown objects match '" + path +
              "'; name it by a path (Parent/Child)";
        return nullptr;
    }
    why.clear();
    return active.empty() ? found.front() : active.front();
}

bool ScriptPlayer::ClickPoint(const std::string& path, Vector2& point, std::string& why) {
    GameObject* go = Resolve(path, why);
    if (!go) return false;
    if (!go->activeInHierarchy()) {
        why = "'" + path + "' is hidden";
        return false;
    }
    auto* rt = go->GetComponent<RectTransform>();
    Canvas* canvas = rt ? rt->canvas() : nullptr;
    if (!canvas) {
        why = "'" + path + "' is not on a canvas";
        return false;
    }
    if (!canvas->isActiveAndEnabled()) {
        why = "the canvas of '" + path + "' is hidden";
        return false;
    }
    if (auto* s = go->GetComponent<Selectable>(); s && !s->IsInteractable()) {
        why = "'" + path + "' is not interactable";
        return false;
    }
    point = rt->screenRect().center();
    if (point.x < 0 || point.y < 0 || point.x >= Screen::width || point.y >= Screen::height) {
        why = "'" + path + "' is off the screen";
        return false;
    }
    // What a finger there would actually press.
    Graphic* hit = CanvasSystem::Get().Raycast(point);
    if (!hit) {
        why = "nothing at the centre of '" + path + "' takes the pointer";
        return false;
    }
    Component* target = EventSystem::HandlerFor(hit->gameObject(), PointerHandler::kDown);
    if (!target) target = EventSystem::HandlerFor(hit->gameObject(), PointerHandler::kClick);
    // The press must land on the object itself or on the control it is part of.
    if (!target || !go->transform()->IsChildOf(target->transform())) {
        bool inside = hit->transform()->IsChildOf(go->transform());
        if (!target && inside) {
            why = "nothing at the centre of '" + path + "' takes a press";
        } else {
            why = "'" + path + "' is covered by '" +
                  (target ? target->gameObject()->name : hit->gameObject()->name) + "'";
        }
        return false;
    }
    if (auto* s = dynamic_cast<Selectable*>(target); s && !s->IsInteractable()) {
        why = "'" + target->gameObject()->name + "' is not interactable";
        return false;
    }
    return true;
}

void ScriptPlayer::Fail(const ScriptCommand& c, const std::string& why) {
    status_ = Status::Failed;
    error_ = Log::Printable(script_.name() + ":" + std::to_string(c.line) + ": " + why);
}

void ScriptPlayer::PressAt(Vector2 p) {
    Input::Click(p);
    framesLeft_ = kPressFrames;
}

bool ScriptPlayer::Expect(const ScriptCommand& c, std::string& why) const {
    bool absent = false;
    GameObject* go = Resolve(c.name, why, &absent);
    // An object that is not there is not shown either.
    if (!go && absent && c.expectation == ScriptCommand::Expectation::Inactive) {
        why.clear();
        return true;
    }
    if (!go) return false;
    switch (c.expectation) {
        case ScriptCommand::Expectation::Active:
            if (go->activeInHierarchy()) return true;
            why = "expected '" + c.name + "' active, but it is hidden";
            return false;
        case ScriptCommand::Expectation::Inactive:
            if (!go->activeInHierarchy()) return true;
            why = "expected '" + c.name + "' inactive, but it is shown";
            return false;
        case ScriptCommand::Expectation::Text: {
            Text* t = go->GetComponent<Text>();
            if (!t) t = go->GetComponentInChildren<Text>(true);
            if (!t) {
                why = "'" + c.name + "' has no label";
                return false;
            }
            if (t->text == c.text) return true;
            why = "expected '" + c.name + "' to read \"" + c.text + "\", but it reads \"" +
                  t->text + "\"";
            return false;
        }
    }
    return false;
}

bool ScriptPlayer::Run(const ScriptCommand& c) {
    using K = ScriptCommand::Kind;
    const bool first = !started_;
    started_ = true;
    // Lines that deliver input wait out their frames before the next line.
    if (!first && framesLeft_ > 0 && c.kind != K::Drag && c.kind != K::Wait) {
        return --framesLeft_ <= 0;
    }
    std::string why;
    switch (c.kind) {
        case K::Wait:
            if (first) {
                if (c.numbers[0] > 0 && Time::timeScale <= 0.0f) {
                    Fail(c, "cannot wait: the game clock is stopped (time scale 0)");
                    return true;
                }
                until_ = Time::time + c.numbers[0];
            }
            return Time::time >= until_ - 1e-6;
        case K::Click: {
            Vector2 p;
            if (!ClickPoint(c.name, p, why)) {
                Fail(c, "cannot click: " + why);
                return true;
            }
            PressAt(p);
            return false;
        }
        case K::Tap:
            PressAt({c.numbers[0], c.numbers[1]});
            return false;
        case K::TapWorld: {
            Camera* cam = Camera::main();
            if (!cam) {
                Fail(c, "cannot tap the world: the scene has no main camera");
                return true;
            }
            Vector3 s = cam->WorldToScreenPoint({c.numbers[0], c.numbers[1], 0});
            PressAt({s.x, s.y});
            return false;
        }
        case K::Drag: {
            Vector2 a{c.numbers[0], c.numbers[1]}, b{c.numbers[2], c.numbers[3]};
            float seconds = c.numbers[4];
            // As a mouse drags: the pointer comes to the start and rests there a frame, the
            // button goes down, the pointer moves to the end over S seconds, the button comes up.
            if (first) {
                Input::MouseMove(a);
                pressed_ = false;
                released_ = false;
                return false;
            }
            if (!pressed_) {
                Input::MouseDown(a);
                pressed_ = true;
                dragStart_ = Time::time;
                return false;
            }
            if (released_) return --framesLeft_ <= 0;
            double t = seconds > 0 ? (Time::time - dragStart_) / seconds : 1.0;
            if (t >= 1.0 - 1e-6) {
                Input::MouseMove(b);
                Input::MouseUp(b);
                released_ = true;
                framesLeft_ = 1;
                return false;
            }
            Input::MouseMove(Vector2::Lerp(a, b, static_cast<float>(t)));
            return false;
        }
        case K::Wheel:
            Input::Wheel(c.numbers[0]);
            framesLeft_ = 1;
            return false;
        case K::Key:
            Input::KeyPress(c.key);
            framesLeft_ = kPressFrames;
            return false;
        case K::Expect:
            if (!Expect(c, why)) Fail(c, why);
            return true;
        case K::WaitFor:
            if (first) {
                if (Time::timeScale <= 0.0f) {
                    Fail(c, "cannot wait: the game clock is stopped (time scale 0)");
                    return true;
                }
                until_ = Time::time + c.numbers[0];
            }
            if (Expect(c, why)) return true;
            if (Time::time >= until_ - 1e-6) {
                Fail(c, why + " after " + std::to_string(static_cast<int>(c.numbers[0])) +
                            " s of waiting");
                return true;
            }
            return false;
        case K::Network:
            Application::internetReachability =
                c.text == "on" ? NetworkReachability::ReachableViaLocalAreaNetwork
                               : NetworkReachability::NotReachable;
            return true;
        case K::Screenshot:
            if (!takeScreenshot) {
                Fail(c, "screenshots are not available in this run");
            } else if (!takeScreenshot(c.name)) {
                Fail(c, "cannot write screenshot '" + c.name + "'");
            }
            return true;
        case K::Dump: {
            std::ostream& out = dumpOut ? *dumpOut : std::cout;
            out << StateDump::Collect().dump() << std::endl;
            return true;
        }
        case K::Background:
        case K::Foreground:
            Application::NotifyForeground(c.kind == K::Foreground);
            return true;
        case K::Quit:
            Application::Quit();
            status_ = Status::Quit;
            return true;
    }
    return true;
}

ScriptPlayer::Status ScriptPlayer::Step() {
    while (status_ == Status::Running) {
        if (next_ >= script_.commands().size()) {
            status_ = Status::Done;
            break;
        }
        const ScriptCommand& c = script_.commands()[next_];
        if (!Run(c)) break;  // needs the coming frame
        if (status_ == Status::Running || status_ == Status::Quit) {
            ++next_;
            started_ = false;
            framesLeft_ = 0;
        }
    }
    return status_;
}

}  // namespace rf
