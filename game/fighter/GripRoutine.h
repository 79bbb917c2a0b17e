#pragma once
// The routines that put a weapon into a fighter's hands. Each holds the weapon at an anchor of
// the fighter for two passes (re-placing it at every pass, so it follows the moving body) and
// on the second pass joins it with fixed joints to the forearms; it ends one interval and one
// frame later. They run as routines of the fighter, so whatever stops all the fighter's
// routines stops them too.
//
//   routine                      anchor              interval  joins
//   GripStabbingOneHandRoutine   pointStabb_1        0.01 s    right forearm
//   GripStabbingTwoHandRoutine   pointRanged_Type1   0.1 s     both forearms
//   GripRangedOneHandRoutine     pointStabb_1        0.001 s   right forearm
//   GripRangedTwoHandRoutine     pointRanged_Type1   0.1 s     both forearms
//
// The fighter makes them (GripStabbingOneHand and the others) and starts them.

#include "engine/core/Object.h"
#include "engine/math/Quaternion.h"
#include "engine/time/Routine.h"

namespace rf {

class CharacterController;
class FixedJoint2D;
class GameObject;
class Rigidbody2D;
class Transform;

class GripRoutine {
  public:
    GripRoutine(CharacterController* owner, float start, GameObject* weapon, float interval);
    virtual ~GripRoutine();
    GripRoutine(const GripRoutine&) = delete;
    GripRoutine& operator=(const GripRoutine&) = delete;

    float vaTimer;          // start value of the pass count
    Ref<GameObject> col;    // the weapon being gripped
    float timeWaiting = 0;  // the pass count
    float waitForSeconds;   // the pause between passes
    Ref<CharacterController> fighter;

    void Start();
    bool running() const;

  protected:
    // The anchor the weapon follows, the weapon's turn at it, and its pose at the start.
    virtual Transform* Anchor() const = 0;
    virtual Quaternion HeldRotation(const Transform& anchor) const;
    virtual void PlaceAtStart(Transform* weapon, Transform* anchor) const;
    // Whether the joining pass runs (the joint flag), and the joining itself.
    virtual bool Joins() const = 0;
    virtual void Join(CharacterController& f, GameObject& weapon) = 0;
    // A new fixed joint from the weapon to `forearm`, its connected anchor fixed where the
    // weapon sits now.
    static FixedJoint2D* JoinTo(GameObject& weapon, Rigidbody2D* forearm);
    // Local scale x +1 facing right, -1 facing left.
    static void Mirror(CharacterController& f, GameObject& weapon);

  private:
    Routine Run();
    RoutineHandle handle_;
};

class GripStabbingOneHandRoutine : public GripRoutine {
  public:
    GripStabbingOneHandRoutine(CharacterController* owner, float start, bool joint,
                               GameObject* weapon);
    bool isPoint1;

  protected:
    Transform* Anchor() const override;
    bool Joins() const override { return isPoint1; }
    void Join(CharacterController& f, GameObject& weapon) override;
};

class GripStabbingTwoHandRoutine : public GripRoutine {
  public:
    GripStabbingTwoHandRoutine(CharacterController* owner, float start, bool joint,
                               GameObject* weapon);
    bool isPoint1;

  protected:
    Transform* Anchor() const override;
    bool Joins() const override { return isPoint1; }
    void Join(CharacterController& f, GameObject& weapon) override;
};

class GripRangedOneHandRoutine : public GripRoutine {
  public:
    GripRangedOneHandRoutine(CharacterController* owner, float start, int joint,
                             GameObject* weapon);
    int isPoint1;

    // How a one-hand weapon sits at the hand anchor: a pistol or a bow is aimed by raising the
    // arm toward the enemy, so its barrel runs along the forearm (down the hanging arm, at the
    // enemy in the aim pose); every other kind lies across the hand as the anchor turns. A
    // mirrored weapon (facing left) takes the quarter turn the other way, so its drawn barrel
    // follows the mirrored arm.
    static Quaternion InHand(const CharacterController& f, const GameObject& weapon,
                             const Transform& anchor);

  protected:
    Transform* Anchor() const override;
    Quaternion HeldRotation(const Transform& anchor) const override;
    bool Joins() const override { return isPoint1 == 1; }
    void Join(CharacterController& f, GameObject& weapon) override;
};

class GripRangedTwoHandRoutine : public GripRoutine {
  public:
    GripRangedTwoHandRoutine(CharacterController* owner, float start, int joint,
                             GameObject* weapon);
    int isPoint1;

  protected:
    Transform* Anchor() const override;
    void PlaceAtStart(Transform* weapon, Transform* anchor) const override;
    bool Joins() const override { return isPoint1 == 1; }
    void Join(CharacterController& f, GameObject& weapon) override;
};

}  // namespace rf
