/*
 * Serves many kinds of ammunition through flags that add up rather than exclude each other. The
 * collision handler looks up the damage receivers of the touched object, gives each its own draw,
 * and adds the effects and removals the flags ask for; body parts take a longer path with fire,
 * armour and shock. Removal waits for the end of the frame, so the handlers carry on after booking
 * it.
 */
#include "game/weapons/projectiles/Bullet_Ak47.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Template.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Collision2D.h"
#include "engine/physics/EdgeCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/time/Random.h"
#include "game/content/EffectSound.h"
#include "game/core/GameTags.h"
#include "game/fighter/Blance.h"
#include "game/fighter/CharacterController.h"
#include "game/fighter/IBodyPartDamage.h"
#include "game/modes/endless/ITowerDamage.h"
#include "game/pets/IMachineDamage.h"
#include "game/pets/IPetDamage.h"
#include "game/pets/IPetPartDamage.h"
#include "game/weapons/projectiles/ProjectileHit.h"

namespace rf {

int Bullet_Ak47::Draw() {
    damage = ProjectileHit::DrawDamage(damage_Min, damage_Max);
    return damage;
}

void Bullet_Ak47::SpawnEffect(const Template* effectTemplate, Vector3 position) {
    ProjectileHit::SpawnEffect(effectTemplate, position, kEffectLifetime);
}

void Bullet_Ak47::Spawn_Molotov(GameObject* bodyPart) {
    Blance* part = bodyPart ? bodyPart->GetComponent<Blance>() : nullptr;
    // The fighter is reached through the struck part; a part without one gets no fire.
    CharacterController* fighter = part ? part->player.get() : nullptr;
    if (!fighter || !effectMolotov) return;
    bool heard = false;
    for (Rigidbody2D* rb :
         {fighter->Body1.get(), fighter->Body2.get(), fighter->Head.get(), fighter->Body3.get()}) {
        // A missing part is skipped without counting as the first, so the sound goes to the first
        // copy really made.
        if (!rb) continue;
        Transform* t = rb->transform();
        GameObject* fire = Instantiate(effectMolotov, t->position());
        if (!fire) continue;
        fire->transform()->SetParent(t, true);
        // Set after the parenting, so it is the scale relative to the body part.
        fire->transform()->SetLocalScale({1.0f, 1.0f, 1.0f});
        // One burning fighter makes one sound: the later copies are seen, not heard.
        if (heard)
            if (auto* sound = fire->GetComponent<EffectSound>()) sound->SetEnabled(false);
        heard = true;
    }
}

void Bullet_Ak47::Elictric() {
    if (edgeCollider) edgeCollider->SetEnabled(true);
}

void Bullet_Ak47::OnEnable() {
    // The flags are read here, so they must be set before the bullet is enabled. Flame and machine
    // bullets get no ordinary lifetime.
    if (!isFlame && !isMachine) Destroy(gameObject(), kLifetime);
    // May be booked on top of the lifetime above; whichever comes first ends the bullet.
    if (isSungLuc) Destroy(gameObject(), kShortLifetime);
}

void Bullet_Ak47::HitBodyPart(GameObject* part, bool hasPoint, Vector3 point) {
    auto* receiver = part->GetComponent<IBodyPartDamage>();
    Blance* blance = part->GetComponent<Blance>();
    CharacterController* fighter = blance ? blance->player.get() : nullptr;
    // isFire sits on the fighter, not the part, so a second hit on another limb starts no new fire
    // while it is set.
    if (isMolotov && fighter && !fighter->isFire) {
        Spawn_Molotov(part);
        blance->Heal_All();
        fighter->isFire = true;
    }
    Draw();
    // Lowers the bullet's own field, so one that outlives several armoured hits pushes less each
    // time, down to 0.
    if (fighter && fighter->isArmor) force = std::max(0, force - kArmourPushLoss);
    // Draws 0 to 3, and 0 and 2 push: on average half the hits knock back, while the damage lands
    // every time.
    int k = Random::Range(0, 4);
    receiver->TakeDamage(damage, k == 0 || k == 2 ? force : 0);
    if (isRocket && hasPoint) SpawnEffect(effectRock, point);
    if (isTesla && blance) {
        // A part keeps one shock copy; later hits switch that one on again instead of stacking
        // more.
        if (!blance->elitric && effectElectric) {
            GameObject* shock = Instantiate(effectElectric, part->transform()->position());
            if (shock) shock->transform()->SetParent(part->transform(), true);
            blance->elitric = shock;
        }
        if (blance->elitric) blance->elitric->SetActive(true);
    }
}

void Bullet_Ak47::OnCollisionEnter2D(const Collision2D& collision) {
    GameObject* touched = collision.gameObject();
    if (!touched) return;
    // Without a contact `point` is the world origin, so the effects placed there test this first.
    const bool hasPoint = collision.contactCount() > 0;
    const Vector3 point = hasPoint ? Vector3(collision.GetContact(0).point) : Vector3{};
    // The receivers are looked up once; a hit may remove the touched object only at the end
    // of the frame, so they stay valid through this handler.
    const DamageReceivers r = DamageReceivers::Of(touched);

    if (r.tower) {
        r.tower->TakeDamage(Draw());
        if (isRocket && hasPoint) SpawnEffect(effectRock, point);
    }
    if (r.bodyPart) HitBodyPart(touched, hasPoint, point);
    // Flame bullets outlive the contact, and machine bullets get a delay instead.
    if (!isFlame && !isMachine) Destroy(gameObject());
    if (isMachine) Destroy(gameObject(), kAfterContact);
    if (isMagic) {
        // As a trigger the bullet no longer bounces off bodies; later overlaps reach
        // OnTriggerEnter2D, which hurts only pets and pet parts.
        if (auto* circle = GetComponent<CircleCollider2D>()) circle->SetIsTrigger(true);
        Destroy(gameObject(), kAfterContact);
    }
    if (effect && hasPoint && touched->CompareTag(GameTags::Impact)) SpawnEffect(effect, point);
    if (r.machine) {
        r.machine->TakeDamage(Draw());
        if (isRocket && hasPoint) SpawnEffect(effectRock, point);
    }
    if (r.pet) r.pet->TakeDamage(Draw());
    if (r.petPart) {
        // A pet part ends the bullet whatever its flags, flame and machine bullets included.
        Destroy(gameObject());
        r.petPart->TakeDamage(Draw());
    }
    if (isToilet && hasPoint) SpawnEffect(effectRock, point);
}

void Bullet_Ak47::OnTriggerEnter2D(Collider2D* other) {
    GameObject* o = other ? other->gameObject() : nullptr;
    if (!o) return;
    const DamageReceivers r = DamageReceivers::Of(o);
    // An object with both receivers takes two separate draws, one here and one below.
    if (r.petPart) {
        Destroy(gameObject());
        r.petPart->TakeDamage(Draw());
    }
    if (r.pet) {
        Destroy(gameObject());
        r.pet->TakeDamage(Draw());
    }
}

}  // namespace rf
