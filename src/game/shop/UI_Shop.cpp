/*
 * Runs the shop screen, whose tabs are rows of "shop_category" and whose products come from the
 * "package" and "shop" tables. Open builds the tabs, wires the buttons and draws the first tab;
 * after that, a tab change goes through OnToggleChanged to RefreshShopItemPanel, which clears the
 * old packages and draws the new tab. RefreshPackages updates the tiles already shown after a
 * purchase. The category index counts from 1 while the tab lists count from 0, so most lookups
 * shift by one. OnUpdate counts down to the next free chests.
 */
#include "game/shop/UI_Shop.h"

#include "base/data/Lists.h"
#include "base/data/Value.h"
#include "base/files/Settings.h"
#include "base/text/Format.h"
#include "base/text/Parse.h"
#include "base/text/Strings.h"
#include "engine/scene/Reflect.h"
#include "engine/widgets/Widgets.h"
#include "game/backend/JRealTimeDB.h"
#include "game/backend/requests/items/ItemParams.h"
#include "game/framework/JServerTime.h"
#include "game/framework/data/Tables.h"
#include "game/framework/scenes/JPreloader.h"
#include "game/framework/sound/JSoundMgr.h"
#include "game/framework/text/OrvikTrans.h"
#include "game/help/HelpMgr.h"
#include "game/lobby/Lobby_EventViewHandler.h"
#include "game/lobby/UI_LobbyMain.h"
#include "game/player/costumes/CostumeData.h"
#include "game/player/equipment/Gacha.h"
#include "game/player/equipment/JEquipmentData.h"
#include "game/player/events/JEventData.h"
#include "game/player/events/Quests.h"
#include "game/player/profile/JUser.h"
#include "game/shop/UI_IconShopItem.h"
#include "game/shop/UI_IconShopItemInPopup.h"
#include "game/shop/ads/UI_Package.h"
#include "game/store/JPurchase.h"
#include "game/ui/UI_BackKey.h"
#include "game/ui/popups/JPopupMgr.h"
#include "game/ui/topbar/UI_TopBar.h"
#include "rules/events/BeginnerQuests.h"
#include "rules/items/ShopIds.h"

#include <array>
#include <cmath>

COMPONENT(UI_Shop, Component, PathGacha, ButtonClose, OPTIONAL(ButtonCloseTutorialObj), ButtonRecall,
          OPTIONAL(ButtonProb), OPTIONAL(ResIcon), ResIconBig, ResPackage, ResIconInPopup, ResFrame, ResToggle,
          ItemNormalGacha, ItemSpecialGacha, ItemLuckyBoxGacha, ItemNormalPetGacha, ItemSpecialPetGacha, ButtonGachaBox,
          ButtonGachaSBox, ButtonGachaSBox11, ButtonLuckyBox, ButtonPetBox, ButtonPetSBox, ButtonPetSBox11, Contents,
          ObjGachaBig, ObjGachaNormal, ObjLuckyBox, ObjPetBox, ObjPetSBox, ObjPetSBox11, ObjCashBox, ObjEnergyBox,
          ObjGoldBox, ObjScrollPanel, ObjPackagePanel, TextTransTitle, TextTransRecall, TextTransButtonRecall,
          OPTIONAL(TextTransButtonProb), ObjViewport1, ObjViewport2, OPTIONAL(TransformTutorialBox), isEventPage,
          IsAutoOpen)

namespace {

// clang-format off
constexpr const char* RecallNotice = "청약철회는 구매일로부터 7일 이내 가능(단, 사용 시 철회불가) 법정대리인 동의 없는 미성년자명의 결제 시 취소가능";
// clang-format on

TableRow CategoryRow(int idx) {
    // Rows are numbered from 1. Callers test the returned row, because an index without a row
    // gives one that counts as false.
    return Tables::Get("shop_category", idx);
}

int CategoryCount() {
    return Tables::Get("shop_category").Count();
}

// An "x" or a missing row gives an empty list. Empty pieces are dropped, so "101;;102;" gives the
// two ids 101 and 102.
std::vector<std::string> PidList(const TableRow& row) {
    if (!row || row["pid_list"] == "x") return {};
    return SplitNonEmpty(row["pid_list"], ';');
}

} // namespace

