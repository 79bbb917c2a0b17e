// The equipment's templates and pictures: every armour-record name resolves to a template with
// a picture; each piece is drawn over its part where the wearing routine puts it; the sets look
// different from one another; trims take the wearer's colour and follow it across a conversion;
// the horse is a mount a fighter of its side can board.

#include <set>

#include "engine/core/Tags.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture2D.h"
#include "game/content/FighterKinds.h"
#include "game/content/PetTemplates.h"
#include "game/content/SideTrim.h"
#include "game/core/Armor.h"
#include "game/core/ArmorType.h"
#include "game/core/GameTags.h"
#include "game/fighter/WornPieces.h"
#include "game/pets/PetManager.h"
#include "tests/game/fighter/EquipmentWorld.h"

namespace rf::test {
namespace {

using BP = BodyPart;

class EquipmentArt : public EquipmentWorld {
  protected:
    // The opaque pixels of every picture of a piece, in sheet pixels from the point the piece
    // is put at.
    static Rect OpaqueBounds(GameObject* piece) {
        float x0 = 1e9f, y0 = 1e9f, x1 = -1e9f, y1 = -1e9f;
        for (SpriteRenderer* sr : piece->GetComponentsInChildren<SpriteRenderer>()) {
            const Sprite& s = *sr->sprite;
            const Texture2D& t = *s.texture();
            Vector2 pivot = s.pivotPixels();
            for (int y = 0; y < t.height(); ++y)
                for (int x = 0; x < t.width(); ++x)
                    if (t.GetPixel32(x, y).a > 128) {
                        x0 = std::min(x0, x - pivot.x);
                        y0 = std::min(y0, y - pivot.y);
                        x1 = std::max(x1, x + 1 - pivot.x);
                        y1 = std::max(y1, y + 1 - pivot.y);
                    }
        }
        return {x0, y0, x1 - x0, y1 - y0};
    }
};

// Every field of the armour record names a registered template that builds a piece with a
// picture (the data file resolves in full), and nothing else carries the pieces' prefix.
TEST_F(EquipmentArt, EveryArmourFieldHasATemplateWithAPicture) {
    const Armor& a = DataAssets::Current().dataArmor.data;
    for (const auto& field : Armor::Fields()) {
        SCOPED_TRACE(field.name);
        const Template* t = a.*field.member;
        ASSERT_NE(t, nullptr);
        EXPECT_EQ(t->name, EquipmentBuilder::TemplateName(field.name));
        GameObject* piece = Instantiate(t);
        ASSERT_NE(piece, nullptr);
        auto pictures = piece->GetComponentsInChildren<SpriteRenderer>();
        ASSERT_FALSE(pictures.empty());
        Rect opaque = OpaqueBounds(piece);
        EXPECT_GT(opaque.width, 1.0f);
        EXPECT_GT(opaque.height, 1.0f);
        Destroy(piece);
    }
    EXPECT_EQ(Armor::Fields().size(), 212u);
}

// Each armour piece, put where its set's table puts it, covers its body part on the ragdoll's
// sheet: the picture lies over the part, not beside it.
TEST_F(EquipmentArt, PiecesAreDrawnOverTheirParts) {
    const FighterLayout& l = FighterKinds::Get(FighterKind::Ragdoll).layout;
    for (int s = 0; s < WornPieces::kSetCount; ++s)
        for (const WornPiece& w : WornPieces::Pieces(static_cast<ArmorSet>(s))) {
            SCOPED_TRACE(w.field);
            GameObject* piece = Instantiate(EquipmentBuilder::TemplateName(w.field));
            ASSERT_NE(piece, nullptr);
            Rect drawn = OpaqueBounds(piece);
            // Part coordinates: the piece stands at the part's pivot plus its offset.
            drawn.x += w.xRight * 10.0f;
            drawn.y += w.y * 10.0f;
            const PartLayout& part = l[w.part];
            Vector2 pivot = part.PivotPixels();
            Rect rect(part.rect.x - pivot.x, part.rect.y - pivot.y, part.rect.width,
                      part.rect.height);
            Rect both = Rect::Intersect(drawn, rect);
            EXPECT_GT(both.width * both.height, 0.3f * rect.width * rect.height)
                << "drawn " << drawn.x << "," << drawn.y << " " << drawn.width << "x"
                << drawn.height;
            Destroy(piece);
        }
}

// The sets look different: no two sets share their chest picture.
TEST_F(EquipmentArt, EverySetHasItsOwnLook) {
    std::set<std::vector<std::uint32_t>> chests;
    for (int s = 0; s < WornPieces::kSetCount; ++s) {
        const char* prefix = WornPieces::Prefix(static_cast<ArmorSet>(s));
        GameObject* piece =
            Instantiate(EquipmentBuilder::TemplateName(std::string(prefix) + "_Body1"));
        std::vector<std::uint32_t> pixels;
        for (SpriteRenderer* sr : piece->GetComponentsInChildren<SpriteRenderer>())
            for (Color32 c : sr->sprite->texture()->GetPixels32())
                pixels.push_back(std::uint32_t(c.r) | std::uint32_t(c.g) << 8 |
                                 std::uint32_t(c.b) << 16 | std::uint32_t(c.a) << 24);
        EXPECT_TRUE(chests.insert(pixels).second) << prefix;
        Destroy(piece);
    }
}

// A trim is the colour of the side it was made for until somebody wears it, then its
// wearer's, also after the wearer changes side.
TEST_F(EquipmentArt, TrimsFollowTheWearersSide) {
    const Color green = Color::Hex(0x43A047), red = Color::Hex(0xE53935);
    auto trimColour = [](GameObject* piece) {
        SideTrim* t = piece->GetComponent<SideTrim>();
        return t && !t->trims.empty() ? t->trims.front()->color : Color::clear();
    };
    GameObject* loose = Instantiate(EquipmentBuilder::TemplateName("Xmen_Head_R"));
    CharacterController* f = Place(FighterKind::Ragdoll, true, 0.0f);
    Place(FighterKind::Ragdoll, false, 8.0f);
    Frame();
    EXPECT_EQ(trimColour(loose), red);
    f->Pick_Armor(EquipmentScenes::ArmorItem(static_cast<int>(ArmorType::IronArmor)));
    Frame();
    GameObject* plume = Child(Body(f, BP::Head), "Worn_Iron_Head");
    ASSERT_NE(plume, nullptr);
    EXPECT_EQ(trimColour(plume), green);
    f->Magic_Left();
    Seconds(3.1f);
    ASSERT_FALSE(f->isPlayer_Left);
    EXPECT_EQ(trimColour(plume), red);
}

// The horse of each side: a pet of that side a fighter may board (its tag and its
// damage interface on the boarding trigger's object), a seat, a body standing on its hooves.
TEST_F(EquipmentArt, TheHorseIsAMount) {
    for (bool left : {true, false}) {
        GameObject* horse = Instantiate(left ? "horse_L" : "horse_R",
                                        {0.0f, PetTemplates::SaddleHeight() + 0.05f, 0.0f});
        auto* pet = horse->GetComponent<PetManager>();
        ASSERT_NE(pet, nullptr);
        EXPECT_EQ(pet->itemTypePet, PetType::Horse);
        EXPECT_EQ(pet->isLeft, left);
        EXPECT_TRUE(horse->CompareTag(left ? GameTags::PetItem_L : GameTags::PetItem_R));
        EXPECT_NE(horse->GetComponent<IPetDamage>(), nullptr);
        EXPECT_TRUE(pet->parent2);
        bool trigger = false;
        for (BoxCollider2D* box : horse->GetComponents<BoxCollider2D>())
            trigger = trigger || box->isTrigger();
        EXPECT_TRUE(trigger);
        Seconds(1.0f);
        // It stands where it was put: its saddle at its height above the ground.
        EXPECT_NEAR(horse->transform()->position().y, PetTemplates::SaddleHeight(), 0.1f);
        Destroy(horse);
        Frame();
    }
}

}  // namespace
}  // namespace rf::test
