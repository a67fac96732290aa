// The screen on which a chapter run begins: a carousel of the chapters of one difficulty. After a clear that opens a
// new chapter, a second copy plays the "opening performance", gliding to that chapter by itself and unlocking it.
#pragma once

#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"

class Button;
class CanvasGroup;
class GridLayout;
class Image;
class ScrollView;
class SwipeOnebyOne;
class Text;
class Toggle;
class UI_IconChapter;
class UI_Mover;

class UI_Chapter : public Component {
public:
    bool IsOpenPerformance = false;
    int DiffIdx = 1; // the difficulty that it was last built for
    bool IsInit = false;
    int BonusTextIndex = 0;

    Ref<SceneObject> Contents;
    Ref<GridLayout> Layout;
    Ref<ScrollView> Rect;
    Ref<SwipeOnebyOne> Swiper;
    Ref<UI_IconChapter> ResIcon;
    Ref<Image> ImageBg;
    std::vector<Sprite> SpriteBgByDiff;
    Ref<class CanvasGroup> CanvasGroup;
    Ref<Button> ButtonClose, ButtonSelect, ButtonLeft, ButtonRight, ButtonChapterBonus, ButtonInfoOk, ButtonInfoClose;
    Ref<Button> ButtonOk; // whoever starts the performance says what it does
    std::vector<Ref<Button>> ButtonDiffInfo;
    std::vector<Ref<Toggle>> ToggleDiff;
    Ref<SceneObject> ObjLockLayer, ObjSelectedButtons, ObjDiffInfo, ObjNeedWing;
    std::vector<Ref<SceneObject>> LockDiff, SelectDiff;
    Ref<UI_Mover> EffectStart;
    Ref<Text> TextEnergy, TextTransTitle, TextTransSelect, TextTransOk, TextTransOpenNewChapter, TextTransEventWarining;
    Ref<Text> TextTransDiffTitle, TextTransInfoTitle, TextTransButtonInfoOk;
    Ref<Text> TextTransHard, TextTransHardUnlock, TextTransHell, TextTransHellUnlock;
    std::vector<Ref<Text>> TextTransDiff, TextTransChapterBonus;

    // Builds the screen for the current difficulty.
    void Init(bool isOpenPerformance);

private:
    void OnCreate() override;
    void OnShow() override;
    void OnStart() override;
    void OnResize() override;
    void OnHide() override;

    void InitNormal();
    void InitForOpenPerformance();
    void InitControls();
    void InitDiffInfo();
    void SetCurrentDiff(bool interaction);
    void ChooseDiff(int diff);
    void CentreEnds();
    void PlaceTopBar();
    void ClearBonusLines();
    void SetChapter(UI_IconChapter& icon, int chapter);
    void SetFocused(bool focused);
    void Select();
    void ActionWithStart(const SceneObject& transform);
    Routine StartForSkipStage(Ref<UI_IconChapter> icon);
    Routine OpenStage();
};
