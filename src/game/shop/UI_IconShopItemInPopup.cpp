/*
 * Builds the small preview of a shop product or package: a name, an amount and a picture.
 * CreateItem makes the object and sets its Pid, and OnStart then fills it from the table that
 * IsPackage selects, so a caller has to change the flags before that.
 */
#include "game/shop/UI_IconShopItemInPopup.h"

#include "engine/scene/Reflect.h"
#include "engine/widgets/Widgets.h"
#include "game/framework/data/Tables.h"
#include "game/framework/scenes/JPreloader.h"
#include "game/framework/text/OrvikTrans.h"
#include "game/player/profile/JUser.h"
#include "game/shop/ads/UI_Package.h"

COMPONENT(UI_IconShopItemInPopup, Component, Pid, IsPackage, IsPanel, TextTransTitle, TextValue, ImageGroup, ImageItem,
          ColorDia, ColorGold, ColorEnergy, ColorNormal)

Ref<UI_IconShopItemInPopup> UI_IconShopItemInPopup::CreateItem(int pid, const Ref<UI_IconShopItemInPopup>& res,
                                                               SceneObject& parent) {
    const Ref<UI_IconShopItemInPopup> preview = Instantiate(res, Ref<SceneObject>(&parent));
    preview->Object().SetActive(true);
    // IsPackage and IsPanel stay as the template has them.
    preview->Pid = pid;
    return preview;
}

Ref<UI_IconShopItemInPopup> UI_IconShopItemInPopup::CreateItem(int pid, Vec2 size, bool withName,
                                                               const Ref<UI_IconShopItemInPopup>& res,
                                                               SceneObject& parent) {
    const Ref<UI_IconShopItemInPopup> preview = CreateItem(pid, res, parent);
    // The root is 40 taller than the picture, with or without the name: a size of 100 by 100 gives
    // a root of 100 by 140.
    preview->Rect().SetSize({size.X, size.Y + 40});
    preview->ImageGroup->Rect().SetSize(size);
    preview->TextTransTitle->Object().SetActive(withName);
    return preview;
}

void UI_IconShopItemInPopup::SetPackageIcon(const Ref<UI_Package>& uiPakage) {
    if (!uiPakage) return;
    // InitIcon leaves this sprite alone only when IsPanel is set.
    ImageItem->SetSprite(uiPakage->GetPackageSprite(Tables::GetAsString("package", Pid, "category"),
                                                    Tables::GetAsString("package", Pid, "res_in_popup")));
}

void UI_IconShopItemInPopup::OnStart() {
    InitTitle();
    InitIcon();
}

void UI_IconShopItemInPopup::InitTitle() {
    const std::string table = IsPackage ? "package" : "shop";
    TextTransTitle->SetText(OrvikTrans::ConvertStr(Tables::GetAsString(table, Pid, "t_name")));
    if (IsPackage) {
        TextValue->Object().SetActive(false);
        return;
    }
    const std::string type = Tables::GetAsString("shop", Pid, "type");
    if (Tables::GetAsInt("shop", Pid, "suffix_to_name") == 1) {
        std::string value = Tables::GetAsString("shop", Pid, "suffix");
        if (type == "gold") {
            const auto& levels = JUser::Instance->SmeltryLvDic;
            const auto line = levels.find("1001");
            // The same rule as UI_IconShopItem::GoldTimes, so a change there belongs here too. At
            // level 4 it gives 25; value 10 and suffix 2 then show 500.
            const int times = line != levels.end() ? 21 + line->second : 20;
            // The suffix of a gold row has to begin with a number, since std::stoi throws
            // otherwise.
            value = std::to_string(times * Tables::GetAsInt("shop", Pid, "value") * std::stoi(value));
        }
        TextValue->SetText(value);
    } else {
        TextValue->Object().SetActive(false);
    }
    TextValue->Color = type == "dia"      ? ColorDia
                       : type == "gold"   ? ColorGold
                       : type == "energy" ? ColorEnergy
                                          : ColorNormal;
}

void UI_IconShopItemInPopup::InitIcon() {
    if (IsPanel) return;
    const std::string table = IsPackage ? "package" : "shop";
    const std::string res = Tables::GetAsString(table, Pid, "res_in_popup");
    // Looks in the same three places, in the same order, as UI_IconShopItem::InitIcon, but under
    // res_in_popup.
    Sprite sprite = JPreloader::Instance->GetShopIcon(res);
    if (!sprite) sprite = JPreloader::Instance->GetPackageSprite(Tables::GetAsString(table, Pid, "category"), res);
    if (!sprite) sprite = Sprite::Load(res);
    ImageItem->SetSprite(sprite);
}
