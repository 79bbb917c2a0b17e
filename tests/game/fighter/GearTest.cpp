// Shields, head gadgets and bombs: which hands take a shield and how it sits on the raised
// forearm; the side's gadget on the head and the bomb on the chest at their offsets.

#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Animation.h"
#include "game/core/BombType.h"
#include "game/core/ShieldType.h"
#include "game/core/XMenType.h"
#include "game/items/BombManager.h"
#include "game/items/RangedManager.h"
#include "game/items/ShieldManager.h"
#include "game/items/StabbingManager.h"
#include "game/items/XMenManager.h"
#include "tests/game/fighter/EquipmentWorld.h"

namespace rf::test {
namespace {

using BP = BodyPart;

class Gear : public EquipmentWorld {
  protected:
    static GameObject* ShieldItem(ShieldType kind) {
        GameObject* go = GameObject::Create("shield");
        go->AddComponent<ShieldManager>()->item = kind;
        return go;
    }
    // A weapon in the fighter's hand, as far as the shield rule looks.
    static void HoldGun(CharacterController* f, RangedType kind) {
        GameObject* go = GameObject::Create("gun");
        go->AddComponent<RangedManager>()->itemTypeRanged = kind;
        f->ranged = go;
        f->isWeapon = true;
        f->isRanger = true;
    }
    static void HoldBlade(CharacterController* f, StabbingType kind) {
        GameObject* go = GameObject::Create("blade");
        go->AddComponent<StabbingManager>()->itemTypeStabbing = kind;
        f->stabbing = go;
        f->isWeapon = true;
        f->isStabbing = true;
    }
};

// Who takes a shield: free hands, a one-hand melee weapon and the nine light ranged kinds do;
// two-hand and paired blades, every other gun (the bow too), a boss and a shield holder do not.
TEST_F(Gear, ShieldFitsTheHands) {
    struct Case {
        const char* what;
        int gun;    // RangedType or -1
        int blade;  // StabbingType or -1
        bool boss, hasShield, takes;
    };
    const Case cases[] = {
        {"free hands", -1, -1, false, false, true},
        {"sword", -1, static_cast<int>(StabbingType::Sword), false, false, true},
        {"chainsaw", -1, static_cast<int>(StabbingType::ChainSaw), false, false, false},
        {"blade", -1, static_cast<int>(StabbingType::Blade), false, false, false},
        {"dual swords", -1, static_cast<int>(StabbingType::Dual_Sword), false, false, false},
        {"pistol", static_cast<int>(RangedType::Piston), -1, false, false, true},
        {"stone", static_cast<int>(RangedType::Stone), -1, false, false, true},
        {"revolver", static_cast<int>(RangedType::revoler), -1, false, false, true},
        {"click", static_cast<int>(RangedType::Click), -1, false, false, true},
        {"grenade", static_cast<int>(RangedType::grenade), -1, false, false, true},
        {"molotov", static_cast<int>(RangedType::molotov), -1, false, false, true},
        {"ninja star", static_cast<int>(RangedType::Ninja), -1, false, false, true},
        {"hatchet", static_cast<int>(RangedType::hatche), -1, false, false, true},
        {"javelin", static_cast<int>(RangedType::Javalin), -1, false, false, true},
        {"bow", static_cast<int>(RangedType::Bow), -1, false, false, false},
        {"rifle", static_cast<int>(RangedType::Rifle), -1, false, false, false},
        {"rocket", static_cast<int>(RangedType::Rocket), -1, false, false, false},
        {"boss", -1, -1, true, false, false},
        {"shield holder", -1, -1, false, true, false},
    };
    float x = -36.0f;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CharacterController* f = Place(c.boss ? FighterKind::Titan : FighterKind::Ragdoll, true, x);
        x += 4.0f;
        Frame();
        if (c.gun >= 0) HoldGun(f, static_cast<RangedType>(c.gun));
        if (c.blade >= 0) HoldBlade(f, static_cast<StabbingType>(c.blade));
        f->isShield = c.hasShield;
        GameObject* item = ShieldItem(ShieldType::Shield_Roman);
        f->Pick_Shield(item);
        EXPECT_EQ(item->GetComponent<ShieldManager>()->isPicked, c.takes);
        EXPECT_EQ(Child(Body(f, BP::LowerHandLeft), "Worn_shield_Roman") != nullptr, c.takes);
        if (c.takes) {
            EXPECT_TRUE(f->isShield);
        }
    }
}

// The shield on the forearm: the forearm light and raised by the facing, the copy turned a
// quarter clockwise facing right and mirrored by a half turn facing left, on the side's shield
// layer; the arm's rise stands it up.
TEST_F(Gear, TheShieldSitsOnTheRaisedForearm) {
    CharacterController* green = Place(FighterKind::Ragdoll, true, -4.0f);
    CharacterController* red = Place(FighterKind::Ragdoll, false, 4.0f);
    Frame();
    for (CharacterController* f : {green, red}) {
        bool right = f->isFaceR;
        Vector3 arm = Body(f, BP::LowerHandLeft)->transform()->position();
        f->Pick_Shield(ShieldItem(ShieldType::Shield_Iron));
        GameObject* shield = Child(Body(f, BP::LowerHandLeft), "Worn_shield_Iron");
        ASSERT_NE(shield, nullptr);
        EXPECT_NEAR(shield->transform()->position().y, arm.y - 1.0f, 1e-3f);
        EXPECT_FLOAT_EQ(Body(f, BP::LowerHandLeft)->mass(), 0.2f);
        EXPECT_FLOAT_EQ(Part(f, BP::LowerHandLeft)->targetRotation, right ? 90.0f : -90.0f);
        int layer = Layer(f->isPlayer_Left ? GameLayers::Shield_L : GameLayers::Shield_R);
        EXPECT_EQ(shield->layer, layer);
        EXPECT_EQ(f->LayerIgnoreRaycast, layer);
        // Its right axis points down at first (the forearm still hangs).
        Vector3 axis = shield->transform()->localToWorldMatrix().MultiplyVector({1, 0, 0});
        EXPECT_NEAR(axis.normalized().y, -1.0f, 1e-3f);
    }
    Seconds(1.0f);
    for (CharacterController* f : {green, red}) {
        GameObject* shield = Child(Body(f, BP::LowerHandLeft), "Worn_shield_Iron");
        // Raised, the shield stands: its up axis points up again.
        Vector3 up = shield->transform()->localToWorldMatrix().MultiplyVector({0, 1, 0});
        EXPECT_GT(up.normalized().y, 0.8f);
    }
}

// The head gadgets and bombs: the wearer's side picks the template, the offset is the kind's
// (the camera toward the enemy side, the bomb toward the facing), the piece mirrored as its
// part; the flag is set once, and a second item of the kind is left alone.
TEST_F(Gear, GadgetsAndBombsBySideAndFacing) {
    struct Case {
        int kind;  // XMenType, or 100 + BombType
        const char* left;
        const char* right;
        BP part;
        float x, y;  // offset of a left-side wearer facing right
        bool xBySide;
    };
    const Case cases[] = {
        {0, "Xmen_Head_L", "Xmen_Head_R", BP::Head, 0, 0.1f, false},
        {1, "Camera_Head_L", "Camera_Head_R", BP::Head, 1, 0.3f, true},
        {2, "Speaker_Head_L", "Speaker_Head_R", BP::Head, 0, 0.8f, false},
        {3, "TV_Head_L", "TV_Head_R", BP::Head, 0, 0.5f, false},
        {4, "tesla_Head_L", "tesla_Head_R", BP::Head, 0, 0.5f, false},
        {5, "Pumpkin_Head_L", "Pumpkin_Head_R", BP::Head, 0, 0.8f, false},
        {6, "Predator_Head_L", "Predator_Head_R", BP::Head, 0, 0.8f, false},
        {100, "bomb_Body_L", "bomb_Body_R", BP::Body2, 0.3f, 0, false},
        {101, "bombLaze_Body_L", "bombLaze_Body_R", BP::Body2, 0, 0, false},
    };
    for (const Case& c : cases)
        for (bool left : {true, false})
            for (bool right : {true, false}) {
                SCOPED_TRACE(testing::Message()
                             << c.left << " left side " << left << " facing right " << right);
                CharacterController* f = Place(FighterKind::Ragdoll, left, 0.0f);
                Frame();
                f->FaceCharacter(!right);
                f->StopMove();
                Vector3 at = Body(f, c.part)->transform()->position();
                bool bomb = c.kind >= 100;
                GameObject* item = bomb ? EquipmentScenes::BombItem(c.kind - 100)
                                        : EquipmentScenes::XmenItem(c.kind);
                if (bomb) {
                    f->Pick_Bomb(item);
                } else {
                    f->Pick_Xmen(item);
                }
                GameObject* piece =
                    Child(Body(f, c.part), std::string("Worn_") + (left ? c.left : c.right));
                ASSERT_NE(piece, nullptr);
                float dx = c.xBySide ? (left ? c.x : -c.x) : (right ? c.x : -c.x);
                EXPECT_NEAR(piece->transform()->position().x, at.x + dx, 1e-3f);
                EXPECT_NEAR(piece->transform()->position().y, at.y + c.y, 1e-3f);
                EXPECT_NEAR(piece->transform()->localScale().x, 0.1f, 1e-4f);
                EXPECT_TRUE(bomb ? f->isBomb : f->isXmen);
                // A second one stays where it lies, untaken.
                GameObject* second = bomb ? EquipmentScenes::BombItem(c.kind - 100)
                                          : EquipmentScenes::XmenItem(c.kind);
                if (bomb) {
                    f->Pick_Bomb(second);
                    EXPECT_FALSE(second->GetComponent<BombManager>()->isPicked);
                } else {
                    f->Pick_Xmen(second);
                    EXPECT_FALSE(second->GetComponent<XMenManager>()->isPicked);
                }
                Destroy(f->gameObject());
                Destroy(second);
                Frame();
            }
}

// Taking a gadget or a bomb out of battle stands the fighter: the standing clip plays on, the
// walk clip is held at 0, the walk stops and the legs come straight (a rider keeps its legs);
// every search is armed again. During a battle the fighter fights on instead.
TEST_F(Gear, GadgetOrBombPickUpStandsOrFightsOn) {
    using CC = CharacterController;
    struct Case {
        bool bomb;
        bool battle;
        bool mounted;
    };
    const Case cases[] = {{false, false, false},
                          {true, false, false},
                          {false, false, true},
                          {false, true, false},
                          {true, true, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << "bomb " << c.bomb << " battle " << c.battle << " mounted " << c.mounted);
        CC* f = Place(FighterKind::Ragdoll, true, -3.0f);
        CC* enemy = Place(FighterKind::Ragdoll, false, 3.0f);
        Frame();
        if (c.battle) {
            gm().Btn_Battle();
            Frame();
        } else {
            f->FaceCharacter(true);
            ASSERT_TRUE(f->Move_L->running());
        }
        f->isPetMounts = c.mounted;
        Part(f, BP::UpLegLeft)->targetRotation = 30.0f;
        GameObject* item = c.bomb ? EquipmentScenes::BombItem(0) : EquipmentScenes::XmenItem(0);
        if (c.bomb) {
            f->Pick_Bomb(item);
        } else {
            f->Pick_Xmen(item);
        }
        EXPECT_TRUE(c.bomb ? f->isBomb : f->isXmen);
        EXPECT_TRUE(f->IsInvoking(&CC::FindXmen));
        EXPECT_TRUE(f->IsInvoking(&CC::CheckBomb));
        if (c.battle) {
            EXPECT_TRUE(f->isAttack);
            EXPECT_TRUE(f->IsInvoking(&CC::AdvanceToEnemy));
            EXPECT_TRUE(f->IsInvoking(&CC::FindEnemyRayCastXanh));
        } else {
            EXPECT_FALSE(f->Move_L->running());
            EXPECT_FALSE(f->Move_R->running());
            EXPECT_TRUE(f->anim->IsPlaying(CC::kStandClip));
            EXPECT_FLOAT_EQ(f->anim->GetState(CC::kWalkClip)->speed, 0.0f);
            EXPECT_GT(f->anim->GetState(CC::kStandClip)->speed, 0.0f);
            EXPECT_FLOAT_EQ(Part(f, BP::UpLegLeft)->targetRotation, c.mounted ? 30.0f : 0.0f);
        }
        gm().isBattle = false;
        Destroy(f->gameObject());
        Destroy(enemy->gameObject());
        Frame();
    }
}

// A boss wears no gadget or bomb; the taken item goes at the end of the frame, marked.
TEST_F(Gear, GadgetPickUpRules) {
    CharacterController* boss = Place(FighterKind::Titan, true, -5.0f);
    CharacterController* f = Place(FighterKind::Ragdoll, true, 5.0f);
    Frame();
    GameObject* refused = EquipmentScenes::XmenItem(static_cast<int>(XMenType::TVBlast));
    boss->Pick_Xmen(refused);
    EXPECT_FALSE(boss->isXmen);
    EXPECT_FALSE(refused->GetComponent<XMenManager>()->isPicked);
    Ref<GameObject> taken = EquipmentScenes::BombItem(static_cast<int>(BombType::Bomb));
    f->Pick_Bomb(taken.get());
    EXPECT_TRUE(taken->GetComponent<BombManager>()->isPicked);
    Frame();
    EXPECT_FALSE(taken);
}

}  // namespace
}  // namespace rf::test
