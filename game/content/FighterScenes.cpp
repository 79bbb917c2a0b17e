#include "game/content/FighterScenes.h"

#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/Template.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/math/Color.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Animation.h"
#include "engine/render/AnimationClip.h"
#include "engine/render/Camera.h"
#include "engine/render/Raster.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture2D.h"
#include "game/content/FighterBuilder.h"
#include "game/content/Palette.h"
#include "game/core/AudioManager.h"
#include "game/core/GameTags.h"
#include "game/fighter/Blance.h"
#include "game/fighter/Movement.h"
#include "game/sandbox/GameController.h"
#include "game/sandbox/GameManager.h"

namespace rf {
namespace {

using BP = BodyPart;
constexpr Color kSky = Color::Hex(0x8EC9EE);
constexpr Color kGrass = Color::Hex(0x6DAA3C);
constexpr Color kGrassLight = Color::Hex(0x93C95A);
constexpr Color kDirt = Color::Hex(0x8A6240);
constexpr Color kDirtDark = Color::Hex(0x6E4A25);

// Props and the figure are drawn at the fighters' density: 100 pixels a unit at scale 10.
constexpr float kPropScale = 10.0f;

std::shared_ptr<Sprite> GroundSprite() {
    static std::shared_ptr<Sprite> sprite = [] {
        auto tex = Texture2D::Create(256, 32, Color32{});
        tex->name = "field_ground";
        Raster::FillRect(*tex, Rect(0, 0, 256, 32), kDirt);
        for (int k = 0; k < 40; ++k) {
            float x = static_cast<float>((k * 37) % 256), y = static_cast<float>((k * 11) % 20);
            Raster::FillRect(*tex, Rect(x, y, 3, 2), kDirtDark);
        }
        Raster::FillRect(*tex, Rect(0, 24, 256, 8), kGrass);
        Raster::FillRect(*tex, Rect(0, 29, 256, 3), kGrassLight);
        Raster::FillRect(*tex, Rect(0, 23, 256, 1), Palette::kOutline);
        tex->Apply();
        return Sprite::Create(tex, Rect(0, 0, 256, 32), {0.5f, 1.0f}, 12.8f);
    }();
    return sprite;
}

std::shared_ptr<Sprite> RifleSprite() {
    static std::shared_ptr<Sprite> sprite = [] {
        auto tex = Texture2D::Create(40, 12, Color32{});
        tex->name = "test_rifle";
        Raster::FillOutlined(*tex, Shape::Polygon({{0, 3}, {10, 5}, {10, 9}, {0, 10}}),
                             Palette::kWood, Palette::kOutline, 1);
        Raster::FillOutlined(*tex, Shape::RoundedRectangle(Rect(9, 5, 18, 5), 1),
                             Palette::kMetalDark, Palette::kOutline, 1);
        Raster::FillOutlined(*tex, Shape::Rectangle(Rect(26, 6, 14, 3)), Palette::kMetal,
                             Palette::kOutline, 1);
        Raster::FillOutlined(*tex, Shape::Polygon({{15, 5}, {19, 5}, {21, 0}, {17, 0}}),
                             Palette::kMetalDark, Palette::kOutline, 1);
        Raster::FillOutlined(*tex, Shape::RoundedRectangle(Rect(11, 1, 4, 5), 1), Palette::kWood,
                             Palette::kOutline, 1);
        tex->Apply();
        return Sprite::Create(tex);
    }();
    return sprite;
}

std::shared_ptr<Sprite> AxeSprite() {
    static std::shared_ptr<Sprite> sprite = [] {
        auto tex = Texture2D::Create(14, 30, Color32{});
        tex->name = "test_axe";
        Raster::FillOutlined(*tex, Shape::RoundedRectangle(Rect(5, 0, 4, 30), 1.5f), Palette::kWood,
                             Palette::kOutline, 1);
        Raster::FillOutlined(*tex, Shape::Polygon({{8, 20}, {14, 17}, {14, 30}, {8, 27}}),
                             Palette::kMetal, Palette::kOutline, 1);
        Raster::FillRect(*tex, Rect(12, 18, 1, 11), Color::white());
        tex->Apply();
        return Sprite::Create(tex);
    }();
    return sprite;
}

GameObject* Prop(const char* name, const std::shared_ptr<Sprite>& sprite, Vector3 at, float mass) {
    GameObject* go = GameObject::Create(name);
    go->transform()->SetPosition(at);
    go->transform()->SetLocalScale({kPropScale, kPropScale, kPropScale});
    auto* sr = go->AddComponent<SpriteRenderer>();
    sr->sprite = sprite;
    sr->sortingOrder = 15;
    auto* rb = go->AddComponent<Rigidbody2D>();
    rb->SetMass(mass);
    rb->SetGravityScale(3.0f);
    auto* box = go->AddComponent<BoxCollider2D>();
    box->SetSize(sprite->size());
    return go;
}

// The figure's attack: the right arm swings up and strikes down.
void AddAttackClip(Animation* anim) {
    auto attack = AnimationClip::Create(Movement::kAttackClip, 0.5f, WrapMode::Once);
    attack->AddFloatCurve<Blance>(FighterBuilder::PartName(BP::UpHandRight),
                                  &Blance::targetRotation,
                                  {{0, 0}, {0.2f, 150}, {0.35f, 60}, {0.5f, 0}});
    attack->AddFloatCurve<Blance>(FighterBuilder::PartName(BP::LowerHandRight),
                                  &Blance::targetRotation,
                                  {{0, 0}, {0.2f, 170}, {0.35f, 80}, {0.5f, 0}});
    anim->AddClip(attack);
}

Rigidbody2D* PartBody(GameObject* root, BP p) {
    Transform* t = root->transform()->Find(FighterBuilder::PartName(p));
    return t ? t->gameObject()->GetComponent<Rigidbody2D>() : nullptr;
}

}  // namespace

GameObject* FighterScenes::Field(float halfWidth, float viewHeight) {
    GameObject* cam = GameObject::Create("Main Camera");
    cam->transform()->SetPosition({0.0f, viewHeight * 0.5f - 1.0f, -10.0f});
    auto* camera = cam->AddComponent<Camera>();
    camera->orthographicSize = viewHeight * 0.5f;
    camera->backgroundColor = kSky;

    GameObject* ground = GameObject::Create("Ground");
    ground->SetTag(GameTags::Ground);
    // A 20-unit ground picture and box, stretched to the width asked.
    auto* box = ground->AddComponent<BoxCollider2D>();
    box->SetSize({20.0f, 2.0f});
    box->SetOffset({0.0f, -1.0f});
    auto* sr = ground->AddComponent<SpriteRenderer>();
    sr->sprite = GroundSprite();
    sr->sortingOrder = -10;
    ground->transform()->SetLocalScale({halfWidth * 2.0f / 20.0f, 1.0f, 1.0f});
    return ground;
}

void FighterScenes::PlayField() {
    GameObject* field = GameObject::Create("GameManager");
    field->AddComponent<GameManager>();
    field->AddComponent<GameController>();
    if (World::Current().templates().Has(AudioManager::kTemplate))
        Instantiate(AudioManager::kTemplate);
}

GameObject* FighterScenes::Place(FighterKind kind, bool left, float x) {
    float y = FighterBuilder::RootHeight(kind) + 0.05f;
    GameObject* f = Instantiate(FighterKinds::TemplateName(kind, left), {x, y, 0.0f});
    if (!f) return nullptr;
    if (GameController* gc = GameController::Instance) {
        if (left) {
            gc->Addpeople_Left(f, 1);
        } else {
            gc->Addpeople_Right(f, 1);
        }
    }
    return f;
}

std::vector<GameObject*> FighterScenes::Lines(const std::vector<FighterKind>& green,
                                              const std::vector<FighterKind>& red, float spacing,
                                              float gap) {
    std::vector<GameObject*> out;
    for (std::size_t k = 0; k < green.size(); ++k)
        out.push_back(Place(green[k], true, -gap * 0.5f - static_cast<float>(k) * spacing));
    for (std::size_t k = 0; k < red.size(); ++k)
        out.push_back(Place(red[k], false, gap * 0.5f + static_cast<float>(k) * spacing));
    return out;
}

GameObject* FighterScenes::TestFigure() {
    const FighterKind kind = FighterKind::Ragdoll;
    GameObject* root = FighterBuilder::BuildFigure(kind, true);
    root->transform()->SetPosition({0.0f, FighterBuilder::RootHeight(kind) + 0.05f, 0.0f});
    auto* anim = root->GetComponent<Animation>();
    AddAttackClip(anim);

    auto* move = root->AddComponent<Movement>();
    move->leftLeg = PartBody(root, BP::LowerLegLeft)->gameObject();
    move->rightLeg = PartBody(root, BP::LowerLegRight)->gameObject();
    move->body = {Ref<GameObject>(root)};
    move->animTest = anim;
    move->UpHandR = PartBody(root, BP::UpHandRight);
    move->UpHandL = PartBody(root, BP::UpHandLeft);
    move->lowerHandR = PartBody(root, BP::LowerHandRight);
    move->lowerHandL = PartBody(root, BP::LowerHandLeft);
    move->UpLegR = PartBody(root, BP::UpLegRight);
    move->UpLegL = PartBody(root, BP::UpLegLeft);
    move->lowerLegR = PartBody(root, BP::LowerLegRight);
    move->loweLegL = PartBody(root, BP::LowerLegLeft);

    // Grip points: the rifle before the chest, the axe in the right hand.
    GameObject* gunPoint = GameObject::Create("pointGun");
    gunPoint->transform()->SetParent(PartBody(root, BP::Body1)->transform(), false);
    gunPoint->transform()->SetLocalPosition({0.12f, -0.05f, 0.0f});
    GameObject* axePoint = GameObject::Create("pointRiu");
    axePoint->transform()->SetParent(move->lowerHandR->transform(), false);
    axePoint->transform()->SetLocalPosition({0.0f, -0.06f, 0.0f});
    move->pointGun = gunPoint;
    move->pointRiu = axePoint;

    move->ak_47 = Prop("ak_47", RifleSprite(), {3.5f, 0.8f, 0.0f}, 2.0f);
    move->riu = Prop("riu", AxeSprite(), {-3.5f, 1.6f, 0.0f}, 2.0f);
    // Held things never push the figure that holds them.
    for (GameObject* item : {move->ak_47.get(), move->riu.get()})
        for (Collider2D* a : item->GetComponents<Collider2D>())
            for (Collider2D* b : root->GetComponentsInChildren<Collider2D>())
                Physics2D::IgnoreCollision(a, b, true);
    return root;
}

void FighterScenes::Register(World& world) {
    world.RegisterScene(kTestFigure, [] {
        Field(30.0f, 14.0f);
        PlayField();
        TestFigure();
    });
    world.RegisterScene(kFighterLines, [] {
        Field(40.0f, 16.0f);
        PlayField();
        Lines({FighterKind::Ragdoll, FighterKind::Android, FighterKind::Bambo, FighterKind::Bone,
               FighterKind::Titan},
              {FighterKind::Ragdoll, FighterKind::Android, FighterKind::Bambo, FighterKind::Bone,
               FighterKind::Mutan},
              2.6f, 4.0f);
    });
}

}  // namespace rf
