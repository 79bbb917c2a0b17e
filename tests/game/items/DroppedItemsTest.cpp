// Guns dropped on the field come to rest on the ground's surface: neither sunk into it nor held
// above it by a box that does not match their picture.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture2D.h"
#include "game/core/Kinds.h"
#include "game/sandbox/ItemCatalog.h"
#include "tests/game/fighter/BattleWorld.h"

namespace rf::test {
namespace {

class DroppedGuns : public BattleWorld {};

// The lowest painted point of every picture shown under `go`, in world y.
float LowestInk(GameObject* go) {
    float lowest = 1e9f;
    for (SpriteRenderer* sr : go->GetComponentsInChildren<SpriteRenderer>()) {
        if (!sr->sprite || !sr->enabled() || !sr->gameObject()->activeInHierarchy()) continue;
        const Sprite& s = *sr->sprite;
        const Texture2D& t = *s.texture();
        const Rect r = s.rect();
        const Vector2 pivot = s.pivotPixels();
        const float ppu = s.pixelsPerUnit();
        for (int y = 0; y < static_cast<int>(r.height); ++y)
            for (int x = 0; x < static_cast<int>(r.width); ++x) {
                if (t.GetPixel32(static_cast<int>(r.x) + x, static_cast<int>(r.y) + y).a < 128)
                    continue;
                for (float cx : {0.0f, 1.0f})
                    for (float cy : {0.0f, 1.0f}) {
                        const Vector3 local{(x + cx - pivot.x) / ppu, (y + cy - pivot.y) / ppu, 0};
                        lowest = std::min(lowest, sr->transform()->TransformPoint(local).y);
                    }
            }
    }
    return lowest;
}

// Every ranged item of the drawer (guns, throwers, the crystal), both sides, dropped from above
// the flat ground (its top at y = 0), lies with its lowest painted point at the surface.
TEST_F(DroppedGuns, RestOnTheGroundsSurface) {
    std::vector<std::string> names;
    for (int k = 0; k < static_cast<int>(RangedType::Count); ++k)
        names.push_back(Kind(static_cast<RangedType>(k)).item);
    int checked = 0;
    for (const std::string& item : names) {
        const ItemRow* row = FindItemRow(item.c_str());
        if (!row) continue;
        for (const char* name : {row->leftName, row->rightName}) {
            if (!world.templates().Has(name)) continue;
            SCOPED_TRACE(name);
            Ref<GameObject> go = Instantiate(name, {0.0f, 2.0f, 0.0f});
            ASSERT_TRUE(go);
            Frames(150);
            ASSERT_TRUE(go);
            const float lowest = LowestInk(go.get());
            EXPECT_GT(lowest, -0.03f) << "sunk into the ground";
            EXPECT_LT(lowest, 0.05f) << "held above the ground";
            Destroy(go.get());
            Frame();
            ++checked;
        }
    }
    EXPECT_GT(checked, 50) << "the weapons' templates are registered";
}

}  // namespace
}  // namespace rf::test
