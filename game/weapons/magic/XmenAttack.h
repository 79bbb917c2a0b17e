#pragma once
// The laser beam of a head gadget. Once the battle runs it casts every 0.05 s (first after
// 0.1 s): a ray from half of `anchoDelCollider` ahead of `tr`, along `tr`'s right axis toward
// the enemy side (+ for the left side, - for the right), at most 30 units, against the enemy
// side's layers. The line `Linea` runs from the start to the first enemy collider met (or
// shrinks to its start), and the trigger box `col`, which carries the hurt (XmenDamage), is
// stretched along it.
//
// The beam object (line, box and its own kinematic body) leaves the head piece when the gadget
// starts, so the wearer's body neither carries its box nor hears its contacts; it goes with
// the gadget. Worn by a fighter, the gadget fights for its wearer's side, also after a
// conversion.

#include <cstdint>
#include <memory>

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/core/Tags.h"
#include "engine/physics/RaycastHit2D.h"

namespace rf {

class AudioClip;
class BoxCollider2D;
class CharacterController;
class LineRenderer;
class Transform;
class XmenDamage;

enum class XmenAttackType : std::int32_t {
    Blast = 0,
    CameraBlast = 1,
    SpeakerBlast = 2,
    TVBlast = 3,
    PredatorBlast = 4
};

class XmenAttack : public Behaviour {
  public:
    static constexpr float kFirstCast = 0.1f;
    static constexpr float kCastPeriod = 0.05f;
    static constexpr float kReach = 30.0f;
    static constexpr float kBoxHeight = 0.1f;
    // The box reaches this far into what the ray met, so the met collider lies inside it.
    static constexpr float kBite = 0.25f;

    XmenAttackType item = XmenAttackType::Blast;
    bool isLeft = true;
    LayerMask layer_L;
    LayerMask layer_R;
    RaycastHit2D raycastdetector;
    Ref<LineRenderer> Linea;
    Ref<Transform> tr;
    float anchoDelCollider = 1.1f;
    Ref<BoxCollider2D> col;
    std::shared_ptr<AudioClip> clip;  // the zap when the beam finds a target

    void Battle();
    void Action_Blast();

  protected:
    void OnEnable() override;
    void Start() override;
    void OnDisable() override;
    void OnDestroy() override;

  private:
    void FitBeamCollider();
    void FollowWearer();

    Ref<CharacterController> wearer_;
    bool casting_ = false;
};

}  // namespace rf