void UI_Shop::OnCreate() {
    Singleton::OnCreate();
    UI_BackKey::Attach(*this, "ui_shop", ButtonClose);
    // This toggle is only the template that InitToggleButton copies. It is hidden here and each
    // copy is switched on by itself.
    ResToggle->Object().SetActive(false);
    // The gem, gold and wing products are shared with the small shops of a short currency; here they are the shop's.
    for (const Ref<SceneObject>& group : {ObjCashBox, ObjEnergyBox, ObjGoldBox})
        for (const Ref<UI_IconShopItem>& tile : group->FindAllInChildren<UI_IconShopItem>(Search::All))
            tile->IsInShop = true;
}

// The current beginner quest is read on every showing. On a showing before Open has run, the
// finger is left to Open, which sets it after the tabs are built.
void UI_Shop::OnShow() {
    SetCurNewbieQid();
    if (isOpened) SetTutorialEffect();
}

void UI_Shop::OnStart() {
    Open();
}

// Builds the screen in a fixed order: the start tab is chosen before the toggles are made, and the
// toggles exist before their states, listeners and texts are set. The first panel is drawn after
// that.
void UI_Shop::Open() {
    isOpened = true;
    if (JEventData::Instance->GetCheckQuest("shopbox")) {
        InitToggleIndex = 0;
        CurrentCategoryIdx = 1;
    } else {
        // Starts on the "package" tab, with Max keeping the index at 1 or above if the category is
        // not found. If "package" is category 3, CurrentCategoryIdx becomes 3 and InitToggleIndex
        // 2.
        CurrentCategoryIdx = Max(1, Tables::FindCidByShopCategory("package"));
        InitToggleIndex = CurrentCategoryIdx - 1;
    }
    InitToggleButton();
    InitPackage();
    InitButtonCallback();
    InitTransText();
    const std::array<Ref<UI_IconShopItem>, 5> boxes = {ItemNormalGacha, ItemSpecialGacha, ItemLuckyBoxGacha,
                                                       ItemNormalPetGacha, ItemSpecialPetGacha};
    for (const Ref<UI_IconShopItem>& box : boxes)
        box->SetFreeStr(OrvikTrans::Str("무료 열기"), OrvikTrans::Str("무료 열기"));
    RefreshFreeGachaNormalBox();
    RefreshFreeGachaSpecialBox();
    RefreshFreeGachaLuckyBox();
    RefreshFreePetGachaNormalBox();
    RefreshFreePetGachaSpecialBox();
    // The first tab was switched on silently, so no listener has drawn it and it must be drawn
    // here.
    RefreshShopItemPanel();
    RefreshResources();
    SetTutorialEffect();
    RefreshCheckMark();
    // This jumps to the tab at index 5, which is category row 6. The flag is cleared so that the
    // jump happens once. It comes after InitButtonCallback because the tab's listener has to draw
    // the panel.
    if (isEventPage) {
        SetToggle(5);
        isEventPage = false;
    }
    IsInit = true;
}

// Makes a toggle for every category, even those hidden below. The three lists therefore keep the
// order of the table, and category i is found at index i - 1.
void UI_Shop::InitToggleButton() {
    const bool boxOpen = JEventData::Instance->GetCheckQuest("shopbox");
    const bool petOpen = JEventData::Instance->GetCheckQuest("shoppet_menupet");
    for (int i = 1; i <= CategoryCount(); ++i) {
        const Ref<Toggle> tab = Instantiate(ResToggle, ResToggle->Object().Parent());
        // Set silently, so building the tabs triggers no redraw. With InitToggleIndex 2, the copy
        // for category 3 starts switched on.
        tab->SetIsOnSilently(i == InitToggleIndex + 1);
        tab->Object().SetActive(true);
        ToggleList.push_back(tab);
        TextTransToggleList.push_back(tab->Object().FindInChildren<Text>(Search::All));
        const Ref<SceneObject> mark = tab->Object().FindDescendant("image_new");
        // The mark is stored even when it is null. Skipping it would shift the marks of all later
        // tabs.
        ToggleCheckMarkList.push_back(mark);
        if (mark) mark->SetActive(CategoryRow(i).Int("use_checkmark") == 1);
    }
    // The "monthly" tab stays hidden whatever the player's progress is, while the next two depend
    // on their quest checks.
    if (const Ref<Toggle> monthly = GetToggleByCategory("monthly")) monthly->Object().SetActive(false);
    if (const Ref<Toggle> box = GetToggleByCategory("box"); box && !boxOpen) box->Object().SetActive(false);
    if (const Ref<Toggle> pet = GetToggleByCategory("pet"); pet && !petOpen) pet->Object().SetActive(false);
}

