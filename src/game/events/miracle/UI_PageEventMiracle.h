// The miracle transmutation page of miracle_drop: two materials from the Cerberus dungeon go into two slots, the
// recipe for that pair shows its reward and the transmutations left, and the player transmutes 1 to 10,000 at once.
// Once every normal recipe is used up, two of one material make a miracle stone or a Doran doll without limit.
#pragma once

#include "game/events/limited/UI_PageLimitedEvent.h"

class Button;
class InputField;
class JPopup_MiracleRecipe;
class UI_IconEventMiracleItem;
class Value;

class UI_PageEventMiracle : public UI_PageLimitedEvent {
public:
    Ref<Text> TextTransEventDungeonDate, TextTransLeftMiracleNum, TextTransCombineRecipe, TextTransStartCombine,
        TextTransCombineBlocked;
    Ref<UI_IconEventMiracleItem> IconMaterial1, IconMaterial2, IconReward;
    Ref<InputField> InputTargetNum;
    Ref<Button> ButtonPlus, ButtonMinus, ButtonCombineRecipe;
    Ref<JPopup_MiracleRecipe> ResPageRecipe;
    bool IsAllCombineNormal = true;
    // -1 is no limit.
    int LeftMiracleNum = 0;
    int MaxTargetNum = 10000;

    void InitTransText() override;
    void InitButtonCallback() override;
    void InitEventDateText() override;
    void RefreshPanel() override;
    void InitEventPannel(int eid) override;

    Ref<JPopup_MiracleRecipe> OpenMiracleRecipe(bool isViewRecipe);
    void CheckIsNormalAllUsed();
    void InitIconData();
    static std::string RtypeToEventKey(const std::string& rtype);
    void RefreshIconNumbers();
    void RefreshText();
    void RefreshEventPanel();

    // The number field's value after the page's rule: 1 for empty text, at most the transmutations left, and 1 to
    // MaxTargetNum.
    static int ClampTargetNum(const std::string& text, int leftMiracleNum, int maxTargetNum);
    // Whether the transmute button may be pressed, by the numbers rule.
    static bool CanTransmute(bool allNormalUsed, const std::string& material1, int owned1, const std::string& material2,
                             int owned2, int num, int leftMiracleNum);
    // Why the transmute button is grey, in the words shown under it; empty while it may be pressed.
    static std::string TransmuteBlocked(bool allNormalUsed, const std::string& material1, int owned1,
                                        const std::string& material2, int owned2, int num, int leftMiracleNum);

private:
    int TargetNum() const;
    int Owned(const std::string& material) const;
    void OnTargetNumChanged(const std::string& text);
    void ChooseMaterial(const Ref<UI_IconEventMiracleItem>& slot);
    void Transmute();
    void AfterTransmute(const Value& reply);
    bool rewardWired = false;
};
