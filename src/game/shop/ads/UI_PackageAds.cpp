/*
 * Runs the popup that offers one package panel, either as an ad whose close button appears after a
 * countdown or as a promotion that can be closed at once. Both ways start with Init, which clears
 * what an earlier start left, then choose a row, show its panel and bind the close button. The row
 * is kept in curCid, so that after a purchase result the panel can be rebuilt, or the popup closed
 * when its category is no longer on offer.
 */
#include "game/shop/ads/UI_PackageAds.h"

#include "base/data/Lists.h"
#include "base/text/Format.h"
#include "engine/frame/Time.h"
#include "game/player/options/JOption.h"

#include "base/files/Settings.h"
#include "base/math/Random.h"
#include "engine/scene/Reflect.h"
#include "engine/widgets/Widgets.h"
#include "game/ads/JAdMob.h"
#include "game/framework/JConfig.h"
#include "game/framework/data/Tables.h"
#include "game/framework/scenes/JHardwareKeyListener.h"
#include "game/framework/scenes/JPreloader.h"
#include "game/framework/sound/JSoundMgr.h"
#include "game/framework/text/OrvikTrans.h"
#include "game/lobby/Lobby_EventViewHandler.h"
#include "game/player/modes/endless/InfiniteData.h"
#include "game/shop/UI_Shop.h"
#include "game/shop/ads/UI_Package.h"
#include "game/store/JPurchase.h"
#include "game/ui/UI_BackKey.h"
#include "game/ui/popups/JPopupMgr.h"
#include "game/ui/popups/gacha/JPopup_GachaResult.h"
#include "game/ui/topbar/UI_TopBar.h"
#include <cmath>

COMPONENT(UI_PackageAds, Component, DelayMaxTime, Timer, TextTransRecall, TextTransButtonRecall, ButtonClose,
          ButtonRecall, ButtonCloseObj, TimerObj, PacakgePanel)

namespace {

// clang-format off
constexpr const char* RecallNotice = "청약철회는 구매일로부터 7일 이내 가능(단, 사용 시 철회불가) 법정대리인 동의 없는 미성년자명의 결제 시 취소가능";
// clang-format on

// The offer can be closed once its countdown has run.
Routine Countdown(Ref<UI_PackageAds> popup, float remaining) {
    while (true) {
        // Shows the seconds still to go, rounded up: 2.4 gives "3" and 0.4 gives "1". The text is
        // set before the exit test, so a last step to -0.01 still writes "0".
        popup->Timer->SetText(Format("{0}", int(std::floor(remaining + 1))));
        if (remaining <= 0) break;
        // Unscaled time keeps the countdown running when the game's time scale is slowed or
        // stopped.
        remaining -= Time::UnscaledDelta;
        co_await NextFrame();
    }
    popup->TimerObj->SetActive(false);
    popup->ButtonCloseObj->SetActive(true);
}

} // namespace

void UI_PackageAds::OnCreate() {
    Singleton::OnCreate();
    // Ties the back key to the close button, so both ways out share one handler.
    UI_BackKey::Attach(*this, "ui_package_promotion", ButtonClose);
}

// Puts the popup in its waiting state, with the timer visible and the close button hidden. The
// start methods call it first, as it would otherwise undo the panel and the button state they set.
void UI_PackageAds::Init() {
    Timer->SetText(Format("{0}", DelayMaxTime));
    TextTransRecall->SetText(OrvikTrans::Str(RecallNotice));
    TextTransButtonRecall->SetText(OrvikTrans::Str("자세히 보기"));
    TimerObj->SetActive(true);
    ButtonCloseObj->SetActive(false);
    curCid = 0;
    if (shownPackagePanel) DestroyNow(&shownPackagePanel->Object());
    shownPackagePanel = nullptr;
    // Cleared before adding, or a second start would open the page twice for one press.
    ButtonRecall->OnClick.RemoveAll();
    ButtonRecall->OnClick.Add({this, [] {
                                   JSoundMgr::Instance()->PlayButtonClick();
                                   JPopupMgr::OpenPage(OrvikTrans::Language == "ko"
                                                           ? Settings::Text("support.terms_url_ko")
                                                           : Settings::Text("support.terms_url"));
                               }});
}