void UI_Shop::InitPackage() {
    // Only categories with auto_disable take their visibility from the purchase record. The others
    // keep what InitToggleButton gave them.
    for (const TableRow& row : Tables::Get("shop_category"))
        if (row.Int("auto_disable") == 1)
            if (const Ref<Toggle> tab = GetToggleByCategory(row["category"]))
                tab->Object().SetActive(JPurchase::Instance->IsEnablePackageCategory(row["category"]));
}

void UI_Shop::InitButtonCallback() {
    ButtonClose->OnClick.Add({this, [this] { Close(); }});
    for (const Ref<Toggle>& tab : ToggleList)
        tab->OnValueChanged.Add({this, [this](bool isOn) { OnToggleChanged(isOn); }});
    // Takes the draws that need no argument as member pointers. The draws below carry arguments
    // and so have their own lambdas.
    const auto wire = [this](const Ref<Button>& button, void (UI_Shop::*draw)()) {
        button->OnClick.Add({this, [this, draw] {
                                 JSoundMgr::Instance()->PlayButtonClick();
                                 (this->*draw)();
                             }});
    };
    wire(ButtonGachaBox, &UI_Shop::TryToGachaNormal);
    wire(ButtonPetBox, &UI_Shop::TryToPetNormalBox);
    const auto click = [] { JSoundMgr::Instance()->PlayButtonClick(); };
    // The second argument is false for the screen's own chest buttons. The timed chests made in
    // PlaceTimedProducts pass true.
    ButtonGachaSBox->OnClick.Add({this, [this, click] { click(), TryToGachaSpecial(true, false); }});
    ButtonGachaSBox11->OnClick.Add({this, [this, click] { click(), TryToGachaSpecial(false, false); }});
    ButtonLuckyBox->OnClick.Add({this, [this, click] { click(), TryToLuckyBox(false); }});
    ButtonPetSBox->OnClick.Add({this, [this, click] { click(), TryToPetSpecialBox(true); }});
    ButtonPetSBox11->OnClick.Add({this, [this, click] { click(), TryToPetSpecialBox(false); }});
    ButtonRecall->OnClick.Add({this, [click] {
                                   click();
                                   JPopupMgr::OpenPage(OrvikTrans::Language == "ko"
                                                           ? Settings::Text("support.terms_url_ko")
                                                           : Settings::Text("support.terms_url"));
                               }});
}

void UI_Shop::InitTransText() {
    TextTransTitle->SetText(OrvikTrans::Str("상점"));
    TextTransButtonRecall->SetText(OrvikTrans::Str("자세히 보기"));
    TextTransRecall->SetText(OrvikTrans::Str(RecallNotice));
    // Index k belongs to category row k + 1. A toggle without a text is stored as null in the list
    // and is skipped here.
    for (int k = 0; k < Count(TextTransToggleList); ++k)
        if (TextTransToggleList[k])
            TextTransToggleList[k]->SetText(OrvikTrans::ConvertStr(CategoryRow(k + 1)["t_tab_name"]));
}

// A tab change can report both the tab that goes off and the one that comes on. Only the second is
// handled, so the panel is not redrawn for the tab being left.
void UI_Shop::OnToggleChanged(bool isOn) {
    if (!isOn) return;
    JSoundMgr::Instance()->PlayButtonClick();
    // The listener is not told which tab it belongs to, so the first toggle that is on decides. If
    // that is ToggleList[2], CurrentCategoryIdx becomes 3.
    for (int i = 0; i < Count(ToggleList); ++i)
        if (ToggleList[i]->IsOn()) {
            CurrentCategoryIdx = i + 1;
            break;
        }
    RefreshShopItemPanel();
    // Each tab opens at its top, not at the place where the tab before it was left.
    if (const Ref<ScrollView> scroll = ObjScrollPanel->FindInChildren<ScrollView>(Search::All)) {
        scroll->StopMovement();
        scroll->SetNormalizedY(1);
    }
}

