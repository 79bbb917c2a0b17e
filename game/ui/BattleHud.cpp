#include "game/ui/BattleHud.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Template.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/arena/CameraController.h"
#include "game/content/Palette.h"
#include "game/sandbox/GameController.h"
#include "game/sandbox/GameManager.h"
#include "game/ui/DataText.h"
#include "game/ui/FrontEndArt.h"
#include "game/ui/ItemDrawer.h"
#include "game/ui/PanelGameplay.h"
#include "game/ui/PanelLimitHuman.h"
#include "game/ui/PanelNotInternet.h"
#include "game/ui/PanelReward.h"
#include "game/ui/PanelRewardCoin.h"
#include "game/ui/PanelWinAll.h"
#include "game/ui/PlayPanels.h"
#include "game/ui/PulseHint.h"
#include "game/ui/RewardPopups.h"
#include "game/ui/TextNameObj.h"
#include "game/ui/UiArt.h"
#include "game/ui/UiBuilder.h"

namespace rf {
namespace {

using B = UiBuilder;
constexpr Vector2 kTopLeft{0, 1}, kTopRight{1, 1}, kTop{0.5f, 1}, kBottomRight{1, 0},
    kBottomLeft{0, 0}, kCentre{0.5f, 0.5f};

// A label popup: a dark pill with a white label, its text written through TextNameObj.
// `pivot` places it against its anchor point (the tab's popup floats above its tab).
GameObject* LabelPopup(const char* name, Vector2 size, float fontSize, Vector2 pivot) {
    GameObject* go = GameObject::Create(name);
    RectTransform* rt = RectTransform::Of(go);
    rt->SetSizeDelta(size);
    rt->SetPivot(pivot);
    B::Picture(rt, UiArt::Panel(size, Palette::kOutline, size.y * 0.5f, false), false,
               Color(1, 1, 1, 0.82f));
    Text* text = B::ChildLabel(go->transform(), "Text", "", fontSize);
    go->AddComponent<TextNameObj>()->txtName = text;
    return go;
}

// A short notice that hides itself: a coloured panel with a message.
template <class Notice>
GameObject* MakeNotice(Transform* canvas, const char* name, Vector2 anchor, const char* message,
                       Color color) {
    RectTransform* rt = B::Element(canvas, name, anchor, kCentre, {0, 0}, {640, 120});
    B::LazyPicture(
        rt,
        [color] {
            return UiArt::Panel({640, 120}, color, 26);
        },
        false);
    B::ChildLabel(rt->transform(), "Text", message, 38.0f);
    rt->gameObject()->AddComponent<Notice>();
    rt->gameObject()->SetActive(false);
    return rt->gameObject();
}

// A tutorial hint: a bubble with the step's words and a pulsing hand pointing at its target.
// `handAngle` turns the hand (0 points up); `handOffset` places it from the bubble's centre.
GameObject* Hint(Transform* parent, const char* name, Vector2 anchor, Vector2 position,
                 const char* words, float handAngle, Vector2 handOffset) {
    RectTransform* rt = B::Element(parent, name, anchor, kCentre, position, {470, 96});
    B::Picture(rt, UiArt::Panel({470, 96}, Color::Hex(0x0D47A1), 30), false, Color(1, 1, 1, 0.92f));
    Text* text = B::ChildLabel(rt->transform(), "Text", words, 34.0f);
    text->wrap = true;
    Image* hand = B::Symbol(rt->transform(), UiArt::Icon(UiArt::Symbol::Hand, 96), 96, handOffset);
    hand->transform()->SetLocalEulerAngles({0, 0, handAngle});
    hand->gameObject()->AddComponent<PulseHint>()->amplitude = 0.12f;
    rt->gameObject()->SetActive(false);
    return rt->gameObject();
}

Button* SymbolButton(Transform* parent, const char* name, Vector2 anchor, Vector2 position,
                     Vector2 size, Color color, UiArt::Symbol symbol) {
    RectTransform* rt = B::Element(parent, name, anchor, anchor, position, size);
    Button* button = B::MakeButton(rt, color);
    B::Symbol(rt->transform(), UiArt::Icon(symbol, size.y * 0.6f), size.y * 0.6f, {0, 3});
    return button;
}

// A side's people count: a badge in the side's colour with a person and the number.
Text* CountBadge(Transform* canvas, const char* name, bool left, Color color) {
    RectTransform* rt =
        B::Element(canvas, left ? "CountLeft" : "CountRight", left ? kTopLeft : kTopRight,
                   left ? kTopLeft : kTopRight, {left ? 40.0f : -40.0f, -36}, {230, 96});
    B::Picture(rt, UiArt::ButtonFace({230, 96}, color, 26), false);
    B::Symbol(rt->transform(), UiArt::Icon(UiArt::Symbol::Person, 62), 62, {-62, 4});
    RectTransform* number =
        B::Element(rt->transform(), name, {0.5f, 0.5f}, {0.5f, 0.5f}, {34, 3}, {120, 80});
    return B::Label(number, GameController::kCountResetText, 58.0f);
}

// The panels over the middle of the battle screen keep their texts and buttons above or below
// the band the battle's banner takes at the right edge's middle: the win panel lies above it,
// the campaign's next-level button below it.
GameObject* WinPanel(Transform* canvas, const char* name, bool green, PanelGameplay& gameplay) {
    const Vector2 size{860, 250};
    RectTransform* rt = B::Element(canvas, name, kCentre, kCentre, {0, 155}, size);
    B::LazyPicture(rt, [size, green] {
        return UiArt::Panel(size, green ? Palette::kGreen : Palette::kRed, 40);
    });
    RectTransform* title =
        B::Element(rt->transform(), "Title", {0.5f, 1}, {0.5f, 1}, {0, -25}, {800, 110});
    B::Label(title, green ? "GREEN WINS!" : "RED WINS!", 100.0f);

    auto* panel = rt->gameObject()->AddComponent<PanelWinAll>();
    panel->isGreen = green;
    panel->gamePlay = &gameplay;
    if (green) {
        RectTransform* san =
            B::Element(rt->transform(), "txtSan", kCentre, kCentre, {0, -55}, {780, 80});
        B::Label(san, "The green side holds the field.", 44.0f, FontStyle::Normal);
        RectTransform* cam = B::Element(rt->transform(), "txtCam", kCentre, kCentre, {0, 0}, size);
        B::Label(B::Element(cam->transform(), "Text", {0.5f, 1}, {0.5f, 1}, {0, -140}, {780, 80}),
                 "Level complete!", 48.0f);
        RectTransform* next = B::Element(cam->transform(), "Btn_NextLevel", {0.5f, 0}, {0.5f, 1},
                                         {0, -90}, {360, 110});
        B::MakeButton(next, Palette::kOrange)
            ->onClick.AddListener(panel, &PanelWinAll::Btn_NextLevel);
        B::ChildLabel(next->transform(), "Text", "NEXT LEVEL", 48.0f);
        panel->txtSan = san->gameObject();
        panel->txtCam = cam->gameObject();
        cam->gameObject()->SetActive(false);
    } else {
        RectTransform* sub =
            B::Element(rt->transform(), "Text", kCentre, kCentre, {0, -55}, {780, 80});
        B::Label(sub, "The red side holds the field.", 44.0f, FontStyle::Normal);
    }
    rt->gameObject()->SetActive(false);
    return rt->gameObject();
}

}  // namespace

void BattleHud::RegisterTemplates(TemplateRegistry& templates) {
    templates.Register(kItemLabel, [] {
        return LabelPopup(kItemLabel, {560, 88}, 46.0f, {0.5f, 0.5f});
    });
    templates.Register(kTabLabel, [] {
        return LabelPopup(kTabLabel, {300, 62}, 34.0f, {0.5f, -0.9f});
    });
    templates.Register(kSelectOn, [] {
        // Scaled to 0.9 on its tile, so it is drawn a little larger to ring the tile.
        const Vector2 size{(ItemDrawer::kTileWidth + 14) / 0.9f,
                           (ItemDrawer::kTileHeight + 14) / 0.9f};
        GameObject* go = GameObject::Create(kSelectOn);
        RectTransform* rt = RectTransform::Of(go);
        rt->SetSizeDelta(size);
        B::Picture(rt, UiArt::Frame(size, Palette::kGold, 10.0f, 24.0f), false);
        return go;
    });
}

GameObject* BattleHud::NoInternetNotice(Transform* parent) {
    return MakeNotice<PanelNotInternet>(parent, "panelNotInternet", {0.5f, 0.62f},
                                        "No internet connection", Palette::kSlate);
}

GameObject* BattleHud::Build(GameManager& manager, GameController& controller, bool shop) {
    GameObject* root = GameObject::Create("Canvas");
    auto* scaler = root->AddComponent<CanvasScaler>();
    scaler->referenceResolution = {1920, 1080};
    scaler->matchWidthOrHeight = 1.0f;
    root->AddComponent<Canvas>()->SetSortingOrder(10);
    RectTransform::Of(root);
    Transform* canvas = root->transform();

    // The in-game panel spans the screen without taking the pointer itself.
    RectTransform* hud = B::Stretched(canvas, "PanelGameplay", {0, 0}, {1, 1});
    auto* gameplay = hud->gameObject()->AddComponent<PanelGameplay>();
    Transform* ui = hud->transform();
    gameplay->dataText = &DataText::Current();
    gameplay->textOption = World::Current().templates().Find(kTabLabel);

    // The reward popup: its lock marks sit on the tiles; it opens only to say that videos are
    // switched off.
    // Above the banner's band: the lock beside the words.
    const Vector2 rewardSize{720, 260};
    RectTransform* rewardRt = B::Element(ui, "panelReward", kCentre, kCentre, {0, 170}, rewardSize);
    B::LazyPicture(rewardRt,
                   [rewardSize] { return UiArt::Panel(rewardSize, Palette::kPanel, 36); });
    B::Symbol(rewardRt->transform(), UiArt::Icon(UiArt::Symbol::Lock, 110), 110, {-250, 0});
    Text* rewardText =
        B::Label(B::Element(rewardRt->transform(), "Text", kCentre, kCentre, {70, 0}, {520, 200}),
                 "Videos are switched off, so this item stays locked.", 42.0f);
    rewardText->wrap = true;
    auto* reward = rewardRt->gameObject()->AddComponent<PanelReward>();
    SymbolButton(rewardRt->transform(), "Btn_OffPopup", {1, 1}, {-20, -20}, {86, 86}, Palette::kRed,
                 UiArt::Symbol::Close)
        ->onClick.AddListener(reward, &PanelReward::Btn_OffPopup);
    rewardRt->gameObject()->SetActive(false);
    controller.panelReward = rewardRt->gameObject();
    controller.panelRewardScripts = reward;

    // Side counts and their clear buttons.
    controller.txtNumberObj_Left = CountBadge(ui, "txtNumberObj_Left", true, Palette::kGreen);
    controller.txtNumberObj_Right = CountBadge(ui, "txtNumberObj_Right", false, Palette::kRed);
    Button* clearLeft = SymbolButton(ui, "Btn_RemoveObject_L", kTopLeft, {290, -36}, {96, 96},
                                     Palette::kGreen, UiArt::Symbol::Trash);
    clearLeft->GetComponent<RectTransform>()->SetPivot(kTopLeft);
    clearLeft->onClick.AddListener(gameplay, &PanelGameplay::Btn_RemoveObject_L);
    Button* clearRight = SymbolButton(ui, "Btn_RemoveObject_R", kTopRight, {-290, -36}, {96, 96},
                                      Palette::kRed, UiArt::Symbol::Trash);
    clearRight->GetComponent<RectTransform>()->SetPivot(kTopRight);
    clearRight->onClick.AddListener(gameplay, &PanelGameplay::Btn_RemoveObject_R);
    controller.btnXoaL = clearLeft;
    controller.btnXoaR = clearRight;
    gameplay->btnXoaR = clearRight->gameObject();

    // Settings (top left; its popup leads home), reset and speed (top right).
    RectTransform* settingRt =
        B::Element(ui, "Btn_Setting", kTopLeft, kTopLeft, {40, -156}, {104, 104});
    B::MakeButton(settingRt, Palette::kSlate)
        ->onClick.AddListener(gameplay, &PanelGameplay::Btn_Setting);
    B::Symbol(settingRt->transform(), FrontEndArt::Icon(FrontEndArt::Symbol::Gear, 64), 64, {0, 3});
    Button* reset = SymbolButton(ui, "Btn_Reset", kTopRight, {-40, -156}, {104, 104},
                                 Palette::kSlate, UiArt::Symbol::Reset);
    reset->GetComponent<RectTransform>()->SetPivot(kTopRight);
    reset->onClick.AddListener(gameplay, &PanelGameplay::Btn_Reset);
    controller.btnReset = reset;

    RectTransform* speedRt =
        B::Element(ui, "Btn_Speed", kTopRight, kTopRight, {-164, -156}, {170, 104});
    B::MakeButton(speedRt, Color::Hex(0x1E88E5))
        ->onClick.AddListener(gameplay, &PanelGameplay::Btn_Speed);
    gameplay->s1 = UiArt::SpeedPicture(1, {150, 80});
    gameplay->s2 = UiArt::SpeedPicture(2, {150, 80});
    gameplay->s3 = UiArt::SpeedPicture(3, {150, 80});
    gameplay->spriteSpeed = B::Symbol(speedRt->transform(), gameplay->s1, 80, {0, 3});
    gameplay->spriteSpeed->rectTransform()->SetSizeDelta({150, 80});
    RectTransform* video =
        B::Element(speedRt->transform(), "addAds", {1, 1}, {0.5f, 0.5f}, {-6, -6}, {52, 52});
    B::LazyPicture(
        video, [] { return UiArt::Disc(52, Palette::kOutline); }, false);
    B::Symbol(video->transform(), UiArt::Icon(UiArt::Symbol::Video, 36), 36);
    video->gameObject()->SetActive(false);
    gameplay->addAds = video->gameObject();

    // Coins, shown in the campaign, below the banner's strip at the top.
    RectTransform* coins = B::Element(ui, "objCoin", kTop, kTop, {0, -126}, {300, 90});
    B::LazyPicture(coins, [] { return UiArt::Panel({300, 90}, Palette::kPanel, 45); });
    B::Symbol(coins->transform(), UiArt::Icon(UiArt::Symbol::Coin, 64), 64, {-100, 0});
    controller.txt_Coin =
        B::Label(B::Element(coins->transform(), "txt_Coin", kCentre, kCentre, {10, 2}, {150, 80}),
                 "0", 50.0f);
    gameplay->objCoin = coins->gameObject();
    Button* coinReward = SymbolButton(coins->transform(), "Coin_Reward", {1, 0.5f}, {40, 0},
                                      {72, 72}, Palette::kGreen, UiArt::Symbol::Video);
    coinReward->onClick.AddListener(gameplay, &PanelGameplay::Coin_Reward);
    RectTransform* coinHand =
        B::Element(coins->transform(), "handCoin", {1, 0}, kCentre, {40, -50}, {80, 80});
    B::LazyPicture(
        coinHand, [] { return UiArt::Icon(UiArt::Symbol::Hand, 80); }, false);
    coinHand->gameObject()->AddComponent<PulseHint>();
    gameplay->handCoin = coinHand->gameObject();

    // The item label's place: below the campaign's coins and the endless mode's progress panel.
    RectTransform* labelAnchor =
        B::Element(ui, "ItemLabelAnchor", kTop, kCentre, {0, -300}, {10, 10});
    manager.pos = labelAnchor->transform();
    manager.textItem = World::Current().templates().Find(kItemLabel);
    manager.selectOn = World::Current().templates().Find(kSelectOn);
    manager.dataText = &DataText::Current();
    manager.panelGame = gameplay;

    // The battle button.
    RectTransform* battleRt = B::Element(ui, "Btn_Battle", kBottomRight, kBottomRight,
                                         {-40, ItemDrawer::kHeight + 24}, {380, 136});
    Button* battle = B::MakeButton(battleRt, Palette::kOrange, 34.0f);
    battle->onClick.AddListener(&manager, &GameManager::Btn_Battle);
    B::ChildLabel(battleRt->transform(), "Text", "BATTLE!", 70.0f);
    controller.btn_Battle = battle;
    controller.btnBattle = battle;
    controller.anim.push_back(battleRt->gameObject()->AddComponent<PulseHint>());

    GameObject* drawer = ItemDrawer::Build(ui, manager, controller, *gameplay, *reward, shop);
    // The open drawer hides the field under it: the camera's bounds hold the view above it.
    if (auto* pan = GameObject::FindObjectOfType<CameraController>())
        pan->coveredBy = drawer->GetComponent<RectTransform>();

    // The hand that points at the reset button once a side is empty.
    RectTransform* hand = B::Element(ui, "hand", kTopRight, kCentre, {-240, -330}, {120, 120});
    B::LazyPicture(
        hand, [] { return UiArt::Icon(UiArt::Symbol::Hand, 120); }, false);
    hand->transform()->SetLocalEulerAngles({0, 0, -35});
    hand->gameObject()->AddComponent<PulseHint>();
    hand->gameObject()->SetActive(false);
    controller.hand = hand->gameObject();
    gameplay->hand = hand->gameObject();

    // Win panels and notices.
    controller.panelGreenWin = WinPanel(ui, "panelGreenWin", true, *gameplay);
    controller.panelRedWin = WinPanel(ui, "panelRedWin", false, *gameplay);
    gameplay->panelGreen = controller.panelGreenWin;
    gameplay->panelRed = controller.panelRedWin;
    // The coin popup, under the notices so that the no-internet notice shows over it.
    PanelRewardCoin* coinPopup = RewardPopups::BuildCoinReward(ui, nullptr);
    gameplay->panelCoinReward = coinPopup->gameObject();
    controller.panelLimitHumanGreen = MakeNotice<PanelLimitHuman>(
        ui, "panelLimitHumanGreen", {0.27f, 0.62f}, "Green side is full!", Palette::kGreen);
    controller.panelLimitHumanRed = MakeNotice<PanelLimitHuman>(
        ui, "panelLimitHumanRed", {0.73f, 0.62f}, "Red side is full!", Palette::kRed);
    controller.panelLimitCoin = MakeNotice<PanelLimitHuman>(ui, "panelLimitCoin", {0.5f, 0.62f},
                                                            "Not enough coins!", Palette::kOrange);
    reward->panelNotInternet = NoInternetNotice(ui);
    coinPopup->panelNotInternet = reward->panelNotInternet;

    // The tutorial hints, one step each.
    RectTransform* hints = B::Stretched(ui, "Hints", {0, 0}, {1, 1});
    const float drawerTop = ItemDrawer::kHeight;
    controller.hint1 = Hint(hints->transform(), "hint1", kBottomLeft, {300, drawerTop + 90},
                            "Pick the Ragdoll", 180, {-185, -172});
    controller.hint2 = Hint(hints->transform(), "hint2", {0.27f, 0.5f}, {0, 110},
                            "Tap the green side to place it", 180, {0, -110});
    controller.hint3 = Hint(hints->transform(), "hint3", {0.73f, 0.5f}, {0, 110},
                            "Now tap the red side", 180, {0, -110});
    controller.hint4a = Hint(hints->transform(), "hint4a", kBottomLeft, {430, drawerTop + 90},
                             "Open the melee weapons", 180, {-170, -90});
    controller.hint4b = Hint(hints->transform(), "hint4b", kBottomLeft, {590, drawerTop + 90},
                             "Pick the Sword", 180, {-147, -172});
    controller.hint4c = Hint(hints->transform(), "hint4c", {0.5f, 0.5f}, {0, 120},
                             "Tap a side to drop the sword", 180, {0, -110});
    controller.hint5a = Hint(hints->transform(), "hint5a", kBottomLeft, {580, drawerTop + 90},
                             "Open the ranged weapons", 180, {-170, -90});
    controller.hint5b = Hint(hints->transform(), "hint5b", kBottomLeft, {1080, drawerTop + 90},
                             "Pick the Pistol", 180, {-145, -172});
    controller.hint5c = Hint(hints->transform(), "hint5c", {0.5f, 0.5f}, {0, 120},
                             "Tap a side to drop the pistol", 180, {0, -110});
    controller.hint6 = Hint(hints->transform(), "hint6", kBottomRight, {-700, drawerTop + 92},
                            "Press BATTLE to start!", -90, {290, 0});

    // The settings popup and the loading panel back home, over everything.
    PlayPanels::Build(*gameplay);
    return root;
}

}  // namespace rf
