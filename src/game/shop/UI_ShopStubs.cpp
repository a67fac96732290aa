/*
 * Supplies bodies for members of the shop screen, its icon tiles and the package panel. The
 * lifecycle methods are empty, apart from the two of UI_Shop that pass creation and destruction on
 * to Singleton. The other members call NotBuilt with their own qualified name, and those that
 * return a value then hand back an empty one.
 */
#include "base/NotBuilt.h"
#include "base/Value.h"
#include "game/shop/UI_IconShopItem.h"
#include "game/shop/UI_IconShopItemInPopup.h"
#include "game/shop/UI_Shop.h"
#include "game/shop/ads/UI_Package.h"
#include "game/shop/gacha/JPopup_GachaResult.h"

// Forwards to the base so that the singleton's own set-up still runs; OnDestroy does the same for
// its tear-down.
void UI_Shop::OnCreate() { Singleton::OnCreate(); }
void UI_Shop::OnShow() {}
void UI_Shop::OnStart() {}
void UI_Shop::OnUpdate() {}
void UI_Shop::OnHide() {}
void UI_Shop::OnDestroy() { Singleton::OnDestroy(); }
void UI_Shop::RefreshShopItemPanel() { NotBuilt("UI_Shop::RefreshShopItemPanel"); }
void UI_Shop::RefreshPackages() { NotBuilt("UI_Shop::RefreshPackages"); }
void UI_Shop::RefreshCheckMark() { NotBuilt("UI_Shop::RefreshCheckMark"); }
void UI_Shop::RefreshResources() { NotBuilt("UI_Shop::RefreshResources"); }
void UI_Shop::SetActiveViewport(bool) { NotBuilt("UI_Shop::SetActiveViewport"); }
void UI_Shop::SetTutorialEffect() { NotBuilt("UI_Shop::SetTutorialEffect"); }
void UI_Shop::RemoveTutorialEffect() { NotBuilt("UI_Shop::RemoveTutorialEffect"); }
// The handle returned is null, so a caller has to test it before using the popup.
Ref<JPopup_GachaResult> UI_Shop::ShowPopupResultByPets(const Value&, GachaBoxType, int, int) {
    NotBuilt("UI_Shop::ShowPopupResultByPets");
    return nullptr;
}

void UI_IconShopItem::OnCreate() {}
void UI_IconShopItem::OnStart() {}
void UI_IconShopItem::OnUpdate() {}
void UI_IconShopItem::OnHide() {}
void UI_IconShopItem::InitTitle() { NotBuilt("UI_IconShopItem::InitTitle"); }
void UI_IconShopItem::SetSoldoutState() { NotBuilt("UI_IconShopItem::SetSoldoutState"); }

void UI_IconShopItemInPopup::OnStart() {}

void UI_Package::InitPackagePannel(int) { NotBuilt("UI_Package::InitPackagePannel"); }
// Yields a default-constructed Sprite, whatever category and path are passed.
Sprite UI_Package::GetPackageSprite(const std::string&, const std::string&) {
    NotBuilt("UI_Package::GetPackageSprite");
    return {};
}
