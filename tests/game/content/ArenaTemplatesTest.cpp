#include "game/content/ArenaTemplates.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/core/Template.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/PolygonCollider2D.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture2D.h"
#include "game/content/GroundArt.h"
#include "game/content/MapLayouts.h"
#include "game/core/GameTags.h"
#include "support/PhysicsScene.h"

namespace rf::test {
namespace {

TEST(MapLayoutsTest, EveryArenaIsFairAndKeepsItsFightersOnTheField) {
    for (int m = 0; m < MapLayouts::kCount; ++m) {
        const MapLayout& layout = MapLayouts::Get(m);
        SCOPED_TRACE(layout.name);
        for (const MapPiece& piece : layout.pieces) {
            ASSERT_GE(piece.outline.size(), 3u) << piece.name;
            for (Vector2 p : piece.outline) {
                EXPECT_GE(p.x, ArenaExtent::kMinX) << piece.name;
                EXPECT_LE(p.x, ArenaExtent::kMaxX) << piece.name;
                EXPECT_GE(p.y, ArenaExtent::kMinY - 3.0f) << piece.name;
                EXPECT_LE(p.y, ArenaExtent::kMaxY) << piece.name;
            }
        }
        // Where the sides place their people there is ground, the same on both sides.
        for (float x = 4.0f; x <= 60.0f; x += 0.5f) {
            float left = MapLayouts::SurfaceY(m, -x);
            float right = MapLayouts::SurfaceY(m, x);
            ASSERT_GT(left, -5.0f) << "no ground at " << -x;
            ASSERT_LT(left, 20.0f) << x;
            ASSERT_NEAR(left, right, 1e-3f) << x;
        }
    }
}

TEST(MapLayoutsTest, CampaignLevelsAreFoughtOnTheMapOfTheirGroup) {
    // Levels 1-3 on the first map, 4-6, 7-10, 11-15, 16-20, 21-25 and 26-30 on the next ones.
    const int lastOfMap[MapLayouts::kCount] = {2, 5, 9, 14, 19, 24, 29};
    int map = 0;
    for (int level = 0; level < ArenaTemplates::kLevelCount; ++level) {
        EXPECT_EQ(MapLayouts::ForLevel(level), map) << "level " << level + 1;
        if (level == lastOfMap[map]) ++map;
    }
    EXPECT_EQ(MapLayouts::ForLevel(-1), 0);
    EXPECT_EQ(MapLayouts::ForLevel(30), 6);
    // The canyon and the sky isles have their gaps.
    EXPECT_LT(MapLayouts::SurfaceY(2, 0.0f), 10.0f);  // the bridge
    EXPECT_LT(MapLayouts::SurfaceY(4, 71.0f), -100.0f);
}

class ArenaTemplatesTest : public PhysicsScene {
  protected:
    void SetUp() override {
        PhysicsScene::SetUp();
        GameTags::Declare();
    }
};

TEST_F(ArenaTemplatesTest, TheCanyonHoldsWhatLandsOnItAndItsLimitTakesWhatFalls) {
    ArenaTemplates::Register(world.templates());
    ASSERT_TRUE(world.templates().Has("Map_3"));
    ASSERT_TRUE(world.templates().Has("Level_30"));
    GameObject* map = Instantiate(std::string("Map_3"));
    ASSERT_NE(map, nullptr);

    // Solid pieces collide and are ground; decorations are only drawn; all are drawn behind
    // the fighters.
    int solid = 0, decor = 0;
    for (const MapPiece& piece : MapLayouts::Get(2).pieces) {
        Transform* t = map->transform()->Find(piece.name);
        ASSERT_NE(t, nullptr) << piece.name;
        auto* collider = t->gameObject()->GetComponent<PolygonCollider2D>();
        EXPECT_EQ(collider != nullptr, piece.solid) << piece.name;
        EXPECT_EQ(t->gameObject()->CompareTag(GameTags::Ground), piece.solid) << piece.name;
        auto renderers = t->gameObject()->GetComponentsInChildren<SpriteRenderer>();
        EXPECT_FALSE(renderers.empty()) << piece.name;
        for (SpriteRenderer* r : renderers)
            EXPECT_LT(r->sortingOrder, 0) << piece.name;
        (piece.solid ? solid : decor)++;
    }
    EXPECT_EQ(solid, 3);
    EXPECT_EQ(decor, 3);

    // The limits: triggers out of the camera's range.
    for (const char* name : {"Limit_Left", "Limit_Right", "Limit_Bottom"}) {
        Transform* t = map->transform()->Find(name);
        ASSERT_NE(t, nullptr) << name;
        auto* box = t->gameObject()->GetComponent<BoxCollider2D>();
        ASSERT_NE(box, nullptr);
        EXPECT_TRUE(box->isTrigger());
        Vector2 c = t->position();
        Vector2 half = box->size() * 0.5f;
        bool outside = c.x + half.x < ArenaExtent::kMinX || c.x - half.x > ArenaExtent::kMaxX ||
                       c.y + half.y < ArenaExtent::kMinY;
        EXPECT_TRUE(outside) << name;
    }
    Journal journal;
    auto* bottom = map->transform()->Find("Limit_Bottom")->gameObject()->AddComponent<ContactLog>();
    bottom->journal = &journal;

    // One crate on the cliff, one on the bridge, one into the gap beside the bridge's end.
    GameObject* onCliff = Box("cliff", {-50.0f, 10.0f}, {2.0f, 2.0f});
    GameObject* onBridge = Box("bridge", {0.0f, 10.0f}, {2.0f, 2.0f});
    Ref<GameObject> falling = Box("falling", {0.0f, -3.0f}, {2.0f, 2.0f});
    Step(150);
    EXPECT_NEAR(Pos(onCliff).y, 7.0f, 0.2f);
    EXPECT_GT(Pos(onBridge).y, 4.0f);
    EXPECT_LT(Pos(onBridge).y, 6.5f);
    EXPECT_FALSE(falling);  // the world limit destroyed it
    // It entered, and its exit came with its collider gone.
    EXPECT_EQ(journal.lines,
              (std::vector<std::string>{"TriggerEnter:falling", "TriggerExit:gone"}));
}

// Whether a painted pixel of a solid piece's tiles covers the world point.
bool Drawn(const MapLayout& layout, Vector2 p) {
    for (const MapPiece& piece : layout.pieces) {
        if (!piece.solid) continue;
        const auto& tiles = GroundArt::TilesOf(piece);
        for (std::size_t i = 0; i < tiles.size(); ++i) {
            const GroundArt::Tile& t = tiles[i];
            Vector2 local = (p - t.position) * GroundArt::kPixelsPerUnit;
            if (local.x < 0 || local.y < 0 || local.x >= t.pixels.width ||
                local.y >= t.pixels.height)
                continue;
            auto sprite = GroundArt::TileSprite(piece, i);
            if (sprite && sprite->texture()
                                  ->GetPixel32(static_cast<int>(local.x), static_cast<int>(local.y))
                                  .a != 0)
                return true;
        }
    }
    return false;
}

// On every map the drawn ground and the colliders agree: down each column of the arena, the
// top of the colliders lies at the top of the drawn ground (within its outline and crust), and
// no point deep inside drawn ground is left without a collider, or deep in open air has one.
TEST_F(ArenaTemplatesTest, TheDrawnGroundAndTheCollidersAgreeOnEveryMap) {
    ArenaTemplates::Register(world.templates());
    const float kEdge = 0.5f;  // the outline, crust and tufts drawn round an edge
    for (int m = 0; m < MapLayouts::kCount; ++m) {
        const MapLayout& layout = MapLayouts::Get(m);
        SCOPED_TRACE(layout.name);
        GameObject* map = Instantiate(ArenaTemplates::MapName(m));
        ASSERT_NE(map, nullptr);
        Step(1);
        auto solid = [](Vector2 p) {
            Collider2D* c = Physics2D::OverlapPoint(p);
            return c && !c->isTrigger();
        };
        int wrong = 0;
        for (float x = ArenaExtent::kMinX + 0.25f; x < ArenaExtent::kMaxX; x += 1.0f) {
            // The top seen from the sky: the first collider and the first drawn pixel (grass
            // tufts stand up to 0.65 above the edge; on a steep edge the outline's width is
            // a large height, so steep columns are left to the inside test below).
            auto colliderTopAt = [](float cx) {
                RaycastHit2D hit =
                    Physics2D::Raycast({cx, ArenaExtent::kMaxY}, {0, -1}, 200.0f,
                                       Physics2D::DefaultRaycastLayers, QueryTriggers::Ignore);
                return hit ? hit.point.y : -1000.0f;
            };
            float colliderTop = colliderTopAt(x);
            bool steep = std::fabs(colliderTopAt(x + 0.25f) - colliderTopAt(x - 0.25f)) > 0.5f;
            float drawnTop = -1000.0f;
            for (float y = ArenaExtent::kMaxY; y > ArenaExtent::kMinY - 3.0f; y -= 0.05f)
                if (Drawn(layout, {x, y})) {
                    drawnTop = y;
                    break;
                }
            if (!steep && std::fabs(colliderTop - drawnTop) > 0.75f && wrong++ < 8)
                ADD_FAILURE() << "x " << x << ": collider top " << colliderTop << ", drawn top "
                              << drawnTop;
            for (float y = ArenaExtent::kMinY; y < 30.0f; y += 0.5f) {
                Vector2 p{x, y};
                bool drawnAround = Drawn(layout, p) && Drawn(layout, p + Vector2(kEdge, 0)) &&
                                   Drawn(layout, p - Vector2(kEdge, 0)) &&
                                   Drawn(layout, p + Vector2(0, kEdge)) &&
                                   Drawn(layout, p - Vector2(0, kEdge));
                bool airAround = !Drawn(layout, p) && !Drawn(layout, p + Vector2(kEdge, 0)) &&
                                 !Drawn(layout, p - Vector2(kEdge, 0)) &&
                                 !Drawn(layout, p + Vector2(0, kEdge)) &&
                                 !Drawn(layout, p - Vector2(0, kEdge));
                if ((drawnAround && !solid(p)) || (airAround && solid(p))) {
                    if (wrong++ < 8)
                        ADD_FAILURE() << "at " << x << ", " << y << ": drawn " << Drawn(layout, p)
                                      << ", collider " << solid(p);
                }
            }
        }
        Destroy(map);
        Step(1);
    }
}

TEST_F(ArenaTemplatesTest, LevelObjectsAreTheArenaOfTheirLevel) {
    GameObject* level = ArenaTemplates::BuildLevel(5);
    EXPECT_EQ(level->name, "Level_6");
    const MapLayout& layout = MapLayouts::Get(MapLayouts::ForLevel(5));
    for (const MapPiece& piece : layout.pieces)
        EXPECT_NE(level->transform()->Find(piece.name), nullptr) << piece.name;
}

}  // namespace
}  // namespace rf::test
