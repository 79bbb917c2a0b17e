#pragma once
// Lets the player move the arena camera by hand: one finger (or the primary mouse button) drags
// the view, two fingers pinch-zoom about their midpoint, the mouse wheel zooms about the
// pointer, and a short press that hardly moves counts as a tap. After every frame's updates it
// can keep an orthographic camera inside a rectangle of world coordinates. Every gesture is
// reported through the five events, whether or not the camera moves.
//
// Screen positions, movements and distances are pixels as the input reports them (origin lower
// left); world values are arena units; times are the game's scaled clock in seconds.
//
// Input path: chosen once on the first frame. On phones the touch path runs; elsewhere the
// mouse path runs when `useMouse` is set and a mouse is present at that moment.
//
// Degenerate input is refused rather than passed on to the camera: a zoom whose ratio is not a
// positive finite number (two fingers at one point, a wheel factor of 0) changes nothing, a
// screen of zero width or height moves nothing, and the bounds never bring the size below the
// zoom floor of 0.1, even when they are inverted or narrower than that.

#include "engine/core/Behaviour.h"
#include "engine/core/Signal.h"
#include "engine/math/Vector2.h"
#include "engine/render/Camera.h"
#include "engine/ui/RectTransform.h"

namespace rf {

class CameraController : public Behaviour {
  public:
    // ---- events (subscribe with Add(owner, callback), unsubscribe with Remove(owner)) ----
    // A tracked press began (mouse or one finger): its screen position.
    Signal<Vector2> onStartTouch;
    // A gesture ended: the screen position where it ended.
    Signal<Vector2> onEndTouch;
    // A tap: its screen position.
    Signal<Vector2> onTap;
    // One pan step: the screen movement, raised before the camera moves.
    Signal<Vector2> onSwipe;
    // One zoom step: the old and the new distance, raised before the camera changes.
    Signal<float, float> onPinch;

    // ---- settings ----
    // Largest press-to-release distance (pixels) and time (seconds) of a tap; both inclusive.
    // A press that moves further is a drag (it pans), for the field's placement taps too.
    static constexpr float kTapDistance = 40.0f;
    float maxDistanceForTap = kTapDistance;
    float maxDurationForTap = 0.4f;
    // Use the mouse path where the device can.
    bool useMouse = true;
    // Zoom factor of one frame of wheel scrolling (up divides the size by it, down multiplies).
    float mouseScrollSpeed = 2.0f;
    // Move, zoom and clamp the camera; when false only the events are raised.
    bool controlCamera = true;
    // The camera to drive; the first pan or zoom fills it with the main camera when empty.
    Ref<Camera> cam;
    // Count presses and taps over the interface like any other.
    bool ignoreUI = false;
    // Keep the orthographic camera's view inside the bounds after every frame.
    bool useBounds = false;
    float boundMinX = -150.0f;
    float boundMaxX = 150.0f;
    float boundMinY = -150.0f;
    float boundMaxY = 150.0f;
    // An interface panel along the bottom of the screen that hides the field under it (the
    // item drawer): while it is shown, the bounds hold the part of the view above its top, so
    // the field's lowest allowed line stays in sight at every zoom. Empty: the whole view.
    Ref<RectTransform> coveredBy;

    // Smallest orthographic size zooming (and the bounds) can reach.
    static constexpr float kMinSize = 0.1f;
    // Field-of-view range of a perspective camera.
    static constexpr float kMinFieldOfView = 0.1f;
    static constexpr float kMaxFieldOfView = 179.9f;

    // Leaves the camera alone until the current gesture ends; the events are still raised.
    void CancelCamera() { cameraControlEnabled = false; }
    // Whether the interface covers the pointer: the first touch, else the mouse (so the touch
    // path asks where the finger is).
    bool IsPointerOverUIObject() const;

    // The last screen position seen for the tracked press.
    Vector2 touchPosition() const { return touch0LastPosition; }
    // A press or a two-finger gesture is being tracked.
    bool isTouching() const { return isTouching_; }

  protected:
    void Start() override;
    void Update() override;
    void LateUpdate() override;

  private:
    void HandleMouse();
    void HandleTouches();
    void Pan(Vector2 screenDelta);
    void Tap(Vector2 screenPosition);
    void Zoom(Vector2 screenCenter, float oldDistance, float newDistance);
    void ClampToBounds();
    // The share of the screen's height that `coveredBy` hides, from the bottom, 0 to 0.9.
    float CoveredShare() const;
    // Starts tracking a press at `position`.
    void BeginPress(Vector2 position);
    // Whether a press released at `position` now is a tap by time and distance.
    bool WithinTapLimits(Vector2 position) const;
    // Fills `cam` with the main camera when empty; false when there is none.
    bool EnsureCamera();

    Vector2 touch0StartPosition;
    Vector2 touch0LastPosition;
    double touch0StartTime = 0.0;
    bool cameraControlEnabled = true;
    bool canUseMouse = false;
    bool isTouching_ = false;
};

}  // namespace rf
