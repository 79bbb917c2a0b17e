/*
 * Runs a portal from placement to removal: Start settles it on the ground, plays the opening clip
 * and schedules its destruction, and trigger contacts drive the rest. A carry anchor that enters
 * is kept in col and handed to Point2 for the passage, while a stop-tagged object goes through
 * Rest and TeleOut, the same pair that TeleOpen ends with. An empty reference to the body, box,
 * clip player or exit just skips the step that needs it.
 */
#include "game/items/Teleport.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Animation.h"
#include "game/core/GameLayers.h"
#include "game/core/GameTags.h"
#include "game/items/Point2.h"
#include "game/sandbox/GameManager.h"

namespace rf {

void Teleport::Start() {
    if (standHeight > 0.0f) {
        Vector3 p = transform()->position();
        // The ray starts standHeight above the portal, so ground a little higher than its middle
        // is still found. With standHeight 1.5 and y 4 it starts at 5.5, and ground at 0 puts the
        // portal at 1.5; without a ground hit it stays put.
        RaycastHit2D hit = Physics2D::Raycast({p.x, p.y + standHeight}, {0.0f, -1.0f}, 1000.0f,
                                              LayerMask(GameLayers::kGroundMask));
        if (hit && GameTags::IsGround(*hit.collider->gameObject()))
            transform()->SetPosition({p.x, hit.point.y + standHeight, p.z});
    }
    if (Animation* a = anim.get()) {
        if (AnimationState* open = a->GetState(kOpenClip)) open->speed = kClipSpeed;
        a->Play(kOpenClip);
    }
    Destroy(gameObject(), kLifetime);
}

void Teleport::OnTriggerEnter2D(Collider2D* other) {
    GameObject* touched = other ? other->gameObject() : nullptr;
    if (!touched) return;
    GameManager* gm = GameManager::Instance;
    if (gm && gm->isBattle && touched->CompareTag(GameTags::Anchor)) {
        Point2* anchor = touched->GetComponent<Point2>();
        // isTele is set once the passage begins, so a later contact with the same anchor does
        // nothing here.
        if (anchor && !anchor->isTele) {
            anchor->Children();
            col = touched;
            Transform* exit = teleSpawn ? teleSpawn->transform() : nullptr;
            Vector3 p = transform()->position();
            // The target comes from the portal's own position because the exit may not have been
            // moved yet: a portal at (-8, 2) sends to (8, 2).
            anchor->Pass(Ref<Transform>(exit), {-p.x, p.y, p.z});
            anchor->isTele = true;
        }
    }
    if (touched->CompareTag(GameTags::TeleStop)) {
        Rest();
        TeleOut();
    }
}

void Teleport::TeleOut() {
    GameObject* exit = teleSpawn.get();
    if (!exit) return;
    Vector3 p = transform()->position();
    // Moved before activation, so a hidden exit does not first appear at its old place.
    exit->transform()->SetPosition({-p.x, p.y, p.z});
    exit->SetActive(true);
}

void Teleport::SetPosition() {
    GameObject* anchor = col.get();
    GameObject* exit = teleSpawn.get();
    if (anchor && exit) anchor->transform()->SetPosition(exit->transform()->position());
}

void Teleport::TeleOpen() {
    if (BoxCollider2D* b = box.get()) b->SetIsTrigger(true);
    Rest();
    TeleOut();
}

void Teleport::Rest() {
    if (Rigidbody2D* body = rb.get()) body->SetConstraints(RigidbodyConstraints2D::FreezeAll);
}

}  // namespace rf
