/*
 * Filters the tiles already placed in the template by tab and marks those that can no longer be
 * bought. OnStart writes the labels, then InitButtonCallback collects the tiles, binds the tabs
 * and switches one on, which draws the first list through ShowCategory. ShowCategory and
 * RefreshPanel both ask IsEnableDefault, the one place that decides from the "shop" table, the
 * purchase records and the server time. Closing goes through one handler, shared by the button and
 * the back key, that also takes down the hosting screen.
 */
#include "game/modes/boss/UI_PageBossShop.h"

#include "base/text/Strings.h"
#include "base/time/DateTime.h"
#include "engine/scene/Reflect.h"
#include "engine/widgets/Widgets.h"
#include "game/framework/JServerTime.h"
#include "game/framework/data/Tables.h"
#include "game/framework/text/OrvikTrans.h"
#include "game/lobby/UI_LobbyMain.h"
#include "game/modes/ModeScreens.h"
#include "game/modes/boss/UI_BossBattle.h"
#include "game/player/BuyType.h"
#include "game/shop/UI_IconShopItem.h"
#include "game/store/JPurchase.h"
#include "game/ui/Parts.h"
#include "game/ui/UI_BackKey.h"
#include "game/ui/topbar/UI_TopBar.h"

COMPONENT(UI_PageBossShop, UI_PageBossBattle, Contents, ToggleDaily, ToggleWeekly, ToggleMonthly,
          OPTIONAL(TextTransDaily), OPTIONAL(TextTransWeekly), OPTIONAL(TextTransMonthly), METHOD(RefreshPanel))

using namespace ModeScreens;

namespace {

constexpr int BossShopCategoryRow = 9;

// The tab labels are optional in the template, so a missing one is passed over.
void SetLabel(const Ref<Text>& label, const char* key) {
    if (label) label->SetText(OrvikTrans::Str(key));
}

} // namespace

void UI_PageBossShop::OnStart() {
    InitTransText();
    InitButtonCallback();
}

void UI_PageBossShop::InitTransText() {
    UI_PageBossBattle::InitTransText();
    SetLabel(TextTransTitle, "보스전 상점");
    SetLabel(TextTransDaily, "일일");
    SetLabel(TextTransWeekly, "주간");
    SetLabel(TextTransMonthly, "월간");
}

void UI_PageBossShop::InitButtonCallback() {
    UI_PageBossBattle::InitButtonCallback();
    // The tiles must be collected before a tab is switched on below, as ShowCategory walks this
    // list.
    CollectItems();
    const auto tab = [this](const Ref<Toggle>& toggle, const char* category) {
        toggle->OnValueChanged.Add({this, [this, category](bool on) {
                                        // A tab that goes off is ignored, otherwise leaving it
                                        // could bring its own goods back.
                                        if (on) ShowCategory(category);
                                    }});
    };
    tab(ToggleDaily, "daily");
    tab(ToggleWeekly, "weekly");
    tab(ToggleMonthly, "monthly");
    ToggleMonthly->SetIsOn(true);
    // Daily is switched on last and so is the tab the page opens on. Both switches come after the
    // handlers are added, so that they can reach ShowCategory.
    ToggleDaily->SetIsOn(true);
    if (!ButtonClose) return;
    // Drops the handlers added so far, the base page's included, so this has to follow the base
    // call above.
    ButtonClose->OnClick.RemoveAll();
    ButtonClose->OnClick.Add({this, [this] {
                                  Ui::ClickSound();
                                  Object().SetActive(false);
                                  // As a tab of the boss-battle screen the shop leaves that screen too.
                                  if (const Ref<UI_BossBattle> host =
                                          Object().FindInParents<UI_BossBattle>(Search::All);
                                      host && host->Object().IsActiveSelf()) {
                                      // The host is put back on its main tab before it is hidden.
                                      // A host that is already inactive is left alone, as when the
                                      // shop was opened from the lobby.
                                      host->ChagePanel(UI_BossBattle::Main);
                                      host->Object().SetActive(false);
                                  }
                                  if (UI_LobbyMain::Instance) UI_LobbyMain::Instance->SetActiveLobby(true);
                                  // Follows the panel change on purpose: the main page's OnShow
                                  // turns the boss points on, and switching them off earlier could
                                  // be undone by it.
                                  UI_TopBar::SetBossPointObj(false);
                                  UI_TopBar::SetSimpleModeAndLastSibling(false, true, false, false, false);
                              }});
}

