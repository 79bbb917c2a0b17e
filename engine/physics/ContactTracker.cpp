#include "engine/physics/ContactTracker.h"

#include <box2d/box2d.h>

#include <algorithm>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Box2DConvert.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"

namespace rf {
namespace {

Collider2D* ColliderOf(b2Fixture* f) {
    return reinterpret_cast<Collider2D*>(f->GetUserData().pointer);
}

}  // namespace

void ContactTracker::Update(b2World& world) {
    Collect(world);
    MakeReports();
    Deliver();
}

void ContactTracker::Forget(const Collider2D* c) {
    auto clear = [c](Pair& p) {
        if (p.a == c) p.a = nullptr;
        if (p.b == c) p.b = nullptr;
    };
    for (Pair& p : previous_)
        clear(p);
    for (Pair& p : current_)
        clear(p);
    for (Report& r : reports_)
        clear(r.pair);
}

void ContactTracker::Collect(b2World& world) {
    unsorted_.clear();
    keys_.clear();
    for (b2Contact* c = world.GetContactList(); c; c = c->GetNext()) {
        if (!c->IsTouching()) continue;
        b2Fixture* fa = c->GetFixtureA();
        b2Fixture* fb = c->GetFixtureB();
        Collider2D* ca = ColliderOf(fa);
        Collider2D* cb = ColliderOf(fb);
        if (!ca || !cb || ca == cb) continue;
        Touch t;
        t.contact = c;
        t.pair.trigger = fa->IsSensor() || fb->IsSensor();
        if (ca->GetInstanceID() > cb->GetInstanceID()) std::swap(ca, cb);
        t.pair.a = ca;
        t.pair.b = cb;
        t.pair.idA = ca->GetInstanceID();
        t.pair.idB = cb->GetInstanceID();
        // Instance ids stay far below 2^31 in any run, so the pair packs into one key.
        std::uint64_t key = (static_cast<std::uint64_t>(t.pair.idA) << 32) ^
                            (static_cast<std::uint64_t>(t.pair.idB) << 1) ^
                            (t.pair.trigger ? 1u : 0u);
        keys_.push_back(key);
        unsorted_.push_back(t);
    }
    // By pair; Box2D's contact order (deterministic) within a pair. While nothing starts or
    // stops touching, Box2D keeps its order and the last step's sorting still holds.
    if (keys_ != lastKeys_) {
        order_.clear();
        for (std::size_t i = 0; i < keys_.size(); ++i)
            order_.push_back({keys_[i], static_cast<std::uint32_t>(i)});
        std::sort(order_.begin(), order_.end(), [](const Order& x, const Order& y) {
            return x.key != y.key ? x.key < y.key : x.index < y.index;
        });
        lastKeys_.swap(keys_);
    }
    touches_.clear();
    for (const Order& o : order_)
        touches_.push_back(unsorted_[o.index]);
}

void ContactTracker::MakeReports() {
    reports_.clear();
    points_.clear();
    current_.clear();
    std::size_t i = 0, k = 0;
    const std::size_t nt = touches_.size(), np = previous_.size();
    auto groupEnd = [this, nt](std::size_t from) {
        std::size_t j = from + 1;
        while (j < nt && touches_[j].pair.Same(touches_[from].pair))
            ++j;
        return j;
    };
    while (i < nt || k < np) {
        bool takeTouch = i < nt && (k >= np || touches_[i].pair.Before(previous_[k]));
        bool takePrevious = k < np && (i >= nt || previous_[k].Before(touches_[i].pair));
        if (takePrevious) {
            Report r;
            r.phase = Phase::Exit;
            r.pair = previous_[k++];
            if (r.pair.a || r.pair.b) reports_.push_back(r);
            continue;
        }
        std::size_t j = groupEnd(i);
        Report r;
        r.pair = touches_[i].pair;
        if (takeTouch) {
            r.phase = Phase::Enter;
        } else {
            r.phase = Phase::Stay;
            ++k;
        }
        current_.push_back(r.pair);
        b2Contact* first = touches_[i].contact;
        b2Body* ba = first->GetFixtureA()->GetBody();
        b2Body* bb = first->GetFixtureB()->GetBody();
        bool asleep = !ba->IsAwake() && !bb->IsAwake();
        if (r.phase == Phase::Enter || !asleep) {
            AddPoints(r, i, j);
            reports_.push_back(r);
        }
        i = j;
    }
    previous_.swap(current_);
}

void ContactTracker::AddPoints(Report& r, std::size_t firstTouch, std::size_t endTouch) {
    r.firstPoint = static_cast<int>(points_.size());
    b2Vec2 anchor(0.0f, 0.0f);
    bool haveAnchor = false;
    b2Body* bodyA = nullptr;
    b2Body* bodyB = nullptr;
    for (std::size_t t = firstTouch; t < endTouch; ++t) {
        b2Contact* c = touches_[t].contact;
        bool flipped = ColliderOf(c->GetFixtureA()) != r.pair.a;
        if (!bodyA) {
            bodyA = (flipped ? c->GetFixtureB() : c->GetFixtureA())->GetBody();
            bodyB = (flipped ? c->GetFixtureA() : c->GetFixtureB())->GetBody();
        }
        if (r.pair.trigger) continue;
        b2WorldManifold wm;
        c->GetWorldManifold(&wm);
        int n = c->GetManifold()->pointCount;
        Vector2 normal = ToVector(wm.normal) * (flipped ? -1.0f : 1.0f);
        for (int p = 0; p < n && r.pointCount < Collision2D::kMaxContacts; ++p) {
            points_.push_back({ToVector(wm.points[p]), normal, wm.separations[p]});
            ++r.pointCount;
            if (!haveAnchor) {
                anchor = wm.points[p];
                haveAnchor = true;
            }
        }
    }
    if (!haveAnchor) anchor = bodyA->GetWorldCenter();
    r.velocityA = ToVector(bodyA->GetLinearVelocityFromWorldPoint(anchor));
    r.velocityB = ToVector(bodyB->GetLinearVelocityFromWorldPoint(anchor));
}

void ContactTracker::Deliver() {
    delivering_ = true;
    for (std::size_t i = 0; i < reports_.size(); ++i) {
        DeliverSide(reports_[i], true);
        DeliverSide(reports_[i], false);
    }
    delivering_ = false;
}

void ContactTracker::DeliverSide(const Report& r, bool sideA) {
    Collider2D* self = sideA ? r.pair.a : r.pair.b;
    if (!self) return;
    // The behaviours to tell, gathered first: a callback may add or remove components. Those
    // on the collider's own object come first.
    std::vector<Behaviour*>& receivers = receivers_;
    receivers = self->receivers();
    std::size_t own = receivers.size();
    Rigidbody2D* body = self->body_;
    if (body && body->gameObject() != self->gameObject())
        for (Behaviour* b : body->receivers())
            receivers.push_back(b);
    if (receivers.empty()) return;
    // A behaviour on an inactive object hears nothing. Until a callback has run, the
    // colliders' and bodies' own state says whether their objects are active.
    bool selfActive = self->effective();
    bool bodyActive = body && body->effective();
    bool calledAny = false;
    auto listening = [&](std::size_t i) {
        if (!calledAny && (i < own ? selfActive : bodyActive)) return true;
        return receivers[i]->gameObject()->activeInHierarchy();
    };

    if (r.pair.trigger) {
        for (std::size_t i = 0; i < receivers.size(); ++i) {
            if (!listening(i)) continue;
            Collider2D* other = sideA ? r.pair.b : r.pair.a;  // re-read: it may have gone
            Behaviour* b = receivers[i];
            calledAny = true;
            switch (r.phase) {
                case Phase::Enter:
                    b->OnTriggerEnter2D(other);
                    break;
                case Phase::Stay:
                    b->OnTriggerStay2D(other);
                    break;
                case Phase::Exit:
                    b->OnTriggerExit2D(other);
                    break;
            }
        }
        return;
    }
    Collision2D col;
    float sign = sideA ? -1.0f : 1.0f;  // normals point from the other collider toward this one
    col.contactCount_ = r.pointCount;
    for (int p = 0; p < r.pointCount; ++p) {
        ContactPoint2D cp = points_[static_cast<std::size_t>(r.firstPoint + p)];
        cp.normal = cp.normal * sign;
        col.contacts_[static_cast<std::size_t>(p)] = cp;
    }
    col.relativeVelocity_ = sideA ? r.velocityB - r.velocityA : r.velocityA - r.velocityB;
    for (std::size_t i = 0; i < receivers.size(); ++i) {
        if (!listening(i)) continue;
        Collider2D* other = sideA ? r.pair.b : r.pair.a;
        Collider2D* mine = sideA ? r.pair.a : r.pair.b;
        col.collider_ = other;
        col.otherCollider_ = mine;
        col.rigidbody_ = other ? other->body_ : nullptr;
        col.otherRigidbody_ = mine ? mine->body_ : nullptr;
        Behaviour* b = receivers[i];
        calledAny = true;
        switch (r.phase) {
            case Phase::Enter:
                b->OnCollisionEnter2D(col);
                break;
            case Phase::Stay:
                b->OnCollisionStay2D(col);
                break;
            case Phase::Exit:
                b->OnCollisionExit2D(col);
                break;
        }
    }
}

}  // namespace rf
