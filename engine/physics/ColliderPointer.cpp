#include "engine/physics/ColliderPointer.h"

#include <algorithm>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/render/Camera.h"

namespace rf {

Collider2D* ColliderPointer::ColliderAt(const Camera& camera, Vector2 screen) {
    const Vector3 world = camera.ScreenToWorldPoint({screen.x, screen.y, 0.0f});
    const LayerMask mask(camera.cullingMask.value & Physics2D::DefaultRaycastLayers);
    std::vector<Collider2D*> under =
        Physics2D::OverlapPointAll({world.x, world.y}, mask, QueryTriggers::Include);
    Collider2D* nearest = nullptr;
    float nearestDepth = 0.0f;
    for (Collider2D* c : under) {
        const float depth = camera.WorldToScreenPoint(c->transform()->position()).z;
        if (!nearest || depth < nearestDepth) {
            nearest = c;
            nearestDepth = depth;
        }
    }
    return nearest;
}

void ColliderPointer::BeginFrame() {
    const std::vector<Touch>& touches = Input::touches();
    if (tracking_) {
        auto it = std::find_if(touches.begin(), touches.end(),
                               [this](const Touch& t) { return t.fingerId == fingerId_; });
        if (it == touches.end()) {
            // Every touch ends in a frame of its own, so this is only a world that dropped its
            // input: forget the press.
            tracking_ = false;
            pressed_ = nullptr;
            pressedObject_ = nullptr;
        } else if (it->phase == TouchPhase::Ended || it->phase == TouchPhase::Canceled) {
            Release(it->position, it->phase == TouchPhase::Ended);
        }
        return;
    }
    if (!touches.empty() && touches.front().phase == TouchPhase::Began)
        Press(touches.front().position, touches.front().fingerId);
}

void ColliderPointer::Press(Vector2 screen, int fingerId) {
    Camera* camera = Camera::main();
    if (!camera) return;
    Collider2D* collider = ColliderAt(*camera, screen);
    if (!collider) return;
    pressed_ = collider;
    pressedObject_ = collider->gameObject();
    tracking_ = true;
    fingerId_ = fingerId;
    Send(Hook::Down);
}

void ColliderPointer::Release(Vector2 screen, bool ended) {
    tracking_ = false;
    Send(Hook::Up);
    if (ended && pressed_) {
        Camera* camera = Camera::main();
        if (camera && ColliderAt(*camera, screen) == pressed_.get()) Send(Hook::UpAsButton);
    }
    pressed_ = nullptr;
    pressedObject_ = nullptr;
}

void ColliderPointer::Send(Hook hook) {
    GameObject* object = pressedObject_.get();
    if (!object) return;
    // A hook may disable or destroy the others (or the object): each is checked before its call.
    std::vector<Ref<Behaviour>> listeners;
    for (Behaviour* b : object->GetComponents<Behaviour>())
        listeners.emplace_back(b);
    for (const Ref<Behaviour>& ref : listeners) {
        Behaviour* b = ref.get();
        if (!b || !pressedObject_ || !b->isActiveAndEnabled()) continue;
        switch (hook) {
            case Hook::Down:
                b->OnMouseDown();
                break;
            case Hook::Up:
                b->OnMouseUp();
                break;
            case Hook::UpAsButton:
                b->OnMouseUpAsButton();
                break;
        }
    }
}

}  // namespace rf
