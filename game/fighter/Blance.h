#pragma once
// One body part of a ragdoll fighter: the component on each of its twelve part objects (with a
// 2D rigid body, a sprite renderer, colliders and the hinge to its parent part).
//
// - Balance: each frame, while enabled, the part turns its body toward `targetRotation` by a
//   rotation move (joints and contacts still act). This keeps the ragdoll standing, and it is
//   how every pose is made: code writes a limb's target and the limb turns there. A part
//   switched off (death, a broken limb) goes limp; everything else below goes on for it.
// - Health: the part's own `healthy`, and the fighter's bleed-out amount `healthyAll`.
// - Damage: every hit arrives through IBodyPartDamage and ends in the part's wound stage.
// - Bleeding, limb breaking and death (TakeHeal, Heal_All, Dead, Break_Body).
// - Contacts: picking up loose equipment, bare-handed contact damage, tagged hits, the
//   instant-kill tag and the first ground sound.
//
// Set-up runs at the part's creation (Awake), before its first frame.

#include <memory>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/core/Template.h"
#include "engine/math/Color.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector3.h"
#include "engine/time/Routine.h"
#include "game/core/BodyPart.h"
#include "game/fighter/IBodyPartDamage.h"
#include "game/painting/PaintingTables.h"

namespace rf {

class CharacterController;
class GameObject;
class PixelColor;
class Rigidbody2D;
class Texture2D;
class Transform;
class WritableTexture;

class Blance : public Behaviour, public IBodyPartDamage {
  public:
    // ---- data, in declaration order; "scene" values come from the fighter template ----

    BodyPart body = BodyPart::Head;   // scene: which part this is
    float targetRotation = 0.0f;      // degrees; the angle the balance turns the part toward
    Ref<Rigidbody2D> rb;              // set-up: the body on this part's object
    float force = 0.0f;               // scene: share of the remaining angle covered per second
    Ref<CharacterController> player;  // scene: the fighter the part belongs to
    float healthy = 0.0f;             // scene, then damage: the part's health
    // Set-up adds the health of every part in `blance` to it; the bleed-out counts it down.
    float healthyAll = 0.0f;
    bool isHead_Android_Head = false;  // scene: the head of an android fighter
    bool isHead_Android = false;       // scene: kind flag, android
    bool isHead_BamBo_Head = false;    // scene: the head of a bamboo fighter
    bool isHead_Ragdoll = false;       // scene: kind flag, ragdoll
    bool isHead_BamBo = false;         // scene: kind flag, bamboo
    bool isHead_Bone = false;          // scene: kind flag, bone
    bool isBoss = false;               // scene: the part of a boss (heavy hits count more)
    // Scene: the part keeps showing the shared art (no copy, no painted wounds).
    bool isBoss_Texture = false;
    // Scene: the parts of the same fighter, this one among them. Whole-fighter operations walk
    // it from index 0 up.
    std::vector<Ref<Blance>> blance;
    const Template* Effect_Bleed = nullptr;  // scene: the bleed effect
    // Scene: the eight limb parts, switched off when a limb breaks.
    Ref<Blance> bla_Uphand_L, bla_Uphand_R, bla_Lowhand_L, bla_Lowhand_R;
    Ref<Blance> bla_Upleg_L, bla_Upleg_R, bla_Lowleg_L, bla_Lowleg_R;
    const Template* effectRagdoll = nullptr;  // scene: the hit effect of TakeDamage
    bool isSoundGround = false;               // the ground sound of this part has played
    Ref<GameObject> elitric;                  // scene: the electric-shock effect (tesla hits)
    int valueEffect = 0;                      // once-guard of the bleed effects: 0, then 2
    const Template* effect_S_L = nullptr;     // scene: bamboo wound effect, left side
    const Template* effect_S_R = nullptr;     // scene: bamboo wound effect, right side
    int value2 = 0;                           // once-guard of the big bamboo effect
    // Set-up: the writable copy of the part's texture (both name the same copy); the wound
    // stages paint into it.
    std::shared_ptr<WritableTexture> characterTexture2D;
    std::shared_ptr<WritableTexture> texture;
    // Scene: wound colours; no operation reads red4a. Unset colours are transparent.
    Color red3a = Color::clear();
    Color red1a = Color::clear();
    Color red2a = Color::clear();
    Color red4a = Color::clear();
    Color colo = Color::clear();  // the colour of the pixel being painted
    // Scene: the painters of the left and the right lower-leg stump.
    Ref<PixelColor> pixel_L, pixel_R;
    // The bleed-out of this part was started on behalf of the whole fighter.
    bool isReduceHeal = false;

