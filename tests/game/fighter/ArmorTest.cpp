// Armour: the pieces of every set on their parts at the offsets of the sets' table, both ways a
// fighter faces; the rules of the armour pick-up, the jet pack and the broom.

#include <map>

#include "game/core/ArmorType.h"
#include "game/items/ArmorManager.h"
#include "tests/game/fighter/EquipmentWorld.h"

namespace rf::test {
namespace {

using BP = BodyPart;

class Armour : public EquipmentWorld {
  protected:
    GameObject* Item(ArmorType type) { return EquipmentScenes::ArmorItem(static_cast<int>(type)); }
    // Turns a fighter to face left or right as the battle's turn does, and stops it there.
    static void Face(CharacterController* f, bool right) {
        f->FaceCharacter(!right);
        f->StopMove();
    }
};

// The sets' table, facing right: the offsets (world units) added to the part's position per
// group; x offsets turn with the facing except the iron greaves' (`lowX`). Roman, China and
// Mask have no thigh pieces, docter no forearm pieces; swat spells its forearms its own way.
struct SetRow {
    ArmorType type;
    const char* prefix;
    float headX, headY, upArmY, foreY, body1X, body2X, body3X, body3Y, thighY, lowX, lowY;
    bool thighs = true, forearms = true;
    const char* foreL = "LowerHandLeft";
    const char* foreR = "LowerHandRight";
};
const SetRow kSets[] = {
    {ArmorType::MilitaryArmor, "Military", 0, 0.2f, 0.15f, -0.6f, 0, 0.1f, 0, 0.25f, 0, 0, -0.8f},
    {ArmorType::IronArmor, "Iron", 0, 1, 0.6f, -0.6f, 0, 0, 0, 0, 0, 0.1f, 0},
    {ArmorType::LeatherArmor, "Leather", 0, 0.2f, 0.6f, 0, 0, 0, 0, 0, 0, 0, 0},
    {ArmorType::SamuraiArmor, "Samurai", 0, 1, 0.6f, 0, 0, 0, 0, 0, 0, 0, 0},
    {ArmorType::RomanArmor, "Roman", -0.4f, 0.4f, 0.6f, -0.2f, 0, 0, -0.4f, 0.1f, 0, 0, 0, false},
    {ArmorType::PersidenArmor, "Persiden", 0, 0.2f, 0.15f, -0.4f, 0, 0, 0, 0, 0, 0, -0.8f},
    {ArmorType::StarArmor, "Star", 0, 0.2f, 0.6f, 0, 0, 0, 0, 0, -0.2f, 0, -0.8f},
    {ArmorType::ChinaArmor, "China", -0.4f, 0.4f, 0.6f, -0.2f, 0, 0, -0.4f, 0.1f, 0, 0, 0, false},
    {ArmorType::MuskArmor, "Mask", 0, 0.8f, 0, -0.2f, 0, 0, 0, 0, 0, 0, 0, false},
    {ArmorType::WWArmor, "WW", 0, 0.2f, 0, 0.3f, 0, 0, 0, 0, -0.3f, 0, 0.4f},
    {ArmorType::suitArmor, "Suit", 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
    {ArmorType::DraculaArmor, "Dracula", -0.3f, 0.3f, 0, 0.4f, 0, 0, 0, 0, 0, 0, 0.1f},
    {ArmorType::DocterArmor, "docter", 0, 0.4f, 0.45f, 0, 0.1f, 0, 0, 0, 0, 0, 0, true, false},
    {ArmorType::SwatArmor, "swat", 0, 0.2f, 0, 0, 0, 0, 0, 0, 0, 0, 0, true, true, "Lowerhandleft",
     "LowerhandRight"},
    {ArmorType::SatanArmor, "Satan", 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
};

struct Expected {
    BP part;
    std::string piece;
    float x, y;  // offset facing right
    bool turnsWithFacing;
};

std::vector<Expected> PiecesOf(const SetRow& r) {
    std::string p = std::string(r.prefix) + "_";
    std::vector<Expected> e = {
        {BP::Head, p + "Head", r.headX, r.headY, true},
        {BP::UpHandLeft, p + "Uphandleft", 0, r.upArmY, true},
        {BP::UpHandRight, p + "UphandRight", 0, r.upArmY, true},
        {BP::Body1, p + "Body1", r.body1X, 0, true},
        {BP::Body2, p + "Body2", r.body2X, 0, true},
        {BP::Body3, p + "Body3", r.body3X, r.body3Y, true},
        {BP::LowerLegLeft, p + "Lowerlegleft", r.lowX, r.lowY, false},
        {BP::LowerLegRight, p + "LowerlegRight", r.lowX, r.lowY, false},
    };
    if (r.forearms) {
        e.push_back({BP::LowerHandLeft, p + r.foreL, 0, r.foreY, true});
        e.push_back({BP::LowerHandRight, p + r.foreR, 0, r.foreY, true});
    }
    if (r.thighs) {
        e.push_back({BP::UpLegLeft, p + "Uplegleft", 0, r.thighY, true});
        e.push_back({BP::UpLegRight, p + "UplegRight", 0, r.thighY, true});
    }
    return e;
}

// Every set facing right and facing left (a green and a red fighter of each): each piece is a
// child of its part, was put at the part's position of that moment plus the set's offset for
// that facing, and is mirrored as its part (the copy's own scale, never the template's).
TEST_F(Armour, EverySetSitsAtItsOffsetsBothWays) {
    for (const SetRow& row : kSets)
        for (bool right : {true, false}) {
            SCOPED_TRACE(testing::Message() << row.prefix << (right ? " facing right" : " left"));
            // A green fighter facing left and a red one facing right: the facing counts, not
            // the side.
            CharacterController* f = Place(FighterKind::Ragdoll, !right, right ? -4.0f : 4.0f);
            Frame();
            Face(f, right);
            Frame();
            std::map<BP, Vector3> at;
            for (int k = 0; k < 12; ++k)
                at[static_cast<BP>(k)] = f->Parts()[k]->transform()->position();
            f->Pick_Armor(Item(row.type));
            std::vector<Expected> pieces = PiecesOf(row);
            int worn = 0;
            for (Rigidbody2D* part : f->Parts())
                for (Transform* t : part->transform()->children())
                    worn += t->gameObject()->name.rfind("Worn_", 0) == 0 ? 1 : 0;
            EXPECT_EQ(worn, static_cast<int>(pieces.size()));
            for (const Expected& e : pieces) {
                SCOPED_TRACE(e.piece);
                GameObject* piece = Child(Body(f, e.part), "Worn_" + e.piece);
                ASSERT_NE(piece, nullptr);
                Vector3 p = piece->transform()->position();
                float dx = e.turnsWithFacing && !right ? -e.x : e.x;
                EXPECT_NEAR(p.x, at[e.part].x + dx, 1e-3f);
                EXPECT_NEAR(p.y, at[e.part].y + e.y, 1e-3f);
                // Scale +-1 on the copy against the part's +-10: the same mirror as its part.
                EXPECT_NEAR(piece->transform()->localScale().x, 0.1f, 1e-4f);
            }
            Destroy(f->gameObject());
            Frame();
        }
}

// A lying fighter gets its pieces offset in world y, not along its parts.
TEST_F(Armour, OffsetsAreInWorldUnits) {
    CharacterController* f = Place(FighterKind::Ragdoll, true, 0.0f);
    Frame();
    Body(f, BP::Head)->transform()->SetEulerAngles({0, 0, 90});
    Vector3 head = Body(f, BP::Head)->transform()->position();
    f->Pick_Armor(Item(ArmorType::IronArmor));
    Vector3 p = Child(Body(f, BP::Head), "Worn_Iron_Head")->transform()->position();
    EXPECT_NEAR(p.x, head.x, 1e-3f);
    EXPECT_NEAR(p.y, head.y + 1.0f, 1e-3f);
}

// The pick-up: one armour for good (the jet pack lets one more through), the item removed and
// marked, the sound, the walk-clip speed of three kinds by body kind; the broom its own way.
TEST_F(Armour, PickUpRules) {
    CharacterController* boss = Place(FighterKind::Titan, true, -20.0f);
    CharacterController* rag = Place(FighterKind::Ragdoll, true, -14.0f);
    CharacterController* android = Place(FighterKind::Android, true, -8.0f);
    CharacterController* bambo = Place(FighterKind::Bambo, false, -2.0f);
    CharacterController* jet = Place(FighterKind::Bone, true, 4.0f);
    CharacterController* book = Place(FighterKind::Ragdoll, false, 10.0f);
    Frame();

    GameObject* refused = Item(ArmorType::IronArmor);
    boss->Pick_Armor(refused);
    EXPECT_FALSE(boss->isArmor);
    EXPECT_FALSE(refused->GetComponent<ArmorManager>()->isPicked);

    int heard = audio->Count(sounds().itemUser);
    rag->Pick_Armor(Item(ArmorType::IronArmor));
    EXPECT_TRUE(rag->isArmor);
    EXPECT_FLOAT_EQ(rag->speedAnim, 0.30f);
    EXPECT_EQ(audio->Count(sounds().itemUser), heard + 1);
    // A second armour is no armour: the item stays loose, nothing is heard.
    GameObject* second = Item(ArmorType::LeatherArmor);
    rag->Pick_Armor(second);
    Frame();
    ASSERT_TRUE(Ref<GameObject>(second));
    EXPECT_FALSE(second->GetComponent<ArmorManager>()->isPicked);
    EXPECT_EQ(Child(Body(rag, BP::Head), "Worn_Leather_Head"), nullptr);
    EXPECT_EQ(audio->Count(sounds().itemUser), heard + 1);

    android->Pick_Armor(Item(ArmorType::SamuraiArmor));
    EXPECT_FLOAT_EQ(android->speedAnim, 0.30f);
    bambo->Pick_Armor(Item(ArmorType::StarArmor));
    EXPECT_FLOAT_EQ(bambo->speedAnim, 0.34f);

    // The jet pack: shown by the facing, the armour flag cleared, so a set still goes on.
    jet->Pick_Armor(Item(ArmorType::JetPack));
    EXPECT_TRUE(jet->isJetPack);
    EXPECT_FALSE(jet->isArmor);
    EXPECT_TRUE(jet->jetPack->activeSelf());
    EXPECT_FLOAT_EQ(jet->jetPack->transform()->localScale().x, 1.0f);
    jet->Pick_Armor(Item(ArmorType::WWArmor));
    EXPECT_TRUE(jet->isArmor);
    EXPECT_NE(Child(Body(jet, BP::Head), "Worn_WW_Head"), nullptr);

    // A book holder refuses the jet pack, and nobody wears the book's armour kind: both stay
    // lying unmarked, for another fighter, and the fighter stays unarmoured.
    book->isBookMagic = true;
    for (ArmorType kind : {ArmorType::JetPack, ArmorType::bookMagic}) {
        GameObject* item = Item(kind);
        book->Pick_Armor(item);
        Frame();
        ASSERT_TRUE(Ref<GameObject>(item));
        EXPECT_FALSE(item->GetComponent<ArmorManager>()->isPicked);
        EXPECT_FALSE(book->isArmor);
        EXPECT_FALSE(book->isJetPack);
    }
}

// Out of battle a fighter stands after the pick-up (legs at rest, walk stopped); in a battle
// it restarts its battle start at once.
TEST_F(Armour, PickUpEndsStandingOrFighting) {
    CharacterController* f = Place(FighterKind::Ragdoll, true, -5.0f);
    CharacterController* g = Place(FighterKind::Ragdoll, true, -9.0f);
    Place(FighterKind::Ragdoll, false, 9.0f);
    Frame();
    f->Move_R->Start();
    Part(f, BP::UpLegLeft)->targetRotation = 30;
    f->Pick_Armor(Item(ArmorType::SwatArmor));
    EXPECT_FALSE(f->Move_R->running());
    EXPECT_FLOAT_EQ(Part(f, BP::UpLegLeft)->targetRotation, 0.0f);
    EXPECT_FALSE(f->isAttack);

    gm().Btn_Battle();
    Seconds(0.5f);
    g->isAttack = false;
    g->Pick_Armor(Item(ArmorType::SwatArmor));
    EXPECT_TRUE(g->isAttack);  // its battle start ran again
    EXPECT_TRUE(g->IsInvoking(&CharacterController::FindEnemyRayCastXanh));
}

// The broom: the body hangs under the fighter's own broom facing the enemy side, the thighs
// pinned; the fighter counts as mounted. A book holder does not board; the broom item stays.
TEST_F(Armour, TheBroomSeatsItsRider) {
    CharacterController* green = Place(FighterKind::Ragdoll, true, -5.0f);
    CharacterController* red = Place(FighterKind::Ragdoll, false, 5.0f);
    CharacterController* book = Place(FighterKind::Ragdoll, false, 12.0f);
    Frame();
    Face(red, true);  // looking away from its enemies
    Frame();
    for (CharacterController* f : {green, red}) {
        bool left = f->isPlayer_Left;
        f->Pick_Armor(Item(ArmorType::Broom));
        EXPECT_TRUE(f->isBroom);
        EXPECT_TRUE(f->isPetMounts);
        EXPECT_FALSE(f->isArmor);
        EXPECT_TRUE(f->Broom->activeSelf());
        EXPECT_EQ(f->isFaceR, left);
        EXPECT_FLOAT_EQ(f->Broom->transform()->localScale().x, left ? 1.0f : -1.0f);
        for (Rigidbody2D* part : f->Parts()) {
            EXPECT_EQ(part->transform()->parent(), f->Broom->transform());
            // The body looks the way the flag says: its world mirror is the broom's.
            float mirror =
                part->transform()->localScale().x * f->Broom->transform()->localScale().x;
            EXPECT_EQ(mirror > 0.0f, left);
        }
        for (BP p : {BP::UpLegLeft, BP::UpLegRight}) {
            EXPECT_TRUE(Body(f, p)->isKinematic());
            EXPECT_EQ(Body(f, p)->constraints(), FreezePosition);
        }
        EXPECT_TRUE(Body(f, BP::Body2)->GetComponent<HingeJoint2D>()->useLimits());
        EXPECT_FALSE(Body(f, BP::LowerLegLeft)->GetComponent<HingeJoint2D>()->useLimits());
    }
    book->isBookMagic = true;
    GameObject* broom = Item(ArmorType::Broom);
    book->Pick_Armor(broom);
    Frame();
    EXPECT_TRUE(Ref<GameObject>(broom));
    EXPECT_FALSE(book->isBroom);
}

}  // namespace
}  // namespace rf::test
