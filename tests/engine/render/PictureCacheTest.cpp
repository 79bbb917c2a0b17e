#include <gtest/gtest.h>

#include <memory>

#include "engine/render/PictureCache.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"
#include "support/TestWorld.h"

namespace rf::test {
namespace {

// A one-pixel picture of a grey, counting how often it was painted.
struct CountingPainter {
    int painted = 0;
    PictureCache::Painter For(float grey) {
        return [this, grey] {
            ++painted;
            return Sprite::Create(Texture2D::Create(1, 1, Color(grey, grey, grey, 1).To32()));
        };
    }
};

TEST(PictureCache, KeepsOnePicturePerKindAndInputsAcrossWorlds) {
    CountingPainter painter;
    std::shared_ptr<Sprite> first;
    {
        World world;
        first = PictureCache::Get("test kept", {10.0f, 20.0f, 0.5f}, painter.For(0.5f));
    }
    World later;
    EXPECT_EQ(PictureCache::Get("test kept", {10.0f, 20.0f, 0.5f}, painter.For(0.5f)), first);
    EXPECT_EQ(painter.painted, 1);
}

TEST(PictureCache, PaintsAFreshPictureWhenAnyInputDiffers) {
    CountingPainter painter;
    auto base = PictureCache::Get("test fresh", {10.0f, 20.0f, 0.5f}, painter.For(0.5f));
    // Another kind, a value changed by less than a colour step, one input more or fewer.
    const std::shared_ptr<Sprite> others[] = {
        PictureCache::Get("test fresh other", {10.0f, 20.0f, 0.5f}, painter.For(0.1f)),
        PictureCache::Get("test fresh", {10.0f, 20.0f, 0.501f}, painter.For(0.2f)),
        PictureCache::Get("test fresh", {10.0f, 20.5f, 0.5f}, painter.For(0.3f)),
        PictureCache::Get("test fresh", {10.0f, 20.0f, 0.5f, 0.0f}, painter.For(0.4f)),
        PictureCache::Get("test fresh", {10.0f, 20.0f}, painter.For(0.6f)),
    };
    EXPECT_EQ(painter.painted, 6);
    for (const auto& other : others) {
        ASSERT_NE(other, nullptr);
        EXPECT_NE(other, base);
        EXPECT_NE(other->texture()->GetPixel32(0, 0).r, base->texture()->GetPixel32(0, 0).r);
    }
}

TEST(PictureCache, AnEmptyPictureIsNotKept) {
    int asked = 0;
    auto none = [&asked] {
        ++asked;
        return std::shared_ptr<Sprite>();
    };
    EXPECT_EQ(PictureCache::Get("test empty", {1.0f}, none), nullptr);
    EXPECT_EQ(PictureCache::Get("test empty", {1.0f}, none), nullptr);
    EXPECT_EQ(asked, 2);
}

}  // namespace
}  // namespace rf::test
