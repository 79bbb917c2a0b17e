// Wounds on whole fighters: what each stage calls (bleeding, death, limb breaks, the stumps of
// the feet, effects), the copies every part shows, and the marks a dead body gets.

#include "engine/input/Input.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "game/content/FighterArt.h"
#include "game/content/FighterEffects.h"
#include "game/painting/DeadBodyMarks.h"
#include "game/painting/PixelColor.h"
#include "game/painting/WritableTexture.h"
#include "tests/game/fighter/FighterWorld.h"

namespace rf::test {
namespace {

using BP = BodyPart;

class FighterWounds : public FighterWorld {
  protected:
    const PaintingTables& tables() { return PaintingTables::Current(); }

    static int Children(Blance* part, const std::string& name) {
        int n = 0;
        for (int c = 0; c < part->transform()->childCount(); ++c)
            n += part->transform()->GetChild(c)->gameObject()->name == name;
        return n;
    }
    static bool IsLeft(BP p) {
        return p == BP::UpHandLeft || p == BP::LowerHandLeft || p == BP::UpLegLeft ||
               p == BP::LowerLegLeft;
    }
    static int Group(BP p) {  // head, torso x3, then one per limb pair
        int k = static_cast<int>(p);
        return k < 4 ? k : 4 + (k - 4) / 2;
    }
    // The new health that reaches a stage of a part's routine: 1 the first, 2 the second; for
    // bone, 1 just above its limit and 2 at it.
    float HealthFor(BodyFamily family, BP p, int stage) {
        int g = Group(p);
        switch (family) {
            case BodyFamily::Ragdoll:
            case BodyFamily::Android: {
                const FleshWound& w = tables().flesh[(family == BodyFamily::Android ? 8 : 0) + g];
                return stage == 1 ? w.upper : w.lower;
            }
            case BodyFamily::Bambo:
                return stage == 1 ? tables().bamboo[g].upper : tables().bamboo[g].lower;
            case BodyFamily::Bone:
                return tables().bone[g] + (stage == 1 ? 1.0f : 0.0f);
        }
        return 0.0f;
    }
};

// One hit that reaches a stage, to what follows: (kind, side, part, stage) -> bleed-out
// started, fighter dead, limb broken off, the effect shown on the part (a limb that breaks off
// bleeds), the foot's stump painted.
TEST_F(FighterWounds, WhatEachStageCalls) {
    struct Case {
        FighterKind kind;
        bool green;
        BP part;
        int stage;
        bool heal, dead, broken;
        const char* effect;  // "" for none
        bool stump;
    };
    const char* bleed = FighterEffects::kBleed;
    const char* chipsL = FighterEffects::kBambooChips_L;
    const char* chipsR = FighterEffects::kBambooChips_R;
    const char* dust = FighterEffects::kBoneDust;
    using K = FighterKind;
    const std::vector<Case> cases = {
        {K::Ragdoll, true, BP::Head, 1, true, false, false, bleed, false},
        {K::Ragdoll, false, BP::Body2, 1, true, false, false, bleed, false},
        {K::Ragdoll, true, BP::Head, 2, false, true, false, "", false},
        {K::Ragdoll, true, BP::Body3, 2, false, true, false, "", false},
        {K::Ragdoll, true, BP::UpHandLeft, 1, false, false, false, bleed, false},
        {K::Ragdoll, true, BP::UpHandLeft, 2, true, false, true, bleed, false},
        {K::Ragdoll, false, BP::LowerHandRight, 2, true, false, true, bleed, false},
        {K::Ragdoll, true, BP::UpLegRight, 1, false, false, false, bleed, false},
        {K::Ragdoll, true, BP::LowerLegLeft, 1, false, false, false, bleed, true},
        {K::Ragdoll, false, BP::LowerLegRight, 2, true, false, true, bleed, true},
        {K::Android, true, BP::Head, 1, true, false, false, "", false},
        {K::Android, true, BP::Body1, 2, false, true, false, "", false},
        {K::Android, false, BP::UpHandRight, 1, false, false, false, "", false},
        {K::Android, true, BP::UpLegLeft, 2, true, false, true, bleed, false},
        {K::Android, true, BP::LowerLegLeft, 1, false, false, false, "", true},
        {K::Android, false, BP::LowerLegRight, 2, true, false, true, bleed, true},
        {K::Bambo, true, BP::Head, 1, true, false, false, chipsL, false},
        {K::Bambo, false, BP::Body3, 1, true, false, false, chipsR, false},
        {K::Bambo, true, BP::Body1, 2, false, true, false, "", false},
        {K::Bambo, false, BP::UpHandLeft, 1, false, false, false, chipsR, false},
        {K::Bambo, true, BP::LowerHandRight, 2, true, false, true, bleed, false},
        {K::Bambo, true, BP::LowerLegLeft, 1, false, false, false, chipsL, true},
        {K::Bambo, false, BP::LowerLegRight, 2, true, false, true, bleed, true},
        {K::Bone, true, BP::Body2, 1, false, false, false, dust, false},
        {K::Bone, true, BP::Head, 2, false, true, false, dust, false},
        {K::Bone, false, BP::UpLegLeft, 1, false, false, false, dust, false},
        {K::Bone, false, BP::UpLegLeft, 2, true, false, true, dust, false},
        {K::Bone, true, BP::LowerLegRight, 2, true, false, true, dust, false},
    };
    const char* effects[] = {bleed, chipsL, chipsR, dust};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << FighterKinds::TemplateName(c.kind, c.green) << " part "
                                        << static_cast<int>(c.part) << " stage " << c.stage);
        CharacterController* f = Place(c.kind, c.green, 0.0f);
        Frames(2);
        Blance* part = Part(f, c.part);
        PixelColor* stump = IsLeft(c.part) ? part->pixel_L.get() : part->pixel_R.get();
        std::uint64_t stumpApplies = stump && stump->texture ? stump->texture->applyCount() : 0;
        const int damage = 20;
        part->healthy = HealthFor(FighterKinds::Get(c.kind).family, c.part, c.stage) + damage;
        part->RunWoundStage(damage);

