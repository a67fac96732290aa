/*
 * Shows an icon per special skill and redraws its cool-down on every update from the skill book.
 * Add makes the icon, which loads its picture when it starts. UseSkill clears IsReady so that the
 * end of the next cool-down flashes once, and the icon's own update sets it again. Stop freezes
 * the icons by disabling them, while Remove and Clear destroy them and drop their list entries.
 */
#include "game/battle/hud/controls/UI_SpecialSkills.h"

#include "base/data/Lists.h"
#include "base/text/Format.h"
#include "engine/animation/Skeleton.h"
#include "engine/frame/Time.h"
#include "engine/scene/Reflect.h"
#include "engine/widgets/Widgets.h"
#include "game/battle/flow/GameMgr.h"
#include "game/battle/hud/HudParts.h"
#include "game/battle/skills/Skills.h"
#include "game/framework/data/Tables.h"

COMPONENT(UI_SpecialSkillIcon, Component, Icon, Cooltime, OPTIONAL(TextCoolTime), OPTIONAL(Effect), EffectReady)
COMPONENT(UI_SpecialSkills, Component, ResIcon, OPTIONAL(Skeleton), MoveTargetPoint)

void UI_SpecialSkillIcon::OnCreate() {
    Hud::HideBetweenFlashes(Effect);
    Hud::HideBetweenFlashes(EffectReady);
}

// Reads Sid and AddRealTime, so both must be set before OnStart; Add does so right after making
// the icon.
void UI_SpecialSkillIcon::Init() {
    Icon->SetSprite(GameMgr::Instance->GetInGameIcon(Tables::GetAsString("skill", Sid, "icon_res")));
    if (!AddRealTime || !Effect) return;
    RunEffect();
    // At 6 units of scale a second, growing from 0 to 1 takes about a sixth of a second.
    StartRoutine(ScaleUp(1, 6));
}

Routine UI_SpecialSkillIcon::ScaleUp(float tarScale, float delta) {
    for (float scale = 0; scale < tarScale; scale += delta * Time::Delta) {
        Object().SetLocalScale({scale, scale, 1});
        co_await NextFrame();
    }
    // The loop never draws the target scale itself, so the exact size is set here.
    Object().SetLocalScale({tarScale, tarScale, 1});
}

void UI_SpecialSkillIcon::UpdateCoooltime() {
    if (!Skills::Instance) return;
    const float share = Max(0.f, Skills::Instance->GetSpecialSkillCooltime(Sid));
    Cooltime->SetFillAmount(share);
    Hud::Show(TextCoolTime, share > 0);
    if (TextCoolTime && share > 0) {
        const float seconds = Skills::Instance->GetSpecialSkillRemainCooltime(Sid);
        TextCoolTime->SetText(ToText(seconds, seconds <= 3 ? "0.0" : "0"));
    }
    // IsReady starts as false, so a new icon without a cool-down flashes on its first update.
    if (share > 0 || IsReady) return;
    IsReady = true;
    Hud::Flash(EffectReady);
}

void UI_SpecialSkillIcon::RunEffect() {
    Hud::Flash(Effect);
}

Ref<UI_SpecialSkillIcon> UI_SpecialSkills::IconOf(const std::string& sid) const {
    for (const Ref<UI_SpecialSkillIcon>& icon : Icons)
        if (icon->Sid == sid) return icon;
    return nullptr;
}

void UI_SpecialSkills::Add(const std::string& sid, bool realtime) {
    if (Tables::GetAsInt("skill", sid, "once_in_stage") >= 1) return;
    // A skill added again keeps its one icon and only replays the effect; realtime is not used
    // then.
    if (const Ref<UI_SpecialSkillIcon> known = IconOf(sid)) return known->RunEffect();
    const Ref<UI_SpecialSkillIcon> icon = Instantiate(ResIcon, Object());
    icon->AddRealTime = realtime;
    icon->Sid = sid;
    Icons.push_back(icon);
    // Keeps the target behind the icon just added.
    MoveTargetPoint->SetAsLastSibling();
}

void UI_SpecialSkills::UseSkill(const std::string& sid) {
    if (const Ref<UI_SpecialSkillIcon> icon = IconOf(sid)) icon->IsReady = false;
}

void UI_SpecialSkills::Remove(const std::string& sid) {
    const Ref<UI_SpecialSkillIcon> icon = IconOf(sid);
    if (!icon) return;
    Destroy(icon->Object());
    RemoveFirst(Icons, icon);
}

void UI_SpecialSkills::Clear() {
    for (const Ref<UI_SpecialSkillIcon>& icon : Icons)
        Destroy(icon->Object());
    Icons.clear();
}

void UI_SpecialSkills::Stop() {
    for (const Ref<UI_SpecialSkillIcon>& icon : Icons)
        icon->SetEnabled(false);
}

void UI_SpecialSkills::RunAddSkillAni() {
    Hud::Flash(Skeleton);
}
