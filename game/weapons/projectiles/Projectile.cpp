#include "game/weapons/projectiles/Projectile.h"

#include <nlohmann/json.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/StateDump.h"
#include "engine/core/Template.h"
#include "engine/core/World.h"
#include "engine/physics/Rigidbody2D.h"

namespace rf {

GameObject* Projectile::Launch(const Template* shot, Vector3 position, const Quaternion& rotation,
                               Vector2 velocity, GameObject* shooter) {
    GameObject* go = Instantiate(shot, position, rotation);
    if (!go) return nullptr;
    if (auto* rb = go->GetComponent<Rigidbody2D>()) rb->SetVelocity(velocity);
    if (auto* p = go->GetComponent<Projectile>()) p->shooter = shooter;
    return go;
}

int Projectile::LiveCount() {
    return static_cast<int>(GameObject::FindObjectsOfType<Projectile>().size());
}

void Projectile::AddToDump() {
    StateDump::Add("projectiles", [] { return nlohmann::json(LiveCount()); });
}

void Projectile::Awake() {
    if (lifetime > 0.0f) Destroy(gameObject(), lifetime);
}

}  // namespace rf
