#include "game/ui/PanelGameplay.h"

#include "engine/core/GameObject.h"
#include "engine/core/Template.h"
#include "engine/core/World.h"
#include "engine/time/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/ads/AdsManager.h"
#include "game/arena/SpawnManager.h"
#include "game/core/AudioManager.h"
#include "game/core/GameData.h"
#include "game/core/RootManager.h"
#include "game/modes/campaign/CampainManager.h"
#include "game/modes/endless/EndlessManager.h"
#include "game/sandbox/GameController.h"
#include "game/sandbox/GameManager.h"
#include "game/services/HandleFireBase.h"
#include "game/ui/DataText.h"
#include "game/ui/TextNameObj.h"

namespace rf {
namespace {

void ClickSound() {
    AudioManager::Instance->PlaySoundFX(AudioManager::Instance->keyButton);
}

void OfferInterstitial() {
    if (AdsManager::Instance) AdsManager::Instance->showIntertital();
}

void Show(const Ref<GameObject>& object, bool shown) {
    if (object) object->SetActive(shown);
}

void ShowAll(const std::vector<Ref<GameObject>>& objects, bool shown) {
    for (const Ref<GameObject>& o : objects)
        Show(o, shown);
}

}  // namespace

// ---- popups ----

void PanelGameplay::Spawn_Topping(const Template* labelTemplate, Transform* anchor,
                                  const std::string& itemName, int price) {
    Popup(labelTemplate, anchor, itemName, &price);
}

void PanelGameplay::Spawn_Main(const Template* labelTemplate, Transform* anchor,
                               const std::string& itemName) {
    Popup(labelTemplate, anchor, itemName, nullptr);
}

void PanelGameplay::Popup(const Template* labelTemplate, Transform* anchor, const std::string& text,
                          const int* price) {
    RemoveToppingPrefabs();
    if (!labelTemplate || !anchor) return;
    GameObject* label = Instantiate(labelTemplate, anchor->position());
    if (!label) return;
    label->transform()->SetParent(anchor, true);
    if (TextNameObj* name = label->GetComponent<TextNameObj>()) {
        if (price)
            name->Content(text, *price);
        else
            name->ContentMain(text);
    }
    label->transform()->SetLocalScale({1.0f, 1.0f, 1.0f});
    listLevelObject.push_back(label);
    Destroy(label, kPopupSeconds);
}

void PanelGameplay::RemoveToppingPrefabs() {
    for (const Ref<GameObject>& popup : listLevelObject)
        if (popup) Destroy(popup.get());
    listLevelObject.clear();
}

// ---- tabs ----

void PanelGameplay::HideAllTabs() {
    ShowAll(select, false);
    ShowAll(content, false);
}

void PanelGameplay::ShowTab(int index) {
    if (index < static_cast<int>(select.size())) Show(select[index], true);
    if (index < static_cast<int>(content.size())) Show(content[index], true);
}

void PanelGameplay::SelectTab(int index, const std::string& label, bool tutorialStep) {
    ClickSound();
    if (GameManager::Instance) GameManager::Instance->ResetData();
    if (tutorialStep && !RootManager::Campaign() && GameController::Instance) {
        if (index == 1) GameController::Instance->Ac_Hint4a();
        if (index == 2) GameController::Instance->Ac_Hint5a();
    }
    HideAllTabs();
    ShowTab(index);
    Transform* anchor = index < static_cast<int>(select.size()) && select[index]
                            ? select[index]->transform()
                            : nullptr;
    Spawn_Main(textOption, anchor, label);
}

#define RF_TAB_LABEL(field) (dataText ? dataText->text.field : std::string())
void PanelGameplay::Item_People() {
    SelectTab(0, RF_TAB_LABEL(character), false);
}
void PanelGameplay::Item_Stabbing() {
    SelectTab(1, RF_TAB_LABEL(stabbing), true);
}
void PanelGameplay::Item_Ranger() {
    SelectTab(2, RF_TAB_LABEL(ranged), true);
}
void PanelGameplay::Item_Colther() {
    SelectTab(3, RF_TAB_LABEL(equipment), false);
}
void PanelGameplay::Item_Bom() {
    SelectTab(4, RF_TAB_LABEL(machine), false);
}
void PanelGameplay::Item_Pet() {
    SelectTab(5, RF_TAB_LABEL(pet), false);
}
void PanelGameplay::Item_Bom2() {
    SelectTab(6, RF_TAB_LABEL(bom), false);
}
void PanelGameplay::Item_Magic() {
    SelectTab(7, RF_TAB_LABEL(magic), false);
}
void PanelGameplay::Item_Accessory() {
    SelectTab(8, RF_TAB_LABEL(magic), false);
}
#undef RF_TAB_LABEL

// ---- drawer and buttons ----

void PanelGameplay::OpenDrawer() {
    Show(btnOffItem, false);
    Show(btnOnItem, true);
    Show(panelItem, true);
}

void PanelGameplay::BtnOffItem() {
    ClickSound();
    OpenDrawer();
}

void PanelGameplay::BtnOnItem() {
    ClickSound();
    Show(btnOffItem, true);
    Show(btnOnItem, false);
    Show(panelItem, false);
}

void PanelGameplay::Battle() {
    Show(btnOffItem, true);
    Show(btnOnItem, false);
}

void PanelGameplay::Btn_Setting() {
    ClickSound();
    Show(panelSetting, true);
}

float PanelGameplay::SpeedFactor(int step) {
    switch (step) {
        case 2:
            return 1.3f;
        case 3:
            return 1.6f;
        default:
            return 1.0f;
    }
}

void PanelGameplay::AdvanceSpeed(bool fromReward) {
    std::shared_ptr<Sprite> picture;
    switch (numberSpeed) {
        case 1:
            numberSpeed = 2;
            picture = s2;
            break;
        case 2:
            numberSpeed = 3;
            picture = s3;
            break;
        case 3:
            numberSpeed = 1;
            picture = s1;
            if (!fromReward) isRewardSpeed = true;
            Show(addAds, true);
            break;
        default:
            return;
    }
    Time::timeScale = SpeedFactor(numberSpeed);
    if (spriteSpeed) spriteSpeed->sprite = picture;
}

void PanelGameplay::Btn_Speed() {
    if (isRewardSpeed) {
        if (AdsManager::Instance) {
            Ref<PanelGameplay> self = this;
            AdsManager::Instance->ShowVideoReward([self](bool rewarded) {
                if (self) self->OnSpeedRewarded(rewarded);
            });
        }
        return;
    }
    AdvanceSpeed(false);
}

void PanelGameplay::OnSpeedRewarded(bool rewarded) {
    if (!rewarded) return;
    if (AdsManager::Instance) AdsManager::Instance->LoadRewardedAd();
    AdvanceSpeed(true);
    if (HandleFireBase::Instance) HandleFireBase::Instance->LogEventWithString(kSpeedRewardEvent);
}

void PanelGameplay::Btn_RemoveObject_L() {
    OfferInterstitial();
    ClickSound();
    GameController* controller = GameController::Instance;
    if (controller) controller->RemoveObject_Left();
    // The campaign gives the level's whole budget back (it is set, not added to).
    if (RootManager::Campaign()) {
        GameData::Coins(CampainManager::CurrentBudget());
        if (controller) controller->UpdateCoin();
    }
}

void PanelGameplay::Btn_RemoveObject_R() {
    OfferInterstitial();
    ClickSound();
    if (GameController::Instance) GameController::Instance->RemoveObject_Right();
}

void PanelGameplay::ClearField() {
    if (GameManager::Instance) GameManager::Instance->isBattle = false;
    GameController* controller = GameController::Instance;
    if (!controller) return;
    if (controller->btn_Battle) controller->btn_Battle->gameObject()->SetActive(true);
    controller->RemoveObject_Left();
    controller->RemoveObject_Right();
}

void PanelGameplay::Btn_Reset() {
    OfferInterstitial();
    ClickSound();
    OpenDrawer();
    Show(hand, false);
    Show(panelGreen, false);
    Show(panelRed, false);
    ClearField();
    if (RootManager::Campaign() && SpawnManager::Instance) SpawnManager::Instance->ResetLevel();
    // Endless: the balance starts again at 500, and the run with it (the clear above ended the
    // battle, which only a new run's wait for a green person starts again).
    if (RootManager::Endless()) EndlessManager::Instance->ResetRun();
}

void PanelGameplay::Btn_Exit() {
    ClickSound();
    OpenDrawer();
    Show(hand, false);
    ClearField();
}

void PanelGameplay::NextLevel() {
    Show(hand, false);
    Show(panelGreen, false);
    Show(panelRed, false);
    ClearField();
    if (SpawnManager::Instance) SpawnManager::Instance->NextLevel();
    InitCampaign();
}

void PanelGameplay::InitCampaign() {
    if (RootManager::Campaign()) {
        const int unlocked = GameData::UnlockedLevel();
        // The highest level reached opens the categories in this order.
        const bool open[7] = {
            unlocked >= 3,   // Rag
            unlocked >= 6,   // Equid
            unlocked >= 9,   // Man
            unlocked >= 14,  // Pet
            unlocked >= 8,   // Bom
            unlocked >= 15,  // Magic
            unlocked >= 15,  // Accessory
        };
        const Ref<GameObject>* marks[7] = {&lockRag, &lockEquid, &lockMan,      &lockPet,
                                           &lockBom, &lockMagic, &lockAccessory};
        const Ref<Button>* buttons[7] = {&btnRag, &btnEquid, &btnMan,      &btnPet,
                                         &btnBom, &btnMagic, &btnAccessory};
        for (int i = 0; i < 7; ++i) {
            Show(*marks[i], !open[i]);
            if (*buttons[i]) (*buttons[i])->SetInteractable(open[i]);
        }
    }
    numberSpeed = 1;
    Time::timeScale = 1.0f;
    if (spriteSpeed) spriteSpeed->sprite = s1;
    Show(addAds, false);
    isRewardSpeed = false;
}

void PanelGameplay::Coin_Reward() {
    Show(handCoin, false);
    Show(panelCoinReward, true);
    CancelInvoke();
    Invoke(&PanelGameplay::ShowCoinHand, kCoinHandSeconds);
}

void PanelGameplay::ShowCoinHand() {
    Show(handCoin, true);
}

// ---- showing ----

void PanelGameplay::OnEnable() {
    HideAllTabs();
    ShowTab(0);
    Show(btnOffItem, false);
    Show(btnOnItem, true);
    if (RootManager::Campaign()) {
        Show(btnXoaR, false);
        Show(objCoin, true);
        Show(handCoin, true);
        ShowAll(textCoin, true);
    } else {
        Show(objCoin, false);
        ShowAll(textCoin, false);
    }
    if (RootManager::Endless()) ShowAll(textCoin, true);
    InitCampaign();
}

void PanelGameplay::Start() {
    if (GameData::NewBadgesSeen() == 1) ShowAll(textNew, false);
    if (GameData::NewBadgesSeen() == 0) GameData::NewBadgesSeen(1);
}

}  // namespace rf
