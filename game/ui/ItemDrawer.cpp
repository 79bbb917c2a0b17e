#include "game/ui/ItemDrawer.h"

#include <map>
#include <set>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "game/ads/NativeAdmob.h"
#include "game/ads/PosNative.h"
#include "game/content/Palette.h"
#include "game/core/RootManager.h"
#include "game/modes/endless/PurchaseButton.h"
#include "game/modes/endless/ShopTable.h"
#include "game/sandbox/GameController.h"
#include "game/sandbox/GameManager.h"
#include "game/sandbox/ItemCatalog.h"
#include "game/sandbox/ItemLocks.h"
#include "game/ui/DataText.h"
#include "game/ui/ItemIcons.h"
#include "game/ui/NativeAdViews.h"
#include "game/ui/PanelGameplay.h"
#include "game/ui/PanelReward.h"
#include "game/ui/UiArt.h"
#include "game/ui/UiBuilder.h"

namespace rf {
namespace {

using B = UiBuilder;

// The nine tabs: their method, the label field they show, and the object name.
struct TabInfo {
    void (PanelGameplay::*method)();
    const char* name;
};
const TabInfo kTabs[PanelGameplay::kTabCount] = {
    {&PanelGameplay::Item_People, "character"},
    {&PanelGameplay::Item_Stabbing, "stabbing"},
    {&PanelGameplay::Item_Ranger, "ranged"},
    {&PanelGameplay::Item_Colther, "equipment"},
    {&PanelGameplay::Item_Bom, "machine"},
    {&PanelGameplay::Item_Pet, "pet"},
    {&PanelGameplay::Item_Bom2, "bom"},
    {&PanelGameplay::Item_Magic, "magic"},
    {&PanelGameplay::Item_Accessory, "Item_Accessory"},
};

// Items that carry the "new" badge until the player has seen the drawer once.
const std::set<std::string> kNewItems = {"prisma",     "firework",   "m249",      "a_satan",
                                         "s_tactical", "x_chemical", "x_rainbow", "p_bee"};

const ItemRow* RowByButton(const std::string& name) {
    for (const ItemRow& row : ItemRows())
        if (name == row.buttonName) return &row;
    return nullptr;
}

// One item tile: the button, its icon, name, price label, badges and lock mark.
Button* Tile(Transform* parent, const ItemRow& row, GameManager& manager, PanelGameplay& panel,
             PanelReward& reward, bool shop) {
    // Centred pivot: the selection marker lands on the tile's position.
    RectTransform* rt = B::Element(parent, row.buttonName, {0, 1}, {0.5f, 0.5f}, {0, 0},
                                   {ItemDrawer::kTileWidth, ItemDrawer::kTileHeight});
    Button* button = B::MakeButton(rt, Palette::kTile, 18.0f);
    button->onClick.AddListener(&manager, row.handler, rt->gameObject());
    // In the endless mode the tile is also the item's shop button: the purchase follows the
    // selection on the same press.
    if (shop) {
        if (const ShopRow* sold = ShopTable::Current().ForItem(row)) {
            auto* purchase = rt->gameObject()->AddComponent<PurchaseButton>();
            purchase->row = sold;
            button->onClick.AddListener(purchase, &PurchaseButton::Buy);
        }
    }

    RectTransform* icon =
        B::Element(rt->transform(), "Icon", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 22}, {110, 110});
    B::LazyPicture(
        icon, [&row] { return ItemIcons::For(row, 110.0f); }, false);

    // The tile shows the item's own name (the laser bomb's too, though its label reads the
    // bomb's texts).
    const TextManager& texts = DataText::Current().text;
    std::string name;
    for (const auto& field : TextManager::TextFields())
        if (row.buttonName == std::string(field.name)) name = texts.*field.member;
    // Room for two lines under the icon: a long name breaks between its words before it
    // shrinks.
    RectTransform* nameRt = B::Element(rt->transform(), "Name", {0.5f, 0}, {0.5f, 0}, {0, 4},
                                       {ItemDrawer::kTileWidth - 8, 56});
    Text* label = B::Label(nameRt, name, 20.0f, FontStyle::Bold);
    label->wrap = true;

