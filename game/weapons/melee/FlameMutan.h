#pragma once
// The mutant's flame: once its side's battle runs, it watches a circle of 20 around itself for
// bodies of the other side; from the first sighting on it breathes a flame every 6 s (the
// first 1 s after the sighting), a copy of its side's flame template at the muzzle `point1`
// that moves with it and goes after 2 s, with the attack sound. The flame template does the
// hurting.

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/core/Tags.h"

namespace rf {

class AudioSource;
class CharacterController;
class Transform;
struct Template;

class FlameMutan : public Behaviour {
  public:
    static constexpr float kSightRadius = 20.0f;
    static constexpr float kFlameSeconds = 2.0f;
    static constexpr float kFlamePeriod = 6.0f;

    bool isLeft = false;
    Ref<Transform> point1;
    const Template* bulletPrefab_L = nullptr;
    const Template* bulletPrefab_R = nullptr;
    float bulletSpeed = 0;  // template; unused
    LayerMask layerPoint_L;
    LayerMask layerPoint_R;
    bool isAttack = false;
    bool isFindEnemy = false;
    Ref<CharacterController> player;
    Ref<AudioSource> audio;

    void Battle();
    void RangedAudioAtk();
    void RangedAudioAtkOff();
    bool HasTarget_L() const;
    bool HasTarget_R() const;

  protected:
    void Start() override;
    void OnDestroy() override;

  private:
    void CheckEnemy();
    void Shoot();
};

}  // namespace rf
