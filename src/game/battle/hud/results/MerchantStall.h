// One place on the merchant's counter: the goods, their price tag and any discount.
#pragma once

#include "base/math/Color.h"
#include "engine/scene/Component.h"

class Image;
class Text;

struct MerchantPrice {
    int List = 0, Final = 0;
    bool IsGold = true;

    bool IsOnSale() const { return Final < List; }
};

class MerchantStall : public Component {
public:
    Ref<SceneObject> Slot, DisableImage, SoldObj, SaleDownObj, GoldIcon, DiaIcon;
    Ref<Image> SaleUpObj;
    Ref<Text> TextPrice, SaleOriginPrice, TextSale;
    Color ColorTextNormal{1, 1, 1, 1}, ColorTextLack{1, 0, 0, 1}, ColorTextSale{0, 1, 1, 1}, SaleDisableColor;

    MerchantPrice Price;
    bool IsOpen = false;

    // Unless `showsDiscount`, a sale is marked but not spelt out.
    void Offer(const MerchantPrice& price, bool showsDiscount);
    void RefreshColor();
    void Close();
};
