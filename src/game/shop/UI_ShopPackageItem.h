// A plain row of one package: its name, price and description, and a button that asks to buy it. It starts no
// purchase: the confirmation only closes.
#pragma once

#include "engine/scene/Component.h"

class Button;
class Text;

class UI_ShopPackageItem : public Component {
public:
    int Pid = 0;
    Ref<Text> TextTitle, TextPrice, TextDesc;
    Ref<Button> ButtonBuy;

private:
    void OnStart() override;
};
