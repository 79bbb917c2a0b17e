#pragma once
// The fighter world with what a battle needs on top: the field items (sword, rifle, wooden
// shield and the worn shield), win panels for the play field to open, loose items of any kind
// made to measure, and waits on a condition.

#include <functional>

#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/FixedJoint2D.h"
#include "game/content/ItemTemplates.h"
#include "game/core/DataAssets.h"
#include "game/items/ArmorManager.h"
#include "game/items/RangedManager.h"
#include "game/items/ShieldManager.h"
#include "game/items/StabbingManager.h"
#include "game/weapons/guns/Gun2D.h"
#include "tests/game/fighter/FighterWorld.h"

namespace rf::test {

class BattleWorld : public FighterWorld {
  protected:
    GameObject* greenWin = nullptr;
    GameObject* redWin = nullptr;

    void SetUp() override {
        FighterWorld::SetUp();
        ItemTemplates::Register(world.templates());
        DataAssets::Current().dataArmor.data.shield_Wooden =
            world.templates().Find(ItemTemplates::kWornWoodenShield);
        greenWin = GameObject::Create("panelGreenWin");
        redWin = GameObject::Create("panelRedWin");
        greenWin->SetActive(false);
        redWin->SetActive(false);
        gc().panelGreenWin = greenWin;
        gc().panelRedWin = redWin;
    }

    // Runs frames until `done` holds or `seconds` have passed; true when it held.
    bool RunUntil(const std::function<bool()>& done, float seconds) {
        double end = Time::time + seconds;
        while (Time::time < end) {
            if (done()) return true;
            Frame();
        }
        return done();
    }

    // A loose item at `at` with a body and a box, its side's tag of the kind and its manager.
    static GameObject* Loose(const std::string& tag, Vector3 at) {
        GameObject* go = GameObject::Create("item");
        go->transform()->SetPosition(at);
        go->AddComponent<Rigidbody2D>();
        go->AddComponent<BoxCollider2D>()->SetSize({0.6f, 0.3f});
        go->SetTag(tag);
        return go;
    }
    static GameObject* Gun(RangedType kind, bool left, Vector3 at) {
        GameObject* go = Loose(left ? GameTags::RangedItem_L : GameTags::RangedItem_R, at);
        auto* m = go->AddComponent<RangedManager>();
        m->itemTypeRanged = kind;
        go->AddComponent<Gun2D>()->RangGun = m;
        return go;
    }
    static GameObject* Blade(StabbingType kind, bool left, Vector3 at) {
        GameObject* go = Loose(left ? GameTags::StabbingItem_L : GameTags::StabbingItem_R, at);
        auto* m = go->AddComponent<StabbingManager>();
        m->itemTypeStabbing = kind;
        m->isLeft = left;
        return go;
    }
    static GameObject* Armour(ArmorType kind, bool left, Vector3 at) {
        GameObject* go = Loose(left ? GameTags::ArmorItem_L : GameTags::ArmorItem_R, at);
        go->AddComponent<ArmorManager>()->item = kind;
        return go;
    }
    // Kept where it is (the searches measure from a fixed point).
    static void Hold(GameObject* item) {
        item->GetComponent<Rigidbody2D>()->SetConstraints(FreezeAll);
    }

    // The weapon's enabled fixed joints to a forearm.
    static int JointsTo(GameObject* weapon, const Ref<Rigidbody2D>& forearm) {
        int n = 0;
        for (FixedJoint2D* j : Joint2D::ConnectedTo<FixedJoint2D>(weapon, forearm.get()))
            n += j->enabled() && !j->destroyRequested() ? 1 : 0;
        return n;
    }
    static float Target(CharacterController* f, BodyPart p) { return Part(f, p)->targetRotation; }
};

}  // namespace rf::test
