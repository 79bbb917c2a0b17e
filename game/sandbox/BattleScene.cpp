/*
 * Builds the play field and registers the flash template its touch halves use. BuildPlayField
 * first creates the copies of the root, audio, advertising and analytics templates, then the
 * camera, since the arena setup takes it. The two touch halves, the controller and the manager
 * follow, and the interface comes last because it is bound to both of those. The flash template
 * has to be registered before the halves are built, as each half looks it up by name at that
 * moment.
 */
#include "game/sandbox/BattleScene.h"

#include "engine/core/GameObject.h"
#include "engine/core/Template.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/Camera.h"
#include "engine/render/Raster.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "game/ads/AdsManager.h"
#include "game/arena/ArenaSetup.h"
#include "game/content/MapLayout.h"
#include "game/content/Palette.h"
#include "game/core/AudioManager.h"
#include "game/core/DataAssets.h"
#include "game/core/GameLayers.h"
#include "game/core/RootManager.h"
#include "game/sandbox/GameController.h"
#include "game/sandbox/GameManager.h"
#include "game/sandbox/SpawnFlash.h"
#include "game/sandbox/TouchLR.h"
#include "game/services/HandleFireBase.h"
#include "game/ui/BattleHud.h"

namespace rf {
namespace {

// The field halves' depth: nearer the camera (at z -10) than the field's objects (at z 0).
constexpr float kFieldHalfZ = -1.0f;

// Paints a fresh texture and wraps the whole of it in a sprite. Apply must follow the painting,
// since it is what hands the written pixels over for drawing. The size in world units is pixels
// divided by `pixelsPerUnit`: 128 pixels at 100 give 1.28 units.
std::shared_ptr<Sprite> Picture(int w, int h, const std::function<void(Texture2D&)>& paint,
                                float pixelsPerUnit, Vector2 pivot = {0.5f, 0.5f}) {
    auto tex = Texture2D::Create(w, h);
    paint(*tex);
    tex->Apply();
    return Sprite::Create(tex, Rect(0, 0, static_cast<float>(w), static_cast<float>(h)), pivot,
                          pixelsPerUnit);
}

// Makes one half reaching from x = 0 out to the arena's edge, which takes the arena as symmetric
// about x = 0. With a half width of 40, the left one would be centred at x = -20 and the right one
// at 20.
void FieldHalf(const char* name, bool left) {
    GameObject* go = GameObject::Create(name);
    // Each half covers its side of the arena, in front of everything on the field, so that a
    // press anywhere there (on the ground or on a fighter too) lands on the half's collider.
    const float width = ArenaExtent::kMaxX;
    const float height = ArenaExtent::kMaxY - ArenaExtent::kMinY;
    // The centre is the mean of the two limits, so the arena may reach further up than down.
    const float centreY = (ArenaExtent::kMaxY + ArenaExtent::kMinY) * 0.5f;
    go->transform()->SetPosition({left ? -width * 0.5f : width * 0.5f, centreY, kFieldHalfZ});
    go->layer = GameLayers::kTouchArea;
    auto* touch = go->AddComponent<TouchLR>();
    touch->isLeft = left;
    touch->dataEquids = &DataAssets::Current().dataEquids;
    touch->effect_Spawn = World::Current().templates().Find(BattleScene::kSpawnEffect);
    // A light wash of the side's colour over the half.
    auto tint = Picture(
        4, 4,
        [left](Texture2D& t) {
            t.Fill(
                (left ? Palette::kGreen.WithAlpha(0.10f) : Palette::kRed.WithAlpha(0.10f)).To32());
        },
        4.0f);
    auto* renderer = go->AddComponent<SpriteRenderer>();
    renderer->sprite = tint;
    // Drawn with a low sorting order, so the wash stays behind sprites of higher order although
    // the object itself lies nearer the camera.
    renderer->sortingOrder = -70;
    // The object is scaled to the half's size, so the unit box and the unit picture cover it.
    go->transform()->SetLocalScale({width, height, 1});
    auto* area = go->AddComponent<BoxCollider2D>();
    // The 4-pixel picture at 4 pixels per unit is also one unit wide, so picture and collider keep
    // matching under the one scale.
    area->SetSize({1, 1});
    // A trigger reports touches without pushing the bodies on the field.
    area->SetIsTrigger(true);
    touch->touch = renderer;
}

}  // namespace

void BattleScene::RegisterTemplates(TemplateRegistry& templates) {
    // The lambda runs when the template is built, not here, so it captures nothing from this call.
    templates.Register(kSpawnEffect, [] {
        GameObject* go = GameObject::Create(kSpawnEffect);
        auto ring = Picture(
            128, 128,
            [](Texture2D& t) {
                Raster::StrokeCircle(t, {64, 64}, 56, 10, Color::Hex(0xFFF59D));
                Raster::StrokeCircle(t, {64, 64}, 40, 5, Color::white());
            },
            100.0f);
        auto* renderer = go->AddComponent<SpriteRenderer>();
        renderer->sprite = ring;
        renderer->sortingOrder = 50;
        // The flash component gets the renderer whose ring it works on.
        go->AddComponent<SpawnFlash>()->ring = renderer;
        return go;
    });
}

void BattleScene::Build() {
    BuildPlayField();
}

BattleScene::PlayField BattleScene::BuildPlayField(bool endless) {
    PlayField field;
    Instantiate(RootManager::kTemplate);
    Instantiate(AudioManager::kTemplate);
    Instantiate(AdsManager::kTemplate);
    Instantiate(HandleFireBase::kTemplate);

    GameObject* cameraObject = GameObject::Create("Main Camera");
    cameraObject->transform()->SetPosition({0, kCameraHeight, -10});
    auto* camera = cameraObject->AddComponent<Camera>();
    camera->backgroundColor = Color::Hex(0x5FA8D8);

    ArenaSetup::Build(*camera);
    FieldHalf("TouchLeft", true);
    FieldHalf("TouchRight", false);

    auto* controller = GameObject::Create("GameController")->AddComponent<GameController>();
    auto* manager = GameObject::Create("GameManager")->AddComponent<GameManager>();
    field.camera = camera;
    field.manager = manager;
    field.controller = controller;
    // Either source is enough for the shop drawer: Build passes no flag, so there the mode alone
    // decides.
    field.hud = BattleHud::Build(*manager, *controller, endless || RootManager::Endless());
    return field;
}

}  // namespace rf
