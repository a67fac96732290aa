// The boss shop: boss coins buy the goods of the "shop" rows whose price type is "point_b". The tiles are placed in the
// page's template with their product ids; three tabs show the daily, the weekly and the monthly ones, and a product
// whose limit is reached is shown sold out. The lobby's side menu opens the page over the lobby, and the boss-battle
// screen shows it as its shop tab. Either way its close button leads back to the lobby.
#pragma once

#include "game/modes/boss/UI_PageBossBattle.h"

#include <string>
#include <vector>

class Toggle;
class UI_IconShopItem;

class UI_PageBossShop : public UI_PageBossBattle {
public:
    Ref<SceneObject> Contents; // parent of the tiles
    Ref<Toggle> ToggleDaily, ToggleWeekly, ToggleMonthly;
    Ref<Text> TextTransDaily, TextTransWeekly, TextTransMonthly;

    // Every tile under Contents, hidden ones too, collected once.
    std::vector<Ref<UI_IconShopItem>> items;

    void InitTransText() override;
    void InitButtonCallback() override;
    void InitPanel() override {}
    // After a purchase, and when the boss-battle screen shows its tab: marks what can no longer be bought.
    void RefreshPanel() override;
    void RefreshResources();
    void RefreshCheckMark();
    void CheckBossPointResource();
    // Whether the product's limit and sale window still allow a purchase.
    static bool IsEnableDefault(int pid);

private:
    void OnCreate() override;
    void OnStart() override;
    void OnHide() override;

    void CollectItems();
    void ShowCategory(const std::string& category);
    void MarkSoldOut(UI_IconShopItem& tile);
};
