// The shop: a tab for each row of "shop_category", a list of product tiles or a package panel for the chosen tab, the
// five chest tiles with their free countdowns, and the draws behind the chest buttons. Made under the lobby by its
// shop button, destroyed when closed.
#pragma once

#include "base/data/OrderedMap.h"
#include "game/framework/Singleton.h"
#include "game/shop/gacha/GachaResultContents.h"
#include "game/ui/popups/gacha/GachaBoxType.h"

#include <deque>
#include <optional>
#include <string>
#include <vector>

class Button;
class JPopup;
class JPopup_GachaResult;
class TableRow;
class Text;
class Toggle;
class UI_IconShopItem;
class UI_IconShopItemInPopup;
class Value;

class UI_Shop : public Singleton<UI_Shop> {
public:
    std::string PathGacha;
    Ref<Button> ButtonClose;
    Ref<SceneObject> ButtonCloseTutorialObj;
    Ref<Button> ButtonRecall, ButtonProb;
    Ref<UI_IconShopItem> ResIcon, ResIconBig, ResPackage;
    Ref<UI_IconShopItemInPopup> ResIconInPopup;
    Ref<SceneObject> ResFrame;
    Ref<Toggle> ResToggle;
    Ref<UI_IconShopItem> ItemNormalGacha, ItemSpecialGacha, ItemLuckyBoxGacha, ItemNormalPetGacha, ItemSpecialPetGacha;
    Ref<Button> ButtonGachaBox, ButtonGachaSBox, ButtonGachaSBox11, ButtonLuckyBox, ButtonPetBox, ButtonPetSBox,
        ButtonPetSBox11;
    Ref<SceneObject> Contents;
    Ref<SceneObject> ObjGachaBig, ObjGachaNormal, ObjLuckyBox, ObjPetBox, ObjPetSBox, ObjPetSBox11, ObjCashBox,
        ObjEnergyBox, ObjGoldBox;
    Ref<SceneObject> ObjScrollPanel, ObjPackagePanel;
    Ref<Text> TextTransTitle, TextTransRecall, TextTransButtonRecall, TextTransButtonProb;
    Ref<SceneObject> ObjViewport1, ObjViewport2;
    std::vector<Ref<Toggle>> ToggleList;
    std::vector<Ref<Text>> TextTransToggleList;
    std::vector<Ref<SceneObject>> ToggleCheckMarkList;
    bool IsFreeGachaNormalTimerOn = false, IsFreeGachaSpecialTimerOn = false, IsFreeGachaLuckyBoxTimerOn = false,
         IsFreePetGachaNormalTimerOn = false, IsFreePetGachaSpecialTimerOn = false;
    Ref<SceneObject> TransformTutorialBox;
    int CurNewbieQid = 0;
    // The tab number, which is the row key of "shop_category".
    int CurrentCategoryIdx = 1;
    OrderedMap<std::string, Ref<SceneObject>> DicShopItemObject;
    bool isEventPage = false;
    // Result popups that stay up until the reply of the repeat draw that they started.
    std::deque<Ref<JPopup>> QueueResultPopupObj;
    bool IsAutoOpen = false;
    bool IsInit = false;
    int InitToggleIndex = 0;

    void RefreshShopItemPanel();
    void RefreshPackages();
    void RefreshCheckMark();
    void RefreshResources();
    void RefreshFreeGachaNormalBox();
    void RefreshFreeGachaSpecialBox();
    void RefreshFreeGachaLuckyBox();
    void RefreshFreePetGachaNormalBox();
    void RefreshFreePetGachaSpecialBox();
    // One countdown step; false once the instant has passed.
    bool UpdateFreeTime(int64_t freeAtTime, const Ref<UI_IconShopItem>& itemBox);
    void SetToggle(int idx);
    // With no category, the current tab's.
    Ref<Toggle> GetToggleByCategory(const std::optional<std::string>& category);
    Ref<SceneObject> GetToggleCheckMark(const std::optional<std::string>& category);
    std::optional<std::vector<std::string>> GetEnableCategoryPackagePidList(const std::optional<std::string>& category);
    void SetActiveViewport(bool isActive);
    void SetTutorialEffect();
    void RemoveTutorialEffect();
    void SetCurNewbieQid();
    void OpenDeepLinkCategory() {}

    // The chest draws: the confirmation, the request, and the result with its repeat buttons.
    void TryToGachaNormal();
    void TryToGachaSpecial(bool isOne, bool isAcc);
    void TryToLuckyBox(bool isOne);
    void TryToPetNormalBox();
    void TryToPetSpecialBox(bool isOne);
    void GachaNormal(int isFree, int passAd, int count, int again);
    void GachaSpecial(int isFree, int passAd, int again);
    void GachaSpecial11(bool isLimitAcc, int again);
    void GachaLuckyBox(int count, int isFree, int passAd, bool again);
    void GachaPetNormalBox(int count, int isFree, int passAd, int again);
    void GachaPetSpecialBox(int count, int isFree, int passAd, int again);
    void GachaPetSpecialBox11(int again);

    // The result popups, also of the package purchases.
    Ref<JPopup_GachaResult> ShowPopupResult(const GachaResultContents& contents);
    // The lucky chest's: items are [kind, count] pairs.
    Ref<JPopup_GachaResult> ShowPopupResult(const Value& equipmets, GachaBoxType boxType, const Value& items,
                                            const std::optional<std::string>& specialOneId, bool needAddOne,
                                            bool needAddTen);
    // pets are [pet id, count] pairs.
    Ref<JPopup_GachaResult> ShowPopupResultByPets(const Value& pets, GachaBoxType boxType, int bonus, int enableAgain);
    // A package's, its equipment sorted by grade.
    Ref<JPopup_GachaResult> ShowPopupResultByPackageSort(const GachaResultContents& contents);

    // The items of an equipment package as its result shows them: the higher grade first, at one grade the weapon
    // first, and otherwise by id.
    static std::vector<std::string> SortPackageEquipmentIds(const Value& equipmets);
    static int GetTurkeyIosPid(int pid, bool isPackage) { return pid; }

private:
    void OnCreate() override;
    void OnShow() override;
    void OnStart() override;
    void OnUpdate() override;
    void OnHide() override;
    void OnDestroy() override;

    void Open();
    void InitToggleButton();
    void InitPackage();
    void InitButtonCallback();
    void InitTransText();
    void OnToggleChanged(bool isOn);
    void FallBackToInitialTab();
    // The steps of RefreshShopItemPanel.
    void ClearPackages();
    void ShowPackagePanel(const TableRow& row);
    int PlacePackageTiles(const TableRow& row);
    void PlaceTimedProducts();
    void ShowFixedGroups(const std::string& category);
    void ViewPurchasedPackages();
    void Close();

    bool isOpened = false;
};