    // ---- effects ----

    // Spawn a copy of `effect` at `anchor`'s world position as its child. Spawn_Effect keeps
    // the template's rotation and scale 1; the two bamboo ones have no rotation, scale 0.8 and
    // 0.7 and go after 1 s. Spawn_Effect and Spawn_EffectSmall_Bombo share the once-guard
    // `valueEffect`, Spawn_EffectBig_Bombo has its own (`value2`).
    void Spawn_Effect(const Template* effect, Transform* anchor);
    void Spawn_EffectSmall_Bombo(const Template* effect, Transform* anchor);
    void Spawn_EffectBig_Bombo(const Template* effect, Transform* anchor);
    // A copy of `effect` at `position`, child of this part, removed after 1.5 s; never guarded.
    void SpawnEffect(const Template* effect, Vector3 position);

    // Switches this part's object off 2 s later (a broken limb).
    void WaitOff();
    void Off_Obj();
    // Turns the fighter toward the enemy side again (for bindings in the scene data).
    void ResetPlayer();

    // ---- damage intake ----

    void TakeDamage(int damage, int push) override;
    void TakeDamage_Stab(int damage, int push) override;
    void TakeDamage_Armor(int amount) override;
    void TakeDamage_Shield(int amount) override;

    // ---- bleeding, breaking, death ----

    // Starts the bleed-out of the whole fighter, once per fighter: one routine on every part
    // with that part's own amount.
    void TakeHeal();
    // One more bleed-out routine on this part alone (a fire hit), with no guard.
    void Heal_All();
    // Switches every part off, shows the bleed effect (not for bamboo) and kills the fighter.
    void Dead();
    // Breaks this part off when it is a limb of the side `left` names; anything else does
    // nothing.
    void Break_Body(bool left);
    // A bleed-out routine for this part, not started: counts `vaTimer` down by the kind's rate
    // (android 150, bamboo and ragdoll 30, bone 0) every 0.01 s, writing `healthyAll`, and
    // calls Dead at 0.
    Routine BleedOut(float vaTimer);
    // What one bleed-out step takes off by the kind flags.
    float BleedRate() const;

    // ---- wound stages: a named routine per part and body kind, chosen by RunWoundStage ----
    //
    // Each lowers `healthy` by the damage, then compares the new health with the routine's
    // limits (assets/painting/wounds.json). Ragdoll and android: above the upper limit nothing
    // shows; up to it (first stage) a ragged band of wound colours is painted, the head and
    // torso start the fighter's bleed-out and ragdoll parts show the bleed effect; at or below
    // the lower limit (second stage) the band is torn open, the head or torso kills the
    // fighter and a limb starts the bleed-out and breaks off. Bamboo works alike with plain
    // blocks of `red3a` and the side's chip effect. The lower legs also have their foot's stump
    // painted. Bone parts paint nothing: every hit shows dust, and one limit kills or breaks.
    // Every call of a painted kind applies the copy once at its end, unless `isBoss_Texture` is
    // set (then nothing is written either, but every other step runs).

    // Hands `damage` to the wound stage of this part's `body` and kind: the kind flags are
    // tested android, bamboo, ragdoll, bone; limbs also get true for the left limb. Nothing
    // runs without a kind flag or for a `body` outside the twelve.
    void RunWoundStage(int damage);

