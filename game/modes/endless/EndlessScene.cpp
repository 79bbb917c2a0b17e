#include "game/modes/endless/EndlessScene.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Template.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/time/Scheduler.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/arena/ArenaSetup.h"
#include "game/content/FighterBuilder.h"
#include "game/content/FighterKinds.h"
#include "game/content/LazySpriteRenderer.h"
#include "game/content/MapLayouts.h"
#include "game/content/Palette.h"
#include "game/core/DataAssets.h"
#include "game/core/GameData.h"
#include "game/core/GameLayers.h"
#include "game/core/GameTags.h"
#include "game/core/RootManager.h"
#include "game/modes/endless/CheckProgress.h"
#include "game/modes/endless/EndlessData.h"
#include "game/modes/endless/EndlessManager.h"
#include "game/modes/endless/EndlessView.h"
#include "game/modes/endless/PanelEnd.h"
#include "game/modes/endless/PanelProgessEndless.h"
#include "game/modes/endless/PanelRewardCoinEndless.h"
#include "game/modes/endless/TowerArt.h"
#include "game/modes/endless/TowerHealthBar.h"
#include "game/modes/endless/TowerManager.h"
#include "game/modes/endless/WaveLabel.h"
#include "game/sandbox/BattleScene.h"
#include "game/sandbox/GameController.h"
#include "game/sandbox/GameManager.h"
#include "game/sandbox/SpawnFlash.h"
#include "game/ui/FrontEndKit.h"
#include "game/ui/ItemDrawer.h"
#include "game/ui/PanelLimitHuman.h"
#include "game/ui/PulseHint.h"
#include "game/ui/RewardPopups.h"
#include "game/ui/SceneNames.h"
#include "game/ui/UiArt.h"
#include "game/ui/UiBuilder.h"