// Opens a tab by its index from 0, and an index outside the list is ignored. The old tab is
// switched off first, because OnToggleChanged takes the first one that is on and could otherwise
// pick the old tab again.
void UI_Shop::SetToggle(int idx) {
    if (!IsIndexOf(ToggleList, idx)) return;
    if (IsIndexOf(ToggleList, CurrentCategoryIdx - 1)) ToggleList[CurrentCategoryIdx - 1]->SetIsOnSilently(false);
    ToggleList[idx]->SetIsOn(true);
}

// Hides the current tab when it has nothing left to sell and goes to the tab the shop opened with.
// The old one goes off silently, and SetIsOn on the new one leads through OnToggleChanged to a
// full redraw.
void UI_Shop::FallBackToInitialTab() {
    if (const Ref<Toggle> current = GetToggleByCategory(std::nullopt)) {
        current->Object().SetActive(false);
        current->SetIsOnSilently(false);
    }
    if (!IsIndexOf(ToggleList, InitToggleIndex)) return;
    ToggleList[InitToggleIndex]->SetIsOn(true);
}

namespace {

// A timed product of "shop" is open until its end_at, read in the device's time zone, unless the purchase record
// keeps a window of its own for it.
bool IsTimedProductOpen(const std::string& key, const std::string& endAt) {
    // A window in the purchase record takes the place of the table's date altogether. Otherwise
    // the product counts as closed from the very moment its end is reached.
    if (JPurchase::Instance->HasLimitPackageTime(key)) return JPurchase::Instance->IsEnablePackageTime(key);
    return JServerTime::DateTimeToMilliSeconds(DateTime::Parse(endAt).WithKind(DateTimeKind::Local)) >
           JServerTime::Instance->Now();
}

} // namespace

// Draws the current tab in one of three forms: a package panel, a list of package tiles, or the
// fixed groups with the timed products. An index without a category row leaves the screen as it
// is.
void UI_Shop::RefreshShopItemPanel() {
    const TableRow row = CategoryRow(CurrentCategoryIdx);
    if (!row) return;
    const bool usePanel = row.Int("use_panel") == 1;
    // Whatever the last tab placed goes first, since the same two containers are used again by the
    // next tab.
    ClearPackages();
    ObjScrollPanel->SetActive(!usePanel);
    ObjPackagePanel->SetActive(usePanel);
    if (usePanel)
        ShowPackagePanel(row);
    else if (row.Int("is_package") == 1) {
        // When no tile was placed on a tab that may disable itself, the fallback has already drawn
        // another tab. Going on would show the groups of this old row over it.
        if (PlacePackageTiles(row) == 0 && row.Int("auto_disable") == 1) return FallBackToInitialTab();
    } else
        PlaceTimedProducts();
    // This follows PlaceTimedProducts, because it also decides whether the tiles just made there
    // are visible on this tab.
    ShowFixedGroups(row["category"]);
    if (row["category"] == "grow") ViewPurchasedPackages();
    RefreshCheckMark();
}

// The package tiles with their frames and the package panels go; the big tiles and the chests stay.
void UI_Shop::ClearPackages() {
    // Only frames whose tile has IsPackage set are destroyed, a flag that PlacePackageTiles sets.
    // The frames of timed products must stay, since DicShopItemObject keeps them for the next
    // visit.
    for (const Ref<SceneObject>& frame : Contents->Children())
        if (const Ref<UI_IconShopItem> tile = frame->FindInChildren<UI_IconShopItem>(Search::All);
            tile && tile->IsPackage)
            Destroy(frame);
    for (const Ref<SceneObject>& panel : ObjPackagePanel->Children())
        Destroy(panel);
}

void UI_Shop::ShowPackagePanel(const TableRow& row) {
    // The row's "res" names the panel template. The category index is handed on so that the panel
    // knows which tab it serves.
    const Ref<UI_Package> panel = JPreloader::Instance->InstantiateTemp<UI_Package>(row["res"], ObjPackagePanel);
    if (panel) panel->InitPackagePannel(CurrentCategoryIdx);
}

