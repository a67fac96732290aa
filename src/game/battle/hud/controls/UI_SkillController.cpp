/*
 * Keeps one button per extra skill in two collections that are filled together: a map by skill id
 * for calls about one skill, and a list by place for calls from the layout settings.
 * ApplyControlIcon is what fills both here, so it has to run before a call for that skill or place
 * can take effect. Calls with an unknown id or index do nothing.
 */
#include "game/battle/hud/controls/UI_SkillController.h"

#include "base/math/Numeric.h"
#include "base/text/Parse.h"
#include "engine/scene/Reflect.h"
#include "game/battle/hud/controls/UI_SkillControlIcon.h"

COMPONENT(UI_SkillController, Component, ResIcon)

void UI_SkillController::ApplyControlIcon(const std::string& sid) {
    if (DicSkillIcons.GetOr(sid)) return;
    const Ref<UI_SkillControlIcon> icon = Instantiate(ResIcon, Object());
    icon->Object().Name = "Skill" + sid;
    icon->Sid = ParseInt(sid);
    // Taken before the push below, so the first button gets 0 and Idx equals the button's index in
    // SkillIconList.
    icon->Idx = Count(SkillIconList);
    icon->Object().SetActive(true);
    DicSkillIcons[sid] = icon;
    SkillIconList.push_back(icon);
}

void UI_SkillController::SetOn(bool isOn) {
    for (const Ref<UI_SkillControlIcon>& icon : SkillIconList) {
        icon->SetOn(isOn);
        icon->ShowSpent();
    }
}

void UI_SkillController::SetOn(bool isOn, const std::string& sid) {
    const Ref<UI_SkillControlIcon> icon = DicSkillIcons.GetOr(sid);
    if (!icon) return;
    icon->SetOn(isOn);
    // The overload for all buttons does not set the picture itself; this one does.
    icon->SetIcon(sid);
}

void UI_SkillController::SetCount(int cnt, const std::string& sid) {
    if (const Ref<UI_SkillControlIcon> icon = DicSkillIcons.GetOr(sid)) icon->SetCount(cnt);
}

void UI_SkillController::UpdateCooltimeGauge(const std::string& sid) {
    if (const Ref<UI_SkillControlIcon> icon = DicSkillIcons.GetOr(sid)) icon->UpdateCooltimeGauge();
}

void UI_SkillController::Refresh() {
    for (const Ref<UI_SkillControlIcon>& icon : SkillIconList)
        icon->Refresh();
}

// An entry's index here is the one UpdateTransform takes for the same button.
std::vector<Vec3> UI_SkillController::ReverseTransform() {
    std::vector<Vec3> places;
    for (const Ref<UI_SkillControlIcon>& icon : SkillIconList)
        places.push_back(icon->ReverseTransform());
    return places;
}

void UI_SkillController::UpdateTransform(Vec3 position, int index) {
    if (IsIndexOf(SkillIconList, index)) SkillIconList[index]->UpdateTransform(position);
}

void UI_SkillController::UpdateScale(float scale, int index) {
    if (IsIndexOf(SkillIconList, index)) SkillIconList[index]->UpdateScale(scale);
}

void UI_SkillController::SetActiveInput(bool active) {
    for (const Ref<UI_SkillControlIcon>& icon : SkillIconList)
        icon->SetActiveInput(active);
}