    // The price, shown where items cost coins (campaign, endless).
    RectTransform* priceRt =
        B::Element(rt->transform(), "Price", {0, 1}, {0, 1}, {4, -4}, {78, 32});
    B::Picture(priceRt, UiArt::Panel({78, 32}, Palette::kOutline, 14, false), false,
               Color(1, 1, 1, 0.85f));
    B::Symbol(priceRt->transform(), UiArt::Icon(UiArt::Symbol::Coin, 24), 24, {-22, 0});
    Text* price = B::Label(B::Stretched(priceRt->transform(), "Coins", {0.35f, 0}, {1, 1}),
                           std::to_string(texts.*row.price), 20.0f);
    (void)price;
    panel.textCoin.push_back(priceRt->gameObject());

    if (kNewItems.count(row.buttonName)) {
        RectTransform* badge = B::Element(rt->transform(), "New", {1, 1}, {1, 1}, {6, 8}, {64, 30});
        B::Picture(badge, UiArt::Panel({64, 30}, Palette::kRed, 12), false);
        B::Label(B::Stretched(badge->transform(), "Text", {0, 0}, {1, 1}), "NEW", 18.0f);
        panel.textNew.push_back(badge->gameObject());
    }

    if (row.lock >= 0) {
        const LockRow& lock = LockRows()[row.lock];
        RectTransform* mark =
            B::Element(rt->transform(), lock.markName, {1, 1}, {1, 1}, {6, 6}, {54, 54});
        B::Picture(mark, UiArt::Disc(54, Color::Hex(0x263238)), false);
        B::Symbol(mark->transform(), UiArt::Icon(UiArt::Symbol::Lock, 34), 34, {0, 2});
        B::Symbol(mark->transform(), UiArt::Icon(UiArt::Symbol::Video, 28), 28, {-26, -20});
        reward.*lock.mark = mark->gameObject();
    }
    return button;
}

// Native ads of the pool at the end of each page's row, 32 in all, and two beside the tabs.
constexpr int kAdsPerPage[PanelGameplay::kTabCount] = {2, 6, 7, 6, 3, 5, 1, 1, 1};

// A placeholder that borrows view `index` of the pool list of P, in place of a tile. Made
// only where the run's pool has that view to lend (a scene started on its own has none, and a
// view that is gone lends nothing), so no empty place shows.
template <class P>
void AdSlot(Transform* parent, const std::string& name, int index, Vector2 anchor, Vector2 position,
            Vector2 size, const std::vector<Ref<GameObject>>& list) {
    if (static_cast<std::size_t>(index) >= list.size() || !list[static_cast<std::size_t>(index)])
        return;
    RectTransform* rt = B::Element(parent, name, anchor, {0.5f, 0.5f}, position, size);
    auto* slot = rt->gameObject()->AddComponent<P>();
    slot->index = index;
    slot->parent = rt->transform();
}

const std::vector<Ref<GameObject>>& PoolList(std::vector<Ref<GameObject>> NativeAdmob::*list) {
    static const std::vector<Ref<GameObject>> none;
    return NativeAdmob::Instance ? NativeAdmob::Instance.get()->*list : none;
}

}  // namespace

const std::array<std::vector<std::string>, 9>& ItemDrawer::Pages() {
    static const std::array<std::vector<std::string>, 9> pages = {{
        // Fighters; the ragdoll first.
        {"ragdoll", "android", "bamboo", "bone", "titan", "chainSaw_Xam", "mutan", "mutanGreen"},
        // Melee, the sword third.
        {"Wooden",   "knife",        "sword",    "axe",       "pike",     "chainSword", "hammer",
         "scissors", "chainMace",    "shovel",   "chainSaw",  "Mace",     "lightRed",   "lightBlue",
         "Arbiter",  "stormbreaker", "cerber",   "dua_sword", "dua_ruyi", "pollase",    "yamato",
         "ice",      "blade",        "redCrown", "Guitar",    "Gloves"},
        // Ranged, the pistol sixth.
        {"stone",       "bow",        "cross", "ninja",    "javalin",    "pistol", "revoler",
         "m1911",       "hatchet",    "candy", "click",    "shotgun",    "rifle",  "sniper",
         "shotgunAuto", "machineGun", "m249",  "firework", "magicStaff", "flame",  "sonic",
         "tesla",       "xm25",       "bzk",   "rocket",   "bookMagic",  "milkor", "prisma"},
        // Gear: armour and shields.
        {"a_leather", "a_iron",     "a_suit",   "a_samurai", "a_roman",    "a_JetPack",
         "a_persian", "a_military", "a_star",   "a_musk",    "a_WW",       "a_china",
         "s_wooden",  "s_iron",     "s_roman",  "s_magic",   "s_police",   "s_power",
         "a_dracula", "a_broom",    "a_docter", "a_swat",    "s_tactical", "a_satan"},
        // Machines, traps and mines.
        {"m_trap", "m_landmine", "m_clay", "m_ballista", "m_trebuchet", "m_canon", "m_hwacha",
         "m_panzer", "m_terminator", "m_drone", "m_robot"},
        // Pets, creatures and mounts.
        {"p_Horse",
         "p_Camel",
         "p_Reindeer",
         "p_Elephants",
         "p_Ducati",
         "p_car",
         "p_Woft",
         "p_Tiger",
         "p_Saber",
         "p_Eagle",
         "p_fish",
         "p_bee",
         "m_Kamikaze",
         "m_dragon",
         "m_kingkong",
         "m_toiletRagdoll",
         "m_toilet_3Ragdoll",
         "m_toiletAndroid",
         "m_boncauRagdoll",
         "m_boncauAndroid",
         "m_thungracRagdoll",
         "m_thungracAndroid"},
        // Bombs.
        {"x_Grenade", "x_Moloto", "x_PertroGas", "x_Bomb", "x_BomLaze", "x_chemical"},
        // Magic.
        {"x_rainbow", "x_Teleport", "x_pumpkin"},
        // Head gadgets.
        {"x_Blast", "x_CameraBlast", "x_SpeakerBlast", "x_tvBlast", "x_teslaBlast", "x_Predator"},
    }};
    return pages;
}

