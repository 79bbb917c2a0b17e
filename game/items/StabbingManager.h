#pragma once
// A melee weapon lying on the field until a fighter takes it, and its blade once held: its
// kind, whether it was taken, its damage range and knock-back, and its strike sound. Not taken
// within 10 s of its start, it removes itself.
//
// The blade hurts only while its object is on a held-weapon layer (a fighter gripped it): a
// trigger contact hits whatever damageable thing it enters (the layer matrix keeps a side's
// held weapons off its own fighters), and the ice blade freezes the fighter it cuts; a solid
// contact (the holding hand broke) hits body parts of the other side only. Its hits are
// computed by BladeHit. The katana and the guitar show their hit effect at the first two of
// every nine counted hits; the red crow shows its red effect at most twice until a trigger
// contact of the weapon ends.

#include "engine/core/Object.h"
#include "engine/math/Vector3.h"
#include "game/core/StabbingType.h"
#include "game/items/IStabbingItem.h"
#include "game/items/PickUpItem.h"

namespace rf {

class AudioSource;
class Collider2D;
struct Template;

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
    // Template: the hit effect of the katana, the guitar and the red crow.
    const Template* Ef_Yamato = nullptr;
    // Red effects shown since a trigger contact of the weapon last ended.
    int number = 0;
    // Counted hits of the katana and the guitar.
    int numberEffect = 0;

    static constexpr float kEffectSeconds = 1.0f;
    static constexpr float kRedEffectSeconds = 0.8f;

    // A copy of `effect` at `position`, unturned, gone after 1 s.
    void SpawnEffect(const Template* effect, Vector3 position);
    // The same for 0.8 s, at most twice until a trigger contact ends.
    void SpawnEffectRed(const Template* effect, Vector3 position);

    // The strike sound, when allowed, switched on and present.
    void StabbAudioAtk();
    // Silences the weapon for good.
    void StabbAudioOff();

  protected:
    void Start() override;
    void OnTriggerEnter2D(Collider2D* other) override;
    void OnTriggerExit2D(Collider2D* other) override;
    void OnCollisionEnter2D(const Collision2D& collision) override;

  private:
    // The weapon's object is on either side's held-weapon layer.
    bool Held() const;
    // After a hit on anything but a tower: the katana's and the guitar's counted effect.
    void CountedEffect(Vector3 at);
};

}  // namespace rf
