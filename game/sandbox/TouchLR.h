#pragma once
// One half of the battle field (the green left half or the red right half), taking taps. A
// short tap that is not over the interface places the selected item at the tap for this half's
// side: the side's template of the item, the people limit of the side for the fighter kinds,
// the tutorial's one-shot rules, the coin cost in the campaign, the spawn effect and drop
// sound, the item registered with the play field as a person or an object, and the side's
// find list of the item's kind fired so that the side's fighters go for it. In the endless
// mode the halves take no taps: the drawer is the shop there, and its tiles buy.
//
// The press and release are the pointer hooks of the half's collider (its area): a press of
// the first touch (the mouse stands in for it) that lands on it, and that press's release
// wherever it ends. The tap rule runs on the game clock, which the speed button scales.

#include "engine/core/Behaviour.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "game/arena/CameraController.h"
#include "game/sandbox/ItemCatalog.h"

namespace rf {

class DataEquids;
class SpriteRenderer;
struct Template;

class TouchLR : public Behaviour {
  public:
    static constexpr int kSideLimit = 15;
    static constexpr float kEffectSeconds = 1.0f;

    // The item templates per side.
    const DataEquids* dataEquids = nullptr;
    // True on the green half.
    bool isLeft = true;
    // World point (depth 0) and game time of the last accepted press.
    Vector3 mousePosition;
    double touch0StartTime = 0.0;
    // The half's sprite (not used by the placement).
    Ref<SpriteRenderer> touch;
    // Longest press that still counts as a tap, in game seconds.
    float maxDurationForTap = 0.4f;
    // Furthest a tap's release may land from its press, in screen pixels: a press that moves
    // further is a drag that pans the camera (the camera's own tap rule), and places nothing.
    float maxDistanceForTap = CameraController::kTapDistance;
    // The spawn effect.
    const Template* effect_Spawn = nullptr;

    // Pointer hooks of the half's collider.
    void OnMouseDown() override;
    void OnMouseUp() override;

    // Whether the pointer is over an interface element.
    static bool IsPointerOverUIObject();
    // Places the selected item at the stored press point.
    void SpawnEquids();
    void ActionEquids() { SpawnEquids(); }
    // Charges (campaign), creates and registers one copy of the template at the point.
    void SpawnEntities(const Template* entity, Vector3 point);
    void Spawn_Effect(Vector3 point);

  private:
    bool pressAccepted_ = false;
    Vector2 pressScreen_;
    const Template* SideTemplate(const ItemRow& row) const;
    // The side is full: shows its notice. Counts every person, but only fighters are refused.
    bool SideFull() const;
    void FireFindList(const ItemRow& row) const;
    void PlaceFighter(const ItemRow& row);
    void PlaceWithList(const ItemRow& row);
};

}  // namespace rf
