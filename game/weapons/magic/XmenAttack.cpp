/*
 * Casts a ray on a fast repeating timer and turns each result into a visible line and a trigger
 * box. Start detaches the box and sets its side, and Battle switches it on and starts the timer.
 * Each Action_Blast then refreshes the side, casts, and writes the line's two points, which
 * FitBeamCollider reads back to place the box. Since the box is no longer a child of the gadget,
 * OnDisable and OnDestroy must deal with it explicitly.
 */
#include "game/weapons/magic/XmenAttack.h"

#include <cmath>

#include "engine/audio/AudioClip.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/render/LineRenderer.h"
#include "game/core/AudioManager.h"
#include "game/core/GameLayers.h"
#include "game/fighter/CharacterController.h"
#include "game/weapons/magic/BattleStart.h"
#include "game/weapons/magic/XmenDamage.h"

namespace rf {

void XmenAttack::OnEnable() {
    BattleStart::Join(this, BattleStart::Lists::Both, [this] { Battle(); });
}

void XmenAttack::Start() {
    wearer_ = GetComponentInParent<CharacterController>();
    // The beam lives in the world: the wearer's body must not carry its box.
    if (BoxCollider2D* box = col.get()) box->transform()->SetParent(nullptr, true);
    FollowWearer();
}

void XmenAttack::OnDisable() {
    BattleStart::Leave(this);
    CancelInvoke(&XmenAttack::Action_Blast);
    casting_ = false;
    // The detached box does not follow the gadget's active state, so it would stay in the world
    // and go on hurting. Battle switches it on again.
    if (BoxCollider2D* box = col.get()) box->gameObject()->SetActive(false);
}

void XmenAttack::OnDestroy() {
    if (BoxCollider2D* box = col.get()) Destroy(box->gameObject());
}

void XmenAttack::Battle() {
    // The unsigned cast turns negative values into huge ones, so a single test rejects everything
    // outside 0 to 4.
    if (static_cast<std::uint32_t>(item) > 4u) return;
    // Both sides' start lists name it: one cast timer is enough.
    if (casting_) return;
    casting_ = true;
    if (BoxCollider2D* box = col.get()) box->gameObject()->SetActive(true);
    InvokeRepeating(&XmenAttack::Action_Blast, kFirstCast, kCastPeriod);
}

void XmenAttack::FollowWearer() {
    if (CharacterController* w = wearer_.get()) isLeft = w->isPlayer_Left;
    if (BoxCollider2D* box = col.get()) {
        box->gameObject()->layer = isLeft ? GameLayers::kProjectile_L : GameLayers::kProjectile_R;
        if (auto* hurt = box->GetComponent<XmenDamage>())
            hurt->targets = isLeft ? layer_R : layer_L;
    }
}

void XmenAttack::Action_Blast() {
    Transform* from = tr.get();
    LineRenderer* line = Linea.get();
    if (!from || !line) return;
    // Refreshed before the side is used below, so a converted wearer's beam turns round at the
    // next cast, and its box changes layer and targets with it.
    FollowWearer();
    Vector3 p = from->position();
    Vector3 r3 = from->right();
    Vector2 r{r3.x, r3.y};
    const float s = isLeft ? 1.0f : -1.0f;
    const float h = anchoDelCollider * 0.5f;
    // With anchoDelCollider at 1.1, h is 0.55. A right-side gadget at x = 10 whose right axis is
    // (1, 0) starts its ray at x = 9.45 and casts it toward (-1, 0).
    Vector2 start{p.x + s * h * r.x, p.y + s * h * r.y};
    if (line->positionCount() < 2) line->SetPositionCount(2);
    // Must be read before FitBeamCollider changes the box's enabled state. It limits the sound to
    // the cast where a beam appears; otherwise a steady beam would play it 20 times a second.
    const bool wasOn = col && col->enabled();
    line->SetPosition(0, {start.x, start.y, 0.0f});
    raycastdetector =
        Physics2D::Raycast(start, {s * r.x, s * r.y}, kReach, isLeft ? layer_R : layer_L);
    // A miss puts both points at the start, and FitBeamCollider takes that zero length as the
    // signal to turn the box and line off.
    Vector2 end = raycastdetector ? raycastdetector.point : start;
    line->SetPosition(1, {end.x, end.y, 0.0f});
    FitBeamCollider();
    if (!wasOn && raycastdetector && clip)
        if (AudioManager* a = GameObject::FindObjectOfType<AudioManager>()) a->PlaySoundFX(clip);
}

void XmenAttack::FitBeamCollider() {
    BoxCollider2D* box = col.get();
    LineRenderer* line = Linea.get();
    if (!box || !line) return;
    Vector3 a = line->GetPosition(0), b = line->GetPosition(1);
    Vector3 d = b - a;
    const float length = d.magnitude();
    // Reaching a little into what the ray met; a beam of no length has no box (nothing can
    // enter a box of no size).
    box->SetEnabled(length > 0.0f);
    line->SetEnabled(length > 0.0f);
    // The division by length further down relies on this return.
    if (length <= 0.0f) return;
    box->SetSize({length + kBite, kBoxHeight});
    Transform* t = box->transform();
    const float angle = std::atan2(d.y, d.x) * 57.29578f;
    // Shifting the centre by half of kBite keeps the near end at the start and puts all the extra
    // length at the far end. A 4-unit beam gets a 4.25-unit box centred 2.125 from its start.
    Vector3 along = d * (kBite * 0.5f / length);
    t->SetPositionAndRotation((a + b) * 0.5f + along, Quaternion::Euler(0.0f, 0.0f, angle));
}

}  // namespace rf