        EXPECT_EQ(f->isHealAll, c.heal);
        EXPECT_EQ(f->isDie, c.dead);
        EXPECT_EQ(!f->isDie && !part->enabled(), c.broken);
        if (!c.dead) {
            for (const char* e : effects)
                EXPECT_EQ(Children(part, e), e == std::string(c.effect) ? 1 : 0) << e;
        }
        if (c.stump) {
            ASSERT_TRUE(stump && stump->texture);
            EXPECT_EQ(stump->texture->applyCount(), stumpApplies + 1);
        } else if (stump && stump->texture) {
            EXPECT_EQ(stump->texture->applyCount(), stumpApplies);
        }
        Destroy(f->gameObject());
        Frame();
    }
}

// With its own shared-art flag set, an android or bamboo lower leg leaves its stump alone; a
// ragdoll one asks its painter all the same, and the painter's flag decides.
TEST_F(FighterWounds, SharedArtLegsAndTheirStumps) {
    for (FighterKind kind : {FighterKind::Android, FighterKind::Bambo, FighterKind::Ragdoll}) {
        SCOPED_TRACE(FighterKinds::TemplateName(kind, true));
        CharacterController* f = Place(kind, true, 0.0f);
        Frames(2);
        Blance* leg = Part(f, BP::LowerLegLeft);
        leg->isBoss_Texture = true;
        PixelColor* foot = leg->pixel_L.get();
        ASSERT_TRUE(foot && foot->texture);
        auto before = foot->texture->texture()->GetPixels32();
        std::uint64_t legApplies = leg->texture->applyCount();
        leg->healthy = 100;
        leg->RunWoundStage(100 - 50);  // deep in the first stage of every kind
        EXPECT_EQ(leg->texture->applyCount(), legApplies);
        bool asked = kind == FighterKind::Ragdoll;
        EXPECT_EQ(foot->texture->texture()->GetPixels32() != before, asked);
        Destroy(f->gameObject());
        Frame();
    }
}

