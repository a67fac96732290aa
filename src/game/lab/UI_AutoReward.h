// The research income: what the Smeltry's lines have earned since the last take, 48 hours at most. A take once 4
// hours have passed, a doubled take after an ad (at once for premium subscribers), and the intensive research every
// 8 hours. The amounts shown are estimates; the server grants, and the reply says what came.
#pragma once

#include "engine/scene/Component.h"

#include <cstdint>
#include <string>

class Button;
class Image;
class Text;
class UI_IconItem;
class Value;

class UI_AutoReward : public Component {
public:
    int64_t DeltaReward = 0, DeltaAdReward = 0;
    int Idx = 0;
    bool IsPopup = false;

    Ref<Text> TextTransNoReward;
    Ref<Text> TextTransTitle, TextTransReward, TextTransTimer, TextGoldUnit, TextExpUnit, TextTransTake,
        TextTransChance, TextTransTakeDouble, TextTransSmeltryDesc, TextTransChanceTitle, TextTransChanceDesc,
        TextTransChanceAd, TextChanceDia, TextTransChanceRemain, TextChanceRemain;
    Ref<Button> ButtonClose, ButtonTake, ButtonChance, ButtonTakeDouble, ButtonChanceAd, ButtonChanceDia,
        ButtonChanceClose;
    Ref<UI_IconItem> ResIcon;
    Ref<SceneObject> Contents, ContentsChance;
    Ref<SceneObject> ObjChance, ObjChanceButtons, ObjChanceTexts, ObjChanceEnable, ObjChanceAdIcon, ObjDoubleAdIcon,
        BackImageObj, MainTitleObj;
    Ref<Image> BackImage;

    void Refresh();
    void RefreshDeltaTimes();
    void RefreshButtonState(bool updateTakeButton, bool updateChanceButton);
    static int GetAdderRewardCount(const std::string& rewardId, int (*unit)(int));
    static int GetAdderReward(const std::string& rewardId, int time, int (*unit)(int));
    void TakeReward();
    void TakeAdRewardDouble(int isDouble, int passAd);
    void TakeAdReward(int isFree, int passAd);
    void SetLabVersion(bool isLabMode);

private:
    void OnCreate() override;
    void OnShow() override;
    void OnUpdate() override { UpdateRemainTime(); }
    void InitTexts();
    void InitIcons();
    void UpdateRemainTime();
    bool AddIcon(const Ref<SceneObject>& parent, int amount, void (*kind)(UI_IconItem&));
    // `full` marks the doubled take and the intensive research, which also apply the pass and hide the panel.
    void OnReward(const Value& reply, bool full, bool refreshHost);
    void PressClose();
};
