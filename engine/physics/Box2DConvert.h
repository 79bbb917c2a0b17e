#pragma once
// Conversions between the engine's types and Box2D's, for the physics sources that talk to
// Box2D (only they include this header).

#include <box2d/box2d.h>

#include "engine/math/Vector2.h"
#include "engine/physics/Rigidbody2D.h"

namespace rf {

inline b2Vec2 ToB2(Vector2 v) {
    return {v.x, v.y};
}

inline Vector2 ToVector(const b2Vec2& v) {
    return {v.x, v.y};
}

inline b2BodyType ToB2(RigidbodyType2D t) {
    switch (t) {
        case RigidbodyType2D::Kinematic:
            return b2_kinematicBody;
        case RigidbodyType2D::Static:
            return b2_staticBody;
        default:
            return b2_dynamicBody;
    }
}

}  // namespace rf
