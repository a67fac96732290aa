// The popup that hosts one package panel: the offer shown in place of a rewarded ad, which can be closed only after
// its countdown, and the promotion, which can be closed at once. A cid is a row of "shop_category". While it exists
// the purchases of its tiles show their results through it and refresh it.
#pragma once

#include "base/data/Value.h"
#include "game/framework/Singleton.h"
#include "game/shop/gacha/GachaBoxType.h"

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

    Ref<JPopup_GachaResult> ShowPopupResult(const Value& equipmets, const Value& costumes, GachaBoxType boxType,
                                            int dia, int gold, int stone_1, int stone_2, int stone_3, int stone_4,
                                            int stone_5, int skillstone, int mps, int essence_1, int essence_2,
                                            int essence_3, int essence_4, int essence_5, int mts, int xmas_ball,
                                            int xmas_sock, int xmas_star, int el,
                                            const std::optional<std::string>& specialOneId);
    Ref<JPopup_GachaResult> ShowPopupResultByPackaageSort(const Value& equipmets, const Value& costumes,
                                                          GachaBoxType boxType, int pid, int dia, int gold, int stone_1,
                                                          int stone_2, int stone_3, int stone_4, int stone_5,
                                                          int skillstone, int mps, int el, int eb9, int ec9,
                                                          const Value& pets, int mainmps, int essence_1, int essence_2,
                                                          int essence_3, int essence_4, int essence_5);

private:
    void OnCreate() override;
    void ShowPanel(int cid);
    int ChooseRow(const std::vector<int>& cids, bool isOffer);
    void ClosePromotion(bool titleToLobbyFirst, const Completion<>& callback);
};
