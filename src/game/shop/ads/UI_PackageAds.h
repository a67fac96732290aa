// The popup that hosts one package panel: the offer shown in place of a rewarded ad, which can be closed only after
// its countdown, and the promotion, which can be closed at once. A cid is a row of "shop_category". While it exists
// the purchases of its tiles show their results through it and refresh it.
#pragma once

#include "base/data/Value.h"
#include "game/framework/Singleton.h"
#include "game/shop/gacha/GachaResultContents.h"
#include "game/ui/popups/gacha/GachaBoxType.h"

#include <optional>
#include <string>
#include <vector>

class Button;
class JPopup_GachaResult;
class Text;
class UI_Package;

class UI_PackageAds : public Singleton<UI_PackageAds> {
public:
    float DelayMaxTime = 5;
    Ref<Text> Timer, TextTransRecall, TextTransButtonRecall;
    Ref<Button> ButtonClose, ButtonRecall;
    Ref<SceneObject> ButtonCloseObj, TimerObj, PacakgePanel;
    Ref<UI_Package> shownPackagePanel;
    int curCid = 0;

    void StartADs(const std::vector<int>& cids);
    // The callback runs when the popup closes.
    void StartPromotion(const std::vector<int>& cids, const Completion<>& callback);
    void StartPromotion(int cid, const Completion<>& callback);

    void Init();
    void SetPackageADs(const std::vector<int>& cids);
    void SetPackagePromotion(const std::vector<int>& cids, const Completion<>& callback);
    void SetPackagePromotionForCid(int cid, bool TitleToLobbyFirst, const Completion<>& callback);
    void OnPromotion();
    void RefreshUIPackage();
    void RefreshResources();

    Ref<JPopup_GachaResult> ShowPopupResult(const GachaResultContents& contents);
    Ref<JPopup_GachaResult> ShowPopupResultByPackageSort(const GachaResultContents& contents);

private:
    void OnCreate() override;
    void ShowPanel(int cid);
    int ChooseRow(const std::vector<int>& cids, bool isOffer);
    void ClosePromotion(bool titleToLobbyFirst, const Completion<>& callback);
};