// A tile in a frame for each package of the tab's list, sold out when it can no longer be bought, or left out when
// the tab says so; returns how many it placed.
int UI_Shop::PlacePackageTiles(const TableRow& row) {
    const bool autoDisableBuy = row.Int("auto_disable_buy") == 1;
    // For such a tab the tile is locked while its chapter lies above MaxStage_Normal. With a
    // maximum of 4, the package of chapter 5 is locked and that of chapter 4 is open.
    const bool isChapter = ShopIds::IsChapterPackage(row["category"]);
    int placed = 0;
    for (const std::string& entry : PidList(row)) {
        const int pid = ParseInt(entry);
        const bool buyable = JPurchase::Instance->IsEnablePackage(pid);
        // With auto_disable_buy a package that cannot be bought is skipped and does not count as
        // placed. Without it the tile is made and marked as sold out.
        if (autoDisableBuy && !buyable) continue;
        const Ref<SceneObject> frame = Instantiate(ResFrame, Contents);
        frame->SetActive(true);
        const Ref<UI_IconShopItem> tile = UI_IconShopItem::CreateItem(pid, true, ResPackage, *frame);
        // Both ids are set here, because RefreshPackages asks about OriginPid and passes over
        // tiles where it is 0.
        tile->Pid = tile->OriginPid = pid;
        tile->IsPackage = true;
        tile->IsInShop = true;
        tile->IsUpdate = JPurchase::Instance->CheckEmphasisPackage(pid);
        // A chapter's package waits until that chapter is cleared on the normal difficulty.
        if (isChapter) tile->IsLock = ShopIds::ChapterOfPackage(pid) > JUser::Instance->MaxStage_Normal;
        if (!buyable) tile->SoldOut = true;
        // The priority is the wished position, held to the number of tiles placed so far. For the
        // third tile, with placed at 2, a priority of 0 moves it to the front and a priority of 5
        // becomes 2.
        frame->SetSiblingIndex(Min(Tables::GetAsInt("package", pid, "priority"), placed));
        ++placed;
    }
    // A result of 0 makes RefreshShopItemPanel leave a tab that may disable itself.
    return placed;
}

// A big tile, first in the list, for each timed product that has opened; one that has closed is hidden.
void UI_Shop::PlaceTimedProducts() {
    for (const TableRow& product : Tables::Get("shop")) {
        // An "x" in end_at means that the product has no end, so it is not a timed one and gets no
        // tile here.
        if (product["end_at"] == "x") continue;
        const std::string key = product.Key();
        const bool isOpen = IsTimedProductOpen(key, product["end_at"]);
        // Each product's frame is made once and kept under its key. Later visits find it there, so
        // opening the tab again adds no second tile.
        const auto cached = DicShopItemObject.find(key);
        if (isOpen && cached == DicShopItemObject.end()) {
            const Ref<SceneObject> frame = Instantiate(ResFrame, Contents);
            frame->SetActive(true);
            const Ref<UI_IconShopItem> tile = UI_IconShopItem::CreateItem(product.Id(), false, ResIconBig, *frame);
            tile->Pid = tile->OriginPid = product.Id();
            tile->IsGacha = true;
            tile->IsInShop = true;
            // The tile is marked as a chest, and its draw is attached here.
            tile->Button->OnClick.Add({this, [this] {
                                           JSoundMgr::Instance()->PlayButtonClick();
                                           TryToGachaSpecial(false, true);
                                       }});
            frame->SetAsFirstSibling();
            DicShopItemObject[key] = frame;
        } else if (!isOpen && cached != DicShopItemObject.end() && cached->second) {
            // The closed product's frame is hidden but kept in the map.
            cached->second->SetActive(false);
        }
    }
}

// The tiles placed in the screen's template show on their own tab; the timed products with the chests.
void UI_Shop::ShowFixedGroups(const std::string& category) {
    // Called for each tab drawn, so every group is switched both on and off here and nothing of
    // the last tab stays visible.
    ObjCashBox->SetActive(category == "dia");
    ObjEnergyBox->SetActive(category == "wing_gold");
    ObjGoldBox->SetActive(category == "wing_gold");
    for (const Ref<SceneObject>& group : {ObjGachaBig, ObjGachaNormal, ObjLuckyBox})
        group->SetActive(category == "box");
    for (const Ref<SceneObject>& group : {ObjPetBox, ObjPetSBox, ObjPetSBox11})
        group->SetActive(category == "pet");
    // The window is asked again for each cached frame, so a product that ended while the shop was
    // open disappears at the next redraw.
    for (const auto& [key, frame] : DicShopItemObject)
        if (frame)
            frame->SetActive(category == "box" && IsTimedProductOpen(key, Tables::GetAsString("shop", key, "end_at")));
}