namespace rf {
namespace {

using B = UiBuilder;
constexpr Vector2 kTop{0.5f, 1}, kTopLeft{0, 1}, kCentre{0.5f, 0.5f};

// The health bar on a tower: its length in world units, and its height on the keep: on the
// wall under the parapet, low enough that the buttons at the top of the screen never lie over
// it (at the top of the keep it sat under the ladder and background buttons).
constexpr float kBarLength = 5.0f;
constexpr float kBarHeight = 8.8f;
// The bar draws over everything of the field: fighters, pets, spawn flashes passing it.
constexpr int kBarOrder = 200;

Vector3 OnGround(int arena, float x, float height) {
    return {x, MapLayouts::SurfaceY(arena, x, 0.0f) + height, 0.0f};
}

Transform* Point(Transform* parent, const std::string& name, Vector3 at) {
    GameObject* go = GameObject::Create(name);
    go->transform()->SetParent(parent, false);
    go->transform()->SetPosition(at);
    return go->transform();
}

// A tower standing on the ground at x: its picture (child 0), its aim point halfway up
// (child 1, what the scans and the enemy's aim measure to), its health bar (child 2), and its
// collider on the side's tower layer.
TowerManager* BuildTower(bool left, float x, int arena) {
    GameObject* go = GameObject::Create(left ? "Tower_Green" : "Tower_Red");
    go->SetTag(left ? GameTags::Team_L : GameTags::Team_R);
    go->layer = left ? GameLayers::kTower_L : GameLayers::kTower_R;
    go->transform()->SetPosition(OnGround(arena, x, 0.0f));

    GameObject* keep = GameObject::Create("Keep");
    keep->transform()->SetParent(go->transform(), false);
    auto* picture = keep->AddComponent<LazySpriteRenderer>();
    picture->paint = [left] { return TowerArt::Keep(left); };
    picture->sortingOrder = -40;

    GameObject* aim = GameObject::Create("Aim");
    aim->transform()->SetParent(go->transform(), false);
    aim->transform()->SetLocalPosition({0.0f, TowerArt::kHeight * 0.45f, 0.0f});

    GameObject* bar = GameObject::Create("HealthBar");
    bar->transform()->SetParent(go->transform(), false);
    bar->transform()->SetLocalPosition({0.0f, kBarHeight, 0.0f});
    auto* frame = bar->AddComponent<LazySpriteRenderer>();
    frame->paint = [] { return TowerArt::BarFrame(kBarLength + 0.3f, 0.8f); };
    frame->sortingOrder = kBarOrder;
    GameObject* fillObject = GameObject::Create("Fill");
    fillObject->transform()->SetParent(bar->transform(), false);
    fillObject->transform()->SetLocalPosition({-kBarLength * 0.5f, 0.0f, 0.0f});
    auto* fill = fillObject->AddComponent<SpriteRenderer>();
    fill->sprite = TowerArt::BarFill();
    fill->sortingOrder = kBarOrder + 1;

    auto* collider = go->AddComponent<BoxCollider2D>();
    collider->SetSize({TowerArt::kWidth - 1.0f, TowerArt::kHeight - 1.0f});
    collider->SetOffset({0.0f, TowerArt::kHeight * 0.5f});

    auto* tower = go->AddComponent<TowerManager>();
    tower->isLeft = left;
    tower->effect = World::Current().templates().Find(EndlessScene::kTowerFall);
    auto* health = bar->AddComponent<TowerHealthBar>();
    health->tower = tower;
    health->fill = fill;
    health->length = kBarLength;
    health->keep = picture;
    return tower;
}

// A distance bar of the progress panel: a dark track with a fill in the side's colour that
// grows from the side's end; it shows, it takes no pointer.
Slider* Bar(Transform* parent, const char* name, Vector2 position, bool left) {
    const Vector2 size{330, 34};
    RectTransform* rt = B::Element(parent, name, kCentre, kCentre, position, size);
    B::Picture(rt, UiArt::Panel(size, Palette::kOutline, 17), false);
    auto* slider = rt->gameObject()->AddComponent<Slider>();
    RectTransform* area = B::Stretched(rt->transform(), "Fill Area", {0, 0}, {1, 1}, 5.0f);
    RectTransform* fill = B::Stretched(area->transform(), "Fill", {0, 0}, {1, 1});
    B::Picture(fill, UiArt::Panel({320, 24}, left ? Palette::kGreenLight : Palette::kRedLight, 12),
               false);
    slider->direction = left ? Slider::Direction::LeftToRight : Slider::Direction::RightToLeft;
    slider->SetFillRect(fill);
    slider->SetInteractable(false);
    slider->SetValueWithoutNotify(0.0f);
    return slider;
}

Text* TowerLabel(Transform* parent, const char* name, Vector2 position) {
    RectTransform* rt = B::Element(parent, name, kCentre, kCentre, position, {330, 52});
    return B::Label(rt, "0", 40.0f);
}

GameObject* Notice(Transform* parent, const char* name, const char* message) {
    RectTransform* rt = B::Element(parent, name, {0.5f, 0.62f}, kCentre, {0, 0}, {760, 120});
    B::LazyPicture(
        rt,
        [] {
            return UiArt::Panel({760, 120}, Palette::kOrange, 26);
        },
        false);
    B::ChildLabel(rt->transform(), "Text", message, 38.0f);
    // It hides itself too: a hide the manager arms can be cancelled with its other calls.
    rt->gameObject()->AddComponent<PanelLimitHuman>();
    rt->gameObject()->SetActive(false);
    return rt->gameObject();
}

template <class Panel>
GameObject* EndPanel(Transform* parent, const char* name, bool green) {
    // Its words above and its button below the battle banner's band.
    const Vector2 size{900, 480};
    RectTransform* rt = B::Element(parent, name, kCentre, kCentre, {0, 30}, size);
    B::LazyPicture(rt, [size, green] {
        return UiArt::Panel(size, green ? Palette::kGreen : Palette::kRed, 40);
    });
    B::Label(B::Element(rt->transform(), "Title", {0.5f, 1}, {0.5f, 1}, {0, -25}, {840, 110}),
             green ? "VICTORY!" : "DEFEAT!", 100.0f);
    B::Label(B::Element(rt->transform(), "Text", kCentre, kCentre, {0, 70}, {840, 80}),
             green ? "The red tower is down: the green side wins!"
                   : "Your tower fell: the red side wins.",
             42.0f, FontStyle::Normal);
    PanelEnd* panel = rt->gameObject()->AddComponent<Panel>();
    RectTransform* replay =
        B::Element(rt->transform(), "BntReplay", {0.5f, 0}, {0.5f, 0}, {0, 35}, {380, 116});
    B::MakeButton(replay, Palette::kOrange)->onClick.AddListener(panel, &PanelEnd::BntReplay);
    B::ChildLabel(replay->transform(), "Text", "PLAY AGAIN", 50.0f);
    rt->gameObject()->SetActive(false);
    return rt->gameObject();
}

// The progress panel at the top: the coin balance in the middle, each side's tower health
// over its distance bar.
PanelProgessEndless* ProgressPanel(Transform* canvas, Text*& green, Text*& red) {
    const Vector2 size{1120, 130};
    RectTransform* rt = B::Element(canvas, "PanelProgessEndless", kTop, kTop, {0, -118}, size);
    B::Picture(rt, UiArt::Panel(size, Palette::kPanel, 30), false, Color(1, 1, 1, 0.88f));
    auto* panel = rt->gameObject()->AddComponent<PanelProgessEndless>();
    Transform* p = rt->transform();
    green = TowerLabel(p, "txtGreen", {-370, 24});
    red = TowerLabel(p, "txtRed", {370, 24});
    B::Symbol(p, UiArt::Icon(UiArt::Symbol::Person, 40), 40, {-520, 24});
    panel->objLeft = Bar(p, "objLeft", {-370, -30}, true);
    panel->objRight = Bar(p, "objRight", {370, -30}, false);
    B::Symbol(p, UiArt::Icon(UiArt::Symbol::Coin, 70), 70, {-100, 0});
    // The balance over the wave, each in a box of its own, clear of the video button.
    panel->txtCoin = B::Label(
        B::Element(p, "txtCoinEndless", kCentre, kCentre, {40, 10}, {220, 76}), "0", 60.0f);
    RectTransform* wave = B::Element(p, "txtWave", kCentre, kCentre, {10, -47}, {240, 34});
    rt->gameObject()->AddComponent<WaveLabel>()->label =
        B::Label(wave, "GET READY", 30.0f, FontStyle::Normal);
    return panel;
}

void BuildRun(const BattleScene::PlayField& field) {
    const EndlessTable& data = EndlessData::Current().table;
    const int arena = ArenaSetup::CurrentArenaIndex();

    // The battle is on from the start: the battle button is not needed until a tower falls.
    if (field.controller->btn_Battle) field.controller->btn_Battle->gameObject()->SetActive(false);

    GameObject* managerObject = GameObject::Create("EndlessManager");
    auto* manager = managerObject->AddComponent<EndlessManager>();
    Transform* points = managerObject->transform();
    manager->dataEquids = &DataAssets::Current().dataEquids;
    manager->data = &data;
    manager->healthy = data.towerHealth;
    manager->effect_Spawn = World::Current().templates().Find(BattleScene::kSpawnEffect);
    for (std::size_t i = 0; i < data.pointLeftX.size(); ++i)
        manager->pointLeft.emplace_back(
            Point(points, "pointLeft_" + std::to_string(i),
                  OnGround(arena, data.pointLeftX[i], data.spawnHeight)));
    for (std::size_t i = 0; i < data.pointRightX.size(); ++i)
        manager->pointRight.emplace_back(
            Point(points, "pointRight_" + std::to_string(i),
                  OnGround(arena, data.pointRightX[i], data.spawnHeight)));
    // The ladder's guards stand where they are put (their legs are held): the posts are at a
    // ragdoll's standing height, so its feet are on the ground.
    const float postHeight = FighterBuilder::RootHeight(FighterKind::Ragdoll) + 0.05f;
    for (std::size_t i = 0; i < data.pointLeftRewardX.size(); ++i)
        manager->pointLeftReward.emplace_back(
            Point(points, "pointLeftReward_" + std::to_string(i),
                  OnGround(arena, data.pointLeftRewardX[i], postHeight)));
    manager->pointBoss =
        Point(points, "pointBoss", OnGround(arena, data.pointBossX, data.spawnHeight));

    // Both towers in view on any screen shape: narrower screens see the field from further out.
    if (field.camera) {
        auto* view = field.camera->gameObject()->AddComponent<EndlessView>();
        view->cam = field.camera;
        view->halfWidth = data.towerX + TowerArt::kWidth * 0.5f + 1.0f;
    }
    TowerManager* green = BuildTower(true, -data.towerX, arena);
    TowerManager* red = BuildTower(false, data.towerX, arena);
    manager->T1 = green;
    manager->T2 = red;

    // The interface of the run.
    Transform* canvas =
        FrontEndKit::Canvas("EndlessCanvas", field.camera ? field.camera->gameObject() : nullptr,
                            EndlessScene::kCanvasOrder);

    Text* txtGreen = nullptr;
    Text* txtRed = nullptr;
    PanelProgessEndless* progress = ProgressPanel(canvas, txtGreen, txtRed);
    manager->txtCoin = progress->txtCoin;

    // The scans: the left one at the red tower measures how near the green side has come, the
    // right one at the green tower how near the red side has.
    for (bool left : {true, false}) {
        TowerManager* at = left ? red : green;
        GameObject* scan = GameObject::Create(left ? "CheckProgressLeft" : "CheckProgressRight");
        scan->transform()->SetPosition(at->transform()->GetChild(1)->position());
        auto* check = scan->AddComponent<CheckProgress>();
        check->progress = progress;
        check->isLeft = left;
    }

    // The tower-guard ladder, at the top left beside the settings buttons: clear of the towers
    // at the field's ends and of the ground where the sides meet.
    RectTransform* ladder =
        B::Element(canvas, "btnArmor", kTopLeft, kTopLeft, {170, -286}, {380, 120});
    B::MakeButton(ladder, Color::Hex(0x1E88E5), 34.0f)
        ->onClick.AddListener(manager, &EndlessManager::Reward1);
    B::Label(B::Element(ladder->transform(), "Text", {0.5f, 1}, {0.5f, 1}, {0, -6}, {360, 56}),
             "TOWER GUARD", 40.0f);
    B::Symbol(ladder->transform(), UiArt::Icon(UiArt::Symbol::Coin, 42), 42, {-60, -26});
    manager->txtCoinArmor = B::Label(
        B::Element(ladder->transform(), "txtCoinArmor", kCentre, kCentre, {30, -24}, {200, 52}),
        std::to_string(data.ladder.empty() ? 0 : data.ladder[0].price), 42.0f);
    manager->btnArmor = ladder->gameObject();

    manager->notCharacter = Notice(canvas, "notCharacter", "Buy a fighter first!");
    manager->notEquipment = Notice(canvas, "notEquipment", "No fighter can take this item!");

    // The first visit's hand: buy a fighter and place it on the green side.
    RectTransform* hand =
        B::Element(canvas, "handEndless", {0.28f, 0.5f}, kCentre, {0, 40}, {560, 110});
    B::Picture(hand, UiArt::Panel({560, 110}, Color::Hex(0x0D47A1), 30), false,
               Color(1, 1, 1, 0.92f));
    Text* words =
        B::ChildLabel(hand->transform(), "Text", "Buy a fighter from the drawer below", 34.0f);
    words->wrap = true;
    words->raycastTarget = false;
    Image* pointer =
        B::Symbol(hand->transform(), UiArt::Icon(UiArt::Symbol::Hand, 96), 96, {0, -120});
    pointer->raycastTarget = false;
    pointer->transform()->SetLocalEulerAngles({0, 0, 180});
    pointer->gameObject()->AddComponent<PulseHint>()->amplitude = 0.12f;
    hand->gameObject()->SetActive(false);
    manager->hand = hand->gameObject();

    // The run's coin panel (over the hand, under the end panels), opened by the video button
    // beside the balance.
    PanelRewardCoinEndless* coinPanel =
        RewardPopups::BuildEndlessCoinReward(canvas, progress->txtCoin);
    RewardPopups::EndlessCoinButton(progress->transform(), {-172, 4}, *coinPanel);

    GameObject* endGreen = EndPanel<PanelEndGreen>(canvas, "panelEndGreen", true);
    GameObject* endRed = EndPanel<PanelEndRed>(canvas, "panelEndRed", false);
    for (TowerManager* tower : {green, red}) {
        tower->panelEndGreen = endGreen;
        tower->panelEndRed = endRed;
        tower->txtGreen = txtGreen;
        tower->txtRed = txtRed;
    }
}

// The showcase's army, placed on the first frame after the run has started: five ladder steps
// (three guards with their guns, a ballista) and six fighters of different kinds with blades
// and guns dropped at their feet, all bought with endless coins.
void PlaceShowcaseArmy() {
    EndlessManager* manager = EndlessManager::Instance;
    const Equids& e = DataAssets::Current().dataEquids.data;
    GameData::EndlessCoins(100000);
    for (int step = 0; step < 5; ++step)
        manager->Reward1();
    const Template* fighters[] = {e.Titan_Xanh_L,   e.Android_Xanh_L, e.Bone_Xanh_L,
                                  e.Ragdoll_Xanh_L, e.Bambo_Xanh_L,   e.Android_Xanh_L};
    const Template* weapons[] = {e.hammer_L, e.sword_L, e.Shotgun_L,
                                 e.axe_L,    e.Rifle_L, e.dual_sword_L};
    for (int i = 0; i < 6; ++i) {
        const Vector3 at = manager->pointLeft[i % manager->pointLeft.size()]->position();
        if (GameManager::Instance) GameManager::Instance->coinCurrent = 40;
        manager->SpawnEntitiesObj(weapons[i], at + Vector3{0.6f, 0.0f, 0.0f});
        manager->BuyCoin();
        manager->SpawnEntitiesPeopel(fighters[i], at + Vector3{0.0f, 1.5f, 0.0f});
        manager->BuyCoin();
    }
    GameData::EndlessCoins(2400);
}

}  // namespace

bool EndlessScene::Register(World& world, const std::string& assetsDir) {
    if (!EndlessData::Current().Load(assetsDir + "/data/endless.json")) return false;
    world.templates().Register(kTowerFall, [] {
        // The cloud grows and fades (SpawnFlash scales the root) over about the tower's size.
        GameObject* go = GameObject::Create(kTowerFall);
        GameObject* cloud = GameObject::Create("Cloud");
        cloud->transform()->SetParent(go->transform(), false);
        cloud->transform()->SetLocalScale({1.6f, 1.6f, 1.0f});
        auto* renderer = cloud->AddComponent<LazySpriteRenderer>();
        renderer->paint = [] { return TowerArt::Rubble(); };
        renderer->sortingOrder = 60;
        auto* flash = go->AddComponent<SpawnFlash>();
        flash->ring = renderer;
        flash->growth = 0.8f;
        return go;
    });
    world.RegisterScene(SceneNames::kEndless, [] { Build(); });
    world.RegisterScene(kShowcase, [] {
        Build();
        GameObject* placer = GameObject::Create("ShowcaseArmy");
        Scheduler::Current().Schedule(placer, 0.0f, PlaceShowcaseArmy);
    });
    return true;
}

void EndlessScene::Build() {
    // The scene is played in the endless mode also when it is opened directly (then the root
    // made here is the first and takes the instance when the build ends, before the in-game
    // panel shows the drawer's prices by the mode).
    RootManager* root = RootManager::Instance.get();
    if (!root) {
        GameObject* made = Instantiate(RootManager::kTemplate);
        root = made ? made->GetComponent<RootManager>() : nullptr;
    }
    if (root) {
        root->isEndless = true;
        root->isCampaigns = false;
    }
    BuildRun(BattleScene::BuildPlayField(true));
}

}  // namespace rf
