// One product of the shop as a tile: title, icon, price and currency mark, purchase limits, a sale window, the "new"
// tag, the sold-out and subscription states, and what pressing it buys. Pid is a row of "shop", or of "package" when
// IsPackage. The screens that make tiles fill these fields before the tile's first frame.
#pragma once

#include "base/math/Color.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"
#include "services/SecondStoreService.h"
#include "services/StoreService.h"

#include <optional>
#include <string>
#include <vector>

class Button;
class Image;
class Text;
class UI_IconShopItemInPopup;
class UI_Package;
class UI_ResourcesEffect;

class UI_IconShopItem : public Component {
public:
    int Pid = 0;
    int OriginPid = 0;
    bool IsPackage = false;
    bool Isdaily = false, IsWeekly = false, IsMonthly = false;
    bool IsGacha = false;
    bool IsBig = false;
    bool IsLock = false;
    bool IsFree = false;
    bool IsUpdate = false;
    bool IsInShop = false;
    bool IsPanelPackage = false;
    Ref<UI_Package> UiPackage;
    Ref<UI_IconShopItemInPopup> PreviewTemplate;
    bool SoldOut = false;
    bool IsSpecialPackageItem = false;
    bool IsRemainBuyLimitDay = false;
    int64_t EndAtTime = 0;
    int Price = 0;
    std::string Currency;

    Ref<Text> TextTransTitle, TextPrice, TextTransFreeBuy, TextTransFreeRemain, TextFreeRemainTime, TextFreeResetTime,
        TextTransBigTitle, TextMiddle, TextSub, TextLimit, TextRemainBuyLimit, TextRemainSoldoutTime,
        TextMonthlyProductTxt, TextLock, TextDataOriginPrice, TextDataSalePercent;
    std::vector<Ref<Text>> ListTextTransPackageDesc;
    Ref<Image> ImageBack, ImageItem, ImageLock, ImageTitle, ImageButton, ImageFreeTag;
    Sprite SpriteTitleGold, SpriteTitleDia, SpriteTitleEnergy, SpriteTitleNormalBox, SpriteTitleSpecialBox,
        SpriteButtonActive, SpriteButtonDeactive;
    Color ColorBigTitle{0, 1, 1, 1};
    Ref<SceneObject> ObjPrice, ObjFreeRemain, ObjSub, ObjTextPrice, ObjTextRemain, ObjTextGroup, ObjGoodsMain, ObjEvent;
    // Holds ListTextTransPackageDesc, the lines of the premium subscription, which only its tile shows.
    Ref<SceneObject> ObjPackageDesc;
    std::vector<Ref<SceneObject>> ObjGoods;
    Ref<Button> Button, ButtonProb;

    static Ref<UI_IconShopItem> CreateItem(int pid, bool isPackage, const Ref<UI_IconShopItem>& res,
                                           SceneObject& parent);
    void SetPackageIcon(const Ref<UI_Package>& uiPackage);

    void InitTitle();
    void InitBackImage();
    void InitIcon();
    void InitNodes();
    void InitPrice();
    void SetSoldoutState();
    void SetSoldoutForCostume();
    void RefreshForFreeStamina();
    void SetFreeState(bool isFree);
    void SetFreeStr(const std::string& buyStr, const std::string& remainStr);
    void SetFreeRemainTime(const std::string& timeStr);
    void SetFreeTextReset(bool iswait, const std::string& resetStr);
    void SetGoodsImage(int idx);
    // Whether the sale window has ended.
    bool UpdateRemainBuyTime() const;

    void InitButtonCallback();
    void BuyDiamondByCash();
    void BuyPackageByCash();
    void BuyGoldByDiamond();
    void BuyEnergyByDiamond();
    void BuyGoodsByBossPoint();
    // The product whose related_pid names this package, or -1.
    int GetBundlePackagePid(int pid) const;
    void _BuyEnergy(int passAd);

    // Have the server grant a paid purchase, as the app store (e) or the second store (purchaseData) reported it.
    static void BuyDiaCallback(const std::optional<PurchaseEvent>& e, const std::string& pid,
                               const std::optional<PurchaseData>& purchaseData);
    static void BuyPackageCallback(const std::optional<PurchaseEvent>& e, const std::string& pid,
                                   const std::optional<PurchaseData>& purchaseData);

    static Ref<UI_ResourcesEffect> MakeBuyGoldResultPopup();
    static Ref<UI_ResourcesEffect> MakeBuyDiaResultPopup();
    static Ref<UI_ResourcesEffect> MakeBuyEnergyResultPopup();
    // How many gold a gem's worth buys, by the smeltry's gold level.
    static int GoldTimes();

private:
    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;
    void OnHide() override;

    void Click();
    void ShowRates();
    std::string Table() const { return IsPackage ? "package" : "shop"; }
    void ApplySaleWindow();
    void CloseButton();
    void ShowPackageTitle();
    void ShowMonthlyTitle();
    void ShowPremiumTitle();
    void ShowShopTitle();
};
