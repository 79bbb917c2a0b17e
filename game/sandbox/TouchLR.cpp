#include "game/sandbox/TouchLR.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Template.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/render/Camera.h"
#include "engine/time/Time.h"
#include "engine/ui/EventSystem.h"
#include "game/content/FighterBuilder.h"
#include "game/content/FighterKinds.h"
#include "game/core/AudioManager.h"
#include "game/core/DataEquids.h"
#include "game/core/GameData.h"
#include "game/core/GameLayers.h"
#include "game/core/GameTags.h"
#include "game/core/RootManager.h"
#include "game/sandbox/GameController.h"
#include "game/sandbox/GameManager.h"

namespace rf {
namespace {

void Show(const Ref<GameObject>& object) {
    if (object) object->SetActive(true);
}

Vector2 PointerPosition() {
    if (Input::touchCount() > 0) return Input::GetTouch(0).position;
    return Input::mousePosition();
}

// The find list a placement kind fires (GameManager::FindLists order), -1 for none.
int FindListOf(ItemKind kind) {
    switch (kind) {
        case ItemKind::Stab:
            return 0;
        case ItemKind::Gun:
            return 1;
        case ItemKind::Mount:
            return 2;
        case ItemKind::Armor:
            return 3;
        case ItemKind::Shield:
            return 4;
        case ItemKind::Xmen:
            return 5;
        case ItemKind::Bomb:
            return 6;
        default:
            return -1;
    }
}

}  // namespace

bool TouchLR::IsPointerOverUIObject() {
    return EventSystem::IsPointerOverUI(PointerPosition());
}

void TouchLR::OnMouseDown() {
    // A press over the interface is not this half's: its release must not reuse the time and
    // point of an earlier press.
    pressAccepted_ = false;
    if (IsPointerOverUIObject()) return;
    pressAccepted_ = true;
    Vector2 screen = PointerPosition();
    pressScreen_ = screen;
    Vector3 world;
    if (Camera* camera = Camera::main())
        world = camera->ScreenToWorldPoint({screen.x, screen.y, 0});
    mousePosition = {world.x, world.y, 0.0f};
    touch0StartTime = Time::time;
}

void TouchLR::OnMouseUp() {
    const bool accepted = pressAccepted_;
    pressAccepted_ = false;
    // A cancelled press (the window lost the finger) was never released by the player.
    const bool cancelled =
        Input::touchCount() > 0 && Input::GetTouch(0).phase == TouchPhase::Canceled;
    if (!accepted || cancelled || IsPointerOverUIObject()) return;
    if (Vector2::Distance(PointerPosition(), pressScreen_) > maxDistanceForTap) return;
    if (Time::time - touch0StartTime <= maxDurationForTap + 1e-6) SpawnEquids();
}

const Template* TouchLR::SideTemplate(const ItemRow& row) const {
    if (!dataEquids) return nullptr;
    return isLeft ? dataEquids->data.*row.left : dataEquids->data.*row.right;
}

bool TouchLR::SideFull() const {
    GameController* controller = GameController::Instance;
    if (isLeft && controller->value_Left > kSideLimit - 1) {
        Show(controller->panelLimitHumanGreen);
        return true;
    }
    if (!isLeft && controller->value_Right > kSideLimit - 1) {
        Show(controller->panelLimitHumanRed);
        return true;
    }
    return false;
}

void TouchLR::FireFindList(const ItemRow& row) const {
    Signal<>* list = GameManager::Instance->FindLists(SideOf(isLeft), FindListOf(row.kind));
    if (list && !list->empty()) list->Fire();
}

void TouchLR::PlaceFighter(const ItemRow& row) {
    if (!SideFull()) SpawnEntities(SideTemplate(row), mousePosition);
}

void TouchLR::PlaceWithList(const ItemRow& row) {
    SpawnEntities(SideTemplate(row), mousePosition);
    FireFindList(row);
}

void TouchLR::SpawnEquids() {
    // The endless mode sells through its shop's buttons: the field takes no placement there.
    if (RootManager::Endless()) return;
    GameManager* manager = GameManager::Instance;
    GameController* controller = GameController::Instance;
    if (!manager || !controller) return;
    const ItemRow* selected = manager->Selected();
    if (!selected) return;
    const ItemRow& row = *selected;
    const bool tutorial = GameData::TutorialDone() == 0;
    const bool campaign = RootManager::Campaign();

    if (row.kind == ItemKind::Fighter) {
        if (tutorial && row.tutorial == ItemTutorial::Hint1) {
            // One ragdoll per side while the tutorial runs, green first.
            if (isLeft && !campaign) {
                controller->Ac_Hint2();
                if (controller->spawnLeftHint == 0) {
                    PlaceFighter(row);
                    controller->spawnLeftHint = 1;
                }
                return;
            }
            if (!isLeft) {
                if (controller->spawnLeftHint == 1) {
                    controller->Ac_Hint3();
                    if (controller->spawnRightHint == 0) {
                        PlaceFighter(row);
                        controller->spawnRightHint = 1;
                    }
                }
                return;
            }
        }
        PlaceFighter(row);
        return;
    }

    if (tutorial && (!isLeft || !campaign)) {
        // One sword and one pistol in all while the tutorial runs.
        if (row.tutorial == ItemTutorial::Hint4b) {
            controller->Ac_Hint4c();
            if (controller->spawnLeftWeponHint == 0) {
                PlaceWithList(row);
                controller->spawnLeftWeponHint = 1;
            }
            return;
        }
        if (row.tutorial == ItemTutorial::Hint5b) {
            controller->Ac_Hint5c();
            if (controller->spawnRightWeponHint == 0) {
                PlaceWithList(row);
                controller->spawnRightWeponHint = 1;
            }
            return;
        }
    }
    PlaceWithList(row);
}

namespace {

// Where a fighter tapped at `point` is put: a tap on the ground or less than the fighter's
// height above it stands the fighter on the ground under it, so no leg starts inside the ground
// (which tangles the joints and throws the body about) and a tap under a bridge stands it on the
// bridge; higher taps drop it from where it was tapped.
constexpr LayerMask kGroundLayers = GameLayers::kGroundMask;

// How far above a piece's top what is tapped inside it is put, and the steps of the search for
// that top (no piece of any map is taller than the search).
constexpr float kAboveTop = 0.5f;
constexpr float kTopStep = 0.25f;
constexpr float kTopSearch = 40.0f;

bool InsideGround(Vector2 point) {
    Collider2D* piece = Physics2D::OverlapPoint(point, kGroundLayers, QueryTriggers::Ignore);
    return piece && GameTags::IsGround(*piece->gameObject());
}

// A tap inside a solid map piece (a container's side, a rock face) means the piece's top: what
// is placed there must not start inside it, where no fighter can reach a weapon and a fighter
// pushes against the walls. The point rises to just above the top.
Vector3 OutOfGround(Vector3 point) {
    if (!InsideGround(point)) return point;
    float y = point.y;
    while (y < point.y + kTopSearch && InsideGround({point.x, y}))
        y += kTopStep;
    // The exact top lies within the last step.
    RaycastHit2D top = Physics2D::Raycast({point.x, y}, {0.0f, -1.0f}, kTopStep + 0.01f,
                                          kGroundLayers, QueryTriggers::Ignore);
    point.y = (top ? top.point.y : y) + kAboveTop;
    return point;
}

Vector3 StandingPoint(const Template& entity, Vector3 point) {
    for (FighterKind kind : FighterKinds::All()) {
        if (FighterKinds::TemplateName(kind, true) != entity.name &&
            FighterKinds::TemplateName(kind, false) != entity.name)
            continue;
        const float height = FighterBuilder::RootHeight(kind);
        RaycastHit2D hit = Physics2D::Raycast({point.x, point.y + height}, {0.0f, -1.0f},
                                              2.0f * height, kGroundLayers, QueryTriggers::Ignore);
        if (hit && GameTags::IsGround(*hit.collider->gameObject()) &&
            hit.point.y + height > point.y)
            point.y = hit.point.y + height + 0.05f;
        break;
    }
    return point;
}

// The layers of the sides' bodies: fighters, pets, mounts and machines.
LayerMask SideBodies() {
    return LayerMask::GetMask({GameLayers::Fighter_L, GameLayers::Fighter_R, GameLayers::Mount_L,
                               GameLayers::Mount_R, GameLayers::CarSeat2_L,
                               GameLayers::CarSeat2_R});
}

// How far what is placed may be moved aside, and in what steps.
constexpr float kAsideStep = 0.25f;
constexpr float kAsideSearch = 30.0f;
// Bodies that only touch the placed one's box are not in its way.
constexpr float kTouching = 0.05f;

// Whether a solid collider of another body overlaps the box (lo, hi).
bool Occupied(Vector2 lo, Vector2 hi, const Transform& own) {
    const Vector2 size{hi.x - lo.x - 2.0f * kTouching, hi.y - lo.y - 2.0f * kTouching};
    if (size.x <= 0.0f || size.y <= 0.0f) return false;
    for (Collider2D* c : Physics2D::OverlapBoxAll((lo + hi) * 0.5f, size, 0.0f, SideBodies(),
                                                  QueryTriggers::Ignore))
        if (!c->transform()->IsChildOf(&own)) return true;
    return false;
}

// A pet, mount or machine is not put inside another body (a fighter, a pet, a machine): the
// physics pushed it out the short way, mostly up, so a tank dropped against a tiger sat on the
// tiger's back, above the tiger's look-ahead and aiming over it, and neither could hurt the
// other. It goes the least way aside along the ground instead, toward its own end when both
// ways are as short, and stays where it was put when no place within the search is free.
void StepAside(GameObject& placed, bool left) {
    Vector2 lo{}, hi{};
    bool any = false;
    for (Collider2D* c : placed.GetComponentsInChildren<Collider2D>()) {
        Vector2 l, h;
        if (c->isTrigger() || !Physics2D::ColliderBounds(*c, l, h)) continue;
        lo = any ? Vector2{std::min(lo.x, l.x), std::min(lo.y, l.y)} : l;
        hi = any ? Vector2{std::max(hi.x, h.x), std::max(hi.y, h.y)} : h;
        any = true;
    }
    Transform& root = *placed.transform();
    if (!any || !Occupied(lo, hi, root)) return;
    const float home = left ? -1.0f : 1.0f;
    for (float d = kAsideStep; d <= kAsideSearch; d += kAsideStep) {
        for (float dx : {home * d, -home * d}) {
            const Vector2 shift{dx, 0.0f};
            if (Occupied(lo + shift, hi + shift, root)) continue;
            root.SetPosition(root.position() + Vector3{dx, 0.0f, 0.0f});
            return;
        }
    }
}

}  // namespace

void TouchLR::SpawnEntities(const Template* entity, Vector3 point) {
    GameManager* manager = GameManager::Instance;
    GameController* controller = GameController::Instance;
    const ItemRow* row = manager ? manager->Selected() : nullptr;
    if (!row || !controller) return;
    if (!entity) {
        // Items whose kind is not built yet have no template: nothing is placed or charged.
        RF_LOG_DEBUG("no " << (isLeft ? row->leftName : row->rightName) << " template yet; "
                           << row->method << " places nothing");
        return;
    }
    if (RootManager::Campaign()) {
        if (GameData::Coins() < manager->coinCurrent) {
            Show(controller->panelLimitCoin);
            return;
        }
        GameData::Coins(GameData::Coins() - manager->coinCurrent);
        controller->UpdateCoin();
    }
    point = OutOfGround(point);
    if (row->person()) point = StandingPoint(*entity, point);
    GameObject* placed = Instantiate(entity, point);
    if (!placed) return;
    if (row->kind == ItemKind::Mount || row->kind == ItemKind::Actor) {
        StepAside(*placed, isLeft);
        point = placed->transform()->position();
    }
    Spawn_Effect(point);
    if (row->person()) {
        if (isLeft)
            controller->Addpeople_Left(placed, 1);
        else
            controller->Addpeople_Right(placed, 1);
    } else {
        if (isLeft)
            controller->AddObject_Left(placed, 1);
        else
            controller->AddObject_Right(placed, 1);
    }
}

void TouchLR::Spawn_Effect(Vector3 point) {
    if (effect_Spawn) {
        if (GameObject* effect = Instantiate(effect_Spawn, point)) Destroy(effect, kEffectSeconds);
    }
    AudioManager::Instance->PlaySoundFX(AudioManager::Instance->dropCharacterItem);
}

}  // namespace rf
