#pragma once
// A fighter world with the shots, the hazards' templates, the worn bombs and their effects
// registered.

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
#include "tests/game/weapons/projectiles/ProjectileWorld.h"

namespace rf::test {

class HazardWorld : public ProjectileWorld {
  protected:
    void SetUp() override {
        ProjectileWorld::SetUp();
        EquipmentBuilder::RegisterTemplates(world.templates());
        ItemTemplates::Register(world.templates());
        HazardTemplates::Register(world.templates());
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