void UI_PackageAds::StartADs(const std::vector<int>& cids) {
    Init();
    SetPackageADs(cids);
    // Started last: when it ends it reveals the close button, whose handler SetPackageADs has
    // bound by then.
    StartRoutine(Countdown(this, DelayMaxTime));
}

void UI_PackageAds::StartPromotion(const std::vector<int>& cids, const Completion<>& callback) {
    Init();
    SetPackagePromotion(cids, callback);
    OnPromotion();
}

void UI_PackageAds::StartPromotion(int cid, const Completion<>& callback) {
    Init();
    // The lobby flag is read at opening and passed along, because it may have changed by the time
    // the popup closes.
    SetPackagePromotionForCid(cid, JConfig::Instance->TitleToLobbyFirst, callback);
    OnPromotion();
}

// Picks the row to show: a pending anniversary row if the list holds one, otherwise a random one.
// If the first anniversary's row is in the list and its flag is down, that row is returned and the
// flag saved, so the next call moves on to the second anniversary or the random pick.
int UI_PackageAds::ChooseRow(const std::vector<int>& cids, bool isOffer) {
    // The anniversary offer comes first, once: while its flag is still down, and then the flag is raised.
    JOption& options = *JOption::Instance;
    const int first = Tables::FindCidByShopCategory("first_anniversary");
    if (first > 0 && Contains(cids, first) && !options.Option.IsOpenFirstAnniversary) {
        options.Option.IsOpenFirstAnniversary = true;
        options.Save();
        return first;
    }
    const int second = Tables::FindCidByShopCategory("second_anniversary");
    if (second > 0 && Contains(cids, second) && !options.Option.IsOpenSecondAnniversary) {
        // An ad raises the flag here, before its panel is built. A promotion leaves it down, so
        // the panel still sees it down while it builds its tiles and can raise it afterwards.
        if (isOffer) {
            options.Option.IsOpenSecondAnniversary = true;
            options.Save();
        }
        return second;
    }
    // The list must not be empty, as at() would throw; both callers return early in that case.
    return cids.at(size_t(Random::Range(0, int(cids.size()))));
}

void UI_PackageAds::ShowPanel(int cid) {
    // Stored before the panel is created, so RefreshUIPackage knows the row even if creation
    // fails.
    curCid = cid;
    shownPackagePanel = JPreloader::Instance->InstantiateTemp<UI_Package>(
        Tables::GetAsString("shop_category", cid, "res"), PacakgePanel);
    if (shownPackagePanel) shownPackagePanel->InitPackagePannel(cid);
}

void UI_PackageAds::SetPackageADs(const std::vector<int>& cids) {
    if (cids.empty()) return;
    ShowPanel(ChooseRow(cids, true));
    ButtonClose->OnClick.RemoveAll();
    ButtonClose->OnClick.Add({this, [this] {
                                  JSoundMgr::Instance()->PlayButtonClick();
                                  // Releases the key lock taken when the ad was opened; without
                                  // this the hardware keys would stay locked after the popup is
                                  // gone.
                                  if (JHardwareKeyListener::Instance) JHardwareKeyListener::Instance->IsLocked = false;
                                  if (JAdMob::Instance) JAdMob::Instance->IsShowPackageADs = true;
                                  Destroy(Object());
                              }});
}

void UI_PackageAds::SetPackagePromotion(const std::vector<int>& cids, const Completion<>& callback) {
    if (cids.empty()) return;
    SetPackagePromotionForCid(ChooseRow(cids, false), JConfig::Instance->TitleToLobbyFirst, callback);
}

