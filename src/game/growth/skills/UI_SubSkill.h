// The sub-skill page of the skills screen: every sub-skill as a card, the skill points and the price of a level, the
// level cards of a skill on request, and the level-up by a draw of up to three cards, of which the player picks one
// and the server raises it.
#pragma once

#include "engine/frame/Routine.h"
#include "game/framework/Singleton.h"
#include "game/framework/StateMachine.h"

class Button;
class JPopup;
class Text;
class UI_BackKey;
class UI_SkillIcon;
class Value;

enum class SkillLevelupState { idle = 0, select = 1, opening = 2, finish = 3 };

class UI_SubSkill : public Singleton<UI_SubSkill> {
public:
    Entity::StateMachine<SkillLevelupState> State{SkillLevelupState::idle};
    // The cards of the popups opened since the last InitSkills.
    std::vector<Ref<UI_SkillIcon>> SkillIcons;
    Ref<UI_SkillIcon> SelectedIcon;
    int SelectedSid = 0;
    bool IsDoneCardSelect = false;
    Ref<JPopup> PopupSkillLevelup, SelectedPopupSkill;

    Ref<UI_SkillIcon> ResIcon, ResIconSelect;
    Ref<SceneObject> Contents;
    Ref<JPopup> ResPopupSelect;
    Ref<Text> TextSkillPoint, TextNeedSkillPoint, TextNeedGold, TextTransDesc, TextTransLevelup, TextTransSkillPoint;
    Ref<Button> ButtonLevelup, ButtonCloseInfo;
    Ref<SceneObject> ObjSkillInfo;
    Ref<class CanvasGroup> GroupSkillInfo;

    void InitSkills();
    void InitButtonCallback();
    void InitTransText();
    void RefreshStatus();
    void RefreshSkillIconNew();
    void MakeSelectPopup();
    void SelectCardPerformance();
    void OpenCardPerformance();
    // A `lv` below 1 means the stored level and one more.
    void SetOpenCard(int sid, int lv);
    void AllCardButtonsToDisable();
    void ShowSkillInfo(bool bShow, const std::string& sid, int lv);

private:
    void OnCreate() override;
    void OnStart() override;
    void OnShow() override;
    void OnHide() override;
    void OnUpdate() override;
    void SetUpCard(const Ref<UI_SkillIcon>& card, const std::string& sid, bool locked);
    Ref<JPopup> MakePopup();
    Ref<UI_SkillIcon> AddPopupCard(const Ref<JPopup>& popup, const std::string& sid, int lv);
    void ApplyLevelUp(const Value& reply);
    void AfterFailure();
    Routine OpenCard();
    Routine AppearCanvasGroup(float duration, bool disappear);

    RoutineHandle fading;
    Ref<UI_BackKey> infoBackKey;
};
