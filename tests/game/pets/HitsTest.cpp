// What reaches a pet, a mount or a machine in play: every kind of each side, from its real
// template, against each kind of hit of the other side (a bullet, a machine's shell, the
// drone's shot, a blade, a bare-handed fighter, another pet's strike). The receiver is hurt
// when its health (its own and its parts') falls, or it is gone.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/physics/BoxCollider2D.h"
#include "game/content/PetTemplates.h"
#include "game/core/GameLayers.h"
#include "game/pets/DameEagle.h"
#include "game/pets/DamePet.h"
#include "game/pets/PetManager.h"
#include "game/weapons/melee/DualSword.h"
#include "tests/game/pets/machines/MachineWorld.h"

namespace rf::test {
namespace {

enum class Hit { Bullet, Shell, DroneShot, Blade, Fist, PetStrike };

const char* Name(Hit h) {
    switch (h) {
        case Hit::Bullet:
            return "bullet";
        case Hit::Shell:
            return "shell";
        case Hit::DroneShot:
            return "drone shot";
        case Hit::Blade:
            return "blade";
        case Hit::Fist:
            return "fist";
        case Hit::PetStrike:
            return "pet strike";
    }
    return "";
}

// Every pet and mount template (without its side), and whether it flies.
struct PetCase {
    const char* name;
    bool flies;
};
const PetCase kPets[] = {{"dragon", false},
                         {"horse", false},
                         {"camel", false},
                         {"wolf", false},
                         {"ele", false},
                         {"saber", false},
                         {"eagle", true},
                         {"kingkong", false},
                         {"toiletRagdoll", false},
                         {"toiletAndroid", false},
                         {"toilet_3Ragdoll", false},
                         {"boncauRagdoll", false},
                         {"boncauAndroid", false},
                         {"thungracRagdoll", false},
                         {"thungracAndroid", false},
                         {"tiger", false},
                         {"kamikaze", false},
                         {"fish", false},
                         {"bee", true},
                         {"ducati", false},
                         {"car", false},
                         {"reindeer", false}};

const MachineType kMachines[] = {
    MachineType::Ballista, MachineType::Trebuchet,  MachineType::Canon, MachineType::Hwacha,
    MachineType::Panzer,   MachineType::Terminator, MachineType::Drone, MachineType::RobotBom};

const Hit kHits[] = {Hit::Bullet, Hit::Shell, Hit::DroneShot,
                     Hit::Blade,  Hit::Fist,  Hit::PetStrike};

class Hits : public MachineWorld {
  protected:
    void SetUp() override {
        MachineWorld::SetUp();  // the shots' templates bring their effects
        PetTemplates::Register(world.templates());
    }

    // Health of a receiver: its pet's and parts', or its machine's.
    static float Health(GameObject* root) {
        float sum = 0.0f;
        for (auto* p : root->GetComponentsInChildren<PetManager>(true))
            sum += static_cast<float>(p->Healthy);
        for (auto* p : root->GetComponentsInChildren<DamePet>(true))
            sum += static_cast<float>(p->Healthy);
        for (auto* p : root->GetComponentsInChildren<DameEagle>(true))
            sum += static_cast<float>(p->Healthy);
        for (auto* m : root->GetComponentsInChildren<MachineManager>(true))
            sum += m->Healthy;
        return sum;
    }
    // Where a hit aims at the receiver: its body's centre.
    static Vector3 Centre(GameObject* root) {
        Vector3 c = root->transform()->position();
        if (auto* box = root->GetComponentInChildren<BoxCollider2D>()) {
            for (auto* b : root->GetComponentsInChildren<BoxCollider2D>())
                if (!b->isTrigger()) box = b;
            Vector2 o = box->offset();
            Vector3 s = box->transform()->lossyScale();
            c = box->transform()->position() + Vector3{o.x * std::fabs(s.x), o.y * s.y, 0.0f};
        }
        return c;
    }

