#pragma once
// Where each body part of a fighter kind sits on its sprite sheet, and how the parts join.
//
// One sheet per kind and side holds the twelve parts and the two feet, each in its own
// rectangle, in sheet pixels (x from the left, y from the bottom). The wound painters address
// these very pixels, so the rectangles of the painted kinds (ragdoll, android, bamboo) follow the
// wound bands. Parts are shown at 100 pixels per unit and scale 10, so one sheet pixel is 0.1
// world units.
//
// A part joins its parent at one point, given twice: in the part's own sheet pixels and in the
// parent's. The builder places every part so that the two coincide, and puts each joint on the
// part's pivot line (x of the pivot) so that turning the fighter round by a negative x scale
// mirrors each part in place.

#include <array>

#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "game/core/BodyPart.h"

namespace rf {

struct PartLayout {
    Rect rect;  // the part's picture on the sheet, pixels (art and collider)
    // The sprite's rectangle: the picture's grown to every cell the part's wound stages paint,
    // so no wound is painted where the part's copy does not reach. Growth keeps the centre
    // where the copy recentres its pivot (ragdoll parts).
    Rect sprite;
    Vector2 pivot{0.5f, 0.5f};  // fractions of the rectangle from its lower-left corner
    BodyPart parent = BodyPart::Body1;
    bool hasParent = false;     // Body1 is the root of the joint tree
    float jointY = 0.0f;        // height of the joint on this part, sheet pixels
    float parentJointY = 0.0f;  // height of the same point on the parent, sheet pixels
    // Hinge limits of the joint, degrees of this part relative to its parent, for a fighter
    // facing right (+x); the mirror image applies when it faces left.
    float lowerAngle = 0.0f;
    float upperAngle = 0.0f;
    // Whether the limits hold in life; death switches every limit on.
    bool limitsInLife = false;
    int sortingOrder = 0;

    Vector2 PivotPixels() const {
        return {rect.x + pivot.x * rect.width, rect.y + pivot.y * rect.height};
    }
    // The same pivot as a fraction of the sprite's rectangle.
    Vector2 SpritePivot() const {
        Vector2 p = PivotPixels();
        return {(p.x - sprite.x) / sprite.width, (p.y - sprite.y) / sprite.height};
    }
};

struct FighterLayout {
    int sheetWidth = 64;
    int sheetHeight = 64;
    std::array<PartLayout, 12> parts;
    // The feet, drawn under the lower legs: the rectangles on the sheet (their pixels lie where
    // the sheet puts them relative to their lower leg, so a foot sits at its sheet offset).
    Rect footRect;
    // The foot's sprite: its picture grown to every cell the stump painter writes.
    Rect footSprite;
    int footOrderBack = 0;
    int footOrderFront = 0;
    // Width of the dark outline, sheet pixels.
    float outline = 1.0f;

    const PartLayout& operator[](BodyPart p) const { return parts[static_cast<int>(p)]; }
    PartLayout& operator[](BodyPart p) { return parts[static_cast<int>(p)]; }

    // Where a part's pivot sits relative to Body1's pivot when the fighter stands straight (all
    // angles 0), in sheet pixels. Every pivot lies on one vertical line.
    Vector2 PivotOffset(BodyPart p) const;
    // The joint of a part with its parent, relative to the part's pivot, in sheet pixels.
    Vector2 JointOffset(BodyPart p) const;
    // The same point relative to the parent's pivot.
    Vector2 ParentJointOffset(BodyPart p) const;
    // The foot's centre relative to its lower leg's pivot, sheet pixels.
    Vector2 FootOffset() const;
    // The foot's centre as a fraction of its sprite's rectangle.
    Vector2 FootSpritePivot() const;

    // Layouts of the three painted kinds; the bone kind uses the ragdoll's.
    static FighterLayout Ragdoll();
    static FighterLayout Android();
    static FighterLayout Bambo();
    // The same layout with every length multiplied by `factor` (the big kinds).
    FighterLayout Scaled(float factor) const;
};

}  // namespace rf
