#include "game/content/FighterArt.h"

#include <algorithm>
#include <map>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "engine/math/Color.h"
#include "engine/render/Raster.h"
#include "engine/render/Shape.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"
#include "game/content/Palette.h"

namespace rf {
namespace {

using BP = BodyPart;

// The palette of the art notes.
constexpr Color kSkinShade = Color::Hex(0xD9A47E);
constexpr Color kBambooNode = Color::Hex(0x5F7F27);
constexpr Color kBambooLight = Color::Hex(0xC8E07E);
constexpr Color kShoe = Color::Hex(0x2E2B30);
constexpr Color kShoeSole = Color::Hex(0x55505A);
constexpr Color kMutanBlue = Color::Hex(0x5E8BD6);
constexpr Color kMutanGreen = Color::Hex(0x9ACD32);
constexpr Color kEyeGlow = Color::Hex(0xFFD04A);

// Side colours: clothing, its light band and a dark shade for trousers.
struct SideColours {
    Color main, light, dark;
};
SideColours Side(bool left) {
    if (left) return {Palette::kGreen, Palette::kGreenLight, Color::Hex(0x2A6B2D)};
    return {Palette::kRed, Palette::kRedLight, Color::Hex(0x9A2220)};
}

Color Darker(Color c, float k) {
    return {c.r * k, c.g * k, c.b * k, c.a};
}

// Drawing into one sheet, always clipped to the rectangle of the part being drawn.
class Pen {
  public:
    Pen(Texture2D& tex, float outline) : tex_(tex), outline_(outline) {}

    float outline() const { return outline_; }

    // A part's base shape: a rounded box with the dark outline and a lighter band on its upper
    // third.
    void Body(Rect r, float radius, Color fill, Color light) {
        Shape s = Shape::RoundedRectangle(r, radius);
        Raster::Fill(tex_, s, fill);
        Rect band(r.x, r.y + r.height * 2.0f / 3.0f, r.width, r.height / 3.0f);
        Raster::Fill(tex_, s.Grow(-outline_).Intersect(Shape::Rectangle(band)), light);
        Raster::Stroke(tex_, s, outline_, Palette::kOutline);
    }
    // Fills `shape` inside the part rectangle `clip`.
    void Fill(Rect clip, const Shape& shape, Color c) {
        Raster::Fill(tex_, shape.Intersect(Shape::Rectangle(clip)), c);
    }
    // A band of rows [y0, y1) across the part's base shape, inside its outline.
    void Band(Rect r, float radius, float y0, float y1, Color c) {
        Shape s = Shape::RoundedRectangle(r, radius).Grow(-outline_);
        Raster::Fill(tex_, s.Intersect(Shape::Rectangle(Rect(r.x, y0, r.width, y1 - y0))), c);
    }
    void Pixel(float x, float y, Color c) {
        Raster::Blend(tex_, static_cast<int>(x), static_cast<int>(y), c);
    }
    void Line(Rect clip, Vector2 a, Vector2 b, float width, Color c) {
        Fill(clip, Shape::Segment(a, b, width, false), c);
    }
    Texture2D& tex() { return tex_; }