void UI_PageBossShop::CollectItems() {
    // A filled list is never searched again, while an empty one is tried anew at the next call.
    if (!items.empty()) return;
    items = Contents->FindAllInChildren<UI_IconShopItem>(Search::All);
}

// Only sets the mark; nothing in this page takes it back.
void UI_PageBossShop::MarkSoldOut(UI_IconShopItem& tile) {
    tile.SoldOut = true;
    tile.SetSoldoutState();
}

void UI_PageBossShop::ShowCategory(const std::string& category) {
    // Walks a copy, so a change to items while tiles are being switched cannot break the loop.
    for (const Ref<UI_IconShopItem>& tile : std::vector(items)) {
        if (!tile) continue;
        // With "daily" chosen, a "weekly" tile is hidden. A tile whose category is "none" appears
        // under no tab, since the tabs pass only the three periods.
        const bool isThis = Tables::GetAsString("shop", tile->Pid, "limit_category") == category;
        tile->Object().SetActive(isThis);
        if (isThis && !IsEnableDefault(tile->Pid)) MarkSoldOut(*tile);
    }
}

void UI_PageBossShop::RefreshPanel() {
    UI_PageBossBattle::RefreshPanel();
    UI_TopBar::SetBossPointObj(true);
    CollectItems();
    // Tiles of the other tabs are skipped here because ShowCategory checks them when their tab is
    // switched on.
    for (const Ref<UI_IconShopItem>& tile : std::vector(items))
        if (tile && tile->Object().IsActive() && !IsEnableDefault(tile->Pid)) MarkSoldOut(*tile);
    RefreshResources();
}

void UI_PageBossShop::RefreshResources() {
    for (BuyType type : {BuyType::Diamond, BuyType::Gold, BuyType::Stone, BuyType::BossPoint})
        UI_TopBar::UpdateWithAniForced(type);
}

void UI_PageBossShop::RefreshCheckMark() {
    if (UI_LobbyMain::Instance) UI_LobbyMain::Instance->RefreshShopCheckMark();
}

void UI_PageBossShop::CheckBossPointResource() {
    if (Tables::GetAsString("shop_category", BossShopCategoryRow, "category") == "bossbattle")
        UI_TopBar::SetBossPointObj(true);
}

// The first rule that applies decides alone: a running package time, then an end date, then the
// limit by category. A daily product with an end date is therefore judged by the date and not by
// its limit.
bool UI_PageBossShop::IsEnableDefault(int pid) {
    const JPurchase& purchase = *JPurchase::Instance;
    const std::string category = Tables::GetAsString("shop", pid, "limit_category");
    const int limit = Tables::GetAsInt("shop", pid, "limit");
    const std::string endAt = Tables::GetAsString("shop", pid, "end_at");
    const std::string key = ToText(pid);
    if (purchase.HasLimitPackageTime(key)) return purchase.IsEnablePackageTime(key);
    // An "x" stands for no end date. The comparison is strict, so the product closes at the very
    // moment of its end.
    if (endAt != "x") return JServerTime::DateTimeToMilliSeconds(DateTime::Parse(endAt)) > JServerTime::Instance->Now();
    if (category == "none") return !purchase.IsLimited(pid, limit);
    if (category == "daily") return !purchase.IsSoldout(pid, 2, limit);
    if (category == "weekly") return !purchase.IsSoldout(pid, 1, limit);
    if (category == "monthly") return !purchase.IsSoldout(pid, 0, 1);
    // A category not named above sets no limit.
    return true;
}

void UI_PageBossShop::OnCreate() {
    UI_BackKey::Attach(*this, "ui_boss_shop", {this, [this] {
                                                   if (ButtonClose) ButtonClose->OnClick();
                                               }});
}

void UI_PageBossShop::OnHide() {
    UI_TopBar::SetBossPointObj(false);
    UI_TopBar::UpdateValues();
}
