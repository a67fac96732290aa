// The page of the elite boss battles. The player picks a chapter, then one of its bosses, sees what it may give and
// fights it for stamina. Once a hell chapter is cleared, one chapter a day is the danger area: its bosses may turn
// berserk, once a day each, and then give the day's essence. When all of them have been fought, gems buy a new area.
#pragma once

#include "base/data/OrderedMap.h"
#include "engine/render/Sprite.h"
#include "game/modes/boss/UI_PageBossBattle.h"
#include "rules/modes/ModeRules.h"

class Image;
class JPopup;
class Skeleton;
class Toggle;
class UI_IconBossBattle;
class UI_Mover;

class UI_PageBossElite : public UI_PageBossBattle {
public:
    // Template
    std::vector<Ref<Toggle>> ToggleChapters; // toggle i is row i + 1 of "bossbattle"
    std::vector<Ref<SceneObject>> ListScrollView;
    Ref<UI_IconBossBattle> ResIconBossBattle;
    Ref<SceneObject> ScrollViewObj, Content, ObjBossInfo, SlotPreview, ObjWarningInfo;
    std::vector<Ref<SceneObject>> ObjEssences; // by today's essence
    Ref<Text> TextTransWarningInfo;
    Ref<Button> ButtonStart, ButtonTodayReward, ButtonTodayRewardIcon, ButtonWarningRefresh, ButtonLockWarningRefresh;
    Sprite ImageWarningRefreshActive, ImageWarningRefreshDeActive;
    Ref<JPopup> PopupWarningRefresh;
    Ref<UI_Mover> EffectStart;
    Ref<Text> TextStartTxt, TextBossTitle, TextBossName, TextSelectBoss, TextEarnableReward, TextDataUseStaminaAmount,
        TextNeedToEnergy, TextWarningDesc, TextWarningTodayInfo, TextTransWarningRefresh;
    std::vector<Ref<SceneObject>> ObjRewards;
    std::vector<Ref<Image>> ImageRewards;
    std::vector<Ref<Text>> TextRewards;

    // Page state
    OrderedMap<int, Ref<SceneObject>> ListLockObj, ListButtonObj; // by chapter index from 0
    OrderedMap<int, std::vector<std::string>> ListBossIds;        // by chapter row from 1
    std::vector<Ref<UI_IconBossBattle>> BossBattleIcons;
    std::vector<int> SelectedWarningArea; // the danger area's chapter row, or none
    Ref<Skeleton> SelectedBoss;
    // The record's boss ids are every boss page's to write: the page keeps its own choice for its start.
    std::string SelectedBossId;
    OrderedMap<std::string, Ref<Skeleton>> DicBossAnims;
    int CurrentPassPanelIndex = 0, PrevPassPanelIndex = 0;
    bool IsSelected = false, IsInit = false;

    void InitTransText() override;
    void InitButtonCallback() override;
    void RefreshPanel() override;

    void InitChaperList();
    void InitRandomWarningArea();
    void InitSelectedChapter();
    void OnChapterChanged(bool isOn);
    void RefreshItemList(int idx, const Ref<SceneObject>& parent);
    // "null", or any id without a name, clears the choice.
    void SetStartInfo(const std::string& eid);
    void SetRewardIcon(const std::string& type, const std::string& value, int slot);
    void StartBattle();
    void RefreshWarningArea();
    void RefreshBossElitePanel();

    static int WarningRefreshPrice(int refreshCount) { return ModeRules::WarningAreaRefreshGems(refreshCount); }

private:
    void OnCreate() override;
    void OnStart() override;
    void OnShow() override;
    void OnHide() override;

    Ref<SceneObject> ChapterPart(int index, int child) const;
    std::string LockText(int row) const;
    Routine PlayWarningAndStart(int energy);
};
