#include "game/ui/HomeScene.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Template.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/ads/AdsManager.h"
#include "game/ads/MaxAOA.h"
#include "game/ads/NativeAdmob.h"
#include "game/ads/PosNative.h"
#include "game/content/MapLayouts.h"
#include "game/content/Palette.h"
#include "game/core/AudioManager.h"
#include "game/core/GameData.h"
#include "game/core/RootManager.h"
#include "game/modes/campaign/CampaignLevels.h"
#include "game/modes/campaign/ItemLevel.h"
#include "game/services/HandleFireBase.h"
#include "game/ui/FrontEndArt.h"
#include "game/ui/FrontEndKit.h"
#include "game/ui/LoadingMana.h"
#include "game/ui/NativeAdViews.h"
#include "game/ui/PanelHome.h"
#include "game/ui/RotationLoad.h"
#include "game/ui/UiArt.h"
#include "game/ui/UiBuilder.h"

namespace rf {
namespace {

using B = UiBuilder;
using Symbol = FrontEndArt::Symbol;
constexpr Vector2 kCentre{0.5f, 0.5f}, kTop{0.5f, 1};

const Color kTabIdle = Color::Hex(0x607D8B);
const Color kTabChosen = Palette::kOrange;
const Vector2 kContentSize{1320, 460};
const Vector2 kCard{300, 169};

void RunObjects() {
    Instantiate(RootManager::kTemplate);
    Instantiate(AudioManager::kTemplate);
    Instantiate(AdsManager::kTemplate);
    Instantiate(HandleFireBase::kTemplate);
    Instantiate(MaxAOA::kTemplate);
    Instantiate(NativeAdmob::kTemplate);
}

// A mode tab: a white face the home screen tints with the tab colours.
Button* Tab(Transform* parent, const char* name, float x, Symbol symbol, const char* caption) {
    Button* tab = FrontEndKit::CaptionButton(parent, name, kTop, {x, -300}, {400, 116},
                                             Color::white(), symbol, caption, 50.0f);
    tab->SetTargetGraphic(tab->GetComponent<Image>());
    return tab;
}

Text* Header(Transform* content, const std::string& words) {
    Text* t =
        B::Label(B::Element(content, "Header", kTop, kTop, {0, -18}, {1400, 64}), words, 44.0f);
    t->color = Color::Hex(0xF5E6C8);
    return t;
}

RectTransform* Content(Transform* panel, const char* name) {
    RectTransform* rt = B::Element(panel, name, kCentre, kCentre, {0, -100}, kContentSize);
    B::Picture(rt, FrontEndArt::Plate(kContentSize, 0.78f), true);
    return rt;
}

// The sandbox: the seven map pictures in two rows of four, each a button with its name and a
// gold mark when chosen; the eighth place holds a native ad of the pool.
void MapChoices(Transform* content, PanelHome& home) {
    Header(content, "CHOOSE A MAP");
    const float gap = 26.0f;
    auto place = [gap](int slot) {
        const int row = slot / 4, col = slot % 4;
        const float x = (static_cast<float>(col) - 1.5f) * (kCard.x + gap);
        return Vector2{x, (row == 0 ? 62.0f : -128.0f) - 20.0f};
    };
    for (int i = 0; i < MapLayouts::kCount; ++i) {
        RectTransform* card = B::Element(content, "SelectMap_" + std::to_string(i), kCentre,
                                         kCentre, place(i), kCard);
        B::Picture(card, FrontEndArt::MapPicture(i, kCard));
        auto* button = card->gameObject()->AddComponent<Button>();
        button->pressedOffset = {0, -4};
        button->onClick.AddListener(&home, &PanelHome::SelectMap, i);
        B::Picture(B::Stretched(card->transform(), "Frame", {0, 0}, {1, 1}),
                   FrontEndArt::MapFrame(kCard), false);
        Text* name = B::Label(
            B::Element(card->transform(), "Name", {0.5f, 0}, {0.5f, 0}, {0, 6}, {kCard.x - 20, 48}),
            MapLayouts::Get(i).name, 32.0f);
        name->outlineWidth = 3.0f;

        RectTransform* mark = B::Element(card->transform(), "select_" + std::to_string(i), kCentre,
                                         kCentre, {0, 0}, kCard + Vector2{22, 22});
        B::Picture(mark, FrontEndArt::MapMark(kCard + Vector2{22, 22}), false);
        B::Picture(B::Element(mark->transform(), "Check", {1, 1}, kCentre, {-14, -14}, {58, 58}),
                   FrontEndArt::Icon(Symbol::Check, 58), false);
        mark->gameObject()->SetActive(false);
        home.select.emplace_back(mark->gameObject());
    }
    RectTransform* ad = B::Element(content, "NativeSandboxSlot", kCentre, kCentre,
                                   place(MapLayouts::kCount), kCard);
    auto* slot = ad->gameObject()->AddComponent<PosNativeSandbox>();
    slot->index = 0;
    slot->parent = ad->transform();
}

// The campaign: the thirty level buttons in three rows of ten, each coloured by the map its
// level is fought on, with its number and a lock while it is not open yet; two native ads of the
// pool stand one over the other to their right.
void CampaignArea(Transform* content) {
    Header(content, "CAMPAIGN");
    const Vector2 cell{100, 100}, spacing{10, 14};
    const Vector2 card = NativeAdViews::kCampaignSize;
    const float margin = 24.0f, y = -36.0f;
    const Vector2 gridSize{cell.x * 10 + spacing.x * 9, cell.y * 3 + spacing.y * 2};
    const float left = -kContentSize.x * 0.5f + margin;
    RectTransform* levels = B::Element(content, "LevelButtons", kCentre, kCentre,
                                       {left + gridSize.x * 0.5f, y}, gridSize);
    auto* grid = levels->gameObject()->AddComponent<GridLayoutGroup>();
    grid->cellSize = cell;
    grid->spacing = spacing;
    grid->constraint = GridLayoutGroup::Constraint::FixedColumnCount;
    grid->constraintCount = 10;
    grid->childAlignment = TextAnchor::UpperCenter;
    // Meadow, Valley, Canyon, Snow Steps, Sky Isles, Volcano, Rooftop.
    const Color kMapColours[MapLayouts::kCount] = {
        Palette::kGreen,      Color::Hex(0xC9A227), Color::Hex(0xB5562B), Color::Hex(0x5C8DB8),
        Color::Hex(0x26A69A), Color::Hex(0x8E2B2B), Palette::kSlate};
    for (int i = 0; i < CampaignLevels::kLevelCount; ++i) {
        RectTransform* rt = B::Element(levels->transform(), "BtnLevel_" + std::to_string(i + 1),
                                       kCentre, kCentre, {0, 0}, cell);
        Button* button = B::MakeButton(rt, kMapColours[MapLayouts::ForLevel(i)], 20.0f);
        Text* number = B::ChildLabel(rt->transform(), "Text", std::to_string(i + 1), 50.0f);
        number->outlineWidth = 3.0f;
        RectTransform* lock =
            B::Stretched(rt->transform(), "lockObj_" + std::to_string(i + 1), {0, 0}, {1, 1});
        // The number stays readable, dimmed, with the lock in the corner beside it.
        B::Picture(lock, UiArt::Panel(cell, Palette::kOutline, 20.0f, false), false,
                   Color(1, 1, 1, 0.7f));
        B::Symbol(lock->transform(), UiArt::Icon(UiArt::Symbol::Lock, 36), 36, {33, -33});
        auto* item = rt->gameObject()->AddComponent<ItemLevel>();
        item->Index = i;
        item->lockObj = lock->gameObject();
        item->btnPress = button;
        button->onClick.AddListener(item, &ItemLevel::SelectItem, rt->gameObject());
    }
    // The ad column, centred in what the grid leaves of the plate's width.
    const float column = (left + gridSize.x + kContentSize.x * 0.5f) * 0.5f;
    for (int i = 0; i < 2; ++i) {
        const float offset = (card.y + 16.0f) * 0.5f;
        RectTransform* ad = B::Element(content, "NativeCampainSlot_" + std::to_string(i), kCentre,
                                       kCentre, {column, y + (i == 0 ? offset : -offset)}, card);
        auto* slot = ad->gameObject()->AddComponent<PosNativeCampain>();
        slot->index = i;
        slot->parent = ad->transform();
    }
}

// The endless mode: the green tower under attack.
void EndlessArea(Transform* content) {
    Header(content, "ENDLESS");
    B::Picture(B::Element(content, "Tower", kCentre, kCentre, {-470, -20}, {250, 250}),
               FrontEndArt::Icon(Symbol::Endless, 250), false, Palette::kGreenLight);
    Text* words =
        B::Label(B::Element(content, "Words", kCentre, kCentre, {200, -20}, {860, 300}),
                 "Hold your tower against endless waves.\nEarn coins every second and buy an army.",
                 40.0f, FontStyle::Normal);
    words->wrap = true;
}

}  // namespace

void HomeScene::RegisterTemplates(TemplateRegistry& templates) {
    templates.Register(kLevelMark, [] {
        GameObject* go = GameObject::Create(kLevelMark);
        RectTransform* rt = RectTransform::Of(go);
        // It rings whatever button it is placed on.
        rt->SetAnchors({0, 0}, {1, 1});
        rt->SetSizeDelta({18, 18});
        B::Picture(rt, UiArt::Frame({168, 168}, Palette::kGold, 10.0f, 26.0f), false);
        return go;
    });
}

void HomeScene::Build() {
    RunObjects();
    GameObject* camera = FrontEndKit::Camera();
    Transform* canvas = FrontEndKit::Canvas("HomeCanvas", camera);
    FrontEndKit::Backdrop(canvas);

    RectTransform* panel = B::Stretched(canvas, "PanelHome", {0, 0}, {1, 1});
    auto* home = panel->gameObject()->AddComponent<PanelHome>();
    Transform* p = panel->transform();
    // The title sits below the banner's strip at the top.
    FrontEndKit::Title(p, -176, 100, "");

    home->coOld = kTabIdle;
    home->coSelect = kTabChosen;
    home->btnSandBox = Tab(p, "BtnSandbox", -430, Symbol::Sandbox, "SANDBOX");
    home->btnCampaign = Tab(p, "BtnCampains", 0, Symbol::Campaign, "CAMPAIGN");
    home->btnEndless = Tab(p, "BtnEndless", 430, Symbol::Endless, "ENDLESS");
    home->btnSandBox->onClick.AddListener(home, &PanelHome::BtnSandbox);
    home->btnCampaign->onClick.AddListener(home, &PanelHome::BtnCampains);
    home->btnEndless->onClick.AddListener(home, &PanelHome::BtnEndless);
    RectTransform* star = B::Element(home->btnEndless->transform(), "selectEndless", {1, 1},
                                     kCentre, {-8, -8}, {62, 62});
    B::Picture(star, FrontEndArt::Icon(Symbol::Star, 62), false);
    star->gameObject()->SetActive(false);
    home->selectEndless = star->gameObject();

    RectTransform* sandbox = Content(p, "sandbox");
    MapChoices(sandbox->transform(), *home);
    RectTransform* campains = Content(p, "campains");
    // Hidden from the start: the level buttons' showing step (the first level selecting
    // itself with its click) runs when the campaign tab shows them.
    campains->gameObject()->SetActive(false);
    CampaignArea(campains->transform());
    RectTransform* endless = Content(p, "endless");
    EndlessArea(endless->transform());
    home->sandbox = sandbox->gameObject();
    home->campains = campains->gameObject();
    home->endless = endless->gameObject();
    home->selectLevel = World::Current().templates().Find(kLevelMark);

    FrontEndKit::CaptionButton(p, "BtnPlay", {0.5f, 0}, {0, 112}, {480, 144}, Palette::kOrange,
                               Symbol::Play, "PLAY", 80.0f)
        ->onClick.AddListener(home, &PanelHome::BtnPlay);

    FrontEndKit::LoadingParts loading =
        FrontEndKit::LoadingPanel(canvas, "panelLoadingGame", "Getting the battle ready...", true);
    auto* bar = loading.panel->AddComponent<LoadingMana>();
    bar->imgFill = loading.fill;
    bar->timeLoad = kLoadSeconds;
    auto* spin = loading.panel->AddComponent<RotationLoad>();
    spin->load = loading.spinner;
    spin->load2 = loading.spinner2;
    spin->speed = 360;
    spin->panelHome = panel->gameObject();
    spin->panelLoading = loading.panel;
    home->panelLoadingGame = loading.panel;
}

}  // namespace rf