// Looking at the growth tab takes the marks off the periods whose packages have come back.
void UI_Shop::ViewPurchasedPackages() {
    // Each period is handled only if its flag is set, so a tab without returned packages changes
    // nothing in the record.
    JPurchase& purchase = *JPurchase::Instance;
    if (purchase.UpdatePurchasedDaily) purchase.ViewDailyPackage(true);
    if (purchase.UpdatePurchasedWeekly) purchase.ViewWeeklyPackage(true);
    if (purchase.UpdatePurchasedMonthly) purchase.ViewMonthlyPackage(true);
}

// Updates the tiles of the current tab in place, without rebuilding it or moving the scroll
// position. The purchase results call it once the new record has been applied.
void UI_Shop::RefreshPackages() {
    const TableRow row = CategoryRow(CurrentCategoryIdx);
    if (!row) return;
    const bool usePanel = row.Int("use_panel") == 1;
    const bool autoDisableBuy = row.Int("auto_disable_buy") == 1;
    Ref<SceneObject> holder = Contents;
    // On a panel tab the tiles hang under the panel's TransIconPos. Without a panel the holder is
    // null, and only the check of the whole category at the end remains.
    if (usePanel) {
        const Ref<UI_Package> panel = ObjPackagePanel->FindInChildren<UI_Package>(Search::All);
        holder = panel ? panel->TransIconPos : nullptr;
    }
    if (holder) {
        for (const Ref<UI_IconShopItem>& tile : holder->FindAllInChildren<UI_IconShopItem>(Search::All)) {
            if (tile->OriginPid == 0) continue;
            // A tile that is not a package stays in place in any case. It can still be shown as
            // sold out below.
            const bool stays = !tile->IsPackage || JPurchase::Instance->IsEnablePackage(tile->OriginPid);
            if (stays) {
                // These products get their title written again, while the other products that stay
                // are only checked for being sold out.
                if (tile->Pid == ShopIds::SpecialEgg || tile->Pid == ShopIds::AccessoryChestEleven ||
                    ShopIds::IsSubscription(tile->Pid))
                    tile->InitTitle();
                else if (!tile->IsPackage && !JPurchase::Instance->IsEnableDefault(tile->OriginPid)) {
                    tile->SoldOut = true;
                    tile->SetSoldoutState();
                }
            } else if (autoDisableBuy) {
                // In the list each tile sits in a frame made for it, so the frame must go as well
                // or it would leave an empty place. In a panel the tile itself is removed.
                Destroy(usePanel ? Ref<SceneObject>(&tile->Object()) : tile->Object().Parent());
            } else {
                tile->SoldOut = true;
                tile->SetSoldoutState();
                tile->SetSoldoutForCostume();
            }
        }
    }
    // The last step, because it may redraw another tab: a category that has closed as a whole is
    // hidden, even when some tiles were handled above.
    if (row.Int("auto_disable") == 1 && !JPurchase::Instance->IsEnablePackageCategory(row["category"]))
        FallBackToInitialTab();
}

// Sets the marks on the tabs from the free chests, the ads and the purchase record. The lobby
// follows at the end, so its own shop mark is renewed with them.
void UI_Shop::RefreshCheckMark() {
    // A tab that is missing, or one without a mark, is passed over, so callers may name any
    // category.
    const auto mark = [this](const char* category, bool on) {
        if (const Ref<SceneObject> m = GetToggleCheckMark(category)) m->SetActive(on);
    };
    // Without the live data or the records the marks are switched off instead of keeping their old
    // state.
    const JRealTimeDB* db = JRealTimeDB::Instance.Get();
    mark("box", db && (db->IsGachaNormalFree() || db->IsGachaSpecialFree() || db->IsGachaLuckyboxFree()));
    mark("pet", db && (db->IsGachaNormalPetFree() || db->IsGachaSpecialPetFree()));
    // The mark is on while the count is 0 or 1 and goes off at 2.
    mark("wing_gold", JUser::Instance && JUser::Instance->AdViewEnergyStamina < 2);
    const Ref<JPurchase> purchase = JPurchase::Instance;
    for (const char* category : {"package_costume", "package_chapter", "package", "dia"})
        mark(category, purchase && purchase->CheckEmphasisCategory(category));
    mark("monthly", false);
    mark("6th_anniversary", purchase && purchase->CheckEmphasisCategorySP("second_anniversary"));
    if (UI_LobbyMain::Instance) UI_LobbyMain::Instance->RefreshShopCheckMark();
}