void UI_PackageAds::SetPackagePromotionForCid(int cid, bool TitleToLobbyFirst, const Completion<>& callback) {
    ShowPanel(cid);
    // Handlers are replaced rather than added to, so one press closes once and runs one callback.
    ButtonClose->OnClick.RemoveAll();
    ButtonClose->OnClick.Add(
        {this, [this, TitleToLobbyFirst, callback] { ClosePromotion(TitleToLobbyFirst, callback); }});
}

// Promotions skip the countdown: this reverses the waiting state that Init has just set.
void UI_PackageAds::OnPromotion() {
    TimerObj->SetActive(false);
    ButtonCloseObj->SetActive(true);
}

// Closes a promotion: it unlocks the keys, lets the lobby take its next step if the popup was
// opened on the way from the title, then runs the callback and destroys the popup. The callback
// comes before the destruction, so the popup is still there while it runs.
void UI_PackageAds::ClosePromotion(bool titleToLobbyFirst, const Completion<>& callback) {
    JSoundMgr::Instance()->PlayButtonClick();
    if (JHardwareKeyListener::Instance) JHardwareKeyListener::Instance->IsLocked = false;
    const Ref<Lobby_EventViewHandler> menu = Lobby_EventViewHandler::Instance;
    if (titleToLobbyFirst && menu) {
        // The flag is tested again, as it may have been cleared since the popup opened. Still set,
        // it leads to the automatic reward or the continue popup; cleared, the lobby is only
        // refreshed.
        if (menu->IsFullAutoReward && JConfig::Instance->TitleToLobbyFirst) {
            menu->ButtonAutoReward->OnClick();
            menu->AutoRewardWithStart = true;
        } else if (JConfig::Instance->TitleToLobbyFirst) {
            InfiniteData().MakeContinuePopup();
        } else {
            menu->Refresh();
        }
        // While IsFirstOpenPromotion is set the flag survives, so a promotion opened next still
        // counts as coming from the title.
        if (!menu->IsFirstOpenPromotion) JConfig::Instance->TitleToLobbyFirst = false;
    }
    if (callback) callback();
    Destroy(Object());
}

// Drops the panel and builds it anew from curCid, so that tiles reflect what was just bought.
void UI_PackageAds::RefreshUIPackage() {
    if (shownPackagePanel) DestroyNow(&shownPackagePanel->Object());
    shownPackagePanel = nullptr;
    if (JPurchase::Instance->IsEnablePackageCategory(Tables::GetAsString("shop_category", curCid, "category")))
        ShowPanel(curCid);
    else
        ButtonClose->OnClick();
}

void UI_PackageAds::RefreshResources() {
    for (BuyType type : {BuyType::Diamond, BuyType::Gold, BuyType::Stone})
        UI_TopBar::UpdateWithAniForced(type);
}

namespace {

// Creates the result popup shared by both methods below. Its OK button refreshes the offer, which
// is held by reference and so must still exist when OK is pressed.
Ref<JPopup_GachaResult> MakeResult(UI_PackageAds& offer) {
    const Ref<JPopup_GachaResult> popup = JPopup_GachaResult::Create();
    popup->AddListenerOkButton({&offer, [&offer] { offer.RefreshUIPackage(); }}, false, false, false);
    popup->SetUseOkButton(true);
    return popup;
}

} // namespace

Ref<JPopup_GachaResult> UI_PackageAds::ShowPopupResult(const GachaResultContents& contents) {
    const Ref<JPopup_GachaResult> popup = MakeResult(*this);
    contents.Fill(*popup);
    return popup;
}

// Differs from ShowPopupResult only in filling the popup through FillPackage.
Ref<JPopup_GachaResult> UI_PackageAds::ShowPopupResultByPackageSort(const GachaResultContents& contents) {
    const Ref<JPopup_GachaResult> popup = MakeResult(*this);
    contents.FillPackage(*popup);
    return popup;
}
