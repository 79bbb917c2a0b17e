#pragma once
// A directional mine placed on the field. It lies still until its side's battle starts; from
// 1 s later it looks five times a second for an enemy body within 3 of the point `far` ahead of
// it (mirrored for the right side), and at the first one it blasts: every enemy body within
// `fieldoImpact` of that point is pushed away from the mine, every enemy body part there takes
// 1000, the blast effects show and the mine is gone.
//
// The push is the body's offset from the mine itself (not from the blast centre) times `force`,
// not normalised: a body twice as far from the mine is pushed twice as hard.

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/core/Tags.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace rf {

class Animation;
struct Template;

class Claymore : public Behaviour {
  public:
    static constexpr float kTestRadius = 3.0f;
    static constexpr int kDamage = 1000;

    Ref<Animation> anim;  // template
    bool isLeft = false;  // template
    LayerMask layerPoint_L;
    LayerMask layerPoint_R;
    float fieldoImpact = 0;  // template: the blast radius
    int force = 0;           // template: push factor and knock-back
    const Template* effect = nullptr;
    const Template* effectL = nullptr;
    const Template* effectR = nullptr;
    Vector3 far;  // template: from the mine to the centre of its circles

    void Battle();
    void Spawn_Topping(const Template* t);
    void Spawn_EffectL();
    void Spawn_EffectR();

    // The centre of the test and blast circles.
    Vector2 PointAhead() const;

  protected:
    void Start() override;
    void OnDestroy() override;

  private:
    void CheckEnemy();
    bool HasTarget_R() const;
    bool HasTarget_L() const;
    void AreaHit();
    void SpawnFor(const Template* t, float seconds);
};

}  // namespace rf
