#pragma once
// A fighter world with the hazards' templates, the worn bombs and their effects registered.

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Template.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "game/content/EquipmentBuilder.h"
#include "game/content/HazardTemplates.h"
#include "game/content/ItemTemplates.h"
#include "game/fighter/Blance.h"
#include "tests/game/fighter/FighterWorld.h"

namespace rf::test {

class HazardWorld : public FighterWorld {
  protected:
    void SetUp() override {
        FighterWorld::SetUp();
        EquipmentBuilder::RegisterTemplates(world.templates());
        ItemTemplates::Register(world.templates());
        HazardTemplates::Register(world.templates());
    }

    static float Health(CharacterController* f) {
        float sum = 0.0f;
        for (Rigidbody2D* rb : f->Parts())
            if (Blance* b = CharacterController::PartOf(rb)) sum += b->healthy;
        return sum;
    }
    static Vector3 At(Rigidbody2D* rb) { return rb->transform()->position(); }
    // Active objects of that name.
    static int Count(const std::string& name) {
        int n = 0;
        for (Transform* t : GameObject::FindObjectsOfType<Transform>())
            n += t->gameObject()->name == name ? 1 : 0;
        return n;
    }
    // A loose dynamic box, on `layer`.
    static GameObject* Crate(Vector2 at, int layer = 0, Vector2 size = {0.4f, 0.4f}) {
        GameObject* go = GameObject::Create("Crate");
        go->layer = layer;
        go->transform()->SetPosition({at.x, at.y, 0.0f});
        go->AddComponent<Rigidbody2D>()->SetMass(1.0f);
        go->AddComponent<BoxCollider2D>()->SetSize(size);
        return go;
    }
};

}  // namespace rf::test