void UI_Shop::RefreshResources() {
    for (BuyType type : {BuyType::Diamond, BuyType::Gold, BuyType::Stone})
        UI_TopBar::UpdateWithAniForced(type);
}

namespace {

// The flag is passed by reference and belongs to the shop. It is the opposite of the free state,
// so OnUpdate counts down only for chests that are not free yet.
void RefreshBox(bool free, bool& timerOn, const Ref<UI_IconShopItem>& tile) {
    timerOn = !free;
    tile->SetFreeState(free);
}

} // namespace

// This and the four functions after it pair a chest's free state with its timer flag and tile.
// OnUpdate relies on the same pairs.
void UI_Shop::RefreshFreeGachaNormalBox() {
    RefreshBox(JRealTimeDB::Instance->IsGachaNormalFree(), IsFreeGachaNormalTimerOn, ItemNormalGacha);
}
void UI_Shop::RefreshFreeGachaSpecialBox() {
    RefreshBox(JRealTimeDB::Instance->IsGachaSpecialFree(), IsFreeGachaSpecialTimerOn, ItemSpecialGacha);
}
void UI_Shop::RefreshFreeGachaLuckyBox() {
    RefreshBox(JRealTimeDB::Instance->IsGachaLuckyboxFree(), IsFreeGachaLuckyBoxTimerOn, ItemLuckyBoxGacha);
}
void UI_Shop::RefreshFreePetGachaNormalBox() {
    RefreshBox(JRealTimeDB::Instance->IsGachaNormalPetFree(), IsFreePetGachaNormalTimerOn, ItemNormalPetGacha);
}
void UI_Shop::RefreshFreePetGachaSpecialBox() {
    RefreshBox(JRealTimeDB::Instance->IsGachaSpecialPetFree(), IsFreePetGachaSpecialTimerOn, ItemSpecialPetGacha);
}

