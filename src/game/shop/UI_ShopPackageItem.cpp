/*
 * Fills one package row from the "package" table when the component starts, looked up by Pid, and
 * turns a press of its button into a confirmation popup. Pid therefore has to be set before
 * OnStart runs, since the texts are read once and not refreshed here.
 */
#include "game/shop/UI_ShopPackageItem.h"

#include "base/text/Format.h"
#include "engine/scene/Reflect.h"
#include "engine/widgets/Widgets.h"
#include "game/framework/data/Tables.h"
#include "game/framework/sound/JSoundMgr.h"
#include "game/framework/text/OrvikTrans.h"
#include "game/ui/popups/JPopup.h"
#include "game/ui/popups/JPopupMgr.h"

COMPONENT(UI_ShopPackageItem, Component, Pid, TextTitle, TextPrice, TextDesc, ButtonBuy)

void UI_ShopPackageItem::OnStart() {
    const std::string title = OrvikTrans::ConvertStr(Tables::GetAsString("package", Pid, "t_name"));
    const std::string price = ToText(Tables::GetAsInt("package", Pid, "price"), "N0");
    TextTitle->SetText(title);
    TextPrice->SetText(price);
    TextDesc->SetText(OrvikTrans::ConvertStr(Tables::GetAsString("package", Pid, "desc")));
    // Title and price are captured by value because the handler runs long after OnStart has
    // returned and its locals are gone.
    ButtonBuy->OnClick.Add({this, [title, price] {
                                JSoundMgr::Instance()->PlayButtonClick();
                                const Ref<JPopup> popup = JPopupMgr::Instance->MakeCustomPopup(
                                    "UI/Popup/popup_flexible_buy_purchase", "buy_cash", true,
                                    Format("[{0}] {1}", title, OrvikTrans::Str("구매하시겠습니까?")));
                                // The popup can come back null, and then the press has no effect
                                // beyond its click sound. Otherwise the OK button carries the
                                // price as its label.
                                if (popup) popup->SetTextOkButton(price);
                            }});
}
