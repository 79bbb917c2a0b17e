// Side conversion by the magic book: 3 s after the request the fighter takes the other side's
// look, layers, tags, side lists and counts; the others of the side it leaves keep theirs.

#include <algorithm>

#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "game/content/FighterArt.h"
#include "game/content/FighterKinds.h"
#include "game/core/GameTags.h"
#include "game/painting/DeadBodyMarks.h"
#include "game/painting/PixelColor.h"
#include "game/painting/WritableTexture.h"
#include "game/pets/PetManager.h"
#include "game/weapons/BookMagic.h"
#include "tests/game/fighter/EquipmentWorld.h"

namespace rf::test {
namespace {

using BP = BodyPart;

class Conversion : public EquipmentWorld {
  protected:
    static const std::string& SpriteName(Rigidbody2D* part) {
        return part->GetComponent<SpriteRenderer>()->sprite->name;
    }
    // How many entries of `f` a side's lists hold: the start list and the seven find lists.
    int EntriesOf(bool left) {
        int n = static_cast<int>((left ? gm().m_StartAction_L : gm().m_StartAction_R).size());
        for (int k = 0; k < GameManager::kFindListCount; ++k)
            n += static_cast<int>(gm().FindLists(left, k)->size());
        return n;
    }
    static bool Listed(const std::vector<Ref<GameObject>>& list, const CharacterController* f) {
        return std::any_of(list.begin(), list.end(),
                           [f](const Ref<GameObject>& r) { return r.get() == f->gameObject(); });
    }
};

// A red fighter asked to turn green: after 3 s it is green in look, layers, tags, lists and
// counts; the other red fighter keeps its place in the red lists; a held blade and a worn
// shield go to the green side's layers of their own kind.
TEST_F(Conversion, ARedFighterTurnsGreen) {
    CharacterController* green = Place(FighterKind::Ragdoll, true, -8.0f);
    CharacterController* red = Place(FighterKind::Ragdoll, false, 4.0f);
    CharacterController* other = Place(FighterKind::Android, false, 10.0f);
    Frame();
    GameObject* blade = GameObject::Create("blade");
    blade->transform()->SetParent(red->transform(), true);
    blade->layer = Layer(GameLayers::Weapon_R);
    red->Shield_Iron(nullptr);
    Frame();
    ASSERT_EQ(gc().value_Left, 1);
    ASSERT_EQ(gc().value_Right, 2);
    ASSERT_EQ(gc().numCharacter, 1);
    int greenEntries = EntriesOf(true), redEntries = EntriesOf(false);

    red->Magic_Right();
    Seconds(2.9f);
    EXPECT_FALSE(red->isPlayer_Left);
    Seconds(0.2f);
    ASSERT_TRUE(red->isPlayer_Left);

    // Look: the green sheet's sprites on every part and foot.
    EXPECT_EQ(SpriteName(Body(red, BP::Head)), "Ragdoll_Head_L");
    EXPECT_EQ(SpriteName(Body(red, BP::LowerLegRight)), "Ragdoll_LowLegRight_L");
    EXPECT_EQ(red->LegLeft->sprite->name, "Ragdoll_LegLeft_L");
    // Layers and tags.
    for (Rigidbody2D* part : red->Parts())
        EXPECT_EQ(part->gameObject()->layer, Layer(GameLayers::Fighter_L));
    EXPECT_EQ(red->gameObject()->layer, Layer(GameLayers::Fighter_L));
    EXPECT_EQ(blade->layer, Layer(GameLayers::Weapon_L));
    GameObject* shield = Child(Body(red, BP::LowerHandLeft), "Worn_shield_Iron");
    ASSERT_NE(shield, nullptr);
    EXPECT_EQ(shield->layer, Layer(GameLayers::Shield_L));
    EXPECT_TRUE(red->gameObject()->CompareTag(GameTags::Team_L));
    for (BP arm : {BP::UpHandLeft, BP::UpHandRight, BP::LowerHandLeft, BP::LowerHandRight})
        EXPECT_TRUE(Body(red, arm)->gameObject()->CompareTag(GameTags::Arm_L));
    // Lists: the converted fighter leaves all sixteen and signs up in the eight green ones; the
    // others keep theirs.
    EXPECT_EQ(EntriesOf(true), greenEntries - 8 + 8);
    EXPECT_EQ(EntriesOf(false), redEntries - 8);
    EXPECT_EQ(gm().m_StartAction_R.size(), 2u);  // the other red's and the green's
    // Counts: one side down, the other up; the green fighters' count follows; the object lists.
    EXPECT_EQ(gc().value_Right, 1);
    EXPECT_EQ(gc().value_Left, 2);
    EXPECT_EQ(gc().numCharacter, 2);
    EXPECT_TRUE(Listed(gc().listObject_Left, red));
    EXPECT_FALSE(Listed(gc().listObject_Right, red));
    EXPECT_FLOAT_EQ(Part(red, BP::LowerHandLeft)->targetRotation, red->isFaceR ? 90.0f : -90.0f);
    EXPECT_TRUE(red->isBattle);
    (void)green;
    (void)other;

    // Its removal on the green side lowers the green counts.
    Destroy(red->gameObject());
    Frame();
    EXPECT_EQ(gc().value_Left, 1);
    EXPECT_EQ(gc().numCharacter, 1);
    EXPECT_EQ(gc().value_Right, 1);
}

// Back and forth: a green fighter turned red and back is counted once on each side every time,
// and the green fighters' count never drifts.
TEST_F(Conversion, ThereAndBackAgain) {
    CharacterController* f = Place(FighterKind::Bambo, true, 0.0f);
    Place(FighterKind::Ragdoll, false, 8.0f);
    Frame();
    f->Magic_Left();
    Seconds(3.1f);
    EXPECT_FALSE(f->isPlayer_Left);
    EXPECT_EQ(SpriteName(Body(f, BP::Body1)), "Bambo_Body1_R");
    EXPECT_EQ(gc().numCharacter, 0);
    EXPECT_EQ(gc().value_Right, 2);
    EXPECT_EQ(EntriesOf(true), 8);  // the red fighter's set-up entries only
    f->Magic_Right();
    Seconds(3.1f);
    EXPECT_TRUE(f->isPlayer_Left);
    EXPECT_EQ(SpriteName(Body(f, BP::Body1)), "Bambo_Body1_L");
    EXPECT_EQ(gc().numCharacter, 1);
    EXPECT_EQ(gc().value_Left, 1);
    EXPECT_EQ(gc().value_Right, 1);
    EXPECT_TRUE(f->gameObject()->CompareTag(GameTags::Team_L));
}

// After the re-skin every painted part and foot shows a fresh copy of its rectangle of the new
// side's sheet (wounds of the old picture are dropped), and wounds painted afterwards land on
// the copy that is drawn; the torso's mark painters paint the new copy. Bone parts have no copy
// and show the new sheet itself.
TEST_F(Conversion, PaintedPartsShowACopyOfTheNewPicture) {
    for (FighterKind kind :
         {FighterKind::Ragdoll, FighterKind::Android, FighterKind::Bambo, FighterKind::Bone}) {
        SCOPED_TRACE(FighterKinds::TemplateName(kind, false));
        const FighterKindSpec& spec = FighterKinds::Get(kind);
        bool painted = spec.family != BodyFamily::Bone;
        CharacterController* f = Place(kind, false, 0.0f);
        Frames(2);
        if (painted) {  // a wound on the red picture, which goes with it
            Part(f, BP::Head)->healthy = 100;
            Part(f, BP::Head)->RunWoundStage(50);
        }
        f->Magic_Right();
        Seconds(3.1f);
        ASSERT_TRUE(f->isPlayer_Left);
        auto sheet = FighterArt::Sheet(kind, true);
        ASSERT_NE(sheet->GetPixels32(), FighterArt::Sheet(kind, false)->GetPixels32());

        // What the renderer draws: the copy, through the copy's own rectangle, holding the
        // green sheet's pixels.
        auto showsCopyOf = [&](SpriteRenderer* sr, const std::shared_ptr<WritableTexture>& copy,
                               Rect rect) {
            ASSERT_TRUE(copy);
            EXPECT_EQ(copy->region(), rect);
            EXPECT_EQ(sr->sprite->texture(), copy->texture());
            EXPECT_EQ(sr->material().mainTexture, copy->texture());
            EXPECT_EQ(sr->sprite->rect(), copy->ToTexture(rect));
            for (int y = static_cast<int>(rect.y); y < static_cast<int>(rect.yMax()); ++y)
                for (int x = static_cast<int>(rect.x); x < static_cast<int>(rect.xMax()); ++x)
                    ASSERT_EQ(copy->GetPixel(x, y).To32(), sheet->GetPixel32(x, y))
                        << x << ", " << y;
        };
        for (int k = 0; k < 12; ++k) {
            SCOPED_TRACE(k);
            BP p = static_cast<BP>(k);
            Blance* b = Part(f, p);
            auto* sr = b->GetComponent<SpriteRenderer>();
            if (!painted) {
                EXPECT_FALSE(b->texture);
                EXPECT_EQ(sr->sprite->texture(), sheet);
                continue;
            }
            const PartLayout& layout = spec.layout[p];
            EXPECT_EQ(b->characterTexture2D, b->texture);
            showsCopyOf(sr, b->texture, layout.sprite);
            EXPECT_NEAR(sr->sprite->pivot().x, layout.SpritePivot().x, 1e-6f);
            EXPECT_NEAR(sr->sprite->pivot().y, layout.SpritePivot().y, 1e-6f);
        }
        if (!painted) {
            Destroy(f->gameObject());
            Frame();
            continue;
        }
        for (SpriteRenderer* foot : {f->LegLeft.get(), f->LegRight.get()}) {
            auto* painter = foot->GetComponent<PixelColor>();
            ASSERT_TRUE(painter);
            EXPECT_EQ(painter->characterTexture2D, painter->texture);
            showsCopyOf(foot, painter->texture, FighterArt::FindSprite(foot->sprite->name)->rect());
        }
        auto* marks = f->GetComponent<DeadBodyMarks>();
        ASSERT_TRUE(marks);
        EXPECT_EQ(marks->marks1->texture, Part(f, BP::Body1)->texture);
        EXPECT_EQ(marks->marks2->texture, Part(f, BP::Body2)->texture);
        EXPECT_EQ(marks->marks3->texture, Part(f, BP::Body3)->texture);

        // A wound after the conversion changes the drawn pixels of the part, and a lower leg's
        // those of its foot.
        auto drawn = [](SpriteRenderer* sr) { return sr->material().mainTexture->GetPixels32(); };
        for (int k = 0; k < 12; ++k) {
            SCOPED_TRACE(k);
            BP p = static_cast<BP>(k);
            Blance* b = Part(f, p);
            auto* sr = b->GetComponent<SpriteRenderer>();
            SpriteRenderer* foot = p == BP::LowerLegLeft    ? f->LegLeft.get()
                                   : p == BP::LowerLegRight ? f->LegRight.get()
                                                            : nullptr;
            auto before = drawn(sr);
            auto footBefore = foot ? drawn(foot) : before;
            b->healthy = 100;
            b->RunWoundStage(50);
            EXPECT_NE(drawn(sr), before);
            if (foot) {
                EXPECT_NE(drawn(foot), footBefore);
            }
        }
        Destroy(f->gameObject());
        Frame();
    }
}

// The conversion tests its rules when it runs: a boss, a rider, a fighter already on that
// side stay; a second request finds the fighter converted and does nothing; a cancellation of
// the fighter's timed calls drops the request.
TEST_F(Conversion, RefusedAndDroppedRequests) {
    CharacterController* boss = Place(FighterKind::Titan, false, -12.0f);
    CharacterController* rider = Place(FighterKind::Ragdoll, false, -6.0f);
    CharacterController* twice = Place(FighterKind::Ragdoll, false, 0.0f);
    CharacterController* frozen = Place(FighterKind::Ragdoll, false, 6.0f);
    CharacterController* green = Place(FighterKind::Ragdoll, true, 12.0f);
    Frame();
    boss->Magic_Right();
    rider->Magic_Right();
    rider->isPetMounts = true;  // mounted in the meantime
    twice->Magic_Right();
    Seconds(1.0f);
    twice->Magic_Right();
    frozen->Magic_Right();
    frozen->ICE_Attack();
    green->Magic_Right();
    Seconds(3.5f);
    EXPECT_FALSE(boss->isPlayer_Left);
    EXPECT_FALSE(rider->isPlayer_Left);
    EXPECT_TRUE(twice->isPlayer_Left);
    EXPECT_FALSE(frozen->isPlayer_Left);
    EXPECT_TRUE(green->isPlayer_Left);
    EXPECT_EQ(gc().value_Left, 2);  // the green one and `twice`, once
    EXPECT_EQ(gc().value_Right, 3);
}

// The magic book: once per target it shows the target's aura and asks it over; switched off it
// asks it back and hides the aura. A target holding a book itself is left alone.
TEST_F(Conversion, TheBookAsksAndGivesBack) {
    CharacterController* holder = Place(FighterKind::Ragdoll, true, -6.0f);
    CharacterController* target = Place(FighterKind::Ragdoll, false, 6.0f);
    CharacterController* reader = Place(FighterKind::Ragdoll, false, 12.0f);
    Frame();
    GameObject* go = GameObject::Create("book");
    go->transform()->SetParent(holder->transform(), false);
    auto* book = go->AddComponent<BookMagic>();
    book->isLeft = true;
    book->target = target;
    Seconds(3.2f);
    EXPECT_TRUE(target->isPlayer_Left);
    EXPECT_TRUE(target->Effect1->activeSelf());
    // Switched off, the book asks its target back.
    book->SetEnabled(false);
    EXPECT_FALSE(target->Effect1->activeSelf());
    Seconds(3.2f);
    EXPECT_FALSE(target->isPlayer_Left);

    reader->isBookMagic = true;
    book->target = reader;
    book->SetEnabled(true);
    Seconds(3.2f);
    EXPECT_FALSE(reader->isPlayer_Left);
    EXPECT_FALSE(reader->Effect1->activeSelf());
}

}  // namespace
}  // namespace rf::test
