#include "game/items/Point2.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/StateDump.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/time/Time.h"
#include "game/fighter/CharacterController.h"
#include "game/items/JetPack.h"
#include "game/items/Teleport.h"
#include "game/sandbox/GameManager.h"

namespace rf {

void Point2::Awake() {
    // For scripted runs: jet packs in flight, fighters that passed a portal and those on the
    // way.
    StateDump::Add("transport", [] {
        int flying = 0, teleported = 0, inTransit = 0;
        for (JetPack* pack : GameObject::FindObjectsOfType<JetPack>())
            if (pack->speedMove > 0.0f) ++flying;
        // Through the fighters: an anchor on its way is hidden.
        for (CharacterController* f : GameObject::FindObjectsOfType<CharacterController>())
            if (Point2* anchor = f->GetComponentInChildren<Point2>(true)) {
                if (anchor->isTele) ++teleported;
                if (anchor->InTransit()) ++inTransit;
            }
        return nlohmann::json{
            {"jetPacksFlying", flying}, {"teleported", teleported}, {"inTransit", inTransit}};
    });
}

void Point2::Children() {
    CharacterController* owner = player.get();
    if (!owner) return;
    if (owner->isJetPack) {
        if (GameObject* pack = jetPack.get()) pack->transform()->SetParent(transform(), true);
        return;
    }
    siblings_.clear();
    for (const Ref<GameObject>& part : owner->body)
        siblings_.push_back(part ? part->transform()->GetSiblingIndex() : -1);
    for (const Ref<GameObject>& part : owner->body)
        if (part) part->transform()->SetParent(transform(), true);
}

void Point2::OffChildren() {
    CharacterController* owner = player.get();
    if (!owner) return;
    if (owner->isJetPack) {
        GameObject* pack = jetPack.get();
        if (!pack) return;
        pack->transform()->SetParent(nullptr, true);
        pack->transform()->SetParent(owner->transform(), true);
        if (auto* jet = pack->GetComponent<JetPack>()) {
            jet->TakeTorsoPlace();
            jet->Battle();
        }
        return;
    }
    // Back in their old places, lowest first, so each lands where it was.
    std::vector<std::pair<int, Transform*>> back;
    for (std::size_t k = 0; k < owner->body.size(); ++k) {
        GameObject* part = owner->body[k].get();
        if (!part) continue;
        part->transform()->SetParent(nullptr, true);
        part->transform()->SetParent(owner->transform(), true);
        int at = k < siblings_.size() ? siblings_[k] : -1;
        if (at >= 0) back.emplace_back(at, part->transform());
    }
    std::sort(back.begin(), back.end(),
              [](const auto& a, const auto& b) { return a.first < b.first; });
    for (const auto& [at, t] : back)
        t->SetSiblingIndex(at);
    siblings_.clear();
}

void Point2::Pass(Ref<Transform> exit, Vector3 fallback) {
    exit_ = std::move(exit);
    fallback_ = fallback;
    phase_ = Phase::Shrink;
    CancelInvoke(&Point2::Step);
    // Every frame (a period of 0 runs once a frame), hidden or not.
    InvokeRepeating(&Point2::Step, 0.0f, 0.0f);
}

bool Point2::ScaleToward(float target) {
    Vector3 s = transform()->localScale();
    Vector3 to{target - s.x, target - s.y, target - s.z};
    float length = std::sqrt(to.x * to.x + to.y * to.y + to.z * to.z);
    float step = kScaleSpeed * Time::deltaTime;
    if (length <= step) {
        s = {target, target, target};
    } else {
        float f = step / length;
        s = {s.x + to.x * f, s.y + to.y * f, s.z + to.z * f};
    }
    transform()->SetLocalScale(s);
    return s.x == target;
}

void Point2::Step() {
    if (phase_ == Phase::Shrink) {
        if (!ScaleToward(0.0f)) return;
        gameObject()->SetActive(false);
        Transform* at = exit_.get();
        transform()->SetPosition(at ? at->position() : fallback_);
        phase_ = Phase::Grow;
        return;
    }
    if (phase_ == Phase::Grow) {
        if (!ScaleToward(1.0f)) return;
        gameObject()->SetActive(true);
        OffChildren();
    }
    phase_ = Phase::Idle;
    CancelInvoke(&Point2::Step);
}

void Point2::LateUpdate() {
    // The circle is in the physics world only while a portal stands in a battle: any other
    // battle runs exactly as it would without anchors.
    GameManager* gm = GameManager::Instance;
    const bool want = gm && gm->isBattle && Teleport::Standing() > 0;
    if (want != ringOn_) {
        if (auto* c = GetComponent<Collider2D>()) c->SetEnabled(want);
        ringOn_ = want;
    }
    if (phase_ != Phase::Idle) return;
    CharacterController* owner = player.get();
    Rigidbody2D* torso = owner ? owner->Body1.get() : nullptr;
    if (!torso) return;
    Vector3 at = torso->transform()->position();
    transform()->SetPosition({at.x, at.y, transform()->position().z});
}

}  // namespace rf
