#pragma once
// A fighter world with the shots' templates and effects registered, and helpers to fire them.

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Template.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/physics/Rigidbody2D.h"
#include "game/content/ProjectileTemplates.h"
#include "game/fighter/Blance.h"
#include "game/weapons/projectiles/Projectile.h"
#include "game/weapons/projectiles/ProjectileHit.h"
#include "tests/game/fighter/FighterWorld.h"

namespace rf::test {

class ProjectileWorld : public FighterWorld {
  protected:
    void SetUp() override {
        FighterWorld::SetUp();
        ProjectileTemplates::Register(world.templates());
    }

    const Template* Shot(ProjectileKind kind, bool left) {
        return world.templates().Find(ProjectileTemplates::Name(kind, left));
    }
    GameObject* Fire(ProjectileKind kind, bool left, Vector3 at, Vector2 velocity) {
        return Projectile::Launch(Shot(kind, left), at, ProjectileHit::Facing(velocity), velocity);
    }
    static Vector3 At(Rigidbody2D* rb) { return rb->transform()->position(); }
    // Active objects of that name.
    static int Count(const std::string& name) {
        int n = 0;
        for (Transform* t : GameObject::FindObjectsOfType<Transform>())
            n += t->gameObject()->name == name ? 1 : 0;
        return n;
    }
};

}  // namespace rf::test
