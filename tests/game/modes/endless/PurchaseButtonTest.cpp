// The endless shop's buttons: each press places its item by the button's shape and pays its
// own price out of the endless balance, or places nothing and says why.

#include "game/modes/endless/PurchaseButton.h"

#include <gtest/gtest.h>

#include "engine/ui/Text.h"
#include "game/fighter/CharacterController.h"
#include "game/items/RangedManager.h"
#include "game/modes/endless/EndlessManager.h"
#include "game/modes/endless/ShopTable.h"
#include "game/sandbox/ItemLocks.h"
#include "game/ui/DataText.h"
#include "game/ui/PanelReward.h"
#include "support/EndlessFixture.h"

namespace rf::test {
namespace {

// Tests name a shop row by its button string; the helpers turn that into the row's item, price and
// tile. Start has to run before a tile is pressed, because the tiles and the managers belong to
// the loaded scene.
class PurchaseButtonTest : public EndlessFixture {
  protected:
    // The balance is written after the load, since a starting run puts the stored balance at 500
    // and would overwrite it.
    void Start(int balance = 100000) {
        LoadEndless();
        // No income: the balance moves by the purchases alone.
        progress().isStartCoin = true;
        GameData::EndlessCoins(balance);
    }
    // The name has to be a row of the table, because the result of Find is dereferenced without a
    // check.
    const ShopRow& Row(const std::string& button) { return *ShopTable::Current().Find(button); }
    // Prices are asked from the game for the row's own item, so the expectations hold no fixed
    // amounts and follow a change of the price data.
    int Price(const std::string& button) { return gm().ItemPrice(*Row(button).item); }
    GameObject* Tile(const std::string& button) { return Find(Row(button).item->buttonName); }
    // A press of the button's tile as the player makes it, its page shown first.
    void Buy(const std::string& button) {
        GameObject* tile = Tile(button);
        // A failed ASSERT leaves only this helper; the calling test runs on to its own checks.
        ASSERT_NE(tile, nullptr) << button;
        tile->transform()->parent()->parent()->gameObject()->SetActive(true);
        Press(tile->name);
    }
    void Unlock(const ShopRow& row) {
        // A row's lock is an index into LockRows, whose entry points to the flag in gc() to clear;
        // a negative index means the row has no lock. This opens the item without a video.
        if (row.lock >= 0) gc().*LockRows()[row.lock].lock = false;
    }
    // Buys a ragdoll and makes it a fighter holding nothing (its behaviour stays off: the
    // stand-in body has no parts).
    CharacterController* BuyFighter() {
        const std::size_t before = em().listPeopel.size();
        Buy("A_Ragdoll_Xam");
        // EXPECT and not ASSERT, because ASSERT cannot be used in a function that returns a value.
        // The new unit is at the back of the list, which is where the next line takes it from.
        EXPECT_EQ(em().listPeopel.size(), before + 1);
        auto* fighter = em().listPeopel.back()->AddComponent<CharacterController>();
        fighter->SetEnabled(false);
        // With this count at 0, equipment would raise the notice that there is no character.
        gc().numCharacter += 1;  // what its start-up would count
        return fighter;
    }
    bool Notice(const Ref<GameObject>& notice) { return Shown(notice); }
    void QuietNotices() {
        // Notices hide after one second, so 1.1 s clears them and a notice seen later belongs to a
        // later press.
        Seconds(1.1f);
        ASSERT_FALSE(Notice(em().notCharacter));
        ASSERT_FALSE(Notice(em().notEquipment));
    }
};

TEST_F(PurchaseButtonTest, EveryButtonPlacesItsTemplateAndPaysItsOwnPrice) {
    Start();
    // Equipment and drops need a bought fighter, so one stands ready before the first row. Its
    // position is the reference for where they appear.
    CharacterController* fighter = BuyFighter();
    const Vector3 torso = fighter->transform()->position();
    for (const ShopRow& row : ShopTable::Current().rows) {
        SCOPED_TRACE(row.button);
        // The press of a locked tile asks for a video and places nothing.
        Unlock(row);
        // The readings are taken anew for each row, so each difference below is the effect of one
        // purchase, whatever the rows before it left behind.
        const int balance = GameData::EndlessCoins();
        const int placed = CountNamed(row.templateName);
        const std::size_t units = em().listPeopel.size();
        const int green = gc().value_Left;
        Buy(row.button);
        EXPECT_EQ(CountNamed(row.templateName), placed + 1);
        EXPECT_EQ(GameData::EndlessCoins(), balance - Price(row.button));
        EXPECT_EQ(em().txtCoin->text, std::to_string(GameData::EndlessCoins()));
        // A drop can count as a unit too, and then it joins the bought list and raises the green
        // count as a ragdoll does.
        const bool unit =
            row.shape == ShopShape::Unit || (row.shape == ShopShape::Drop && row.DropIsUnit());
        EXPECT_EQ(em().listPeopel.size(), units + (unit ? 1 : 0));
        EXPECT_EQ(gc().value_Left, green + (unit ? 1 : 0));
        GameObject* made = nullptr;
        // Objects are listed in the order they were made and the loop keeps the last living match,
        // so an older object of the same name, such as the fighter's own ragdoll, is not mistaken
        // for the new one.
        for (GameObject* go : world.objects())
            if (go && go->alive() && go->name == row.templateName) made = go;
        ASSERT_NE(made, nullptr);
        const Vector3 at = made->transform()->position();
        if (row.shape == ShopShape::Equipment) {
            EXPECT_EQ(at, torso);
        }
        if (row.shape == ShopShape::Unit && row.place == ShopPlace::PointBoss) {
            EXPECT_EQ(at, em().pointBoss->position());
        }
        // A drop lands up to 3 units to either side of the fighter and not below it, so a range is
        // checked instead of one point.
        if (row.shape == ShopShape::Drop) {
            EXPECT_NEAR(at.x, torso.x, 3.0f);
            EXPECT_GE(at.y, torso.y);
        }
    }
}

TEST_F(PurchaseButtonTest, ABalanceOneShortPlacesNothingAndSaysSo) {
    Start();
    CharacterController* fighter = BuyFighter();
    (void)fighter;
    // The first pass is one coin short, the second has exactly the price. For a price of 300 that
    // means 299 places nothing and stays 299, while 300 buys the sword and leaves 0.
    for (int shortBy : {1, 0}) {
        SCOPED_TRACE(shortBy);
        GameData::EndlessCoins(Price("A_Stab_Sword") - shortBy);
        // The second pass expects the limit panel hidden although the first one opened it, so time
        // passes between the two presses.
        Seconds(1.1f);
        const int swords = CountNamed("sword_L");
        Buy("A_Stab_Sword");
        EXPECT_EQ(CountNamed("sword_L"), swords + (shortBy ? 0 : 1));
        EXPECT_EQ(GameData::EndlessCoins(), shortBy ? Price("A_Stab_Sword") - 1 : 0);
        EXPECT_EQ(Shown(gc().panelLimitCoin), shortBy != 0);
    }
}

TEST_F(PurchaseButtonTest, ALockedButtonAsksForItsVideoAndBuysOnceUnlocked) {
    Start();
    // With an unarmed fighter present, the lock is the one reason left for refusing the blade.
    BuyFighter();
    const int balance = GameData::EndlessCoins();
    Buy("A_Stab_Blade");
    EXPECT_EQ(CountNamed("blade_L"), 0);
    EXPECT_EQ(GameData::EndlessCoins(), balance);
    EXPECT_TRUE(gc().press_Blade);  // the selection asked for the video
    EXPECT_FALSE(Notice(em().notCharacter));
    EXPECT_FALSE(Notice(em().notEquipment));
    // The reward only opens the lock. The second press places the blade, and one price in all
    // leaves the balance.
    gc().panelRewardScripts->OnRewardedVideo(true);
    Buy("A_Stab_Blade");
    EXPECT_EQ(CountNamed("blade_L"), 1);
    EXPECT_EQ(GameData::EndlessCoins(), balance - Price("A_Stab_Blade"));
}

// Each rule looks at a few flags and ignores the rest. Melee shows both sides: it passes with the
// other six flags set, and fails with stab or ranged alone. A shield stops a two-handed weapon but
// not a one-handed one.
TEST_F(PurchaseButtonTest, TheRulesOfEquipment) {
    struct Case {
        ShopRule rule;
        bool stab, ranged, armor, shield, mount, xmen, bomb, jet;
        bool passes;
    };
    // stab ranged armor shield mount xmen bomb jet
    const Case cases[] = {
        {ShopRule::Melee, false, false, true, true, true, true, true, true, true},
        {ShopRule::Melee, true, false, false, false, false, false, false, false, false},
        {ShopRule::Melee, false, true, false, false, false, false, false, false, false},
        {ShopRule::TwoHanded, false, false, false, true, false, false, false, false, false},
        {ShopRule::OneHanded, false, false, false, true, false, false, false, false, true},
        {ShopRule::OneHanded, true, false, false, false, false, false, false, false, false},
        {ShopRule::Head, false, false, false, false, false, true, false, false, false},
        {ShopRule::Head, false, false, true, true, true, false, true, true, true},
        {ShopRule::Armour, true, true, false, true, true, true, true, true, true},
        {ShopRule::Armour, false, false, true, false, false, false, false, false, false},
        {ShopRule::Shield, false, true, false, false, false, false, false, false, false},
        {ShopRule::Shield, true, false, true, false, true, true, true, true, true},
        {ShopRule::ShieldOrPistol, false, false, false, true, false, false, false, false, false},
        {ShopRule::Mount, false, false, false, false, true, false, false, false, false},
        {ShopRule::JetPack, false, false, false, false, false, false, false, true, false},
        {ShopRule::Bomb, false, false, false, false, false, false, true, false, false},
        {ShopRule::Bomb, true, true, true, true, true, true, false, true, true},
    };
    Start();
    GameObject* body = GameObject::Create("fighter");
    auto* c = body->AddComponent<CharacterController>();
    c->SetEnabled(false);
    // All eight flags are written for each case, so nothing carries over from the case before on
    // the shared fighter.
    for (const Case& k : cases) {
        c->isStabbing = k.stab;
        c->isRanger = k.ranged;
        c->isArmor = k.armor;
        c->isShield = k.shield;
        c->isPetMounts = k.mount;
        c->isXmen = k.xmen;
        c->isBomb = k.bomb;
        c->isJetPack = k.jet;
        EXPECT_EQ(PurchaseButton::Passes(k.rule, *c), k.passes) << static_cast<int>(k.rule);
    }
}

TEST_F(PurchaseButtonTest, ThePowerShieldGoesToAPistolHolderOnly) {
    Start();
    CharacterController* fighter = BuyFighter();
    fighter->isRanger = true;
    GameObject* gun = GameObject::Create("gun");
    auto* ranged = gun->AddComponent<RangedManager>();
    ranged->SetEnabled(false);
    // The rule needs the kind of gun as well as isRanger, and reads it from the object held here.
    // A rifle fails ShieldOrPistol and a Piston passes, while the plain Shield rule refuses both.
    fighter->ranged = gun;
    ranged->itemTypeRanged = RangedType::Rifle;
    EXPECT_FALSE(PurchaseButton::Passes(ShopRule::ShieldOrPistol, *fighter));
    EXPECT_FALSE(PurchaseButton::Passes(ShopRule::Shield, *fighter));
    ranged->itemTypeRanged = RangedType::Piston;
    EXPECT_TRUE(PurchaseButton::Passes(ShopRule::ShieldOrPistol, *fighter));
    EXPECT_FALSE(PurchaseButton::Passes(ShopRule::Shield, *fighter));
    Unlock(Row("C_Shield_Power"));
    Buy("C_Shield_Power");
    EXPECT_EQ(CountNamed("shield_Power_L"), 1);
    // The iron shield follows the stricter rule, so the same pistol holder is refused and the
    // notice appears.
    Buy("C_Shield_Iron");
    EXPECT_EQ(CountNamed("shield_Iron_L"), 0);
    EXPECT_TRUE(Notice(em().notEquipment));
}

TEST_F(PurchaseButtonTest, TheFirstBoughtFighterThatCanTakeItGetsIt) {
    Start();
    CharacterController* first = BuyFighter();
    CharacterController* second = BuyFighter();
    // Arming the first makes the scan go on to the second. Equipment is placed at its taker's
    // position, so the sword's place tells who got it.
    first->isStabbing = true;
    const Vector3 secondAt = {5.0f, 3.0f, 0.0f};
    second->transform()->SetPosition(secondAt);
    Buy("A_Stab_Sword");
    GameObject* sword = Find("sword_L");
    ASSERT_NE(sword, nullptr);
    EXPECT_EQ(sword->transform()->position(), secondAt);
    EXPECT_FALSE(Notice(em().notEquipment));

    // Both armed: nobody can take it, and the notice says so; nothing is charged.
    second->isStabbing = true;
    // Read after the sword was paid, so an unchanged balance means the refused axe cost nothing.
    const int balance = GameData::EndlessCoins();
    Buy("A_Axe");
    EXPECT_EQ(CountNamed("axe_L"), 0);
    EXPECT_EQ(GameData::EndlessCoins(), balance);
    EXPECT_TRUE(Notice(em().notEquipment));
    QuietNotices();

    // A machine bought last: the scan ends on it, silently.
    Unlock(Row("D_Machine_Balisa"));
    Buy("D_Machine_Balisa");
    // Both fighters are still armed, so nobody takes the axe. The last entry in the list decides
    // the notice, and a machine there keeps it quiet.
    Buy("A_Axe");
    EXPECT_EQ(CountNamed("axe_L"), 0);
    EXPECT_FALSE(Notice(em().notEquipment));
    QuietNotices();
    // With an armed fighter last again the notice comes back, but never for a mount.
    CharacterController* third = BuyFighter();
    third->isRanger = true;
    Buy("A_Axe");
    EXPECT_TRUE(Notice(em().notEquipment));
    QuietNotices();
    // Each fighter now has a mount, so the horse finds no taker even though the last entry is a
    // fighter, the case in which an axe raised the notice.
    first->isPetMounts = second->isPetMounts = third->isPetMounts = true;
    Buy("D_Pet_Horse");
    EXPECT_EQ(CountNamed("horse_L"), 0);
    EXPECT_FALSE(Notice(em().notEquipment));
    QuietNotices();

    // A destroyed fighter and a dead one are passed over.
    second->isStabbing = false;
    Destroy(first->gameObject());
    Frame();
    // The third still holds a ranged weapon and the first is gone, so the second is the only one
    // who could take the axe. Being dead is all that stops it, as the purchase after its revival
    // shows.
    second->isDie = true;
    Buy("A_Axe");
    EXPECT_EQ(CountNamed("axe_L"), 0);
    second->isDie = false;
    Buy("A_Axe");
    EXPECT_EQ(CountNamed("axe_L"), 1);
}

TEST_F(PurchaseButtonTest, WithoutABoughtFighterNothingIsPlacedAndOnlyEquipmentSaysWhy) {
    Start();
    const int balance = GameData::EndlessCoins();
    // Equipment asks for a fighter first; the bomb and the drops say nothing.
    struct Case {
        const char* button;
        const char* placed;
        bool notice;
    };
    const Case cases[] = {{"A_Stab_Sword", "sword_L", true},
                          {"D_Pet_Horse", "horse_L", true},
                          {"D_Bom_Bomb", "bomb_L", false},
                          {"D_Bom_Land", "landmine_L", false},
                          {"D_Bom_Drone", "drone_L", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        Unlock(Row(c.button));
        Buy(c.button);
        EXPECT_EQ(CountNamed(c.placed), 0);
        EXPECT_EQ(Notice(em().notCharacter), c.notice);
        // The missing fighter is reported by the other notice; this one is for fighters who are
        // there but cannot take the item.
        EXPECT_FALSE(Notice(em().notEquipment));
        QuietNotices();
    }
    // A tower guard counts as a green fighter, so no notice; it takes nothing from the shop.
    gc().numCharacter = 1;
    Unlock(Row("D_Machine_Canon"));
    Buy("D_Machine_Canon");  // a machine: a unit, not a fighter
    // The machine is in the bought list but has no fighter's controller, so neither the sword nor
    // the mine finds a taker.
    Buy("A_Stab_Sword");
    Buy("D_Bom_Land");
    EXPECT_FALSE(Notice(em().notCharacter));
    EXPECT_FALSE(Notice(em().notEquipment));
    EXPECT_EQ(CountNamed("sword_L") + CountNamed("landmine_L"), 0);
    // Of the three presses only the machine was paid for.
    EXPECT_EQ(GameData::EndlessCoins(), balance - Price("D_Machine_Canon"));
}

TEST_F(PurchaseButtonTest, ANoticeHidesEvenWhenTheWavesStartRightAfterIt) {
    Start();
    Buy("A_Stab_Sword");  // nobody to take it
    ASSERT_TRUE(Notice(em().notCharacter));
    // The first unit starts the waves at the next check, which cancels the manager's calls.
    BuyFighter();
    // The check for a green unit comes every 2 s, so 2.5 s covers one check as well as the
    // notice's own second.
    Seconds(2.5f);
    // Shows that the waves did start, without which the last check would prove little.
    EXPECT_NE(em().wave, 0);
    EXPECT_FALSE(Notice(em().notCharacter));
}

TEST_F(PurchaseButtonTest, EachPurchaseChargesItsOwnPrice) {
    Start();
    BuyFighter();
    const int balance = GameData::EndlessCoins();
    // A price left over from another selection does not count.
    gm().coinCurrent = 999;
    // Buy is called on the component instead of pressing the tile, because a press selects the
    // item first and would replace the 999. Charging the leftover value would take 999 from the
    // balance instead of the sword's price.
    Tile("A_Stab_Sword")->GetComponent<PurchaseButton>()->Buy();
    EXPECT_EQ(GameData::EndlessCoins(), balance - Price("A_Stab_Sword"));
    // The unsold two have no tile in the shop.
    EXPECT_EQ(Find("m_trap"), nullptr);
    EXPECT_EQ(Find("stone"), nullptr);
}

}  // namespace
}  // namespace rf::test
