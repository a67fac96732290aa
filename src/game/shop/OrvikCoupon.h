// The options screen's coupon form, which redeems a code and shows what it gave.
#pragma once

#include "engine/scene/Component.h"

class Button;
class InputField;
class Text;
class Value;

class OrvikCoupon : public Component {
public:
    Ref<InputField> InputCoupon;
    Ref<Button> ButtonSend, ButtonClose;
    Ref<Text> TextTransCoupon, TextTransCouponNumber;

    void Send();

private:
    void OnCreate() override;
    void OnStart() override;
    void OnShow() override;

    void OnUsed(const Value& reply);
};
