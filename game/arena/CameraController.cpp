#include "game/arena/CameraController.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/platform/Application.h"
#include "engine/render/Screen.h"
#include "engine/time/Time.h"
#include "engine/ui/EventSystem.h"

namespace rf {
namespace {

// A movement counts as zero below this squared length.
constexpr float kZeroMovementSqr = 1e-10f;

bool IsZero(Vector2 v) {
    return v.sqrMagnitude() < kZeroMovementSqr;
}

// Screen-to-world conversions are meaningless on a screen without area.
bool ScreenHasArea() {
    return Screen::width > 0 && Screen::height > 0;
}

Vector3 ToWorld(const Camera& camera, Vector2 screen) {
    return camera.ScreenToWorldPoint(Vector3(screen.x, screen.y, 0.0f));
}

bool IsPhone() {
    const std::string p = Application::platform();
    return p == "Android" || p == "iOS";
}

}  // namespace

bool CameraController::IsPointerOverUIObject() const {
    // Without an interface dispatcher (no canvas was ever shown) nothing covers the pointer.
    if (!World::Current().FindSystem<EventSystem>()) return false;
    // The pointer now: the first touch, else the mouse, so the touch path asks where the
    // finger is.
    return EventSystem::IsPointerOverUI();
}

void CameraController::Start() {
    canUseMouse = !IsPhone() && Input::mousePresent();
}

void CameraController::Update() {
    if (useMouse && canUseMouse) {
        HandleMouse();
    } else {
        HandleTouches();
    }
}

void CameraController::LateUpdate() {
    ClampToBounds();
}

void CameraController::BeginPress(Vector2 position) {
    touch0StartPosition = position;
    touch0StartTime = Time::time;
    touch0LastPosition = touch0StartPosition;
    isTouching_ = true;
    onStartTouch.Fire(touch0StartPosition);
}

bool CameraController::WithinTapLimits(Vector2 position) const {
    return Time::time - touch0StartTime <= static_cast<double>(maxDurationForTap) &&
           Vector2::Distance(position, touch0StartPosition) <= maxDistanceForTap;
}

void CameraController::HandleMouse() {
    const Vector2 pointer = Input::mousePosition();
    // 1. Press; one that begins over the interface is not tracked at all.
    if (Input::GetMouseButtonDown(0) && (ignoreUI || !IsPointerOverUIObject())) {
        BeginPress(pointer);
    }
    // 2. Drag.
    if (Input::GetMouseButton(0) && isTouching_) {
        Vector2 delta = pointer - touch0LastPosition;
        touch0LastPosition = pointer;
        if (!IsZero(delta)) Pan(delta);
    }
    // 3. Release of a tracked press.
    if (Input::GetMouseButtonUp(0) && isTouching_) {
        if (WithinTapLimits(pointer)) Tap(pointer);
        onEndTouch.Fire(pointer);
        isTouching_ = false;
        cameraControlEnabled = true;
    }
    // 4. Wheel: only the sign counts, tracked press or not.
    float wheel = Input::mouseScrollDelta().y;
    if (wheel != 0.0f) {
        float factor = wheel > 0.0f ? mouseScrollSpeed : 1.0f / mouseScrollSpeed;
        Zoom(pointer, 1.0f, factor);
    }
}

void CameraController::HandleTouches() {
    const std::vector<Touch>& touches = Input::touches();
    if (touches.size() == 2) {
        const Touch& a = touches[0];
        const Touch& b = touches[1];
        if (a.phase == TouchPhase::Ended || b.phase == TouchPhase::Ended) return;
        isTouching_ = true;
        float oldDistance =
            Vector2::Distance(a.position - a.deltaPosition, b.position - b.deltaPosition);
        float newDistance = Vector2::Distance(a.position, b.position);
        if (oldDistance == newDistance) return;
        Zoom((a.position + b.position) * 0.5f, oldDistance, newDistance);
        return;
    }
    if (touches.size() == 1) {
        const Touch& t = touches[0];
        switch (t.phase) {
            case TouchPhase::Began:
                if (ignoreUI || !IsPointerOverUIObject()) BeginPress(t.position);
                break;
            case TouchPhase::Moved:
                touch0LastPosition = t.position;
                if (!IsZero(t.deltaPosition) && isTouching_) Pan(t.deltaPosition);
                break;
            case TouchPhase::Ended:
                if (isTouching_ && WithinTapLimits(t.position)) Tap(t.position);
                // Raised for an untracked touch too.
                onEndTouch.Fire(t.position);
                isTouching_ = false;
                cameraControlEnabled = true;
                break;
            case TouchPhase::Stationary:
            case TouchPhase::Canceled:
                break;
        }
        return;
    }
    // No touch, or three and more: the gesture is over.
    if (isTouching_) {
        onEndTouch.Fire(touch0LastPosition);
        isTouching_ = false;
    }
    cameraControlEnabled = true;
}

bool CameraController::EnsureCamera() {
    if (!cam) cam = Camera::main();
    return static_cast<bool>(cam);
}

void CameraController::Pan(Vector2 screenDelta) {
    onSwipe.Fire(screenDelta);
    if (!controlCamera || !cameraControlEnabled) return;
    if (!EnsureCamera() || !ScreenHasArea()) return;
    Vector3 worldDelta = ToWorld(*cam, screenDelta) - ToWorld(*cam, Vector2::zero());
    Transform* t = cam->transform();
    t->SetPosition(t->position() - worldDelta);
}

void CameraController::Tap(Vector2 screenPosition) {
    if (onTap.empty()) return;
    if (!ignoreUI && IsPointerOverUIObject()) return;
    onTap.Fire(screenPosition);
}

void CameraController::Zoom(Vector2 screenCenter, float oldDistance, float newDistance) {
    onPinch.Fire(oldDistance, newDistance);
    if (!controlCamera || !cameraControlEnabled) return;
    if (!EnsureCamera()) return;
    // Two fingers at one point, or a wheel factor of 0 or below, give no usable ratio.
    float ratio = oldDistance / newDistance;
    if (!std::isfinite(ratio) || ratio <= 0.0f) return;
    Camera& c = *cam;
    if (!c.orthographic) {
        c.fieldOfView = std::clamp(c.fieldOfView * ratio, kMinFieldOfView, kMaxFieldOfView);
        return;
    }
    float size = std::max(kMinSize, c.orthographicSize * ratio);
    if (!std::isfinite(size)) return;
    if (!ScreenHasArea()) {
        c.orthographicSize = size;
        return;
    }
    // Keep the world point under the centre where it is.
    Vector3 before = ToWorld(c, screenCenter);
    c.orthographicSize = size;
    Vector3 after = ToWorld(c, screenCenter);
    Transform* t = c.transform();
    t->SetPosition(t->position() - (after - before));
}

float CameraController::CoveredShare() const {
    if (!coveredBy || !coveredBy->gameObject()->activeInHierarchy() || Screen::height <= 0)
        return 0.0f;
    float top = coveredBy->screenRect().yMax() / static_cast<float>(Screen::height);
    return std::clamp(top, 0.0f, 0.9f);
}

void CameraController::ClampToBounds() {
    if (!controlCamera || !useBounds || !cam || !cam->orthographic) return;
    if (!ScreenHasArea()) return;
    Camera& c = *cam;
    const int width = Screen::width;
    const int height = Screen::height;
    // The part of the view that shows: above the covering panel.
    const float shown = 1.0f - CoveredShare();
    float size = c.orthographicSize;
    size = std::min(size, (boundMaxY - boundMinY) * 0.5f / shown - 0.001f);
    const int doubleWidth = 2 * width;
    size = std::min(size, (boundMaxX - boundMinX) * static_cast<float>(height) /
                                  static_cast<float>(doubleWidth) -
                              0.001f);
    // Inverted or very narrow bounds must not give a negative or vanishing size.
    size = std::max(size, kMinSize);
    c.orthographicSize = size;

    Vector3 extent =
        ToWorld(c, Vector2(static_cast<float>(width) * 0.5f, static_cast<float>(height) * 0.5f)) -
        ToWorld(c, Vector2::zero());
    auto clamp = [](float v, float lo, float hi) {
        if (v < lo) return lo;
        if (v > hi) return hi;
        return v;
    };
    Transform* t = c.transform();
    Vector3 p = t->position();
    float x = clamp(p.x, boundMinX + extent.x, boundMaxX - extent.x);
    // The shown part's lower edge lies (1 - 2 shown) half-heights above the centre.
    float y = clamp(p.y, boundMinY + extent.y * (2.0f * shown - 1.0f), boundMaxY - extent.y);
    t->SetPosition(Vector3(x, y, p.z));
}

}  // namespace rf
