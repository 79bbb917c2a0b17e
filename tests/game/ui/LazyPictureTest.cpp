#include "game/ui/LazyPicture.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/Image.h"
#include "game/content/Palette.h"
#include "game/ui/UiArt.h"
#include "game/ui/UiBuilder.h"
#include "support/UIFixture.h"

namespace rf::test {
namespace {

using B = UiBuilder;

class LazyPictureTest : public UIFixture {
  protected:
    static constexpr Vector2 kSize{240, 90};
    static inline const Color kFace = Palette::kOrange;

    static Image* FaceOf(Transform* parent, const char* name) {
        RectTransform* rt = B::Element(parent, name, {0.5f, 0.5f}, {0.5f, 0.5f}, {}, kSize);
        B::MakeButton(rt, kFace);
        return rt->gameObject()->GetComponent<Image>();
    }
    static void ExpectPaintedAsAtOnce(const Image* image) {
        ASSERT_NE(image, nullptr);
        EXPECT_EQ(image->sprite, UiArt::ButtonFace(kSize, kFace));
        EXPECT_EQ(image->color, Color::white());
    }
};

// A scene's buttons are painted when the build ends, those closed by then when first shown,
// with the picture and colour a button painted at once has.
TEST_F(LazyPictureTest, AButtonClosedInTheBuildIsPaintedWhenShownAsIfPaintedAtOnce) {
    Image* open = nullptr;
    Image* closed = nullptr;
    GameObject* popup = nullptr;
    world.RegisterScene("lazy", [&] {
        Transform* canvas = MakeCanvas()->transform();
        open = FaceOf(canvas, "Open");
        popup = GameObject::Create("Popup");
        popup->transform()->SetParent(canvas, false);
        closed = FaceOf(popup->transform(), "Closed");
        popup->SetActive(false);  // built open, closed before the build ends
    });
    ASSERT_TRUE(world.LoadSceneNow("lazy"));
    Frame();
    ExpectPaintedAsAtOnce(open);
    EXPECT_EQ(closed->sprite, nullptr);
    EXPECT_FALSE(closed->GetComponent<LazyPicture>()->painted());

    popup->SetActive(true);
    ExpectPaintedAsAtOnce(closed);
}

// Outside a scene's build a picture on a shown element is painted at once; one whose image
// was given a sprite before its first showing keeps that sprite.
TEST_F(LazyPictureTest, IsPaintedAtOnceWhenShownAndKeepsASpriteSetMeanwhile) {
    Transform* canvas = MakeCanvas()->transform();
    RectTransform* shown = B::Element(canvas, "Shown", {0.5f, 0.5f}, {0.5f, 0.5f}, {}, kSize);
    Image* now = B::LazyPicture(shown, [] { return UiArt::ButtonFace(kSize, kFace); });
    ExpectPaintedAsAtOnce(now);

    GameObject* popup = GameObject::Create("Popup");
    popup->transform()->SetParent(canvas, false);
    popup->SetActive(false);
    Image* later = FaceOf(popup->transform(), "Later");
    auto chosen = Sprite::Create(Texture2D::Create(4, 4));
    later->sprite = chosen;
    popup->SetActive(true);
    EXPECT_EQ(later->sprite, chosen);
    EXPECT_EQ(later->color, Color::white());
}

}  // namespace
}  // namespace rf::test
