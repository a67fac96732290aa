// The abyss tower, where a floor is challenged or, once cleared, swept. The floors run on two linked carousels, the
// tower itself and a list of numbers, both from the top floor down. A newly opened floor gets an "opening performance".
#pragma once

#include "engine/scene/Component.h"

class Button;
class CanvasGroup;
class GridLayout;
class Image;
class ImageToggleGroup;
class ScrollView;
class Skeleton;
class SwipeOnebyOne;
class Text;
class UI_IconAbyss;
class UI_IconEquipment;
class UI_IconItem;
class UI_IconPet;
class UI_IconVirtualBox;
class UI_Mover;

class UI_Abyss : public Component {
public:
    bool IsOpenPerformance = false;
    int InitIndex = 0; // of the next floor to clear
    bool bIsInit = false;

    Ref<SceneObject> Contents, TopContents, TopImageSlot;
    Ref<UI_IconAbyss> ResIcon;
    Ref<ScrollView> Rect, TopRect;
    Ref<SwipeOnebyOne> SwiperIndicator, SwiperTop;
    Ref<GridLayout> Layout;
    Ref<class CanvasGroup> CanvasGroup;
    Ref<UI_Mover> EffectStart;
    Ref<Skeleton> towerGraphic;
    Ref<Button> ButtonClose, ButtonHelp, ButtonSelect, ButtonOk, ButtonAutoClear, ButtonAutoClear_Five;
    Ref<Button> ButtonUpArrow, ButtonDownArrow, ButtonAttribute, ButtonSelectTutorialObj;
    Ref<Text> TextTransTitle, TextTransSelect, TextTransOk, TextTransOpenNewChapter, TextTransAutoClear, TextTransStart;
    Ref<Text> TextTransButtonAutoClear, TextTransButtonAutoClear_Five, TextDataUseStaminaAmount;
    Ref<Text> TextTransRemainStartCount, TextTransRemainAutoClearCount, TextTransRemainExplain;
    Ref<Text> TextTransFirstClearReward, TextTransClearReward, TextStageTitle, TextTransBossName, TextTransBossTitle;
    Ref<SceneObject> ObjLockLayer, ObjSelectedButtons, ObjDeactiveOpenPerformance, ObjUnlock, ObjStartButtonWingGroup;
    Ref<SceneObject> ObjTitleGroup, ObjIconPos, ObjIconPos_autoClear;
    Ref<ImageToggleGroup> ToggleAttributes;
    Ref<Image> ImageAutoButton;
    Ref<UI_IconItem> ResItem;
    Ref<UI_IconEquipment> ResEquipment;
    Ref<UI_IconPet> ResPet;
    Ref<UI_IconVirtualBox> ResVirtualBox;

    void Init(bool isOpenPerformance);
    // Rewrites the count of sweeps, or else that of free challenges.
    void RefreshAbyssStamina(bool isAutoClear);
    void MakeAbyssIcon(bool openPerformance, int& realChildCount);
    // `curStartStage` says that the floor in focus has not been cleared.
    void SetSelected(bool curStartStage, bool isLock);
    void SetRewardIcon(bool autoClear, bool first, int stage);
    void PlayTowerGraphic(bool start, bool autoClear, bool open);
    void OpenPerformanceOk();

private:
    void OnCreate() override;
    void OnShow() override;
    void OnHide() override;

    void InitButtons();
    void InitCarousels();
    void InitTexts();
    void InitNormal();
    void InitForOpenPerformance();
    void PointAtChallenge();
    void ShowFloor(UI_IconAbyss& icon);
    void OnFloorSettled();
    void Step(int floors);
    void AddReward(const std::string& type, int value, const Ref<SceneObject>& parent, bool autoClear) const;
    void Challenge();
    void Sweep(int count, const Button& button);
    void ShowCost(int wings, const Button& button);
    Routine OpenStage();
};
