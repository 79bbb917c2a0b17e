#pragma once
// Sends the pointer hooks of Behaviour (OnMouseDown, OnMouseUp, OnMouseUpAsButton) to objects
// with a collider. Each frame after input is sampled and before Update: when the first touch
// (the mouse stands in for it) begins, the collider under it as the main camera shows the world
// is pressed, and its object's enabled behaviours on an active object hear OnMouseDown. When
// that touch ends they hear OnMouseUp, then OnMouseUpAsButton if the pointer is still over the
// same collider; a cancelled touch gives OnMouseUp only. An object destroyed in between hears
// nothing more.
//
// The collider under a point: every collider containing it (triggers included) on a layer the
// camera draws, "Ignore Raycast" left out; of several, the one nearest the camera along its
// view, equal depths in the physics queries' stable order. No camera, no press.
//
// The system exists once any collider has been enabled in the world.

#include <vector>

#include "engine/core/EngineSystem.h"
#include "engine/core/Object.h"
#include "engine/math/Vector2.h"

namespace rf {

class Behaviour;
class Camera;
class Collider2D;
class GameObject;

class ColliderPointer : public EngineSystem {
  public:
    // The collider under a screen point through `camera`, or nullptr.
    static Collider2D* ColliderAt(const Camera& camera, Vector2 screen);
    // After input and the interface's pointer events, before Update.
    int order() const override { return -40; }
    void BeginFrame() override;

  private:
    enum class Hook { Down, Up, UpAsButton };
    void Press(Vector2 screen, int fingerId);
    void Release(Vector2 screen, bool ended);
    void Send(Hook hook);

    Ref<Collider2D> pressed_;
    Ref<GameObject> pressedObject_;
    bool tracking_ = false;
    int fingerId_ = 0;
};

}  // namespace rf
