/*
 * Handles the part that the pass's pages share: the button that buys the pass, and what follows a
 * purchase. The button opens a popup, whose yes button starts the store purchase. The store's
 * report comes back through BuyLumenPassCallback, which hands over two steps: ApplyGrant stores
 * the new pass and purchase data, and AfterGrant tells the player and refreshes the screen. A
 * static flag on UI_LumenPass carries the purchase effect to the next page refresh.
 */
#include "game/events/pass/UI_PageLumenPass.h"

#include "base/data/Lists.h"
#include "base/data/Value.h"
#include "base/text/Parse.h"
#include "engine/render/effects/ParticleSystem.h"
#include "engine/scene/Reflect.h"
#include "engine/widgets/Widgets.h"
#include "game/events/pass/UI_IconPassReward.h"
#include "game/events/pass/UI_LumenPass.h"
#include "game/framework/data/Tables.h"
#include "game/framework/text/OrvikTrans.h"
#include "game/lobby/Lobby_EventViewHandler.h"
#include "game/lobby/UI_LobbyMain.h"
#include "game/player/BuyType.h"
#include "game/player/events/LumenPassData.h"
#include "game/store/IAPPurchase.h"
#include "game/store/JPurchase.h"
#include "game/store/StorePurchase.h"
#include "game/ui/UI_Root.h"
#include "game/ui/UI_RootFront.h"
#include "game/ui/popups/JPopup.h"
#include "game/ui/popups/JPopupMgr.h"

// A page may lack the fields marked OPTIONAL, so the code tests the ones it uses before touching
// them.
COMPONENT(UI_PageLumenPass, Component, PassPageIndex, LumenPassPID, OPTIONAL(ButtonBuyPass),
          OPTIONAL(ImageButtonBuyPass), OPTIONAL(TextTransButtonBuyPass), SpriteLumenPass, SpriteButtonLumenPass,
          OPTIONAL(ResItem), OPTIONAL(ParticleBuyLumenPass))

namespace {

// The popup is opened and closed by this one name, so both places must use it.
constexpr const char* BuyPopup = "buy_lumen_pass";

void ApplyGrant(const Value& ret) {
    JPopupMgr::Instance->ClosePopup(BuyPopup);
    LumenPassData::Instance->ApplyData(ret["lumen_data"]);
    JPurchase::Instance->ApplyData(ret["purchase"]);
}

// The lobby's side menu, and the activation popup over the season-pass screen when it is there.
void AfterGrant() {
    Lobby_EventViewHandler::RefreshInLobby();
    if (!UI_LumenPass::Instance || !UI_RootFront::Instance) return;
    const Ref<JPopup> ok = JPopupMgr::Instance->MakePopup("ok", true, OrvikTrans::Str("루멘 패스가 활성화 되었습니다."),
                                                          false, false, true);
    ok->Object().SetParent(*UI_RootFront::Root, Keep::LocalPlacement);
    ok->AddListenerOkButton({ok.Get(), [] {
                                 // The flag must be set before RefreshPassPanel, which leads to
                                 // the RefreshPanel that consumes it. If the screen was closed
                                 // while the popup stood open, the flag stays set until some page
                                 // is next refreshed.
                                 UI_LumenPass::IsBuyLumenPassRefresh = true;
                                 if (!UI_LumenPass::Instance) return;
                                 UI_LumenPass::Instance->RefreshCheckMark();
                                 UI_LumenPass::Instance->RefreshPassPanel();
                             }});
}

} // namespace

void UI_PageLumenPass::OnStart() {
    InitTransText();
    InitButtonCallback();
}

void UI_PageLumenPass::InitTransText() {
    if (TextTransButtonBuyPass)
        TextTransButtonBuyPass->SetText(
            OrvikTrans::Str(LumenPassData::Instance->IsPremium ? "구매 완료" : "루멘 패스 구매"));
}

void UI_PageLumenPass::InitButtonCallback() {
    if (ButtonBuyPass) ButtonBuyPass->OnClick.Add({this, [this] { OpenBuyPopup(); }});
}

void UI_PageLumenPass::InitPanel() {
    // Only an owner's button needs changing this early; RefreshPanel later sets it for either
    // state.
    if (LumenPassData::Instance->IsPremium) RefreshButtonBuyLumenPass();
}

void UI_PageLumenPass::RefreshPanel(int index) {
    PassPageIndex = index;
    // The exchange runs before the particle test, so the flag is cleared even on a page without
    // the effect, and the effect cannot play twice for one purchase.
    if (std::exchange(UI_LumenPass::IsBuyLumenPassRefresh, false) && ParticleBuyLumenPass) ParticleBuyLumenPass->Play();
    InitTransText();
    RefreshButtonBuyLumenPass();
}

void UI_PageLumenPass::RefreshButtonBuyLumenPass() {
    const bool owned = LumenPassData::Instance->IsPremium;
    // Index 0 is the unbought picture and 1 the bought one, so the swap needs both to be present.
    if (ImageButtonBuyPass && Count(SpriteButtonLumenPass) >= 2)
        ImageButtonBuyPass->SetSprite(SpriteButtonLumenPass[owned ? 1 : 0]);
    // An owner cannot press the button, which keeps the pass from being bought again here.
    if (ButtonBuyPass) ButtonBuyPass->Interactable = !owned;
}

void UI_PageLumenPass::OpenBuyPopup() {
    const std::string pid = ToText(LumenPassPID);
    // Without a store instance the popup still opens, with an empty price.
    const std::string price = IAPPurchase::Instance ? IAPPurchase::Instance->GetPriceString(pid, 1) : "";
    // The lobby is beneath the pass whenever it is open, and chooses the ticket's costume.
    const Action<> chooseCostume{this, [] { UI_LobbyMain::Instance->OpenCostumeSelect(false, 0); }};
    const Ref<JPopup> popup =
        JPopupMgr::Instance->MakeBuyLumenPassPopup(BuyPopup, price, BuyType::Cash, LumenPassPID, chooseCostume);
    if (!popup) return;
    popup->ShowSlot(2);
    popup->ShowSlot(3);
    // The id is captured by value because the press comes after this function has returned.
    popup->AddListenerYesButton({this, [pid] { StorePurchase::Start(pid); }}, true);
}

// Static, so a purchase can be granted while no page exists. The store's text id is turned back
// into the number that LumenPassPID holds.
void UI_PageLumenPass::BuyLumenPassCallback(const std::optional<PurchaseEvent>& e, const std::string& pid,
                                            const std::optional<PurchaseData>& purchaseData) {
    StorePurchase::Grant(StorePurchase::Kind::Pass, ParseInt(pid), StorePurchase::Proof::Of(e, purchaseData),
                         {.GrantedKey = "lumen_data", .Apply = ApplyGrant, .After = AfterGrant});
}

namespace {

// Registers the callback while the program's static objects are initialised. The variable exists
// only for that side effect, hence maybe_unused.
[[maybe_unused]] const bool PassHandled =
    StorePurchase::Handle(StorePurchase::Kind::Pass, &UI_PageLumenPass::BuyLumenPassCallback);

} // namespace