// Writes the time left on the tile and returns false once there is none. With 3,725,000 ms left,
// hours is 1 and the rest 125,000, which gives 2 minutes and 5 seconds, shown as 01:02:05. Parts
// of a second are cut off.
bool UI_Shop::UpdateFreeTime(int64_t freeAtTime, const Ref<UI_IconShopItem>& itemBox) {
    const int64_t left = freeAtTime - JServerTime::Instance->Now();
    if (left <= 0) return false;
    const int64_t hours = left / 3'600'000, rest = left % 3'600'000;
    itemBox->SetFreeRemainTime(Format("{0:00}:{1:00}:{2:00}", hours, rest / 60'000, rest % 60'000 / 1'000));
    return true;
}

void UI_Shop::OnUpdate() {
    if (!JRealTimeDB::Instance) return;
    const JRealTimeDB& db = *JRealTimeDB::Instance;
    // When the time is up, the refresh asks for the chest's state again. If it is free, the flag
    // goes off and the countdown ends; if not, the flag stays on and the next update tries again.
    if (IsFreeGachaNormalTimerOn && !UpdateFreeTime(db.GachaNormalFreeAt(), ItemNormalGacha))
        RefreshFreeGachaNormalBox();
    if (IsFreeGachaSpecialTimerOn && !UpdateFreeTime(db.GachaSpecialFreeAt(), ItemSpecialGacha))
        RefreshFreeGachaSpecialBox();
    if (IsFreeGachaLuckyBoxTimerOn && !UpdateFreeTime(db.GachaLuckyboxFreeAt(), ItemLuckyBoxGacha))
        RefreshFreeGachaLuckyBox();
    if (IsFreePetGachaNormalTimerOn && !UpdateFreeTime(db.GachaNormalPetFreeAt(), ItemNormalPetGacha))
        RefreshFreePetGachaNormalBox();
    if (IsFreePetGachaSpecialTimerOn && !UpdateFreeTime(db.GachaSpecialPetFreeAt(), ItemSpecialPetGacha))
        RefreshFreePetGachaSpecialBox();
}

// No category means the current tab. A category that leads to an index outside the list gives
// null, which the callers test.
Ref<Toggle> UI_Shop::GetToggleByCategory(const std::optional<std::string>& category) {
    const int idx = category ? Tables::FindCidByShopCategory(*category) - 1 : CurrentCategoryIdx - 1;
    return IsIndexOf(ToggleList, idx) ? ToggleList[idx] : nullptr;
}

// Works as GetToggleByCategory does, but null can also mean that the tab exists without a mark.
Ref<SceneObject> UI_Shop::GetToggleCheckMark(const std::optional<std::string>& category) {
    const int idx = category ? Tables::FindCidByShopCategory(*category) - 1 : CurrentCategoryIdx - 1;
    return IsIndexOf(ToggleCheckMarkList, idx) ? ToggleCheckMarkList[idx] : nullptr;
}

std::optional<std::vector<std::string>>
UI_Shop::GetEnableCategoryPackagePidList(const std::optional<std::string>& category) {
    const TableRow row =
        category ? CategoryRow(Tables::FindCidByShopCategory(*category)) : CategoryRow(CurrentCategoryIdx);
    const std::vector<std::string> pids = PidList(row);
    // An empty optional says that the category lists no packages at all. A list with no entries
    // says that it has some but none of them is on offer now.
    if (pids.empty()) return std::nullopt;
    std::vector<std::string> enabled;
    for (const std::string& pid : pids) {
        if (!JPurchase::Instance->IsEnablePackage(ParseInt(pid))) continue;
        if (row["category"] == "package_costume") {
            // The second part of type_1 names the costume set, so "a_12" asks about set "12". A
            // package whose set is owned in full is left out even if it can still be bought.
            const std::vector<std::string> parts = Split(Tables::GetAsString("package", pid, "type_1"), '_');
            if (parts.size() > 1 && CostumeData::Instance->HasAllCostumeForSetNum(parts[1])) continue;
        }
        enabled.push_back(pid);
    }
    return enabled;
}

void UI_Shop::SetActiveViewport(bool isActive) {
    ObjViewport1->SetActive(isActive);
    ObjViewport2->SetActive(isActive);
}

void UI_Shop::SetCurNewbieQid() {
    CurNewbieQid = Quests::GetCurrentNewbieQid(false);
}

// Points the finger at the normal chest while the quest to open one is current and removes it
// otherwise. It relies on CurNewbieQid, which OnShow has to set first.
void UI_Shop::SetTutorialEffect() {
    if (!HelpMgr::Instance) return;
    if (CurNewbieQid == BeginnerQuests::OpenChest) {
        HelpMgr::Instance->SetTutorialFinger(&ButtonGachaBox->Object(), 0.8f, 90);
        HelpMgr::Instance->StartHelp(14, false);
    } else {
        HelpMgr::Instance->RemoveFinger();
    }
}

void UI_Shop::RemoveTutorialEffect() {
    // The stored quest is cleared too, not just the finger, and it stays so until the shop is
    // shown again and reads it anew.
    CurNewbieQid = 0;
    if (HelpMgr::Instance) HelpMgr::Instance->RemoveFinger();
}

void UI_Shop::Close() {
    JSoundMgr::Instance()->PlayButtonClick();
    // The lobby is switched on before the shop is destroyed, so it is there again when OnHide
    // updates its parts.
    if (UI_LobbyMain::Instance) UI_LobbyMain::Instance->SetActiveLobby(true);
    Destroy(Object());
}

// Brings the lobby and the top bar up to date with what happened in the shop. Each manager is
// tested first, because hiding can also happen while the scene is being taken down.
void UI_Shop::OnHide() {
    UI_TopBar::UpdateValues();
    if (HelpMgr::Instance) HelpMgr::Instance->RemoveFingerAll();
    Lobby_EventViewHandler::RefreshInLobby();
    if (UI_LobbyMain::Instance && JEquipmentData::Instance) {
        UI_LobbyMain::Instance->ObjNewEquip->SetActive(JEquipmentData::Instance->HasNewEquipment());
        if (JRealTimeDB::Instance) UI_LobbyMain::Instance->RefreshShopCheckMark();
        UI_LobbyMain::Instance->SetTutorial();
        UI_LobbyMain::Instance->InitButtonCallbackDungeon();
    }
    if (JRealTimeDB::Instance) RefreshCheckMark();
    UI_TopBar::SetSimpleModeAndLastSibling(false, true, false, false, false);
    // Cleared before the lobby's event view is started again, so one automatic opening leads to
    // one such start.
    if (IsAutoOpen) {
        IsAutoOpen = false;
        if (Lobby_EventViewHandler::Instance) Lobby_EventViewHandler::Instance->Init();
    }
}

void UI_Shop::OnDestroy() {
    Singleton::OnDestroy();
}
