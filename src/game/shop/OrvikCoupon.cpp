#include "game/shop/OrvikCoupon.h"

#include "base/NotBuilt.h"
#include "engine/scene/Reflect.h"
#include "engine/widgets/Widgets.h"
#include "engine/widgets/controls/InputField.h"
#include "game/framework/scenes/JHardwareKeyListener.h"
#include "game/framework/sound/JSoundMgr.h"
#include "game/framework/text/OrvikTrans.h"

COMPONENT(OrvikCoupon, Component, InputCoupon, ButtonSend, ButtonClose, TextTransCoupon, TextTransCouponNumber)

namespace {
constexpr const char* BackKeyLayer = "option_coupon";
}

void OrvikCoupon::OnStart() {
    TextTransCoupon->SetText(OrvikTrans::Str("쿠폰"));
    TextTransCouponNumber->SetText(OrvikTrans::Str("쿠폰 번호"));
    ButtonSend->OnClick.Add({this, [this] {
                                 Send();
                                 JSoundMgr::Instance()->PlayButtonClick();
                             }});
    ButtonClose->OnClick.Add({this, [this] {
                                  Object().SetActive(false);
                                  JSoundMgr::Instance()->PlayButtonClick();
                              }});
}

void OrvikCoupon::OnShow() {
    InputCoupon->SetText("");
    if (JHardwareKeyListener::Instance)
        JHardwareKeyListener::Instance->Push({this, [this] { ButtonClose->OnClick(); }}, BackKeyLayer);
}

void OrvikCoupon::OnHide() {
    if (JHardwareKeyListener::Instance) JHardwareKeyListener::Instance->Pop(BackKeyLayer);
}

void OrvikCoupon::Send() {
    NotBuilt("OrvikCoupon::Send");
}
