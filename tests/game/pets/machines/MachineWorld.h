#pragma once
// A fighter world with the shots' and the machines' templates, helpers to place a machine, to
// stand an enemy somewhere (an object with the enemy tag and an aim point, nothing to hit), and
// a shot template that counts the shots a machine makes.

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Rigidbody2D.h"
#include "game/content/MachineScenes.h"
#include "game/content/MachineTemplates.h"
#include "game/core/GameTags.h"
#include "game/pets/machines/MachineManager.h"
#include "tests/game/weapons/projectiles/ProjectileWorld.h"

namespace rf::test {

class MachineWorld : public ProjectileWorld {
  protected:
    static constexpr const char* kCounted = "CountedShot";
    int shots = 0;

    void SetUp() override {
        ProjectileWorld::SetUp();
        MachineTemplates::Register(world.templates());
        world.templates().Register(kCounted, [this] {
            ++shots;
            GameObject* go = GameObject::Create(kCounted);
            go->AddComponent<Rigidbody2D>()->SetGravityScale(0.0f);
            Destroy(go, 0.5f);
            return go;
        });
    }

    MachineManager* Machine(MachineType type, bool left, float x) {
        GameObject* go = MachineScenes::Place(type, left, x);
        return go ? go->GetComponent<MachineManager>() : nullptr;
    }
    // The machine's shots become counted ones.
    void CountShots(MachineManager* m) {
        m->bullet_L = m->bullet_R = world.templates().Find(kCounted);
    }
    // An enemy of the side `left`'s machines at (x, y): the other side's tag, its aim point
    // (child 1) where it stands.
    GameObject* Dummy(bool enemyOfLeft, float x, float y = 3.0f) {
        GameObject* go = GameObject::Create("Dummy");
        go->SetTag(enemyOfLeft ? GameTags::Team_R : GameTags::Team_L);
        go->transform()->SetPosition({x, y, 0.0f});
        for (const char* child : {"First", "Aim"}) {
            GameObject* c = GameObject::Create(child);
            c->transform()->SetParent(go->transform(), false);
        }
        return go;
    }
    static float Distance(MachineManager* m, GameObject* enemy) {
        return (MachineManager::AimOf(enemy) - m->transform()->position()).magnitude();
    }
};

}  // namespace rf::test
