/*
 * Takes a coupon code from the player, sends it to the server and shows the rewards in the reply.
 * Send turns away codes that are too short before any request is made; OnUsed then closes the
 * form, takes over the user's new data and opens the reward panel, in that order.
 */
#include "game/shop/OrvikCoupon.h"

#include "base/data/Value.h"
#include "base/text/Strings.h"
#include "engine/scene/Reflect.h"
#include "engine/widgets/Widgets.h"
#include "engine/widgets/controls/InputField.h"
#include "game/backend/requests/SupportRequests.h"
#include "game/framework/text/OrvikTrans.h"
#include "game/player/profile/JUser.h"
#include "game/shop/SendForm.h"
#include "game/ui/UI_BackKey.h"
#include "game/ui/popups/JPopupMgr.h"
#include "game/ui/popups/rewards/UI_PopupRewardPanel.h"
#include "game/ui/topbar/UI_TopBar.h"
#include "rules/items/CurrencyKeys.h"

COMPONENT(OrvikCoupon, Component, InputCoupon, ButtonSend, ButtonClose, TextTransCoupon, TextTransCouponNumber)

namespace {

using namespace CurrencyKeys;

// Two units are refused and three are sent. Whether the code is valid is not decided here.
constexpr int MinLength = 3;
} // namespace

void OrvikCoupon::OnStart() {
    TextTransCoupon->SetText(OrvikTrans::Str("쿠폰"));
    TextTransCouponNumber->SetText(OrvikTrans::Str("쿠폰 번호"));
    SendForm::WireButtons(*this, ButtonSend, ButtonClose, {this, [this] { Send(); }});
}

// Ties the back key to the close button, so both ways out of the form are the same.
void OrvikCoupon::OnCreate() {
    UI_BackKey::Attach(*this, "option_coupon", ButtonClose);
}

void OrvikCoupon::OnShow() {
    // The form can be shown again, and the code typed last time should not still stand in it.
    InputCoupon->SetText("");
}

void OrvikCoupon::Send() {
    const std::string code = InputCoupon->Text();
    if (Utf16Length(code) < MinLength) {
        JPopupMgr::Instance->MakePopup("error", true, OrvikTrans::Str("올바른 쿠폰 번호를 입력하세요."), false, false,
                                       false);
        // The typed text stays in the field, so the player can correct it.
        return;
    }
    Common::JNet::UseCoupon(code, {this, [this](const Value& reply) { OnUsed(reply); }}, nullptr);
}

void OrvikCoupon::OnUsed(const Value& reply) {
    ButtonClose->OnClick();
    // The new balances have to be in place before the top bar is told to update.
    JUser::Instance->ApplyData(reply["user"]);
    const Value added = reply["added"];
    // A reward missing from the reply counts as 0: with only 500 gold added, "gold" gives 500 and
    // "st" gives 0.
    const auto amount = [&](const char* key) { return added.Has(key) ? added[key].AsInt() : 0; };
    UI_TopBar::UpdateWithAniForced(BuyType::Diamond);
    UI_TopBar::UpdateWithAniForced(BuyType::Gold);
    UI_TopBar::UpdateWithAniForced(BuyType::Energy);
    const Ref<UI_PopupRewardPanel> panel =
        JPopupMgr::Instance->MakeSimpleRewardPopup(OrvikTrans::Str("쿠폰을 사용하였습니다."), false);
    // Each pair is the item's name for the panel, then its key in the reply. They can differ:
    // "cash" shows the amount under "fcash".
    const std::pair<const char*, const char*> rewards[] = {{"cash", "fcash"},
                                                           {"gold", "gold"},
                                                           {"ss", "ss"},
                                                           {"st", "st"},
                                                           {ShownHeadStone, HeadStone},
                                                           {ShownArmorStone, ArmorStone},
                                                           {ShownWeaponStone, WeaponStone},
                                                           {ShownWingStone, WingStone},
                                                           {ShownRingStone, RingStone},
                                                           {"mps", "mps"}};
    for (const auto& [item, key] : rewards)
        panel->AddResult_RewardItem(item, amount(key));
    // Comes last, once the panel has been given all its items, those with an amount of 0 included.
    panel->PlayRewardPanel();
}
