#pragma once
// A thrown stone or javelin. It flies by its 2D rigid body and lives 4 s; contacts with
// anything off the enemy side's fighter layer change nothing (a stone bounces off the ground
// and may still strike later). The first contact with the enemy layer hurts a body part it
// finds there, pushing every time, and leaves the stone at most 1 s; a javelin stops dead and
// spends that second stuck in what it struck, striking nothing else (a second contact reported
// in the same physics step included).

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"

namespace rf {

class Rigidbody2D;

class StoneObj : public Behaviour {
  public:
    static constexpr float kLifetime = 4.0f;
    static constexpr float kAfterStrike = 1.0f;

    int damage = 0;       // the damage drawn last
    int damage_Min = 0;   // template
    int damage_Max = 0;   // template
    int force = 0;        // template: knock-back handed to the body part
    bool isLeft = false;  // template: a stone of the left side
    Ref<Rigidbody2D> rb;  // its own body, looked up at start
    bool isJava = false;  // template: a javelin, which sticks

    void Start() override;
    void OnCollisionEnter2D(const Collision2D& collision) override;

    // A javelin that has struck: it is stuck and strikes no second part.
    bool stuck() const { return stuck_; }

  private:
    bool stuck_ = false;
};

}  // namespace rf
