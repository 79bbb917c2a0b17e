/*
 * Deals gas damage from trigger reports, with `hurt_` limiting each object to one hit per physics
 * step. Enter and stay reports share one path, so an object reported by both in a step is still
 * hurt once.
 */
#include "game/hazards/ChemicalDame.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "engine/time/Random.h"
#include "game/fighter/IBodyPartDamage.h"

namespace rf {

void ChemicalDame::FixedUpdate() {
    // Runs before each step; the step's trigger reports come after it.
    hurt_.clear();
}

void ChemicalDame::OnTriggerEnter2D(Collider2D* other) {
    Hurt(other);
}

void ChemicalDame::OnTriggerStay2D(Collider2D* other) {
    Hurt(other);
}

void ChemicalDame::Hurt(Collider2D* other) {
    if (!other) return;
    GameObject* go = other->gameObject();
    auto* part = go->GetComponent<IBodyPartDamage>();
    if (!part) return;
    if (std::find(hurt_.begin(), hurt_.end(), go) != hurt_.end()) return;
    hurt_.push_back(go);
    // Bounds of 5 and 8 give 5, 6 or 7; equal or reversed bounds give `damage_Min`.
    damage = damage_Max > damage_Min ? Random::Range(damage_Min, damage_Max) : damage_Min;
    part->TakeDamage(damage, 0);
}

}  // namespace rf