    void Head_Ragdoll(int damage);
    void Body1_Ragdoll(int damage);
    void Body2_Ragdoll(int damage);
    void Body3_Ragdoll(int damage);
    void UpHand_Ragdoll(int damage, bool left);
    void LowerHand_Ragdoll(int damage, bool left);
    void UpLeg_Ragdoll(int damage, bool left);
    void LowLeg_Ragdoll(int damage, bool left);
    void Head_Anroid(int damage);
    void Body1_Anroid(int damage);
    void Body2_Anroid(int damage);
    void Body3_Anroid(int damage);
    void UpHand_Android(int damage, bool left);
    void LowHand_Androi(int damage, bool left);
    void UpLeg_Android(int damage, bool left);
    void LowLeg_Android(int damage, bool left);
    void Head_BamBo(int damage);
    void Body1_Bambo(int damage);
    void Body2_Bambo(int damage);
    void Body3_Bambo(int damage);
    void UpHand_Bambo(int damage, bool left);
    void LowHand_Bambo(int damage, bool left);
    void UpLeg_Bambo(int damage, bool left);
    void LowLeg_Bambo(int damage, bool left);
    void Head_Bone(int damage);
    void Body1_Bone(int damage);
    void Body2_Bone(int damage);
    void Body3_Bone(int damage);
    void UpHand_Bone(int damage, bool left);
    void LowerHand_Bone(int damage, bool left);
    void UpLeg_Bone(int damage, bool left);
    void LowLeg_Bone(int damage, bool left);

    // ---- the writable texture copy (made at set-up, again when the fighter changes side) ----

    // Copies `region` of `source` (the rectangle of the sheet the part shows), stores the copy
    // in `texture` and returns it; with no source nothing changes and `texture` is returned.
    std::shared_ptr<WritableTexture> CopyTexture2D(const std::shared_ptr<Texture2D>& source,
                                                   Rect region);
    // Copies the art the part's sprite renderer shows into `characterTexture2D`, shows a new
    // sprite on the copy with the old rectangle (pivot: the bamboo and android heads their own,
    // ragdoll parts the centre, other parts the one they had) and makes the copy the main
    // texture of the renderer's material. A part without a sprite gets no copy.
    void UpdateCharacterTexture();

    // ---- engine hooks ----

    void Awake() override;
    void Update() override;
    void OnCollisionEnter2D(const Collision2D& collision) override;
    void OnTriggerEnter2D(Collider2D* other) override;

  private:
    // Tags the item taken when the fighter's pick-up marked it picked.
    static void MarkIfTaken(GameObject* item);
    enum class Sound { Hit, Stab };
    void HitSound(Sound kind);
    void KnockBack(int push);
    void SpawnGuarded(const Template* effect, Transform* anchor, int& guard, bool keepRotation,
                      float scale, float lifetime);
    // Lowers the health by a hit; what a wound stage always does first.
    void LowerHealth(int damage);

    // The body kinds with wound stages, and the part rows of each kind in the order of the
    // wound tables.
    enum class WoundKind { Ragdoll, Android, Bamboo, Bone };
    enum class WoundPart { Head, Body1, Body2, Body3, UpHand, LowHand, UpLeg, LowLeg };
    // The wound stage of one part row of one kind; `left` names the side of a limb.
    void WoundStage(WoundKind kind, WoundPart part, int damage, bool left);

    enum class WoundStep { None, First, Second };
    // Lowers the health and paints the stage it reaches (ragdoll and android, bamboo).
    WoundStep PaintFleshStage(FleshWoundId id, int damage);
    WoundStep PaintBlockStage(BlockWoundId id, int damage);
    // Shows the dust and lowers the health; true at or below the part's limit.
    bool BoneStage(BoneWoundId id, int damage);
    // Applies the copy once, unless the part keeps its shared art.
    void ApplyWounds();
    // The bamboo chip effect of the fighter's side.
    void BambooSideEffect();
    // The stump painter of the left or the right lower leg.
    PixelColor* StumpPainter(bool left) const;
};

}  // namespace rf