// Every part of a painted kind shows its own copy of its rectangle of the sheet, through its
// sprite (with the layout's pivot) and its material; the feet show theirs; the torso's mark
// painters share the part's copy. Bone parts and the big kinds keep the shared art. Wounds on
// one fighter reach neither the sheet nor another fighter of the same template.
TEST_F(FighterWounds, EachPartShowsItsOwnCopy) {
    for (FighterKind kind : FighterKinds::All()) {
        const FighterKindSpec& spec = FighterKinds::Get(kind);
        SCOPED_TRACE(FighterKinds::TemplateName(kind, false));
        CharacterController* f = Place(kind, false, -4.0f);
        Frames(2);
        auto sheet = FighterArt::Sheet(kind, false);
        bool painted = spec.family != BodyFamily::Bone && !spec.isBoss_Texture;
        for (int k = 0; k < 12; ++k) {
            BP p = static_cast<BP>(k);
            Blance* b = Part(f, p);
            auto* sr = b->GetComponent<SpriteRenderer>();
            ASSERT_TRUE(sr && sr->sprite);
            if (!painted) {
                EXPECT_FALSE(b->texture) << k;
                EXPECT_EQ(sr->sprite->texture(), sheet) << k;
                continue;
            }
            const PartLayout& layout = spec.layout[p];
            ASSERT_TRUE(b->texture) << k;
            EXPECT_EQ(b->characterTexture2D, b->texture);
            EXPECT_EQ(b->texture->region(), layout.sprite) << k;
            EXPECT_EQ(sr->sprite->texture(), b->texture->texture()) << k;
            EXPECT_EQ(sr->material().mainTexture, b->texture->texture()) << k;
            EXPECT_NEAR(sr->sprite->pivot().x, layout.SpritePivot().x, 1e-6f) << k;
            EXPECT_NEAR(sr->sprite->pivot().y, layout.SpritePivot().y, 1e-6f) << k;
            const Rect& r = layout.sprite;
            for (int y = static_cast<int>(r.y); y < static_cast<int>(r.yMax()); ++y)
                for (int x = static_cast<int>(r.x); x < static_cast<int>(r.xMax()); ++x)
                    ASSERT_EQ(b->texture->GetPixel(x, y).To32(), sheet->GetPixel32(x, y))
                        << k << ": " << x << ", " << y;
        }
        Blance* leg = Part(f, BP::LowerLegRight);
        if (spec.family == BodyFamily::Bone) {
            EXPECT_FALSE(leg->pixel_R);
        } else {
            ASSERT_TRUE(leg->pixel_L && leg->pixel_R);
            EXPECT_EQ(static_cast<bool>(leg->pixel_R->texture), painted);
            EXPECT_EQ(leg->pixel_L->transform()->parent(), Part(f, BP::LowerLegLeft)->transform());
            auto* marks = f->GetComponent<DeadBodyMarks>();
            ASSERT_TRUE(marks);
            EXPECT_EQ(marks->marks2->texture, Part(f, BP::Body2)->texture);
        }
        Destroy(f->gameObject());
        Frame();
    }

    CharacterController* a = Place(FighterKind::Ragdoll, true, -4.0f);
    CharacterController* b = Place(FighterKind::Ragdoll, true, 4.0f);
    Frames(2);
    auto sheet = FighterArt::Sheet(FighterKind::Ragdoll, true);
    auto sheetBefore = sheet->GetPixels32();
    auto otherBefore = Part(b, BP::Head)->texture->texture()->GetPixels32();
    Part(a, BP::Head)->healthy = 100;
    Part(a, BP::Head)->RunWoundStage(1);
    EXPECT_NE(Part(a, BP::Head)->texture->texture()->GetPixels32(), otherBefore);
    EXPECT_EQ(Part(b, BP::Head)->texture->texture()->GetPixels32(), otherBefore);
    EXPECT_EQ(sheet->GetPixels32(), sheetBefore);
}

// A dead body gets the blood patches on its torso, on top of the part's own picture.
TEST_F(FighterWounds, DeathPaintsTheTorsoMarks) {
    CharacterController* f = Place(FighterKind::Ragdoll, true, 0.0f);
    CharacterController* g = Place(FighterKind::Android, false, 5.0f);
    Frames(2);
    for (CharacterController* c : {f, g}) {
        std::uint64_t applies = Part(c, BP::Body2)->texture->applyCount();
        Frames(3);
        EXPECT_EQ(Part(c, BP::Body2)->texture->applyCount(), applies);  // not before death
        Part(c, BP::Head)->Dead();
        Frame();
        struct Torso {
            BP part;
            MarkId mark;
        };
        for (Torso t :
             {Torso{BP::Body1, MarkId::Body1_Dead1}, Torso{BP::Body2, MarkId::Body2_Dead1},
              Torso{BP::Body3, MarkId::Body3_Dead1}}) {
            Blance* b = Part(c, t.part);
            int shown = 0;
            for (const MarkPattern::Cell& cell : tables()[t.mark].cells) {
                if (!b->texture->Holds(cell.x, cell.y)) continue;
                Color want = cell.shade == MarkPattern::Shade::Red1   ? b->red1a
                             : cell.shade == MarkPattern::Shade::Red2 ? b->red2a
                                                                      : b->red3a;
                EXPECT_EQ(b->texture->GetPixel(cell.x, cell.y).To32(), want.To32());
                ++shown;
            }
            EXPECT_GT(shown, 40) << static_cast<int>(t.part);
        }
        Frames(3);  // painted once
        EXPECT_EQ(Part(c, BP::Body2)->texture->applyCount(), applies + 1);
    }
}

// The developer key A runs the bamboo head's stage with no damage on every part, in debug
// builds only: a ragdoll whose parts are within 390 starts bleeding out.
TEST_F(FighterWounds, DeveloperKeyOnlyInDebugBuilds) {
    CharacterController* f = Place(FighterKind::Ragdoll, true, 0.0f);
    Frames(2);
    float head = Part(f, BP::Head)->healthy;
    Input::KeyDown(KeyCode::A);
    Frame();
    Input::KeyUp(KeyCode::A);
    Frame();
    EXPECT_EQ(Part(f, BP::Head)->healthy, head);
#ifndef NDEBUG
    EXPECT_TRUE(f->isHealAll);
#else
    EXPECT_FALSE(f->isHealAll);
#endif
}

}  // namespace
}  // namespace rf::test
