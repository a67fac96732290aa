// The skills screen: the special, sub- and passive skill pages behind three toggles. The passive page is locked until
// the laboratory is, and the screen guides the beginner quest that levels up a special skill. Made once by the lobby
// and shown again later.
#pragma once

#include "engine/frame/Routine.h"
#include "game/framework/Singleton.h"

class Button;
class Text;
class Toggle;

class UI_TotalSkills : public Singleton<UI_TotalSkills> {
public:
    int CurNewbieQid = 0;
    int TutorialSetp = 0;
    bool IsToggleInit = false;

    Ref<SceneObject> ObjSpecialSkillGroup, ObjSubSkillGroup, ObjPassiveSkillGroup, ContentBoxObj;
    Ref<Toggle> ToggleSpecial, ToggleSub, TogglePassive;
    Ref<SceneObject> TogglePassiveLock;
    Ref<Button> TogglePassiveLockButton, ButtonClose, ButtonHelp;
    // Its third card carries the finger of the beginner quest.
    Ref<SceneObject> SpecialSkillListObj;
    Ref<SceneObject> ButtonCloseTutorialObj;
    // Covers the screen while a special skill's level-up plays.
    Ref<SceneObject> TouchLockObj;
    Ref<Text> TextTransTitle, TextTransToggleSpecial, TextTransToggleSub, TextTransTogglePassive;
    // Set in the template for the guides and marks of the lobby; the screen itself leaves them as they are.
    Ref<SceneObject> ToggleSpecialLock, ToggleSubLock, ObjSubSkillNew;
    Ref<Button> ToggleSpecialLockButton, ToggleSubLockButton, ButtonSpecial, ButtonSub, ButtonSubLevelUp,
        ButtonSpecialLevelUp;
    Ref<SceneObject> SpecialTutorialObj, SubTutorialObj, CombineTutorialObj;

    // Switches to the special-skill page and starts the guide of its beginner quest.
    void OpenTotalSkill();
    // Switches to the passive-skill page, as the defeat guide's shortcut asks.
    void OpenPassiveSkill();
    // Applies the passive page's lock and takes back the lobby's requests to open a page.
    void OpenToggle();
    void InitButtonCallback();
    void InitTransText();
    // With `isok`, points the numbered finger at the close button.
    void SetTutorial(bool isok);
    // Points the finger at the third special skill one frame later.
    Routine SetDelayfinger();
    void SetCurNewbidQid();

private:
    void OnCreate() override;
    void OnStart() override;
    void OnShow() override;
    void OnHide() override;
    void ShowPage(bool special, bool sub, bool passive);
    void PointAtThirdCard();

    bool passiveAsked = false;
};
