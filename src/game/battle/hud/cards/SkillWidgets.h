// Small widgets around skill cards, for templates to place.
#pragma once

#include "engine/scene/Component.h"

class Text;
class UI_SkillIcon;

// A banner with a card at its new level. It slides up, stays a while, fades and closes, all in real time.
class UI_SkillLevelup : public Component {
public:
    Ref<UI_SkillIcon> Icon;
    Ref<SceneObject> ObjectRoot;
    Ref<class CanvasGroup> CanvasGroup;
    float Duration = 2;
    float Timer = 0;
    Vec3 OrgPos;
    Action<> CloseAction;

    void Init(const std::string& sid, int oldLevel, int newLevel);
    // Ignored in the first half second.
    void Close();

private:
    void OnCreate() override;
    void OnUpdate() override;
    void Finish();
};

// A title that can pulse.
class UI_SkillIconViewer : public Component {
public:
    Ref<Text> Title;

    void SetIcon(const std::string& res, const std::string& title, bool performance);

private:
    Routine Pulse();
};

// A hidden holder that makes cards.
class UI_SkillSelection : public Component {
public:
    Ref<UI_SkillIcon> IconRes;
    // For a screen that lets the player choose among the cards.
    std::string SelectedSid;

    void AddSkillCandidate(const std::string& sid, int lv);
    // The cards stay where they were made.
    void Clear() {}

private:
    void OnCreate() override { Object().SetActive(false); }
};
