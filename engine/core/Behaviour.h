#pragma once
// Base of every game class attached to an object. The world calls the hooks below; a class
// overrides the ones it needs.
//
// Order: Awake when the object first becomes active (at once, or when the build that created
// it ends); OnEnable each time the behaviour becomes active and enabled; Start once before the
// first FixedUpdate or Update; then FixedUpdate per physics step, Update and LateUpdate per
// frame; OnDisable when it stops being active and enabled; OnDestroy when its destruction
// takes effect at the end of the frame. A disabled behaviour loses only its per-frame hooks:
// it still hears contacts, timed calls and routines.

#include <functional>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/time/Routine.h"
#include "engine/time/Scheduler.h"

namespace rf {

class Collider2D;
class Collision2D;

class Behaviour : public Component {
  public:
    bool enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    bool isActiveAndEnabled() const { return effective(); }

    // Lifecycle hooks.
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void FixedUpdate() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}

    // Physics hooks (delivered after the step that caused them).
    virtual void OnCollisionEnter2D(const Collision2D& /*collision*/) {}
    virtual void OnCollisionStay2D(const Collision2D& /*collision*/) {}
    virtual void OnCollisionExit2D(const Collision2D& /*collision*/) {}
    virtual void OnTriggerEnter2D(Collider2D* /*other*/) {}
    virtual void OnTriggerStay2D(Collider2D* /*other*/) {}
    virtual void OnTriggerExit2D(Collider2D* /*other*/) {}

    // Pointer hooks for objects with a collider (ColliderPointer sends them, before Update,
    // to enabled behaviours on active objects): OnMouseDown when the first touch or the mouse
    // goes down over the collider, OnMouseUp when that press ends wherever it ends (or is
    // cancelled), then OnMouseUpAsButton when it ended over the same collider (a tap on it).
    // OnMouseDrag is not sent.
    virtual void OnMouseDown() {}
    virtual void OnMouseUp() {}
    virtual void OnMouseUpAsButton() {}
    virtual void OnMouseDrag() {}

    // Application hooks.
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationFocus(bool /*focused*/) {}
    virtual void OnApplicationQuit() {}

    // Timed calls, named by member function: Invoke(&Gun::Fire, 0.5f).
    template <class C>
    void Invoke(void (C::*method)(), float delay) {
        C* self = Self<C>();
        if (!self) return;
        Scheduler::Current().Invoke(
            this, MethodKey::Of(method), [self, method] { (self->*method)(); }, delay);
    }
    template <class C>
    void InvokeRepeating(void (C::*method)(), float first, float period) {
        C* self = Self<C>();
        if (!self) return;
        Scheduler::Current().InvokeRepeating(
            this, MethodKey::Of(method), [self, method] { (self->*method)(); }, first, period);
    }
    template <class C>
    void CancelInvoke(void (C::*method)()) {
        Scheduler::Current().CancelInvoke(this, MethodKey::Of(method));
    }
    void CancelInvoke() { Scheduler::Current().CancelInvoke(this); }
    template <class C>
    bool IsInvoking(void (C::*method)()) const {
        return Scheduler::Current().IsInvoking(this, MethodKey::Of(method));
    }
    bool IsInvoking() const { return Scheduler::Current().IsInvoking(this); }

    // Routines. Starting on an inactive object does nothing and returns an empty handle.
    RoutineHandle StartRoutine(Routine routine);
    void StopRoutine(RoutineHandle handle);
    void StopAllRoutines();

  protected:
    bool enabledFlag() const override { return enabled_; }

  private:
    friend class World;
    template <class C>
    C* Self() {
        if constexpr (std::is_base_of_v<C, Behaviour>) {
            return this;
        } else {
            return dynamic_cast<C*>(this);
        }
    }
    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
};

}  // namespace rf
