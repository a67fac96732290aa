// The special-skill page of the skills screen: every special skill as a card, and for the chosen one an information
// panel that levels it up for gold and soul stones, takes a trait at its two trait levels and resets it for a refund.
// The server decides every change. The traits' own rules are the static members inherited from SpecialSkillTraits,
// which the battle uses too.
#pragma once

#include "engine/frame/Routine.h"
#include "engine/render/Sprite.h"
#include "game/battle/skills/SpecialSkillTraits.h"
#include "game/framework/Singleton.h"
#include "game/framework/StateMachine.h"

class Button;
class Image;
class ParticleSystem;
class Skeleton;
class Text;
class Toggle;
class UI_BackKey;
class UI_SkillIcon;
class Value;

enum class SpecialSkillLevelupState { idle = 0, opening = 1, finish = 2 };

class UI_SpecialSkillUpgrade : public Singleton<UI_SpecialSkillUpgrade>, public SpecialSkillTraits {
public:
    static constexpr int TraitSlots = 4;

    std::string SelectedSid;
    int SelectedIdx = 0; // the trait slot last chosen, 1 to 4
    Entity::StateMachine<SpecialSkillLevelupState> State{SpecialSkillLevelupState::idle};
    std::vector<Ref<UI_SkillIcon>> SkillIcons;
    Ref<UI_SkillIcon> SelectedIcon;
    bool IsDoneCardSelect = false;

    Ref<UI_SkillIcon> ResIcon;
    Ref<SceneObject> Contents;
    Ref<SceneObject> ObjSkillInfo;
    Ref<class CanvasGroup> GroupSkillInfo;
    Ref<UI_SkillIcon> InfoIcon, InfoIconNext;
    Ref<SceneObject> ObjArrow, ObjIcon_2, ObjDummyArrow;
    Ref<Text> TextMessage, TextObjIcon_2Title;
    Ref<SceneObject> ObjButtonLevelup, ObjButtonInit, ObjButtonDia, ButtonCloseInfoImageObj;
    Ref<Button> ButtonLevelup, ButtonInit, ButtonCloseInfo;
    Ref<Text> TextNeedGold, TextNeedStone, TextNeedInitCash, TextHasSkillStone;
    Ref<SceneObject> ObjCustomSkillInfo;
    std::vector<Ref<Image>> ImageCustomIcons;
    std::vector<Ref<Text>> TextCustomTitle, TextCustomDesc, TextLockDesc;
    std::vector<Ref<Button>> ButtonCustom;
    // The ring around the trait button that has the focus: the one whose toggle changed last.
    std::vector<Ref<SceneObject>> FocusMarks;
    std::vector<Ref<SceneObject>> LockImage, LockDescObj, SelectMark;
    std::vector<Ref<Toggle>> ToggleList;
    std::vector<Ref<Image>> TitleImage;
    std::vector<Sprite> TitleSprites; // plain, chosen, owned
    Ref<Skeleton> LevelUpGraphic;
    Ref<ParticleSystem> LevelUpParticleMain;
    std::vector<Ref<ParticleSystem>> LevelUpParticles; // one a trait slot
    Ref<Text> TextTransLevelup, TextTransSkillStone, TextTransInit, TextTransCustomSkillSelect, TextTransDesc;

    void InitSkills();
    void InitButtonCallback();
    void InitTransText();
    void Clear();
    void RefreshHasStone();
    void RefreshLevelupButton(const std::string& sid);
    void RefreshInitButton(const std::string& sid);
    void ShowSkillInfo(bool bShow, const std::string& sid, int lv);
    void SetCustomSkill(bool show, const std::string& sid, int lv);
    void ShowLevelUpAnimation(const std::string& sid, int lv);
    // Gives the trait button of row i the focus, and takes it from the others.
    void FocusTraitButton(int i);
    // The row whose trait button has the focus, or -1.
    int FocusedTrait() const { return focusedTrait; }

private:
    int focusedTrait = -1;

    void OnCreate() override;
    void OnStart() override;
    void OnShow() override;
    void OnHide() override;
    void OnUpdate() override;
    void OnCardClicked(const std::string& sid, int lv, bool pointAtLevelup);
    void SetSkillInfo(const std::string& sid, int lv);
    void ShowMessage(const std::string& text);
    void InitCustomSkillInfo();
    void SetSkillLockState(int lv, int i, const std::vector<int>& owned, const std::string& sid);
    std::string GetSkillDescInfo(bool isValue, const std::string& sid, int idx) const;
    void OnToggleChanged(int i);
    bool IsAllToggleNonCheck() const;
    void LevelUp();
    void ApplyLevelUp(const Value& reply);
    void AfterFailure();
    void HideInfo();
    void Reset();
    void ApplyReset(const Value& reply);
    void CloseInfo();
    Routine AppearCanvasGroup(float duration, bool disappear);
    Routine OnLevelUpAnimation(std::string sid, int lv);
    void EndLevelUpAnimation();

    RoutineHandle fading;
    Ref<UI_BackKey> infoBackKey;
};