  private:
    Texture2D& tex_;
    float outline_;
};

// Sheet pixels of a layout scaled for the big kinds: features are placed in fractions of the
// part rectangle so that one drawing serves every size.
Vector2 At(Rect r, float fx, float fy) {
    return {r.x + fx * r.width, r.y + fy * r.height};
}

// ---- shared pieces ----

void Shoe(Pen& pen, Rect r, Color fill) {
    Shape toe = Shape::RoundedRectangle(r, r.height * 0.5f);
    Raster::Fill(pen.tex(), toe, fill);
    pen.Fill(r, Shape::Rectangle(Rect(r.x, r.y, r.width, std::max(1.0f, r.height * 0.25f))),
             kShoeSole);
    Raster::Stroke(pen.tex(), toe, pen.outline(), Palette::kOutline);
}

void Face(Pen& pen, Rect r, Color eye) {
    float px = std::max(1.0f, r.width / 14.0f);
    Vector2 e1 = At(r, 0.60f, 0.58f), e2 = At(r, 0.80f, 0.58f);
    pen.Fill(r, Shape::Rectangle(Rect(e1.x, e1.y, px, px * 1.5f)), eye);
    pen.Fill(r, Shape::Rectangle(Rect(e2.x, e2.y, px, px * 1.5f)), eye);
    Vector2 m = At(r, 0.58f, 0.28f);
    pen.Fill(r, Shape::Rectangle(Rect(m.x, m.y, r.width * 0.28f, px)), Palette::kOutline);
}

// ---- ragdoll and the big ragdoll kinds ----

struct RagdollLook {
    Color shirt, shirtLight, sleeve, trousers, trousersLight, skin, skinShade, shoe;
    Color cap;  // the cap on the head (a = 0 for none)
    bool bareChest = false;
    Color sash{0, 0, 0, 0};  // a band across the chest (a = 0 for none)
    Color eye = Palette::kOutline;
    bool bigEye = false;
    bool helmet = false;
};

void PaintRagdoll(Pen& pen, const FighterLayout& l, const RagdollLook& k) {
    float rad = 2.0f * (l[BP::Body1].rect.width / 12.0f);
    // Head: a rounded box of skin, the face toward +x, a cap or helmet in the look's colour.
    Rect h = l[BP::Head].rect;
    pen.Body(h, h.width * 0.36f, k.skin, k.skin);
    if (k.cap.a > 0) {
        float capY = h.y + h.height * 0.68f;
        pen.Band(h, h.width * 0.36f, capY, h.y + h.height, k.cap);
        // The brim, toward the face.
        pen.Fill(h, Shape::Rectangle(Rect(h.x + h.width * 0.55f, capY - 1, h.width * 0.45f, 1.5f)),
                 Darker(k.cap, 0.7f));
        Raster::Stroke(pen.tex(), Shape::RoundedRectangle(h, h.width * 0.36f), pen.outline(),
                       Palette::kOutline);
    }
    if (k.helmet) {
        float y0 = h.y + h.height * 0.62f;
        pen.Band(h, h.width * 0.36f, y0, h.y + h.height, Palette::kMetal);
        pen.Band(h, h.width * 0.36f, y0, y0 + 1.5f, k.cap);
        Raster::Stroke(pen.tex(), Shape::RoundedRectangle(h, h.width * 0.36f), pen.outline(),
                       Palette::kOutline);
    }
    if (k.bigEye) {
        Vector2 e = At(h, 0.72f, 0.55f);
        Raster::FillCircle(pen.tex(), e, h.width * 0.13f, k.eye);
        Raster::FillCircle(pen.tex(), e + Vector2(0.3f, 0), h.width * 0.05f, Palette::kOutline);
        Vector2 m = At(h, 0.55f, 0.25f);
        pen.Fill(h, Shape::Rectangle(Rect(m.x, m.y, h.width * 0.35f, 1.5f)), Palette::kOutline);
    } else {
        Face(pen, h, k.eye);
    }

    // Torso: shirt (or bare chest) on Body1 and Body2, trousers with a belt on Body3.
    Rect b1 = l[BP::Body1].rect, b2 = l[BP::Body2].rect, b3 = l[BP::Body3].rect;
    Color top = k.bareChest ? k.skin : k.shirt;
    Color topLight = k.bareChest ? k.skinShade : k.shirtLight;
    pen.Body(b1, rad, top, k.bareChest ? k.skin : topLight);
    pen.Body(b2, rad, top, top);
    if (k.bareChest) {
        // Chest and belly lines.
        pen.Line(b1, At(b1, 0.25f, 0.45f), At(b1, 0.75f, 0.45f), 1.0f, k.skinShade);
        pen.Line(b2, At(b2, 0.5f, 0.2f), At(b2, 0.5f, 0.8f), 1.0f, k.skinShade);
    }
    if (k.sash.a > 0) {
        pen.Fill(b1, Shape::Segment(At(b1, 0.1f, 0.9f), At(b1, 0.9f, 0.1f), b1.width * 0.25f),
                 k.sash);
        Raster::Stroke(pen.tex(), Shape::RoundedRectangle(b1, rad), pen.outline(),
                       Palette::kOutline);
    }
    pen.Body(b3, rad, k.trousers, k.trousersLight);
    pen.Band(b3, rad, b3.y + b3.height * 0.72f, b3.y + b3.height * 0.88f, Palette::kOutline);
    Vector2 buckle = At(b3, 0.7f, 0.76f);
    pen.Fill(b3, Shape::Rectangle(Rect(buckle.x, buckle.y, b3.width * 0.15f, b3.height * 0.1f)),
             Palette::kGold);

    // Arms: sleeve on the upper arm, skin below.
    for (BP up : {BP::UpHandLeft, BP::UpHandRight}) {
        Rect r = l[up].rect;
        if (k.bareChest)
            pen.Body(r, r.width * 0.45f, k.skin, k.skin);
        else
            pen.Body(r, r.width * 0.45f, k.sleeve, k.shirtLight);
    }
    for (BP low : {BP::LowerHandLeft, BP::LowerHandRight}) {
        Rect r = l[low].rect;
        pen.Body(r, r.width * 0.45f, k.skin, k.skin);
        pen.Band(r, r.width * 0.45f, r.y, r.y + r.height * 0.25f, k.skinShade);
        if (k.sash.a > 0)
            pen.Band(r, r.width * 0.45f, r.y + r.height * 0.3f, r.y + r.height * 0.42f, k.sash);
    }
    // Legs: trousers, the shoe on the foot.
    for (BP up : {BP::UpLegLeft, BP::UpLegRight}) {
        Rect r = l[up].rect;
        pen.Body(r, r.width * 0.45f, k.trousers, k.trousersLight);
    }
    for (BP low : {BP::LowerLegLeft, BP::LowerLegRight}) {
        Rect r = l[low].rect;
        pen.Body(r, r.width * 0.45f, k.trousers, k.trousers);
    }
    Shoe(pen, l.footRect, k.shoe);
}

// ---- android: metal plates, rivets, a glowing eye ----

void Rivets(Pen& pen, Rect r, Color c) {
    pen.Pixel(r.x + 2, r.y + 2, c);
    pen.Pixel(r.x + r.width - 3, r.y + 2, c);
    pen.Pixel(r.x + 2, r.y + r.height - 3, c);
    pen.Pixel(r.x + r.width - 3, r.y + r.height - 3, c);
}

void PaintAndroid(Pen& pen, const FighterLayout& l, const SideColours& s) {
    Rect h = l[BP::Head].rect;
    // Helmet with an antenna at the back, a dark jaw and a visor with the glowing eye in front.
    Rect dome(h.x + 2, h.y, h.width - 2, h.height - 2);
    pen.Body(dome, 3, Palette::kMetal, Palette::kMetalLight);
    pen.Line(h, {h.x + 3.5f, h.y + h.height - 4}, {h.x + 1.5f, h.y + h.height - 0.5f}, 1.0f,
             Palette::kMetalDark);
    pen.Pixel(h.x + 1, h.y + h.height - 1, s.light);
    pen.Band(dome, 3, dome.y, dome.y + 4, Palette::kMetalDark);
    Rect visor(h.x + 8, h.y + 6, h.width - 9, 4);
    pen.Fill(h, Shape::RoundedRectangle(visor, 1.5f), Palette::kOutline);
    pen.Fill(h, Shape::Rectangle(Rect(visor.x + 2, visor.y + 1, 3, 2)), s.light);
    pen.Pixel(visor.x + 3, visor.y + 1, Color::white());
    Raster::Stroke(pen.tex(), Shape::RoundedRectangle(dome, 3), pen.outline(), Palette::kOutline);

    // Torso plates with the side's stripe and rivets; a glowing core on the belly.
    Rect b1 = l[BP::Body1].rect, b2 = l[BP::Body2].rect, b3 = l[BP::Body3].rect;
    pen.Body(b1, 2, Palette::kMetal, Palette::kMetalLight);
    pen.Band(b1, 2, b1.y + 4, b1.y + 7, s.main);
    Rivets(pen, b1, Palette::kMetalDark);
    pen.Body(b2, 2, Palette::kMetalDark, Palette::kMetal);
    for (float y = b2.y + 3; y < b2.y + b2.height - 2; y += 3)
        pen.Band(b2, 2, y, y + 1, Palette::kOutline);
    Raster::FillCircle(pen.tex(), b2.center(), 2.0f, s.light);
    pen.Pixel(b2.center().x, b2.center().y, Color::white());
    pen.Body(b3, 2, Palette::kMetal, Palette::kMetalLight);
    pen.Band(b3, 2, b3.y + b3.height - 5, b3.y + b3.height - 3, s.main);
    Rivets(pen, b3, Palette::kMetalDark);

    // Limbs: metal tubes with dark joint rings; the side colour on the shoulder plates and
    // the knee guards.
    for (BP up : {BP::UpHandLeft, BP::UpHandRight}) {
        Rect r = l[up].rect;
        pen.Body(r, 2.5f, Palette::kMetal, Palette::kMetalLight);
        pen.Band(r, 2.5f, r.y + r.height - 5, r.y + r.height, s.main);
        pen.Band(r, 2.5f, r.y + 2, r.y + 3, Palette::kMetalDark);
    }
    for (BP low : {BP::LowerHandLeft, BP::LowerHandRight}) {
        Rect r = l[low].rect;
        pen.Body(r, 2.5f, Palette::kMetalDark, Palette::kMetal);
        pen.Band(r, 2.5f, r.y, r.y + 4, Palette::kMetal);
    }
    for (BP up : {BP::UpLegLeft, BP::UpLegRight}) {
        Rect r = l[up].rect;
        pen.Body(r, 2.5f, Palette::kMetalDark, Palette::kMetal);
        pen.Band(r, 2.5f, r.y + r.height - 4, r.y + r.height - 2, s.main);
    }
    for (BP low : {BP::LowerLegLeft, BP::LowerLegRight}) {
        Rect r = l[low].rect;
        pen.Body(r, 2.5f, Palette::kMetal, Palette::kMetalLight);
        pen.Band(r, 2.5f, r.y + r.height - 6, r.y + r.height - 3, s.main);
        pen.Band(r, 2.5f, r.y + 4, r.y + 5, Palette::kMetalDark);
    }
    Shoe(pen, l.footRect, Palette::kMetalDark);
}

// ---- bone: a skeleton with the side's scarf and shorts ----

void BoneRod(Pen& pen, Rect r) {
    // A thin bone along the rectangle's middle with knobs at both ends.
    float cx = r.x + r.width * 0.5f;
    float w = std::max(2.5f, r.width * 0.55f);
    Shape rod = Shape::Segment({cx, r.y + 2.5f}, {cx, r.y + r.height - 2.5f}, w, false)
                    .Union(Shape::Circle({cx - 0.8f, r.y + 2.0f}, w * 0.62f))
                    .Union(Shape::Circle({cx + 0.8f, r.y + 2.0f}, w * 0.62f))
                    .Union(Shape::Circle({cx - 0.8f, r.y + r.height - 2.0f}, w * 0.62f))
                    .Union(Shape::Circle({cx + 0.8f, r.y + r.height - 2.0f}, w * 0.62f))
                    .Intersect(Shape::Rectangle(r));
    Raster::Fill(pen.tex(), rod, Palette::kBone);
    Raster::Stroke(pen.tex(), rod, pen.outline() * 0.6f, Palette::kOutline);
}

void PaintBone(Pen& pen, const FighterLayout& l, const SideColours& s) {
    // Skull: bone dome, a dark socket and nose hole toward the face, teeth, the side's bandana.
    Rect h = l[BP::Head].rect;
    Shape skull = Shape::RoundedRectangle(Rect(h.x, h.y + 3, h.width, h.height - 3), 5)
                      .Union(Shape::RoundedRectangle(Rect(h.x + 5, h.y, h.width - 6, 6), 2));
    Raster::Fill(pen.tex(), skull, Palette::kBone);
    Raster::Fill(pen.tex(),
                 skull.Intersect(Shape::Rectangle(Rect(h.x, h.y + h.height - 4, h.width, 4))),
                 s.main);
    Raster::Stroke(pen.tex(), skull, pen.outline(), Palette::kOutline);
    Raster::FillCircle(pen.tex(), At(h, 0.72f, 0.55f), 2.0f, Palette::kOutline);
    pen.Pixel(h.x + 9, h.y + 4, Palette::kOutline);
    for (float x = h.x + 6; x < h.x + h.width - 2; x += 2)
        pen.Pixel(x, h.y + 1, Palette::kOutline);

    // Ribcage on Body1 (spine and ribs, the scarf at the neck), spine on Body2, pelvis with the
    // side's shorts on Body3.
    Rect b1 = l[BP::Body1].rect, b2 = l[BP::Body2].rect, b3 = l[BP::Body3].rect;
    Shape ribs = Shape::Segment({b1.center().x, b1.y + 0.5f}, {b1.center().x, b1.yMax() - 0.5f},
                                3.0f, false);
    for (float y = b1.y + 2.0f; y < b1.yMax() - 3.0f; y += 3.0f)
        ribs = ribs.Union(Shape::Segment({b1.x + 1.5f, y}, {b1.xMax() - 1.5f, y + 0.8f}, 1.6f));
    Raster::Fill(pen.tex(), ribs, Palette::kBone);
    Raster::Stroke(pen.tex(), ribs, pen.outline() * 0.8f, Palette::kOutline);
    pen.Fill(b1, Shape::RoundedRectangle(Rect(b1.x + 1, b1.yMax() - 3, b1.width - 2, 3), 1.2f),
             s.main);
    Shape spine = Shape::Segment({b2.center().x, b2.y}, {b2.center().x, b2.yMax()}, 3.0f, false);
    for (float y = b2.y + 2.0f; y < b2.yMax() - 1.0f; y += 3.0f)
        spine =
            spine.Union(Shape::RoundedRectangle(Rect(b2.center().x - 2.5f, y, 5.0f, 1.6f), 0.8f));
    Raster::Fill(pen.tex(), spine, Palette::kBone);
    Raster::Stroke(pen.tex(), spine, pen.outline() * 0.8f, Palette::kOutline);
    pen.Body(Rect(b3.x + 1, b3.y + 2, b3.width - 2, b3.height - 3), 2, s.main, s.light);
    pen.Band(b3, 2, b3.y + b3.height - 4, b3.y + b3.height - 3, s.dark);

    for (BP p : {BP::UpHandLeft, BP::UpHandRight, BP::LowerHandLeft, BP::LowerHandRight,
                 BP::UpLegLeft, BP::UpLegRight, BP::LowerLegLeft, BP::LowerLegRight})
        BoneRod(pen, l[p].rect);
    // The shorts reach over the top of the thighs.
    for (BP p : {BP::UpLegLeft, BP::UpLegRight}) {
        Rect r = l[p].rect;
        Rect top(r.x, r.yMax() - 6, r.width, 6);
        pen.Body(top, 1.5f, s.main, s.light);
    }
    Rect f = l.footRect;
    Shape foot = Shape::RoundedRectangle(Rect(f.x + 1, f.y, f.width - 1, 3), 1.2f)
                     .Union(Shape::Circle({f.x + 3, f.y + 3}, 1.8f));
    Raster::Fill(pen.tex(), foot, Palette::kBone);
    Raster::Stroke(pen.tex(), foot, pen.outline() * 0.8f, Palette::kOutline);
}

// ---- bamboo: green jointed segments, the side's vest and headband ----

void Nodes(Pen& pen, Rect r, float radius, float step) {
    for (float y = r.y + step * 0.5f; y < r.yMax() - 1.0f; y += step)
        pen.Band(r, radius, y, y + 1.0f, kBambooNode);
}

void PaintBambo(Pen& pen, const FighterLayout& l, const SideColours& s) {
    // Head: a capped tube on the stem line with two leaves reaching back, the face in front.
    const PartLayout& hp = l[BP::Head];
    Rect h = hp.rect;
    float stemX = hp.PivotPixels().x;
    Rect tube(stemX - 5.0f, h.y + 1.0f, 9.0f, h.height - 5.0f);
    Shape leaf1 = Shape::Ellipse({h.x + 4.0f, h.yMax() - 3.0f}, {4.0f, 1.6f})
                      .Rotated({h.x + 4.0f, h.yMax() - 3.0f}, -25.0f);
    Shape leaf2 = Shape::Ellipse({h.x + 5.5f, h.yMax() - 6.5f}, {3.5f, 1.4f})
                      .Rotated({h.x + 5.5f, h.yMax() - 6.5f}, 15.0f);
    Shape leaves = leaf1.Union(leaf2).Union(
        Shape::Segment({h.x + 6.5f, h.yMax() - 5.0f}, {tube.x + 1.0f, tube.yMax() - 2.0f}, 1.2f));
    Raster::Fill(pen.tex(), leaves, kBambooLight);
    Raster::Stroke(pen.tex(), leaves, pen.outline() * 0.8f, kBambooNode);
    pen.Body(tube, 3.0f, Palette::kBamboo, kBambooLight);
    pen.Band(tube, 3.0f, tube.y + tube.height * 0.62f, tube.y + tube.height * 0.78f, s.main);
    Rect face(tube.x - 2.0f, tube.y, tube.width, tube.height);
    Face(pen, face, Palette::kOutline);

    Rect b1 = l[BP::Body1].rect, b2 = l[BP::Body2].rect, b3 = l[BP::Body3].rect;
    pen.Body(b1, 2, Palette::kBamboo, kBambooLight);
    // The vest: side colour over the chest and belly.
    pen.Band(b1, 2, b1.y, b1.yMax() - 2, s.main);
    pen.Band(b1, 2, b1.yMax() - 5, b1.yMax() - 4, s.light);
    pen.Body(b2, 2, Palette::kBamboo, Palette::kBamboo);
    pen.Band(b2, 2, b2.y + 3, b2.yMax(), s.main);
    Nodes(pen, b2, 2, 6.0f);
    pen.Body(b3, 2, Palette::kBamboo, kBambooLight);
    pen.Band(b3, 2, b3.yMax() - 3, b3.yMax() - 1, s.dark);
    Nodes(pen, b3, 2, 5.0f);
    for (BP p : {BP::UpHandLeft, BP::UpHandRight, BP::LowerHandLeft, BP::LowerHandRight,
                 BP::UpLegLeft, BP::UpLegRight, BP::LowerLegLeft, BP::LowerLegRight}) {
        Rect r = l[p].rect;
        pen.Body(r, 1.8f, Palette::kBamboo, kBambooLight);
        Nodes(pen, r, 1.8f, 6.0f);
    }
    // Side bands on the upper arms and thighs.
    for (BP p : {BP::UpHandLeft, BP::UpHandRight, BP::UpLegLeft, BP::UpLegRight}) {
        Rect r = l[p].rect;
        pen.Band(r, 1.8f, r.yMax() - 5, r.yMax() - 2, s.main);
    }
    Rect f = l.footRect;
    pen.Body(Rect(f.x + 2, f.y, f.width - 3, f.height), 1.5f, kBambooNode, Palette::kBamboo);
}

void PaintKind(Texture2D& tex, const FighterKindSpec& spec, bool left) {
    const FighterLayout& l = spec.layout;
    Pen pen(tex, l.outline);
    SideColours s = Side(left);
    RagdollLook k;
    k.shirt = s.main;
    k.shirtLight = s.light;
    k.sleeve = s.main;
    k.trousers = s.dark;
    k.trousersLight = Darker(s.main, 0.8f);
    k.skin = Palette::kSkin;
    k.skinShade = kSkinShade;
    k.shoe = kShoe;
    k.cap = Color::clear();
    switch (spec.kind) {
        case FighterKind::Ragdoll:
            k.cap = s.main;
            PaintRagdoll(pen, l, k);
            break;
        case FighterKind::Android:
            PaintAndroid(pen, l, s);
            break;
        case FighterKind::Bambo:
            PaintBambo(pen, l, s);
            break;
        case FighterKind::Bone:
            PaintBone(pen, l, s);
            break;
        case FighterKind::Titan:
            // A bare-chested giant: the side's shorts, headband and wristbands.
            k.bareChest = true;
            k.trousers = s.main;
            k.trousersLight = s.light;
            k.cap = s.main;
            k.sash = s.main;
            PaintRagdoll(pen, l, k);
            break;
        case FighterKind::ChainSaw:
            // A worker in the side's overalls under a metal helmet.
            k.sleeve = Palette::kMetalDark;
            k.trousers = s.main;
            k.trousersLight = s.light;
            k.cap = s.main;
            k.helmet = true;
            PaintRagdoll(pen, l, k);
            break;
        case FighterKind::Mutan:
        case FighterKind::MutanGreen: {
            // A mutant with tinted skin and one big glowing eye, in the side's torn shirt.
            Color skin = spec.kind == FighterKind::Mutan ? kMutanBlue : kMutanGreen;
            k.skin = skin;
            k.skinShade = Darker(skin, 0.8f);
            k.eye = kEyeGlow;
            k.bigEye = true;
            k.trousers = s.dark;
            PaintRagdoll(pen, l, k);
            break;
        }
    }
}

struct Key {
    FighterKind kind;
    bool left;
    bool operator<(const Key& o) const {
        return std::pair(static_cast<int>(kind), left) <
               std::pair(static_cast<int>(o.kind), o.left);
    }
};

}  // namespace

std::shared_ptr<Texture2D> FighterArt::PaintSheet(FighterKind kind, bool left) {
    const FighterKindSpec& spec = FighterKinds::Get(kind);
    auto tex = Texture2D::Create(spec.layout.sheetWidth, spec.layout.sheetHeight);
    tex->name = FighterKinds::TemplateName(kind, left) + "_sheet";
    tex->filterMode = FilterMode::Point;  // pixel art: sharp at every zoom
    PaintKind(*tex, spec, left);
    tex->Apply();
    return tex;
}

std::shared_ptr<Texture2D> FighterArt::Sheet(FighterKind kind, bool left) {
    // Painted once per run and shared read-only: every painter takes its own copy.
    static std::map<Key, std::shared_ptr<Texture2D>> sheets;
    auto& slot = sheets[Key{kind, left}];
    if (!slot) slot = PaintSheet(kind, left);
    return slot;
}

namespace {

// The field names of the body-sprite records, in BodyPart order, then the two feet.
constexpr const char* kFields[14] = {
    "Head",        "Body1",       "Body2",        "Body3",     "UpHandLeft",
    "UpHandRight", "LowHandLeft", "LowHandRight", "UpLegLeft", "UpLegRight",
    "LowLegLeft",  "LowLegRight", "LegLeft",      "LegRight",
};

// Sprites are cut once per kind, side and picture (the twelve parts, then the foot).
std::shared_ptr<Sprite> Cut(FighterKind kind, bool left, int picture) {
    static std::map<std::tuple<int, bool, int>, std::shared_ptr<Sprite>> cut;
    auto& slot = cut[{static_cast<int>(kind), left, picture}];
    if (slot) return slot;
    const FighterLayout& l = FighterKinds::Get(kind).layout;
    Rect rect = picture < 12 ? l.parts[picture].sprite : l.footSprite;
    Vector2 pivot = picture < 12 ? l.parts[picture].SpritePivot() : l.FootSpritePivot();
    slot = Sprite::Create(FighterArt::Sheet(kind, left), rect, pivot);
    if (slot)
        slot->name = std::string(FighterKinds::Get(kind).stem) + "_" +
                     kFields[picture < 12 ? picture : 12] + (left ? "_L" : "_R");
    return slot;
}

}  // namespace

std::shared_ptr<Sprite> FighterArt::PartSprite(FighterKind kind, bool left, BodyPart part) {
    return Cut(kind, left, static_cast<int>(part));
}

std::shared_ptr<Sprite> FighterArt::FootSprite(FighterKind kind, bool left) {
    return Cut(kind, left, 12);
}

std::shared_ptr<Sprite> FighterArt::FindSprite(const std::string& name) {
    for (FighterKind kind : FighterKinds::All()) {
        std::string stem = std::string(FighterKinds::Get(kind).stem) + "_";
        if (name.rfind(stem, 0) != 0) continue;
        for (int field = 0; field < 14; ++field)
            for (bool left : {true, false})
                if (name == stem + kFields[field] + (left ? "_L" : "_R"))
                    return Cut(kind, left, field < 12 ? field : 12);
    }
    return nullptr;
}

}  // namespace rf
