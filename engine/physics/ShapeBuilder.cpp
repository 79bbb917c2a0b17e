#include "engine/physics/ShapeBuilder.h"

#include <box2d/box2d.h>

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/physics/Box2DConvert.h"
#include "engine/physics/Collider2D.h"

namespace rf {
namespace {

constexpr float kMinEdge = 2.0f * b2_linearSlop;

float Cross(Vector2 o, Vector2 a, Vector2 b) {
    return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x);
}

float SignedArea(const std::vector<Vector2>& p) {
    float s = 0.0f;
    for (std::size_t i = 0, n = p.size(); i < n; ++i) {
        const Vector2& a = p[i];
        const Vector2& b = p[(i + 1) % n];
        s += a.x * b.y - b.x * a.y;
    }
    return 0.5f * s;
}

// Drops points closer than Box2D can tell apart, and points on a straight line.
std::vector<Vector2> Clean(std::vector<Vector2> p, bool closed) {
    std::vector<Vector2> out;
    for (Vector2 v : p)
        if (out.empty() || Vector2::Distance(out.back(), v) > kMinEdge) out.push_back(v);
    if (closed) {
        while (out.size() > 1 && Vector2::Distance(out.front(), out.back()) <= kMinEdge)
            out.pop_back();
        bool changed = true;
        while (changed && out.size() >= 3) {
            changed = false;
            for (std::size_t i = 0; i < out.size(); ++i) {
                std::size_t n = out.size();
                const Vector2& a = out[(i + n - 1) % n];
                const Vector2& b = out[i];
                const Vector2& c = out[(i + 1) % n];
                float len = Vector2::Distance(a, c);
                if (std::fabs(Cross(a, b, c)) <= 1e-6f * (1.0f + len * len)) {
                    out.erase(out.begin() + static_cast<std::ptrdiff_t>(i));
                    changed = true;
                    break;
                }
            }
        }
    }
    return out;
}

bool IsConvexCcw(const std::vector<Vector2>& p) {
    for (std::size_t i = 0, n = p.size(); i < n; ++i)
        if (Cross(p[i], p[(i + 1) % n], p[(i + 2) % n]) <= 0.0f) return false;
    return true;
}

bool InTriangle(Vector2 p, Vector2 a, Vector2 b, Vector2 c) {
    return Cross(a, b, p) >= 0.0f && Cross(b, c, p) >= 0.0f && Cross(c, a, p) >= 0.0f;
}

// Whether Box2D can take the convex piece (welded points and a real area).
bool Usable(const std::vector<Vector2>& p) {
    if (p.size() < 3 || p.size() > b2_maxPolygonVertices) return false;
    for (std::size_t i = 0; i < p.size(); ++i)
        if (Vector2::Distance(p[i], p[(i + 1) % p.size()]) <= kMinEdge) return false;
    return SignedArea(p) > kMinEdge * kMinEdge;
}

}  // namespace

std::vector<std::vector<Vector2>> ShapeBuilder::ConvexPieces(std::vector<Vector2> polygon) {
    std::vector<std::vector<Vector2>> out;
    std::vector<Vector2> p = Clean(std::move(polygon), true);
    if (p.size() < 3) return out;
    if (SignedArea(p) < 0.0f) std::reverse(p.begin(), p.end());
    if (p.size() <= b2_maxPolygonVertices && IsConvexCcw(p)) {
        out.push_back(p);
        return out;
    }
    // Ear clipping: cut off a corner that is convex and holds no other point, until three are
    // left.
    std::vector<Vector2> rest = p;
    int guard = static_cast<int>(rest.size() * rest.size()) + 8;
    while (rest.size() > 3 && guard-- > 0) {
        std::size_t n = rest.size();
        bool cut = false;
        for (std::size_t i = 0; i < n; ++i) {
            Vector2 a = rest[(i + n - 1) % n], b = rest[i], c = rest[(i + 1) % n];
            if (Cross(a, b, c) <= 0.0f) continue;
            bool empty = true;
            for (std::size_t k = 0; k < n && empty; ++k) {
                if (k == i || k == (i + 1) % n || k == (i + n - 1) % n) continue;
                if (InTriangle(rest[k], a, b, c)) empty = false;
            }
            if (!empty) continue;
            out.push_back({a, b, c});
            rest.erase(rest.begin() + static_cast<std::ptrdiff_t>(i));
            cut = true;
            break;
        }
        if (!cut) break;  // not a simple polygon: keep what was cut
    }
    if (rest.size() == 3 && Cross(rest[0], rest[1], rest[2]) > 0.0f) out.push_back(rest);
    return out;
}

std::vector<b2Fixture*> ShapeBuilder::Build(b2Body* body, const std::vector<Shape2D>& shapes,
                                            const Affine2D& frame, bool sensor, Collider2D* owner) {
    std::vector<b2Fixture*> fixtures;
    b2FixtureDef fd;
    fd.density = owner ? owner->density() : 1.0f;
    fd.friction = owner ? owner->friction() : kFriction;
    fd.restitution = 0.0f;
    fd.isSensor = sensor;
    fd.userData.pointer = reinterpret_cast<uintptr_t>(owner);
    auto add = [&](const b2Shape& shape) {
        fd.shape = &shape;
        fixtures.push_back(body->CreateFixture(&fd));
    };
    bool skipped = false;
    for (const Shape2D& s : shapes) {
        switch (s.kind) {
            case Shape2D::Kind::Circle: {
                float r = s.radius * std::max(frame.scaleX(), frame.scaleY());
                if (!(r > b2_linearSlop)) {
                    skipped = true;
                    break;
                }
                b2CircleShape c;
                c.m_p = ToB2(frame.Apply(s.center));
                c.m_radius = r;
                add(c);
                break;
            }
            case Shape2D::Kind::Polygon: {
                std::vector<Vector2> pts;
                pts.reserve(s.points.size());
                for (Vector2 v : s.points)
                    pts.push_back(frame.Apply(v));
                auto pieces = ConvexPieces(std::move(pts));
                if (pieces.empty()) skipped = true;
                for (const auto& piece : pieces) {
                    if (!Usable(piece)) {
                        skipped = true;
                        continue;
                    }
                    b2Vec2 v[b2_maxPolygonVertices];
                    for (std::size_t i = 0; i < piece.size(); ++i)
                        v[i] = ToB2(piece[i]);
                    b2PolygonShape poly;
                    poly.Set(v, static_cast<int32>(piece.size()));
                    add(poly);
                }
                break;
            }
            case Shape2D::Kind::Chain: {
                std::vector<Vector2> pts;
                pts.reserve(s.points.size());
                for (Vector2 v : s.points)
                    pts.push_back(frame.Apply(v));
                pts = Clean(std::move(pts), false);
                if (pts.size() < 2) skipped = true;
                // Separate two-sided edges: Box2D's chains collide on one side only.
                for (std::size_t i = 0; i + 1 < pts.size(); ++i) {
                    b2EdgeShape e;
                    e.SetTwoSided(ToB2(pts[i]), ToB2(pts[i + 1]));
                    add(e);
                }
                break;
            }
        }
    }
    if (skipped && owner) {
        const std::string& name = owner->gameObject()->name;
        Log::Once(LogLevel::Warning, "physics-shape:" + name,
                  "a collider shape on '" + name + "' is too small or degenerate; left out");
    }
    return fixtures;
}

}  // namespace rf