GameObject* ItemDrawer::Build(Transform* canvas, GameManager& manager, GameController& controller,
                              PanelGameplay& panel, PanelReward& reward, bool shop) {
    RectTransform* drawer =
        B::Element(canvas, "panelItem", {0.5f, 0}, {0.5f, 0}, {0, 0}, {1920, kHeight});
    drawer->SetAnchors({0, 0}, {1, 0});
    drawer->SetSizeDelta({0, kHeight});
    B::Picture(drawer, UiArt::Panel({1920, kHeight}, Color::Hex(0x1C262B), 28), true,
               Color(1, 1, 1, 0.94f));
    panel.panelItem = drawer->gameObject();

    // The tabs.
    RectTransform* tabs =
        B::Element(drawer->transform(), "Tabs", {0, 1}, {0, 1}, {40, -14}, {1400, 78});
    const float tabWidth = 140.0f, tabGap = 10.0f;
    for (int i = 0; i < PanelGameplay::kTabCount; ++i) {
        RectTransform* tab = B::Element(tabs->transform(), kTabs[i].name, {0, 1}, {0, 1},
                                        {i * (tabWidth + tabGap), 0}, {tabWidth, 78});
        Button* button = B::MakeButton(tab, Palette::kSlate, 18.0f);
        button->onClick.AddListener(&panel, kTabs[i].method);
        controller.btnChose.push_back(button);

        // The highlight of the chosen tab, under the icon.
        RectTransform* highlight = B::Stretched(tab->transform(), "Selected", {0, 0}, {1, 1});
        B::Picture(highlight, UiArt::ButtonFace({tabWidth, 78}, Palette::kOrange, 18.0f), false);
        highlight->gameObject()->SetActive(false);
        panel.select.push_back(highlight->gameObject());

        // The tab shows its first tile's icon (in the endless mode the first item sold).
        for (const std::string& name : Pages()[i]) {
            const ItemRow* first = RowByButton(name);
            if (!first || (shop && !ShopTable::Current().ForItem(*first))) continue;
            B::Symbol(tab->transform(), ItemIcons::For(*first, 62), 62, {0, 3});
            break;
        }
    }
    // The seven categories the campaign opens level by level: the ranged weapons onwards.
    Ref<GameObject>* marks[7] = {&panel.lockRag,      &panel.lockEquid, &panel.lockMan,
                                 &panel.lockPet,      &panel.lockBom,   &panel.lockMagic,
                                 &panel.lockAccessory};
    Ref<Button>* locked[7] = {&panel.btnRag, &panel.btnEquid, &panel.btnMan,      &panel.btnPet,
                              &panel.btnBom, &panel.btnMagic, &panel.btnAccessory};
    const int lockedTab[7] = {2, 3, 4, 5, 6, 7, 8};
    for (int i = 0; i < 7; ++i) {
        Transform* tab = controller.btnChose[lockedTab[i]]->transform();
        RectTransform* mark =
            B::Element(tab, "CampaignLock", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {tabWidth, 78});
        B::Picture(mark, UiArt::Panel({tabWidth, 78}, Palette::kOutline, 18, false), false,
                   Color(1, 1, 1, 0.6f));
        B::Symbol(mark->transform(), UiArt::Icon(UiArt::Symbol::Lock, 50), 50);
        mark->gameObject()->SetActive(false);
        *marks[i] = mark->gameObject();
        *locked[i] = controller.btnChose[lockedTab[i]];
    }

    // The two choice ads after the last tab, before the close button.
    for (int i = 0; i < NativeAdmob::kChooserViews; ++i) {
        const Vector2 size = NativeAdViews::kChoiceSize;
        const float x = 40.0f + PanelGameplay::kTabCount * (tabWidth + tabGap) +
                        static_cast<float>(i) * (size.x + tabGap) + size.x * 0.5f;
        AdSlot<PosNativeChose>(drawer->transform(), "NativeChoseSlot_" + std::to_string(i), i,
                               {0, 1}, {x, -14.0f - 39.0f}, size,
                               PoolList(&NativeAdmob::listChose));
    }

    // Closing the drawer (shown while it is open) and opening it again (shown while closed).
    RectTransform* close =
        B::Element(drawer->transform(), "BtnOnItem", {1, 1}, {1, 1}, {-40, -14}, {110, 78});
    B::MakeButton(close, Palette::kSlate, 18.0f)
        ->onClick.AddListener(&panel, &PanelGameplay::BtnOnItem);
    B::Symbol(close->transform(), UiArt::Icon(UiArt::Symbol::ArrowDown, 54), 54, {0, 3});
    panel.btnOnItem = close->gameObject();
    RectTransform* open = B::Element(canvas, "BtnOffItem", {0, 0}, {0, 0}, {40, 40}, {110, 78});
    B::MakeButton(open, Palette::kSlate, 18.0f)
        ->onClick.AddListener(&panel, &PanelGameplay::BtnOffItem);
    B::Symbol(open->transform(), UiArt::Icon(UiArt::Symbol::ArrowUp, 54), 54, {0, 3});
    panel.btnOffItem = open->gameObject();

    // The pages: one scrolling row of tiles per tab.
    int adIndex = 0;
    for (int i = 0; i < PanelGameplay::kTabCount; ++i) {
        RectTransform* page = B::Element(drawer->transform(), std::string("Page_") + kTabs[i].name,
                                         {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {0, 0});
        page->SetAnchors({0, 0}, {1, 1});
        page->SetSizeDelta({-80.0f, -(106.0f + 20.0f)});
        page->SetAnchoredPosition({0.0f, -(106.0f - 20.0f) * 0.5f});
        // An invisible face over the whole row, so a drag or the wheel that starts between two
        // tiles or under one reaches the list as one on a tile does.
        B::Picture(page, nullptr, true, Color::clear());
        ScrollRect* scroll = page->gameObject()->AddComponent<ScrollRect>();
        scroll->vertical = false;
        RectTransform* row =
            B::Element(page->transform(), "Content", {0, 1}, {0, 1}, {0, 0}, {100, kTileHeight});
        auto* layout = row->gameObject()->AddComponent<HorizontalLayoutGroup>();
        layout->spacing = kTileSpacing;
        layout->fitToContent = true;
        scroll->SetContent(row);

        for (const std::string& name : Pages()[i]) {
            const ItemRow* item = RowByButton(name);
            if (!item) continue;
            // The endless shop sells all but two items; those have no tile there.
            if (shop && !ShopTable::Current().ForItem(*item)) continue;
            Button* tile = Tile(row->transform(), *item, manager, panel, reward, shop);
            if (i == 0) controller.btnItemCharacter.push_back(tile);
            if (i == 1) controller.btnItemItemStabb.push_back(tile);
            if (i == 2) controller.btnItemItemRanger.push_back(tile);
            if (name == "ragdoll") manager.posRagdoll = tile->gameObject();
        }
        for (int k = 0; k < kAdsPerPage[i]; ++k, ++adIndex)
            AdSlot<PosNativeItem>(row->transform(), "NativeItemSlot_" + std::to_string(adIndex),
                                  adIndex, {0, 1}, {0, 0}, NativeAdViews::kItemSize,
                                  PoolList(&NativeAdmob::listItem));
        page->gameObject()->SetActive(i == 0);
        panel.content.push_back(page->gameObject());
    }
    return drawer->gameObject();
}

}  // namespace rf
