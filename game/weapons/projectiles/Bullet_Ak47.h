#pragma once
// The common bullet: one component for every kind of shot that hurts what it touches. The
// flight is its 2D rigid body's; this decides, when the bullet is switched on and at every
// contact, whom it hurts (a fresh damage draw for each receiver found on the touched object),
// which effects it shows and when it goes. The kind flags switch extra behaviour on and may be
// combined.
//
// Removal is deferred by the engine: a bullet that asks to go at once still finishes the
// handler it is in, and of several requests the earliest takes effect.

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/math/Vector3.h"

namespace rf {

class EdgeCollider2D;
class GameObject;
struct Template;

class Bullet_Ak47 : public Behaviour {
  public:
    static constexpr float kLifetime = 4.0f;        // a bullet of no lasting kind
    static constexpr float kShortLifetime = 0.6f;   // `isSungLuc`
    static constexpr float kAfterContact = 3.0f;    // `isMachine`, `isMagic`
    static constexpr int kArmourPushLoss = 3000;    // taken off `force` per armoured hit
    static constexpr float kEffectLifetime = 1.0f;  // impact and explosion copies

    int damage = 0;      // the damage drawn last
    int damage_Min = 0;  // template: lower bound of every draw, inclusive
    int damage_Max = 0;  // template: upper bound, exclusive
    // Template: knock-back handed to body parts; every hit on an armoured fighter lowers it by
    // 3000, down to 0 at the least, and the lowering stays with the bullet.
    int force = 0;
    bool isFlame = false;  // template: never removes itself on switching on or on contact
    Ref<EdgeCollider2D> edgeCollider;      // template: extra collider switched on by Elictric
    const Template* effect = nullptr;      // template: impact effect on objects tagged Impact
    const Template* effectRock = nullptr;  // template: explosion of the rocket and toilet kinds
    bool isMachine = false;  // template: lasting; not removed on switching on, 3 s after contact
    bool isMagic = false;    // template: after a contact its circle collider becomes a trigger
    bool isRocket = false;   // template: explodes after a tower, body-part or machine hit
    bool isTesla = false;    // template: switches on the electric effect of the part it hits
    bool isToilet = false;   // template: explodes after every contact
    bool isMolotov = false;  // template: sets the fighter it hits on fire
    const Template* effectMolotov = nullptr;  // template: fire hung on four parts of a fighter
    bool isSungLuc = false;                   // template: gone 0.6 s after switching on
    // Template: the electric effect a tesla hit hangs on a body part that has none of its own
    // (it becomes that part's `elitric`, switched on).
    const Template* effectElectric = nullptr;

    // A copy of `effectTemplate` at `position` with no rotation, removed after 1 s.
    void SpawnEffect(const Template* effectTemplate, Vector3 position);
    // Sets the fighter of the touched body part on fire (fire copies on Body1, Body2, Head and
    // Body3, moving with them).
    void Spawn_Molotov(GameObject* bodyPart);
    // Switches `edgeCollider` on (for an event of the bullet's own animation).
    void Elictric();

    void OnEnable() override;
    void OnCollisionEnter2D(const Collision2D& collision) override;
    void OnTriggerEnter2D(Collider2D* other) override;

  private:
    int Draw();
    void HitBodyPart(GameObject* part, bool hasPoint, Vector3 point);
};

}  // namespace rf
