/*
 * Swaps a loose bomb for one fixed to a fighter. A contact is followed from the touched part to
 * its fighter and on to the torso, and only a complete chain leads to the swap. `swapped_` is set
 * by the swap itself, so a contact that falls short leaves the bomb waiting for the next one.
 */
#include "game/hazards/BomSpawn.h"

#include "engine/core/GameObject.h"
#include "engine/core/Template.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/physics/Collision2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "game/core/DataArmor.h"
#include "game/fighter/Blance.h"
#include "game/fighter/CharacterController.h"

namespace rf {

void BomSpawn::OnCollisionEnter2D(const Collision2D& collision) {
    // One stuck bomb per loose one, even when two parts touch it in the same step.
    if (swapped_) return;
    GameObject* other = collision.gameObject();
    if (!other || !other->GetComponent<IBodyPartDamage>()) return;
    auto* part = other->GetComponent<Blance>();
    CharacterController* fighter = part ? part->player.get() : nullptr;
    Rigidbody2D* torso = fighter ? fighter->Body2.get() : nullptr;
    if (!torso) return;
    LazeBom(torso->gameObject());
}

void BomSpawn::LazeBom(GameObject* target) {
    // From here the loose bomb is spent, even if no data, target or template is there to give a
    // stuck one.
    swapped_ = true;
    Destroy(gameObject());
    if (!dataArmor || !target) return;
    // The side comes from the bomb, not from the fighter it landed on.
    const Template* t = isLeft ? dataArmor->data.bombLaze_Body_L : dataArmor->data.bombLaze_Body_R;
    Spawn_BodyArmor(t, target->transform()->position(), target);
}

GameObject* BomSpawn::Spawn_BodyArmor(const Template* t, Vector3 position, GameObject* parent) {
    if (!t || !*t || !parent) return nullptr;
    GameObject* copy = Instantiate(t, position, parent->transform()->rotation());
    if (copy) copy->transform()->SetParent(parent->transform(), true);
    return copy;
}

}  // namespace rf
