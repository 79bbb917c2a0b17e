#pragma once
// The battle world with the guns' templates and a probe shot: every probe records when it was
// made, so a test reads a gun's timing off the list of its shots.

#include <string>
#include <vector>

#include "engine/core/Template.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/time/Time.h"
#include "game/content/EquipmentBuilder.h"
#include "game/content/GunShots.h"
#include "game/content/ProjectileTemplates.h"
#include "game/core/DataAssets.h"
#include "game/core/Kinds.h"
#include "game/sandbox/ItemCatalog.h"
#include "game/weapons/projectiles/Projectile.h"
#include "tests/game/fighter/BattleWorld.h"

namespace rf::test {

class ShotProbe : public Behaviour {
  public:
    static inline std::vector<double> made;
    void Awake() override { made.push_back(Time::time); }
};

class GunWorld : public BattleWorld {
  protected:
    const Template* probe = nullptr;

    void SetUp() override {
        BattleWorld::SetUp();
        ProjectileTemplates::Register(world.templates());
        GunShots::Register(world.templates());
        world.templates().Register("Probe", [] {
            GameObject* go = GameObject::Create("probe");
            go->AddComponent<Rigidbody2D>()->SetGravityScale(0.0f);
            go->AddComponent<ShotProbe>();
            return go;
        });
        probe = world.templates().Find("Probe");
        ShotProbe::made.clear();
    }

    // The equipment templates, with the gun pairs' pieces that the armour data names.
    void RegisterEquipment() {
        EquipmentBuilder::RegisterTemplates(world.templates());
        Armor& a = DataAssets::Current().dataArmor.data;
        for (auto [field, slot] : {std::pair{"m1911_L", &Armor::m1911_L},
                                   {"m1911_R", &Armor::m1911_R},
                                   {"m1911_R1", &Armor::m1911_R1},
                                   {"m1911_R2", &Armor::m1911_R2},
                                   {"m249_L1", &Armor::m249_L1},
                                   {"m249_L2", &Armor::m249_L2},
                                   {"m249_R1", &Armor::m249_R1},
                                   {"m249_R2", &Armor::m249_R2}})
            a.*slot = world.templates().Find(EquipmentBuilder::TemplateName(field));
    }

    // Ends the battle and clears the field of both sides' objects and every shot, for the next
    // round of a test.
    void ClearField() {
        gm().isBattle = false;
        for (const std::string& tag : {GameTags::Team_L, GameTags::Team_R})
            for (GameObject* o : GameObject::FindGameObjectsWithTag(tag))
                Destroy(o);
        for (Projectile* p : GameObject::FindObjectsOfType<Projectile>())
            Destroy(p->gameObject());
        Frame();
    }

    // The field template of `kind` for a side, held (on the side's held-weapon layer, kept in
    // place), its shots replaced by probes, aimed toward the enemy side.
    Gun2D* Held(RangedType kind, bool left, Vector3 at = {0, 5, 0}) {
        const ItemRow* row = FindItemRow(Kind(kind).item);
        GameObject* go = Instantiate(std::string(left ? row->leftName : row->rightName), at);
        go->layer = left ? GameLayers::kWeapon_L : GameLayers::kWeapon_R;
        go->GetComponent<Rigidbody2D>()->SetConstraints(FreezeAll);
        auto* gun = go->GetComponent<Gun2D>();
        gun->bulletPrefab_L = gun->bulletPrefab_R = probe;
        gun->RangGun->direction = 1;
        return gun;
    }

    // Shot times relative to `from`, rounded to the hundredth.
    static std::vector<double> ShotTimes(double from) {
        std::vector<double> t;
        for (double m : ShotProbe::made)
            t.push_back(std::round((m - from) * 100.0) / 100.0);
        return t;
    }
};

}  // namespace rf::test
