/*
 * Dresses one counter place with a price, its sale marks and its currency icon. `Offer` stores the
 * price and opens the stall, `RefreshColor` weighs that stored price against what the player
 * holds, and `Close` shuts it. `Offer` leaves the price's colour alone, so a refresh has to follow
 * it.
 */
#include "game/battle/hud/results/MerchantStall.h"

#include "base/text/Format.h"
#include "engine/scene/Reflect.h"
#include "engine/widgets/Widgets.h"
#include "game/battle/hud/HudParts.h"
#include "game/player/profile/JUser.h"

COMPONENT(MerchantStall, Component, Slot, DisableImage, SoldObj, SaleDownObj, GoldIcon, DiaIcon, SaleUpObj, TextPrice,
          SaleOriginPrice, TextSale, ColorTextNormal, ColorTextLack, ColorTextSale, SaleDisableColor)

namespace {

// Rounding the price down can make a small one look a little cheaper than the discount that was drawn.
int NominalDiscount(const MerchantPrice& price) {
    // Widened first, so that the product cannot overflow an int. A drop from 9 to 8 gives 100 / 9
    // = 11, which reads as 10.
    const int64_t percent = int64_t(price.List - price.Final) * 100 / price.List;
    return percent <= 12 ? 10 : percent <= 17 ? 15 : percent <= 22 ? 20 : 25;
}

} // namespace

void MerchantStall::Offer(const MerchantPrice& price, bool showsDiscount) {
    Price = price;
    IsOpen = true;
    Object().SetActive(true);
    TextPrice->SetText(ToText(price.Final, "N0"));
    SaleOriginPrice->SetText(ToText(price.List));
    if (price.IsOnSale() && showsDiscount) TextSale->SetText(Format("-{0}%", NominalDiscount(price)));
    Hud::Show(SaleUpObj, price.IsOnSale());
    Hud::Show(SaleDownObj, price.IsOnSale() && showsDiscount);
    Hud::Show(GoldIcon, price.IsGold);
    Hud::Show(DiaIcon, !price.IsGold);
}

void MerchantStall::RefreshColor() {
    // A closed stall keeps the colour that `Close` gave it.
    if (!IsOpen) return;
    const int held = Price.IsGold ? JUser::Instance->Gold : JUser::Instance->Cash();
    // Too little money outranks a sale.
    TextPrice->Color = held < Price.Final ? ColorTextLack : Price.IsOnSale() ? ColorTextSale : ColorTextNormal;
}

void MerchantStall::Close() {
    IsOpen = false;
    Hud::Show(DisableImage);
    SaleUpObj->Color = TextPrice->Color = SaleDisableColor;
}
