#include "game/fighter/Blance.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/math/Mathf.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Collision2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/time/Time.h"
#include "game/core/GameLayers.h"
#include "game/core/GameTags.h"
#include "game/fighter/BalanceTurn.h"
#include "game/fighter/CharacterController.h"
#include "game/fighter/FighterSounds.h"
#include "game/items/IArmorItem.h"
#include "game/items/IBombItem.h"
#include "game/items/IRangedItem.h"
#include "game/items/IShieldItem.h"
#include "game/items/IStabbingItem.h"
#include "game/items/IXmenItem.h"
#include "game/items/PickUpItem.h"
#include "game/modes/endless/ITowerDamage.h"
#include "game/pets/IMachineDamage.h"
#include "game/pets/IPetDamage.h"
#include "game/pets/IPetPartDamage.h"

namespace rf {
namespace {

constexpr float kBleedWait = 0.01f;
constexpr float kBleedRateAndroid = 150.0f;
constexpr float kBleedRateFlesh = 30.0f;  // ragdoll and bamboo

// Bare-handed contact: what a heavy or light hit does to the part, and what a part does to a
// pet, machine or tower it touches.
constexpr int kHeavyHit = 30;
constexpr int kHeavyHitBoss = 100;
constexpr int kHeavyHitForce = 5000;
constexpr int kLightHit = 50;
constexpr int kLightHitForce = 1000;
constexpr int kTouchDamage = 30;

bool IsHeadOrTorso(BodyPart b) {
    return b == BodyPart::Head || b == BodyPart::Body1 || b == BodyPart::Body2 ||
           b == BodyPart::Body3;
}

bool ValidPart(BodyPart b) {
    int v = static_cast<int>(b);
    return v >= 0 && v < 12;
}

}  // namespace

// ---- set-up and balance ----

void Blance::Awake() {
    if (!isHead_Bone && !isBoss_Texture) UpdateCharacterTexture();
    rb = GetComponent<Rigidbody2D>();
    for (const Ref<Blance>& part : blance)
        if (part) healthyAll += part->healthy;
}

void Blance::Update() {
#ifndef NDEBUG
    // Developer key (debug builds only): A runs the bamboo head's stage with no damage on
    // every part, to see its blocks and its limits at work.
    if (Input::GetKeyDown(KeyCode::A)) Head_BamBo(0);
#endif
    if (!rb) return;
    float current = rb->rotation();
    rb->MoveRotation(BalanceTurn::Next(current, targetRotation, force, Time::deltaTime));
}

// ---- effects ----

void Blance::SpawnGuarded(const Template* effect, Transform* anchor, int& guard, bool keepRotation,
                          float scale, float lifetime) {
    if (guard != 0 || !effect || !anchor) return;
    GameObject* copy = Instantiate(effect, anchor->position());
    guard = 2;
    if (!copy) return;
    if (!keepRotation) copy->transform()->SetRotation(Quaternion::identity());
    copy->transform()->SetParent(anchor, true);
    copy->transform()->SetLocalScale({scale, scale, scale});
    if (lifetime > 0.0f) Destroy(copy, lifetime);
}

void Blance::Spawn_Effect(const Template* effect, Transform* anchor) {
    if (valueEffect != 0 || !effect || !anchor) return;
    GameObject* copy = Instantiate(effect, anchor->position());
    valueEffect = 2;
    if (!copy) return;
    // The template's own rotation and scale 1, living as long as its anchor.
    copy->transform()->SetParent(anchor, true);
    copy->transform()->SetLocalScale({1, 1, 1});
}

void Blance::Spawn_EffectSmall_Bombo(const Template* effect, Transform* anchor) {
    SpawnGuarded(effect, anchor, valueEffect, false, 0.8f, 1.0f);
}

void Blance::Spawn_EffectBig_Bombo(const Template* effect, Transform* anchor) {
    SpawnGuarded(effect, anchor, value2, false, 0.7f, 1.0f);
}

void Blance::SpawnEffect(const Template* effect, Vector3 position) {
    if (!effect) return;
    GameObject* copy = Instantiate(effect, position);
    if (!copy) return;
    copy->transform()->SetRotation(Quaternion::identity());
    copy->transform()->SetParent(transform(), true);
    Destroy(copy, 1.5f);
}

void Blance::WaitOff() {
    Invoke(&Blance::Off_Obj, 2.0f);
}

void Blance::Off_Obj() {
    gameObject()->SetActive(false);
}

void Blance::ResetPlayer() {
    if (player) player->ResetPlayer();
}

// ---- damage intake ----

void Blance::HitSound(Sound kind) {
    if (!player || player->HitLocked()) return;
    // Families by the kind flags: bamboo, android, then ragdoll (and, for blunt hits, bone).
    if (isHead_BamBo) {
        FighterSounds::Hit(BodyFamilySound::Bambo);
    } else if (isHead_Android) {
        FighterSounds::Hit(BodyFamilySound::Android);
    } else if (isHead_Ragdoll || (kind == Sound::Hit && isHead_Bone)) {
        FighterSounds::Hit(BodyFamilySound::Ragdoll);
    }
    // The lock starts even when nothing played.
    player->HitSoundOn();
    player->isHit = true;
}

void Blance::KnockBack(int push) {
    if (!rb || !IsHeadOrTorso(body)) return;
    float f =
        transform()->localScale().x > 0.0f ? -static_cast<float>(push) : static_cast<float>(push);
    float a = rb->rotation() * Mathf::Deg2Rad;
    Vector2 right{std::cos(a), std::sin(a)};
    if (f != 0.0f) rb->AddForce(right * f, ForceMode2D::Force);
}

void Blance::TakeDamage(int damage, int push) {
    HitSound(Sound::Hit);
    SpawnEffect(effectRagdoll, transform()->position());
    if (!ValidPart(body)) return;
    KnockBack(push);
    RunWoundStage(damage);
}

void Blance::TakeDamage_Stab(int damage, int push) {
    HitSound(Sound::Stab);
    if (!ValidPart(body)) return;
    KnockBack(push);
    RunWoundStage(damage);
}

void Blance::TakeDamage_Armor(int amount) {
    for (const Ref<Blance>& part : blance)
        if (part) part->healthy += static_cast<float>(amount);
}

void Blance::TakeDamage_Shield(int amount) {
    TakeDamage_Armor(amount);
}

void Blance::RunWoundStage(int damage) {
    if (!isHead_Android && !isHead_BamBo && !isHead_Ragdoll && !isHead_Bone) return;
    const WoundKind kind = isHead_Android   ? WoundKind::Android
                           : isHead_BamBo   ? WoundKind::Bamboo
                           : isHead_Ragdoll ? WoundKind::Ragdoll
                                            : WoundKind::Bone;
    // Head and torso parts have a row each; the limbs come in pairs, left first.
    const int b = static_cast<int>(body);
    if (b < static_cast<int>(BodyPart::Head) || b > static_cast<int>(BodyPart::LowerLegRight))
        return;
    constexpr int kLimbs = static_cast<int>(BodyPart::UpHandLeft);
    if (b < kLimbs) {
        WoundStage(kind, static_cast<WoundPart>(b), damage, false);
    } else {
        WoundStage(kind, static_cast<WoundPart>(kLimbs + (b - kLimbs) / 2), damage,
                   (b - kLimbs) % 2 == 0);
    }
}

void Blance::LowerHealth(int damage) {
    healthy -= static_cast<float>(damage);
}

// ---- bleeding, breaking, death ----

float Blance::BleedRate() const {
    if (isHead_Android) return kBleedRateAndroid;
    if (isHead_BamBo || isHead_Ragdoll) return kBleedRateFlesh;
    return 0.0f;  // bone never bleeds out
}

Routine Blance::BleedOut(float vaTimer) {
    float remaining = vaTimer;
    Wait wait(kBleedWait);
    while (true) {
        if (!(remaining > 0.0f)) {
            co_await NextFrame();
            co_return;
        }
        remaining -= BleedRate();
        healthyAll = remaining;
        if (remaining <= 0.0f) Dead();
        co_await wait;
    }
}

void Blance::TakeHeal() {
    if (!player || player->isHealAll) return;
    for (const Ref<Blance>& part : blance) {
        if (!part) continue;
        part->StartRoutine(part->BleedOut(part->healthyAll));
        part->isReduceHeal = true;
    }
    player->isHealAll = true;
}

void Blance::Heal_All() {
    StartRoutine(BleedOut(healthyAll));
}

void Blance::Dead() {
    for (const Ref<Blance>& part : blance)
        if (part) part->SetEnabled(false);
    if (!isHead_BamBo) Spawn_Effect(Effect_Bleed, transform());
    if (player) player->Die();
}

void Blance::Break_Body(bool left) {
    using BP = BodyPart;
    struct Break {
        bool left;
        BP part;
        Ref<Blance> Blance::*first;
        Ref<Blance> Blance::*second;  // the limb below an upper limb, or nullptr
        void (CharacterController::*op)();
    };
    static const Break table[] = {
        {true, BP::UpHandLeft, &Blance::bla_Uphand_L, &Blance::bla_Lowhand_L,
         &CharacterController::Break_UpHand_L},
        {true, BP::LowerHandLeft, &Blance::bla_Lowhand_L, nullptr,
         &CharacterController::Break_LowHand_L},
        {true, BP::UpLegLeft, &Blance::bla_Upleg_L, &Blance::bla_Lowleg_L,
         &CharacterController::Break_UpLeg_L},
        {true, BP::LowerLegLeft, &Blance::bla_Lowleg_L, nullptr,
         &CharacterController::Break_LowLeg_L},
        {false, BP::UpHandRight, &Blance::bla_Uphand_R, &Blance::bla_Lowhand_R,
         &CharacterController::Break_UpHand_R},
        {false, BP::LowerHandRight, &Blance::bla_Lowhand_R, nullptr,
         &CharacterController::Break_LowHand_R},
        {false, BP::UpLegRight, &Blance::bla_Upleg_R, &Blance::bla_Lowleg_R,
         &CharacterController::Break_UpLeg_R},
        {false, BP::LowerLegRight, &Blance::bla_Lowleg_R, nullptr,
         &CharacterController::Break_LowLeg_R},
    };
    for (const Break& b : table) {
        if (b.left != left || b.part != body) continue;
        Spawn_Effect(Effect_Bleed, transform());
        if (Blance* p = (this->*b.first).get()) p->SetEnabled(false);
        if (b.second)
            if (Blance* p = (this->*b.second).get()) p->SetEnabled(false);
        if (player) (player.get()->*b.op)();
        return;
    }
}

// ---- contacts ----

void Blance::MarkIfTaken(GameObject* item) {
    auto* pickUp = item ? item->GetComponent<PickUpItem>() : nullptr;
    if (pickUp && pickUp->isPicked) item->SetTag(GameTags::Picked);
}

void Blance::OnCollisionEnter2D(const Collision2D& collision) {
    CharacterController* fighter = player.get();
    GameObject* other = collision.gameObject();
    const GameObject* tagged = collision.colliderObject();
    if (!fighter || !other || !tagged) return;
    bool left = fighter->isPlayer_Left;
    auto tagIs = [&](const std::string& l, const std::string& r) {
        return tagged->CompareTag(left ? l : r);
    };
    // Only an item the fighter actually took is tagged taken; a refused one stays for others.
    auto taken = [&] { MarkIfTaken(other); };

    // Pick-ups, in order; both weapon rules read the weapon flag once, before either.
    bool armed = fighter->isWeapon;
    bool hand = !fighter->breakHand;
    if (tagIs(GameTags::RangedItem_L, GameTags::RangedItem_R) &&
        other->GetComponent<IRangedItem>() && !armed && hand) {
        fighter->Pick_Ranged(other);
        taken();
    }
    if (tagIs(GameTags::StabbingItem_L, GameTags::StabbingItem_R) &&
        other->GetComponent<IStabbingItem>() && !armed && hand) {
        fighter->Pick_Stabbing(other);
        taken();
    }
    if (tagIs(GameTags::ArmorItem_L, GameTags::ArmorItem_R) && other->GetComponent<IArmorItem>() &&
        !fighter->isBroom) {
        fighter->Pick_Armor(other);
        taken();
    }
    if (tagIs(GameTags::ShieldItem_L, GameTags::ShieldItem_R) &&
        other->GetComponent<IShieldItem>() && !fighter->isShield && hand) {
        fighter->Pick_Shield(other);
        taken();
    }
    if (tagIs(GameTags::XmenItem_L, GameTags::XmenItem_R) && other->GetComponent<IXmenItem>() &&
        !fighter->isXmen && hand) {
        fighter->Pick_Xmen(other);
        taken();
    }
    if (tagIs(GameTags::BombItem_L, GameTags::BombItem_R) && other->GetComponent<IBombItem>() &&
        !fighter->isBomb && hand) {
        fighter->Pick_Bomb(other);
        taken();
    }

    // Bare hands (a weapon taken just now counts).
    if (!fighter->isWeapon) {
        if (tagIs(GameTags::HeavyHit_L, GameTags::HeavyHit_R)) {
            TakeDamage_Stab(isBoss ? kHeavyHitBoss : kHeavyHit, kHeavyHitForce);
        } else if (tagIs(GameTags::LightHit_L, GameTags::LightHit_R)) {
            TakeDamage_Stab(kLightHit, kLightHitForce);
        }
        // Only what belongs to the other side: a fighter's own mount, pets and machines
        // (and the one it rides) are not hurt by its touch.
        if (!GameLayers::OfSide(other->layer, left)) {
            if (auto* m = other->GetComponent<IMachineDamage>()) m->TakeDamage(kTouchDamage);
            if (auto* p = other->GetComponent<IPetPartDamage>()) p->TakeDamage(kTouchDamage);
            if (auto* p = other->GetComponent<IPetDamage>()) p->TakeDamage(kTouchDamage);
            if (auto* t = other->GetComponent<ITowerDamage>()) t->TakeDamage(kTouchDamage);
        }
    }

    if (tagged->CompareTag(GameTags::Kill)) {
        Destroy(fighter->gameObject());
        fighter->Die();
    }

    if (!isSoundGround && GameTags::IsGround(*tagged)) {
        FighterSounds::Drop(isHead_BamBo     ? BodyFamilySound::Bambo
                            : isHead_Android ? BodyFamilySound::Android
                                             : BodyFamilySound::Ragdoll);
        isSoundGround = true;
    }
}

void Blance::OnTriggerEnter2D(Collider2D* otherCollider) {
    CharacterController* fighter = player.get();
    if (!fighter || !otherCollider) return;
    GameObject* other = otherCollider->gameObject();
    if (!other) return;
    bool left = fighter->isPlayer_Left;
    auto tagIs = [&](const std::string& l, const std::string& r) {
        return other->CompareTag(left ? l : r);
    };
    if (tagIs(GameTags::ArmorItem_L, GameTags::ArmorItem_R) && other->GetComponent<IArmorItem>() &&
        !fighter->isArmor) {
        fighter->Pick_Armor(other);
        MarkIfTaken(other);
    }
    if (tagIs(GameTags::PetItem_L, GameTags::PetItem_R) && other->GetComponent<IPetDamage>() &&
        !fighter->isPetMounts && !fighter->breakHand) {
        fighter->Pick_PetMounst(other);
        other->SetTag(GameTags::Picked);
    }
    if (!fighter->isWeapon && !GameLayers::OfSide(other->layer, left))
        if (auto* p = other->GetComponent<IPetDamage>()) p->TakeDamage(kTouchDamage);
    if (other->CompareTag(GameTags::Kill)) {
        Destroy(fighter->gameObject());
        Dead();
    }
}

}  // namespace rf
