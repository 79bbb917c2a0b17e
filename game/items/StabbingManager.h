#pragma once
// A melee weapon lying on the field until a fighter takes it, and its blade once held: its
// kind, whether it was taken, its damage range and knock-back, and its strike sound. Not taken
// within 10 s of its start, it removes itself.
//
// The blade hurts only while its object is on a held-weapon layer (a fighter gripped it): a
// trigger contact hits whatever damageable thing it enters (the layer matrix keeps a side's
// held weapons off its own fighters), and the ice blade freezes the fighter it cuts; a solid
// contact (the holding hand broke) hits body parts of the other side only.

#include "engine/core/Object.h"
#include "game/core/StabbingType.h"
#include "game/items/IStabbingItem.h"
#include "game/items/PickUpItem.h"

namespace rf {

class AudioSource;
class Collider2D;

class StabbingManager : public PickUpItem, public IStabbingItem {
  public:
    static constexpr float kUnpickedLifetime = 10.0f;

    // Template: the kind. `Point_2` neither strikes nor sounds.
    StabbingType itemTypeStabbing = StabbingType::Point_2;
    // The damage drawn for the latest hit.
    int damge = 0;
    // Template: a hit deals damge_Min .. damge_Max - 1.
    int damge_Min = 0;
    int damge_Max = 0;
    // Template: knock-back of a hit on a body part.
    int force = 0;
    // Set by the fighter that takes the weapon.
    // Template: the strike sound.
    Ref<AudioSource> audio;
    // The strike sound is allowed: true from the start, false for good once the hand breaks.
    bool isSound = false;
    // Template: a left-side weapon.
    bool isLeft = false;

    // The strike sound, when allowed, switched on and present.
    void StabbAudioAtk();
    // Silences the weapon for good.
    void StabbAudioOff();

  protected:
    void Start() override;
    void OnTriggerEnter2D(Collider2D* other) override;
    void OnCollisionEnter2D(const Collision2D& collision) override;

  private:
    // The weapon's object is on either side's held-weapon layer.
    bool Held() const;
    int Draw();
};

}  // namespace rf
