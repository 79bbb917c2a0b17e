#include "game/content/PlaceholderMount.h"

#include "engine/core/GameObject.h"
#include "engine/core/Tags.h"
#include "engine/core/Template.h"
#include "engine/core/Transform.h"
#include "engine/math/Color.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "game/content/Palette.h"
#include "game/content/PiecePainter.h"
#include "game/content/SideTrim.h"
#include "game/core/GameLayers.h"
#include "game/core/GameTags.h"
#include "game/pets/PetManager.h"

namespace rf {
namespace {

using P = PiecePainter;

constexpr Color kCoat = Color::Hex(0x8B5A2B);
constexpr Color kCoatLight = Color::Hex(0xA9743F);
constexpr Color kCoatFar = Color::Hex(0x6A4220);
constexpr Color kMane = Color::Hex(0x3B2414);
constexpr Color kHoof = Color::Hex(0x2E2B30);

// Drawn between the rider's far leg and its torso, so the rider sits in the saddle.
constexpr int kOrder = 4;
constexpr float kArtNearer = -0.01f;  // per picture of the stack

// Sizes in world units, from the saddle (the root).
constexpr float kGround = -4.3f;

// The horse, facing +x, in pixels of 0.1 units around the saddle.
PieceLook Horse() {
    static PieceLook look = [] {
        P p(Rect(-34, -45, 72, 64));
        // Far legs, darker.
        for (float x : {-17.0f, 14.0f}) {
            p.Plate(P::Round(x, -41, 5, 26, 2), kCoatFar, kCoatFar);
            p.Plate(P::Round(x - 0.5f, -43, 6, 4, 1.2f), kHoof, kHoof);
        }
        // Tail.
        p.Plate(Shape::Polyline({{-22, -4}, {-28, -10}, {-29, -20}}, 4.5f), kMane, kMane);
        // Body, neck and head.
        Shape body = Shape::Ellipse({0, -9}, {23, 9});
        Shape neck = P::Poly({{13, -10}, {22, 8}, {27, 8}, {23, -12}});
        Shape head = P::Round(20, 4, 15, 8, 3.5f).Rotated({27, 8}, -35);
        p.Plate(neck.Union(head), kCoat, kCoatLight);
        p.Plate(body, kCoat, kCoatLight);
        p.Plate(neck.Union(head).Intersect(P::Box(0, -6, 40, 30)), kCoat, kCoatLight);
        p.Fill(Shape::Circle({27.5f, 8.5f}, 1.1f), Palette::kOutline);        // eye
        p.Plate(P::Poly({{22, 12}, {24, 17}, {26, 12}}), kCoat, kCoatLight);  // ear
        // Mane along the neck.
        p.Plate(Shape::Polyline({{13, -3}, {19, 6}, {23, 12}}, 3.5f), kMane, kMane);
        // Near legs.
        for (float x : {-13.0f, 17.0f}) {
            p.Plate(P::Round(x, -42, 5, 28, 2), kCoat, kCoatLight);
            p.Plate(P::Round(x - 0.5f, -43, 6, 4, 1.2f), kHoof, kHoof);
        }
        // The saddle on a cloth in the side's colour; bridle and rein.
        p.TrimPlate(P::Round(-9, -10, 16, 9, 2.5f), 1.0f, 1.0f);
        p.TrimFill(P::Box(-8, -9, 14, 1), 0.75f);
        p.Plate(P::Round(-7, -3.5f, 12, 4.5f, 2), Palette::kLeatherDark, Palette::kLeather);
        p.Plate(P::Round(-8, -1.5f, 4, 4, 1.5f), Palette::kLeatherDark,
                Palette::kLeather);  // cantle
        p.Plate(P::Round(3, -1.5f, 3.5f, 3.5f, 1.5f), Palette::kLeatherDark,
                Palette::kLeather);                             // pommel
        p.Line({-1, -6}, {-1, -14}, 1, Palette::kLeatherDark);  // girth strap
        p.Fill(P::Box(-2.5f, -17, 3, 3), Palette::kMetal);      // stirrup
        p.Line({30, 2}, {8, 0}, 0.8f, Palette::kLeatherDark);   // rein
        return p.Finish("placeholder_horse", {0, 0});
    }();
    return look;
}

GameObject* Build(bool left) {
    GameObject* root = GameObject::Create(PlaceholderMount::TemplateName(left));
    root->SetTag(left ? GameTags::PetItem_L : GameTags::PetItem_R);
    root->layer = LayerMask::NameToLayer(left ? GameLayers::Fighter_L : GameLayers::Fighter_R);

    auto* rb = root->AddComponent<Rigidbody2D>();
    rb->SetMass(30.0f);
    rb->SetGravityScale(3.0f);
    rb->SetFreezeRotation(true);
    // Body and legs stand on the ground; the larger trigger is where a fighter boards.
    auto* solid = root->AddComponent<BoxCollider2D>();
    solid->SetSize({4.4f, -kGround - 0.6f});
    solid->SetOffset({0.0f, (kGround - 0.6f) * 0.5f});
    auto* board = root->AddComponent<BoxCollider2D>();
    board->SetIsTrigger(true);
    board->SetSize({5.6f, 4.0f});
    board->SetOffset({0.0f, -1.4f});

    auto* pet = root->AddComponent<PetManager>();
    pet->itemTypePet = PetType::Horse;
    pet->isLeft = left;
    // Every body part that touches a pet hurts it a little, the rider's own too as it boards.
    pet->healthy = 2000.0f;
    pet->layer = LayerMask::GetMask({left ? GameLayers::Fighter_R : GameLayers::Fighter_L});

    GameObject* seat = GameObject::Create("Seat");
    seat->transform()->SetParent(root->transform(), false);
    pet->parent2 = seat->transform();

    // The picture faces the mount's enemy side: a right-side horse looks left.
    GameObject* art = GameObject::Create("Art");
    art->transform()->SetParent(root->transform(), false);
    art->transform()->SetLocalScale({left ? 1.0f : -1.0f, 1.0f, 1.0f});
    PieceLook look = Horse();
    auto* trim = root->AddComponent<SideTrim>();
    trim->left = left;
    for (std::size_t k = 0; k < look.layers.size(); ++k) {
        GameObject* go = GameObject::Create(look.layers[k].trim ? "Cloth" : "Body");
        go->transform()->SetParent(art->transform(), false);
        go->transform()->SetLocalPosition({0.0f, 0.0f, kArtNearer * static_cast<float>(k + 1)});
        auto* sr = go->AddComponent<SpriteRenderer>();
        sr->sprite = look.layers[k].sprite;
        sr->sortingOrder = kOrder;
        if (look.layers[k].trim) trim->trims.emplace_back(sr);
    }
    return root;
}

}  // namespace

std::string PlaceholderMount::TemplateName(bool left) {
    return left ? "PlaceholderMount_L" : "PlaceholderMount_R";
}

float PlaceholderMount::SaddleHeight() {
    return -kGround;
}

void PlaceholderMount::RegisterTemplates(TemplateRegistry& templates) {
    for (bool left : {true, false})
        templates.Register(TemplateName(left), [left] { return Build(left); });
}

}  // namespace rf
