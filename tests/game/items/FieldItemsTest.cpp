// The jet pack, the carry anchor and the portal with real fighters; the field items as the
// drawer places them.

#include <gtest/gtest.h>

#include "engine/core/Transform.h"
#include "engine/physics/Rigidbody2D.h"
#include "game/core/Kinds.h"
#include "game/fighter/Blance.h"
#include "game/items/JetPack.h"
#include "game/items/Point2.h"
#include "game/items/Teleport.h"
#include "game/items/XMenManager.h"
#include "game/sandbox/ItemCatalog.h"
#include "tests/game/fighter/BattleWorld.h"

namespace rf::test {
namespace {

// A real battle world with short cuts for the portal and jet pack tests. A portal or pack moves a
// fighter by taking its parts off the root and hanging them elsewhere, so the tests compare
// parents and child order as well as positions. Tests that need a battle let the fighters settle
// for ten frames first, and hand over any pack before the start.
class Transport : public BattleWorld {
  protected:
    static Point2* AnchorOf(CharacterController* f) {
        return f->GetComponentInChildren<Point2>(true);
    }
    static JetPack* PackOf(CharacterController* f) {
        // Null for a fighter without a pack: the jetPack reference is tested before its component
        // is asked for.
        return f->jetPack ? f->jetPack->GetComponent<JetPack>() : nullptr;
    }
    // The extra frame lets the start take effect, so waits in the tests count from one frame after
    // the button.
    void Battle() {
        gm().Btn_Battle();
        Frame();
    }
};

TEST_F(Transport, APortalTakesAFighterOnceAndItArrivesWholeAtTheMirroredExit) {
    CharacterController* green = Place(FighterKind::Ragdoll, true, -6.0f);
    Place(FighterKind::Ragdoll, false, 12.0f);
    Frames(10);
    Battle();
    Point2* anchor = AnchorOf(green);
    ASSERT_NE(anchor, nullptr);
    // Remembered before the trip, because the parts leave the root on the way and could come back
    // in another order.
    Transform* second = green->transform()->GetChild(1);
    // A portal placed where the fighter walks: it opens, then takes the anchor.
    float at = green->Body1->position().x + 1.5f;
    GameObject* portal = Instantiate("Teleport_L", {at, green->Body1->position().y, 0.0f});
    ASSERT_NE(portal, nullptr);
    // Two waits are needed. Before the portal takes the anchor it is not in transit either, so
    // waiting for the end of the transit alone would succeed at once, with the fighter still on
    // the near side.
    ASSERT_TRUE(RunUntil([&] { return anchor->isTele; }, 4.0f));
    ASSERT_TRUE(RunUntil([&] { return !anchor->InTransit(); }, 1.0f));
    // Out at the mirrored exit, at full size, every part back under the fighter's root.
    EXPECT_NEAR(green->Body1->position().x, -at, 1.5f)
        << "portal at " << at << " anchor " << anchor->transform()->position().x;
    EXPECT_FLOAT_EQ(anchor->transform()->localScale().x, 1.0f);
    EXPECT_TRUE(anchor->gameObject()->activeSelf());
    for (const Ref<GameObject>& part : green->body) {
        ASSERT_TRUE(part);
        EXPECT_EQ(part->transform()->parent(), green->transform());
        EXPECT_TRUE(part->activeInHierarchy());
    }
    // The torso is again the root's second child, where the enemy searches look.
    EXPECT_EQ(green->transform()->GetChild(1), second)
        << green->transform()->GetChild(1)->gameObject()->name << " " << second->gameObject()->name;
    // Once in a life: a second portal right on the fighter takes it nowhere.
    const float out = green->Body1->position().x;
    Instantiate("Teleport_L", {out, green->Body1->position().y, 0.0f});
    // The pass here is the wait running out. A trip would mirror the fighter again, for example
    // from 4.5 to -4.5; those 9 units are far more than the 3 allowed below for ordinary movement.
    EXPECT_FALSE(RunUntil([&] { return anchor->InTransit(); }, 1.5f));
    EXPECT_NEAR(green->Body1->position().x, out, 3.0f);
}

TEST_F(Transport, AJetPackWearerComesOutOfAPortalWithThePackInTheTorsosPlace) {
    CharacterController* green = Place(FighterKind::Ragdoll, true, -6.0f);
    Place(FighterKind::Ragdoll, false, 12.0f);
    Frames(10);
    // The item lies at x = -30, well away from the fighter at -6; the direct call hands it over
    // without any contact.
    green->Pick_Armor(Armour(ArmorType::JetPack, true, {-30.0f, 5.0f, 0.0f}));
    Battle();
    Point2* anchor = AnchorOf(green);
    // Placed away from the fighter, so that the trip below is begun by the test and not by the
    // portal's own contact.
    GameObject* portal = Instantiate("Teleport_L", {-20.0f, 1.0f, 0.0f});
    Frames(2);
    // The trip is started by hand in three steps: Children(), then Pass() with the portal's spawn
    // point and the exit, then the isTele mark. The exit is given outright as x = 20, so nothing
    // here depends on the mirroring.
    anchor->Children();
    anchor->Pass(portal->GetComponent<Teleport>()->teleSpawn->transform(), {20.0f, 1.0f, 0.0f});
    anchor->isTele = true;
    ASSERT_TRUE(RunUntil([&] { return !anchor->InTransit(); }, 1.0f));
    EXPECT_EQ(green->transform()->GetChild(1), green->jetPack->transform());
}

TEST_F(Transport, BeforeTheBattleAPortalTakesNobody) {
    CharacterController* green = Place(FighterKind::Ragdoll, true, -6.0f);
    Place(FighterKind::Ragdoll, false, 12.0f);
    Frames(10);
    // The portal opens right on the torso, so distance cannot be why the fighter stays; what
    // differs from the first test is that Battle() is not called.
    Instantiate("Teleport_L", {green->Body1->position().x, green->Body1->position().y, 0.0f});
    Frames(60);
    EXPECT_FALSE(AnchorOf(green)->isTele);
}

TEST_F(Transport, AFighterInTransitWhenThePortalGoesStillComesBackWhole) {
    CharacterController* green = Place(FighterKind::Ragdoll, true, -6.0f);
    Place(FighterKind::Ragdoll, false, 12.0f);
    Frames(10);
    Battle();
    GameObject* portal = Instantiate("Teleport_L", {-20.0f, 1.0f, 0.0f});
    Frames(2);
    Point2* anchor = AnchorOf(green);
    anchor->Children();
    anchor->Pass(portal->GetComponent<Teleport>()->teleSpawn->transform(), {20.0f, 1.0f, 0.0f});
    anchor->isTele = true;
    // Destroyed before a single frame of the trip has run, so the anchor has to finish without its
    // portal.
    Destroy(portal);
    ASSERT_TRUE(RunUntil([&] { return !anchor->InTransit(); }, 1.0f));
    // The fighter began near -6, so standing within 1 of 20 shows that the trip was completed and
    // not merely called off.
    EXPECT_NEAR(green->Body1->position().x, 20.0f, 1.0f);
    EXPECT_FLOAT_EQ(anchor->transform()->localScale().x, 1.0f);
    for (const Ref<GameObject>& part : green->body)
        EXPECT_EQ(part->transform()->parent(), green->transform());
    // One green fighter was placed, and the left side's value must still be 1 after its parts were
    // taken off and put back.
    EXPECT_EQ(gc().value_Left, 1);
}

TEST_F(Transport, AJetPackTakesOffTwoSecondsAfterTheStartAndFliesAtTheClosestEnemy) {
    CharacterController* green = Place(FighterKind::Ragdoll, true, -6.0f);
    // Two enemies, at 4 and 14, make the choice of target matter: with one, any search would find
    // the right fighter.
    CharacterController* near = Place(FighterKind::Ragdoll, false, 4.0f);
    Place(FighterKind::Ragdoll, false, 14.0f);
    Frames(10);
    green->Pick_Armor(Armour(ArmorType::JetPack, true, {-30.0f, 5.0f, 0.0f}));
    ASSERT_TRUE(green->isJetPack);
    JetPack* pack = PackOf(green);
    ASSERT_NE(pack, nullptr);
    for (const Ref<GameObject>& part : green->body)
        EXPECT_EQ(part->transform()->parent(), pack->transform());
    Battle();
    const float gravity = green->Body1->gravityScale();
    // Without this the later check for zero gravity could pass on a body that never had any.
    ASSERT_GT(gravity, 0.0f);
    // A condition that is never true turns RunUntil into a plain wait. The checks at 1.9 s and,
    // 0.2 s later, at 2.1 s close in on the two-second take-off from both sides.
    RunUntil([] { return false; }, 1.9f);
    EXPECT_EQ(pack->speedMove, 0.0f);
    EXPECT_EQ(green->Body1->gravityScale(), gravity);
    RunUntil([] { return false; }, 0.2f);
    EXPECT_EQ(pack->speedMove, JetPack::kFlightSpeed);
    EXPECT_EQ(green->Body1->gravityScale(), 0.0f);
    Vector3 target;
    ASSERT_TRUE(pack->Target(target));
    // The target is compared with the enemy's second child, its torso, and not with its root.
    EXPECT_NEAR(target.x, near->transform()->GetChild(1)->position().x, 1e-3f);
    // A second battle start restarts the take-off instead of adding one.
    pack->Battle();
    pack->Battle();
    EXPECT_EQ(pack->IsInvoking(&JetPack::FindEnemyGame), true);
}

TEST_F(Transport, TwoJetPacksCarryTheirBodiesAtFourUnitsASecondIntoEachOther) {
    Ref<CharacterController> green = Place(FighterKind::Ragdoll, true, -12.0f);
    Ref<CharacterController> red = Place(FighterKind::Ragdoll, false, 12.0f);
    Frames(10);
    // Each fighter gets an item of its own side, laid out beyond it at x = -30 or 30.
    for (CharacterController* f : {green.get(), red.get()})
        f->Pick_Armor(Armour(ArmorType::JetPack, f->isPlayer_Left,
                             {f == green.get() ? -30.0f : 30.0f, 5.0f, 0.0f}));
    // Each pack stands in its torso's place: a fighter's second child is with its body.
    for (CharacterController* f : {green.get(), red.get()})
        EXPECT_EQ(f->transform()->GetChild(1), f->jetPack->transform());
    Battle();
    // Past the two-second take-off, so the second measured next is all flight.
    RunUntil([] { return false; }, 2.1f);
    auto packX = [](CharacterController* f) { return f->jetPack->transform()->position().x; };
    const float g0 = packX(green.get()), r0 = packX(red.get());
    RunUntil([] { return false; }, 1.0f);
    // Green flies towards larger x and red towards smaller, hence the swapped subtraction: both
    // differences come out near +4.
    EXPECT_NEAR(packX(green.get()) - g0, 4.0f, 0.2f);
    EXPECT_NEAR(r0 - packX(red.get()), 4.0f, 0.2f);
    // They meet, each body under its pack the whole way.
    float worst = 0.0f;
    // The condition does two jobs: each time it is asked it records the largest distance between a
    // pack and its torso, then it tells whether the packs are within 3 units. With 4 units a
    // second from each side the gap closes by 8 a second, so even the full 24 units between the
    // starting places would take under 3 s of the 5.
    const bool met = RunUntil(
        [&] {
            for (CharacterController* f : {green.get(), red.get()}) {
                Vector3 d = f->jetPack->transform()->position() - f->Body1->transform()->position();
                worst = std::max(worst, Vector2{d.x, d.y}.magnitude());
            }
            return std::fabs(packX(green.get()) - packX(red.get())) < 3.0f;
        },
        5.0f);
    EXPECT_TRUE(met);
    EXPECT_LT(worst, 1.5f);
}

TEST_F(Transport, AJetPackGoesOnCarryingItsFightersBodyAfterTheFighterDies) {
    for (bool left : {true, false}) {
        SCOPED_TRACE(left ? "green" : "red");
        // Mirrors the whole scene for red: with s = -1 the wearer stands at 12, the enemy at -14
        // and the item at 30, and multiplying the distance flown by s makes it positive again.
        const float s = left ? 1.0f : -1.0f;
        Ref<CharacterController> wearer = Place(FighterKind::Ragdoll, left, -12.0f * s);
        Ref<CharacterController> enemy = Place(FighterKind::Ragdoll, !left, 14.0f * s);
        Frames(10);
        wearer->Pick_Armor(Armour(ArmorType::JetPack, left, {-30.0f * s, 5.0f, 0.0f}));
        Battle();
        RunUntil([] { return false; }, 2.5f);
        JetPack* pack = PackOf(wearer.get());
        ASSERT_EQ(pack->speedMove, JetPack::kFlightSpeed);
        wearer->Die();
        const float x = pack->transform()->position().x;
        // At 4 units a second, 1.5 s of flight covers about 6 units; the check for more than 4
        // leaves room for some loss but not for a pack that stops at the death.
        RunUntil([] { return false; }, 1.5f);
        ASSERT_TRUE(wearer);
        // Still flying at the enemy, the limp body with it.
        EXPECT_GT((pack->transform()->position().x - x) * s, 4.0f);
        Vector3 d = pack->transform()->position() - wearer->Body1->transform()->position();
        EXPECT_LT(Vector2(d.x, d.y).magnitude(), 1.5f);
        // The second pass needs an empty field and a battle that has not begun, so both fighters
        // go, the flag is cleared, and a short wait lets the removal finish.
        Destroy(wearer->gameObject());
        Destroy(enemy->gameObject());
        gm().isBattle = false;
        RunUntil([] { return false; }, 0.1f);
    }
}

TEST_F(Transport, ARefusedItemStaysUntakenForOthers) {
    CharacterController* green = Place(FighterKind::Ragdoll, true, -6.0f);
    Frames(10);
    green->Pick_Armor(Armour(ArmorType::JetPack, true, {-30.0f, 5.0f, 0.0f}));
    // A second jet pack and the magic book's armour kind give nothing and stay unmarked.
    GameObject* second = Armour(ArmorType::JetPack, true, {-30.0f, 5.0f, 0.0f});
    GameObject* book = Armour(ArmorType::bookMagic, true, {-32.0f, 5.0f, 0.0f});
    green->Pick_Armor(second);
    green->Pick_Armor(book);
    EXPECT_FALSE(second->GetComponent<ArmorManager>()->isPicked);
    EXPECT_FALSE(book->GetComponent<ArmorManager>()->isPicked);
    // Wearing a jet pack is kept apart from wearing armour: the accepted pack leaves isArmor
    // false, and so do the two refused items.
    EXPECT_FALSE(green->isArmor);
}

// Every field item of these families is registered for both sides with its tag and manager.
TEST_F(Transport, EveryArmourShieldAndGadgetLiesOnTheFieldForBothSides) {
    // The manager argument is there only for its type, which decltype reads. A failed ASSERT
    // leaves just this lambda, so the remaining kinds are still checked.
    auto check = [&](const char* row, const std::string& tagL, const std::string& tagR,
                     auto manager) {
        const ItemRow* item = FindItemRow(row);
        ASSERT_NE(item, nullptr) << row;
        for (bool left : {true, false}) {
            GameObject* go = Instantiate(left ? item->leftName : item->rightName, {0, 5, 0});
            ASSERT_NE(go, nullptr) << row;
            EXPECT_TRUE(go->CompareTag(left ? tagL : tagR)) << row;
            EXPECT_NE(go->GetComponent<decltype(manager)>(), nullptr) << row;
            EXPECT_NE(go->GetComponent<Rigidbody2D>(), nullptr) << row;
            Destroy(go);
        }
    };
    // Armour kinds with an empty item name have nothing to lay on the field and are skipped; each
    // shield and XMen kind must have a row.
    for (int k = 0; k < static_cast<int>(ArmorType::Count); ++k)
        if (*Kind(static_cast<ArmorType>(k)).item)
            check(Kind(static_cast<ArmorType>(k)).item, GameTags::ArmorItem_L,
                  GameTags::ArmorItem_R, ArmorManager{});
    for (int k = 0; k < static_cast<int>(ShieldType::Count); ++k)
        check(Kind(static_cast<ShieldType>(k)).item, GameTags::ShieldItem_L, GameTags::ShieldItem_R,
              ShieldManager{});
    for (int k = 0; k < static_cast<int>(XMenType::Count); ++k)
        check(Kind(static_cast<XMenType>(k)).item, GameTags::XmenItem_L, GameTags::XmenItem_R,
              XMenManager{});
}

// Dropped beside a green fighter, the iron set falls, is taken, hands over its health once,
// and the same fighter touching a second set neither takes nor marks it.
TEST_F(Transport, DroppedIronArmourIsTakenAndGivesItsHealthOnce) {
    CharacterController* green = Place(FighterKind::Ragdoll, true, -6.0f);
    Frames(10);
    const float before = Part(green, BodyPart::Head)->healthy;
    Ref<GameObject> first = Instantiate("armor_Iron_L", {-4.5f, 3.0f, 0.0f});
    ASSERT_TRUE(RunUntil([&] { return green->isArmor; }, 6.0f));
    // One more frame lets the removal of the taken item finish before its reference is tested.
    Frame();
    EXPECT_FALSE(first) << "a worn set's item is removed";
    const int health = Kind(ArmorType::IronArmor).health;
    EXPECT_FLOAT_EQ(Part(green, BodyPart::Head)->healthy, before + static_cast<float>(health));
    // A second set: the hand-over happens (once), the pick-up not; it stays for another.
    Ref<GameObject> second = Instantiate("armor_Iron_L", {green->Body1->position().x, 3.0f, 0.0f});
    // Long enough for the set to fall from y = 3 onto the fighter. If the head had 100 and a set
    // gives 50, it stands at 150 after the first set and at 200 after this one, and stays there
    // however long they touch.
    Frames(60);
    ASSERT_TRUE(second);
    auto* m = second->GetComponent<ArmorManager>();
    EXPECT_FALSE(m->isPicked);
    EXPECT_FALSE(second->CompareTag(GameTags::Picked));
    EXPECT_EQ(m->i, 1);
    EXPECT_FLOAT_EQ(Part(green, BodyPart::Head)->healthy,
                    before + 2.0f * static_cast<float>(health));
}

}  // namespace
}  // namespace rf::test
