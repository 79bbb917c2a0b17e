#include "game/content/FighterLayout.h"

#include <cmath>
#include <initializer_list>

namespace rf {
namespace {

using BP = BodyPart;

// One part: rectangle, parent, joint heights (own, parent's), limits, limits in life, order.
PartLayout Part(Rect rect, BP parent, float jointY, float parentJointY, float lower, float upper,
                bool limitsInLife, int order) {
    PartLayout p;
    p.rect = rect;
    p.sprite = rect;
    p.parent = parent;
    p.hasParent = true;
    p.jointY = jointY;
    p.parentJointY = parentJointY;
    p.lowerAngle = lower;
    p.upperAngle = upper;
    p.limitsInLife = limitsInLife;
    p.sortingOrder = order;
    return p;
}

PartLayout Root(Rect rect, int order) {
    PartLayout p;
    p.rect = rect;
    p.sprite = rect;
    p.sortingOrder = order;
    return p;
}

// Angle limits shared by every kind (degrees, this part relative to its parent, facing +x):
// the neck and the torso bend a little; shoulders swing freely; elbows bend forward, knees
// backward; hips swing forward far and backward a little.
constexpr float kNeck = 35, kWaist = 20, kPelvis = 25;
constexpr float kShoulderLo = -170, kShoulderHi = 170;
constexpr float kElbowLo = 0, kElbowHi = 150;
constexpr float kHipLo = -30, kHipHi = 110;
constexpr float kKneeLo = -140, kKneeHi = 0;

// Drawing order, back to front: the left (far) arm and leg, the torso and head, the right
// (near) leg and arm.
enum Order : int {
    kLowerHandBack = 1,
    kUpHandBack = 2,
    kLowerLegBack = 3,
    kUpLegBack = 4,
    kBody3 = 5,
    kBody2 = 6,
    kBody1 = 7,
    kHead = 8,
    kUpLegFront = 9,
    kLowerLegFront = 10,
    kUpHandFront = 11,
    kLowerHandFront = 12,
};

// Where a joint sits: its height on the part and on the part's parent.
struct Joint {
    float own, onParent;
};

// The same two-armed, two-legged assembly for every kind, from the rectangles and joint heights.
struct Rects {
    Rect head, body1, body2, body3, upHand, lowHand, upLeg, lowLeg, foot;
    // Joint heights: on the part itself and on its parent (the neck: on the head and on Body1;
    // the waist joins Body2, the pelvis Body3).
    Joint neck, waist, pelvis, shoulder, elbow, hip, knee;
    Vector2 headPivot;  // the point the head's picture turns about
};

FighterLayout Assemble(const Rects& r) {
    FighterLayout l;
    l[BP::Head] = Part(r.head, BP::Body1, r.neck.own, r.neck.onParent, -kNeck, kNeck, true, kHead);
    l[BP::Head].pivot = r.headPivot;
    l[BP::Body1] = Root(r.body1, kBody1);
    l[BP::Body2] =
        Part(r.body2, BP::Body1, r.waist.own, r.waist.onParent, -kWaist, kWaist, false, kBody2);
    l[BP::Body3] =
        Part(r.body3, BP::Body2, r.pelvis.own, r.pelvis.onParent, -kPelvis, kPelvis, false, kBody3);
    for (bool left : {true, false}) {
        BP up = left ? BP::UpHandLeft : BP::UpHandRight;
        BP low = left ? BP::LowerHandLeft : BP::LowerHandRight;
        BP thigh = left ? BP::UpLegLeft : BP::UpLegRight;
        BP shin = left ? BP::LowerLegLeft : BP::LowerLegRight;
        l[up] = Part(r.upHand, BP::Body1, r.shoulder.own, r.shoulder.onParent, kShoulderLo,
                     kShoulderHi, false, left ? kUpHandBack : kUpHandFront);
        l[low] = Part(r.lowHand, up, r.elbow.own, r.elbow.onParent, kElbowLo, kElbowHi, true,
                      left ? kLowerHandBack : kLowerHandFront);
        l[thigh] = Part(r.upLeg, BP::Body3, r.hip.own, r.hip.onParent, kHipLo, kHipHi, false,
                        left ? kUpLegBack : kUpLegFront);
        l[shin] = Part(r.lowLeg, thigh, r.knee.own, r.knee.onParent, kKneeLo, kKneeHi, true,
                       left ? kLowerLegBack : kLowerLegFront);
    }
    l.footRect = r.foot;
    l.footSprite = r.foot;
    l.footOrderBack = kLowerLegBack;
    l.footOrderFront = kLowerLegFront;
    return l;
}

// The kinds' rows: head, torso from the top, upper and lower arm, upper and lower leg, foot;
// then the joints (own height, height on the parent) from the neck down; then the head's pivot.
// clang-format off
constexpr Rects kRagdoll{
    {0, 40, 16, 17}, {1, 28, 12, 12}, {1, 15, 12, 12}, {1, 0, 12, 14},
    {19, 23, 6, 16}, {19, 5, 6, 18}, {31, 26, 6, 19}, {31, 5, 6, 20}, {31, 0, 10, 5},
    {41.0f, 38.5f}, {25.5f, 29.0f}, {12.5f, 16.0f}, {37.0f, 37.0f},
    {21.0f, 24.5f}, {41.0f, 5.0f}, {22.0f, 28.5f},
    {0.5f, 0.5f}};

// The android head's pivot, the point its picture turns about.
constexpr Rects kAndroid{
    {3, 40, 16, 17}, {5, 28, 12, 12}, {5, 15, 12, 12}, {5, 0, 12, 14},
    {23, 21, 6, 18}, {23, 5, 6, 16}, {35, 26, 6, 19}, {35, 5, 6, 20}, {35, 0, 15, 5},
    {41.0f, 38.5f}, {25.5f, 29.0f}, {12.5f, 16.0f}, {37.5f, 37.0f},
    {19.5f, 22.5f}, {41.0f, 5.0f}, {22.0f, 28.5f},
    {0.6002179f, 0.3885452f}};

// The bamboo head's pivot: the shoot's stem, with its leaves reaching back.
constexpr Rects kBambo{
    {17, 40, 15, 18}, {22, 28, 8, 12}, {22, 15, 8, 12}, {22, 0, 8, 10},
    {37, 22, 4, 17}, {37, 5, 4, 16}, {52, 26, 4, 18}, {52, 5, 4, 20}, {48, 0, 13, 4},
    {41.5f, 38.5f}, {25.5f, 29.0f}, {8.5f, 16.0f}, {37.0f, 37.0f},
    {19.5f, 23.5f}, {40.0f, 4.0f}, {22.0f, 28.5f},
    {0.7488154f, 0.3152731f}};
// clang-format on

// Sprites that reach past their picture, where a wound stage paints beyond it: the ragdoll's
// upper arm from row 22 (grown a row at both ends, keeping its centre), its lower leg at
// column 30 (a first stage's shift; grown a column both sides) and its stump up to row 5; the
// android stump's shift into column 34; the bamboo lower leg from column 50 and its stump's
// shift into column 47.
void Grow(FighterLayout& l, std::initializer_list<BP> parts, Rect sprite) {
    for (BP p : parts)
        l[p].sprite = sprite;
}

}  // namespace

FighterLayout FighterLayout::Ragdoll() {
    FighterLayout l = Assemble(kRagdoll);
    Grow(l, {BP::UpHandLeft, BP::UpHandRight}, {19, 22, 6, 18});
    Grow(l, {BP::LowerLegLeft, BP::LowerLegRight}, {30, 5, 8, 20});
    l.footSprite = {31, 0, 10, 6};
    return l;
}

FighterLayout FighterLayout::Android() {
    FighterLayout l = Assemble(kAndroid);
    l.footSprite = {34, 0, 16, 5};
    return l;
}

FighterLayout FighterLayout::Bambo() {
    FighterLayout l = Assemble(kBambo);
    Grow(l, {BP::LowerLegLeft, BP::LowerLegRight}, {50, 5, 6, 20});
    l.footSprite = {47, 0, 14, 4};
    return l;
}

Vector2 FighterLayout::JointOffset(BodyPart p) const {
    const PartLayout& part = (*this)[p];
    return {0.0f, part.jointY - part.PivotPixels().y};
}

Vector2 FighterLayout::ParentJointOffset(BodyPart p) const {
    const PartLayout& part = (*this)[p];
    return {0.0f, part.parentJointY - (*this)[part.parent].PivotPixels().y};
}

Vector2 FighterLayout::PivotOffset(BodyPart p) const {
    const PartLayout& part = (*this)[p];
    if (!part.hasParent) return {};
    return PivotOffset(part.parent) + ParentJointOffset(p) - JointOffset(p);
}

Vector2 FighterLayout::FootOffset() const {
    return footRect.center() - (*this)[BodyPart::LowerLegLeft].PivotPixels();
}

Vector2 FighterLayout::FootSpritePivot() const {
    Vector2 c = footRect.center();
    return {(c.x - footSprite.x) / footSprite.width, (c.y - footSprite.y) / footSprite.height};
}

FighterLayout FighterLayout::Scaled(float factor) const {
    auto s = [factor](float v) { return std::round(v * factor); };
    auto sr = [&](Rect r) { return Rect{s(r.x), s(r.y), s(r.width), s(r.height)}; };
    FighterLayout out = *this;
    out.sheetWidth = static_cast<int>(std::ceil(sheetWidth * factor));
    out.sheetHeight = static_cast<int>(std::ceil(sheetHeight * factor));
    for (PartLayout& p : out.parts) {
        p.rect = sr(p.rect);
        p.sprite = sr(p.sprite);
        p.jointY *= factor;
        p.parentJointY *= factor;
    }
    out.footRect = sr(footRect);
    out.footSprite = sr(footSprite);
    out.outline = 2.0f;
    return out;
}

}  // namespace rf
