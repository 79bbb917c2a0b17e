#include "game/pets/EnemyToilet.h"

#include <algorithm>
#include <cmath>

#include "engine/physics/Rigidbody2D.h"
#include "engine/time/Time.h"

namespace rf {

float EnemyToilet::Toward(float current, float target, float force, float dt) {
    float t = std::clamp(force * dt, 0.0f, 1.0f);
    float d = std::fmod(target - current, 360.0f);
    if (d > 180.0f) d -= 360.0f;
    if (d <= -180.0f) d += 360.0f;
    return current + d * t;
}

void EnemyToilet::Start() {
    rb = GetComponent<Rigidbody2D>();
}

void EnemyToilet::Update() {
    Rigidbody2D* body = rb.get();
    if (!body) return;
    body->MoveRotation(Toward(body->rotation(), targetRotation, force, Time::deltaTime));
}

}  // namespace rf