    // Deals one hit of the side `left` to the receiver `root`; true when it was hurt.
    bool Strike(Hit hit, bool left, GameObject* root) {
        Ref<GameObject> target = root;
        gm().isBattle = true;  // the mounts' parts count hits during a battle only
        const float before = Health(root);
        const Vector3 at = Centre(root);
        const float from = left ? -1.0f : 1.0f;  // the attacker's side of the receiver
        std::vector<Ref<GameObject>> made;
        auto shot = [&](ProjectileKind kind) {
            made.emplace_back(
                Fire(kind, left, at + Vector3{from * 5.0f, 0.0f, 0.0f}, {-from * 40.0f, 0.0f}));
        };
        switch (hit) {
            case Hit::Bullet:
                shot(ProjectileKind::Bullet);
                break;
            case Hit::Shell:
                shot(ProjectileKind::RocketBullet);
                break;
            case Hit::DroneShot:
                shot(ProjectileKind::DroneBullet);
                break;
            case Hit::Blade: {
                GameObject* blade = GameObject::Create("Blade");
                // Held blades move with a body; a body of its own meets kinematic ones too.
                auto* held = blade->AddComponent<Rigidbody2D>();
                held->SetGravityScale(0.0f);
                blade->layer = left ? GameLayers::kWeapon_L : GameLayers::kWeapon_R;
                blade->transform()->SetPosition(at + Vector3{from * 30.0f, 0.0f, 0.0f});
                auto* box = blade->AddComponent<BoxCollider2D>();
                box->SetIsTrigger(true);
                box->SetSize({2.0f, 2.0f});
                auto* d = blade->AddComponent<DualSword>();
                d->damge_Min = d->damge_Max = 50;
                made.emplace_back(blade);
                Frame();
                blade->transform()->SetPosition(at);
                break;
            }
            case Hit::Fist: {
                // An unarmed fighter of the other side dropped onto the receiver.
                CharacterController* f = Place(FighterKind::Ragdoll, left, at.x);
                f->transform()->SetPosition(at + Vector3{0.0f, 5.0f, 0.0f});
                made.emplace_back(f->gameObject());
                break;
            }
            case Hit::PetStrike: {
                GameObject* wolf =
                    Instantiate(left ? "wolf_L" : "wolf_R", at + Vector3{from * 3.0f, 0.0f, 0.0f});
                Frame();
                wolf->GetComponentInChildren<PetManager>()->effect_Fire->SetActive(true);
                made.emplace_back(wolf);
                break;
            }
        }
        bool hurt = false;
        for (int k = 0; k < 90 && !hurt; ++k) {
            Frame();
            hurt = !target || Health(root) < before;
        }
        for (Ref<GameObject>& m : made)
            if (m) Destroy(m.get());
        if (target) Destroy(target.get());
        gm().isBattle = false;
        Seconds(0.1f);
        return hurt;
    }
};

// Every pet and mount of either side is hurt by every kind of hit of the other side.
TEST_F(Hits, EveryPetAndMountIsHurtByEveryKindOfHit) {
    for (const PetCase& c : kPets)
        for (bool left : {true, false})
            for (Hit hit : kHits) {
                const std::string name = std::string(c.name) + (left ? "_L" : "_R");
                SCOPED_TRACE(name + " by a " + Name(hit));
                // Placed before the battle and never armed: it stands still to be hit.
                gm().isBattle = false;
                GameObject* root = Instantiate(name, {0.0f, c.flies ? 3.0f : 2.0f, 0.0f});
                Seconds(0.5f);
                EXPECT_TRUE(Strike(hit, !left, root));
            }
}

// Every machine of either side is hurt by every kind of hit of the other side.
TEST_F(Hits, EveryMachineIsHurtByEveryKindOfHit) {
    for (MachineType type : kMachines)
        for (bool left : {true, false})
            for (Hit hit : kHits) {
                SCOPED_TRACE(MachineTemplates::TemplateName(type, left) + " by a " + Name(hit));
                gm().isBattle = false;
                GameObject* root = Machine(type, left, 0.0f)->gameObject();
                Seconds(0.5f);
                EXPECT_TRUE(Strike(hit, !left, root));
            }
}

// The drone's shot hurts what its collider struck: a mount's body part (its own health), a
// free pet's own object (the pet).
TEST_F(Hits, TheDronesShotHurtsThePartItStrikes) {
    gm().isBattle = true;  // the mounts' parts count hits during a battle only
    GameObject* horse = Instantiate("horse_L", {0.0f, 2.0f, 0.0f});
    Seconds(0.5f);
    auto* pet = horse->GetComponent<PetManager>();
    auto* part = horse->GetComponentInChildren<DamePet>();
    const int health = pet->Healthy, partHealth = part->Healthy;
    const Vector3 at = Centre(horse);
    Fire(ProjectileKind::DroneBullet, false, at + Vector3{5.0f, 0.0f, 0.0f}, {-40.0f, 0.0f});
    Seconds(0.5f);
    EXPECT_LT(part->Healthy, partHealth);
    EXPECT_EQ(pet->Healthy, health);
}

}  // namespace
}  // namespace rf::test
