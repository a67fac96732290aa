/*
 * Runs the hero's extra skills, which come in two kinds: those with a limited number of uses, and
 * infinite ones that spend charges from a stack. ApplySkill reads a skill from the tables, sets
 * its limits and restores the uses already spent. OnUpdate runs the cool times down. Fire launches
 * the missile, starts the cool time and books the use, but does not check whether firing is
 * allowed, so EnableToFire must be asked first.
 */
#include "game/battle/skills/Skill_Extra.h"

#include "base/math/Numeric.h"
#include "engine/frame/Time.h"
#include "engine/scene/Reflect.h"
#include "game/battle/entities/buffs/Buffs.h"
#include "game/battle/entities/hero/Barrier.h"
#include "game/battle/entities/hero/JHero.h"
#include "game/battle/entities/hero/LimitedStat.h"
#include "game/battle/flow/GameMgr.h"
#include "game/battle/flow/world/GameMap.h"
#include "game/battle/hud/controls/UI_SkillController.h"
#include "game/battle/skills/Skills.h"
#include "game/framework/data/Tables.h"
#include "game/framework/scenes/JPreloader.h"
#include "game/player/modes/BattleDataMgr.h"
#include "game/player/modes/chapter/JDungeonData.h"
#include "game/player/stats/JStat.h"
#include "game/ui/UI_Root.h"

COMPONENT(Skill_Extra, Component, OPTIONAL(MyHero))

namespace {

using Common::JStat;
using Common::StatType;

constexpr float DashBuffTime = 3;

bool IsChapter() {
    return BattleDataMgr::Instance->CurBattleType == BattleType::dungeon;
}

// Leaves Idx and UsedCount alone, so applying a skill again keeps its place and its spent uses,
// but makes it ready at once.
void ReadFromTable(ExtraSkillInfo& info, const std::string& sid) {
    const std::string action = Skills::GetAction(sid);
    info.Sid = sid;
    info.IsSetted = true;
    info.Power = Tables::GetAsIntSkillAction(action, "value_1", 1);
    info.CoolTime = Tables::GetAsFloatSkillAction(action, "value_2", 1);
    info.Timer = 0;
    info.Range = Skills::LimitRangeForMode(Tables::GetAsFloatSkillAction(action, "range", 1));
    info.Res = Tables::GetAsStringSkillAction(action, "res", 1);
    info.SkipWall = Tables::GetAsIntSkillAction(action, "value_3", 1) == 1;
}

// Needs info.Sid, so it follows ReadFromTable. A table value of 3 with one extra howl allows 4
// uses, or 2 in the abyss.
void SetLimits(ExtraSkillInfo& info, bool isAbyss) {
    const int uses = Tables::GetAsIntSkillAction(Skills::GetAction(info.Sid), "value_4", 1);
    const int moreUses = info.Sid == Skill_Extra::HowlId ? JStat::GetAsInt(StatType::add_howl) : 0;
    info.EnableCount = Max(0, (isAbyss ? 1 : uses) + moreUses);
    // A negative table value marks an infinite skill. The raw value is tested, so the abyss limit
    // does not change the kind.
    if (uses >= 0) return;

    const int moreCharges = info.Sid == Skill_Extra::DashId ? JStat::GetAsInt(StatType::add_dash) : 0;
    info.IsInfiniteSkill = true;
    info.StackCount = info.MaxStackCount = Max(0, Skill_Extra::MaxDashStackCount + moreCharges);
}

// The number shown on the control, which EnableToFire also takes as what is left to spend.
int ShownCount(const ExtraSkillInfo& info) {
    return info.IsInfiniteSkill ? info.StackCount : info.RemainCount();
}

// Each option takes effect only when its stat is above zero.
void ApplyHowlOptions(JHero& hero) {
    if (const float seconds = JStat::GetAsFloat(StatType::fever_with_howl); seconds > 0) hero.MakeFever(seconds);
    if (JStat::GetAsFloat(StatType::detoxify_with_howl) > 0) hero.Buff->DetoxifySkill();
    if (const float seconds = JStat::GetAsFloat(StatType::sub_howl_phoenix); seconds > 0)
        hero.Barrier->InitPhoenix(seconds);
}

void ApplyDashOptions() {
    if (const float percent = JStat::GetMultiAsFloat(StatType::add_pow_with_dash); percent > 0)
        LimitedStat::Instance->AddForUpdate(StatType::power_multi, percent, DashBuffTime);
}

// The tutorial's skills stay for the waves that teach them.
void Retire(const std::string& sid) {
    if (!GameMgr::Instance->IsTutorialWave()) {
        Skills::Instance->RemoveExtraSkill(sid);
        if (IsChapter()) JDungeonData::Instance->RemoveExtraSkill(sid);
    }
    // The control goes off even in a tutorial wave, where the skill itself is kept.
    if (UI_SkillController::Instance) UI_SkillController::Instance->SetOn(false, sid);
}

void CountUse(ExtraSkillInfo& info) {
    GameMgr& game = *GameMgr::Instance;
    ++info.UsedCount;
    // The use is stored under Idx, where ApplySkill looks it up again. Uses in a chapter's
    // tutorial waves are not stored.
    if (!(IsChapter() && game.IsTutorialWave())) BattleDataMgr::Instance->GetCurrentData()->UseExtraSkill(info.Idx);
    if (info.IsInfiniteSkill)
        --info.StackCount;
    else
        ++game.QuestUseExtraSkill;

    if (UI_SkillController::Instance) UI_SkillController::Instance->SetCount(ShownCount(info), info.Sid);
    // Comes after the count has been shown, because retiring switches the control off. Infinite
    // skills are not retired.
    if (!info.IsInfiniteSkill && info.RemainCount() < 1) Retire(info.Sid);
}

} // namespace

void Skill_Extra::OnCreate() {
    Singleton::OnCreate();
    if (!MyHero) MyHero = Object().FindInChildren<JHero>();
}

void Skill_Extra::OnUpdate() {
    if (!MyHero || !MyHero->IsEnabled()) return;
    for (const auto& [sid, info] : DicExtraSkillInfo) {
        // The timer runs only while there is something to recover for: a stack that is not full,
        // or uses that remain. A full stack holds it still.
        const bool isRecovering =
            info->IsInfiniteSkill ? info->StackCount < info->MaxStackCount : info->RemainCount() > 0;
        if (info->IsSetted && isRecovering && info->Timer > 0) info->Timer -= Time::Delta;
    }
}

void Skill_Extra::ApplySkill(const std::string& sid, bool isAbyss) {
    // A reference into the map, so the object made below is stored there. A skill applied again
    // finds its old object.
    Shared<ExtraSkillInfo>& info = DicExtraSkillInfo[sid];
    if (!info) {
        info = MakeShared<ExtraSkillInfo>();
        // Numbers go out in the order of first application, and spent uses are stored by number,
        // so a resumed run must apply its skills in the same order.
        info->Idx = idx++;
    }
    ReadFromTable(*info, sid);
    SetLimits(*info, isAbyss);

    // The calls below dereference the controller, so it has to be created first.
    if (!UI_SkillController::Instance)
        JPreloader::Instance->Instantiate("UI/InGame/skill_controller", UI_Root::Root, PreloadContainer::ingame);
    UI_SkillController::Instance->ApplyControlIcon(sid);
    SetUsedCount(BattleDataMgr::Instance->GetCurrentData()->GetUsedExtra(info->Idx), sid);
    UI_SkillController::Instance->UpdateCooltimeGauge(sid);
}

// The skill must have been applied, since at() finds it. On a test map the stored count is
// ignored.
void Skill_Extra::SetUsedCount(int cnt, const std::string& sid) {
    ExtraSkillInfo& info = *DicExtraSkillInfo.at(sid);
    if (!GameMgr::Instance->IsTestMap) info.UsedCount = cnt;
    if (!UI_SkillController::Instance) return;
    UI_SkillController::Instance->SetOn(info.IsInfiniteSkill || info.RemainCount() > 0, sid);
    UI_SkillController::Instance->SetCount(ShownCount(info), sid);
}

bool Skill_Extra::EnableToFire(const std::string& sid) const {
    const Shared<ExtraSkillInfo> info = GetSkillInfo(sid);
    // A charge is enough for an infinite skill even while its timer runs; a counted one must also
    // have cooled down.
    if (!info || ShownCount(*info) < 1 || (info->Timer > 0 && !info->IsInfiniteSkill)) return false;

    const GameMgr& game = *GameMgr::Instance;
    const CharState state = MyHero->state.GetState();
    if (game.IsHeroDied || !MyHero->IsActive() || state == CharState::forced_move ||
        state == CharState::forced_disappear)
        return false;
    // The dash is decided here, so it still works once the wave is clear, but not during a stun or
    // another dash. Other skills are not held back by a stun, but stop when the wave is clear,
    // except in the first tutorial wave.
    if (sid == DashId) return !MyHero->IsDashed && state != CharState::stun;
    return !game.IsClear || game.IsFirstTutorialWave();
}

bool Skill_Extra::Fire(const std::string& sid) {
    ExtraSkillInfo& info = *DicExtraSkillInfo.at(sid);
    int64_t power = PowerOf(info);
    // A dash bonus of 20 percent turns a power of 500 into 600.
    if (const float percent = JStat::GetMultiAsFloat(StatType::add_dmg_dash); sid == DashId && percent > 0)
        power = RoundToInt64((percent * 0.01f + 1) * float(power));
    Launch(info, power);

    // Must come before CountUse, which takes the charge. With two charges, the first dash finds a
    // full stack and starts the timer; the second finds one and leaves it running.
    if (!info.IsInfiniteSkill || info.StackCount == info.MaxStackCount) info.Timer = info.CoolTime;
    if (sid == HowlId) ApplyHowlOptions(*MyHero);
    if (sid == DashId) ApplyDashOptions();
    if (!GameMap::Instance || !GameMap::Instance->IsTestMap) CountUse(info);
    // True while a charge is left after this use: of two charges, the first use returns true and
    // the second false.
    return info.IsInfiniteSkill && info.StackCount >= 1;
}

// Fires from a temporary record, so no use is counted, no cool time starts, and the skill need not
// have been applied.
void Skill_Extra::FireVolatile(const std::string& sid, const Ref<JEnemy>& target) {
    ExtraSkillInfo info;
    ReadFromTable(info, sid);
    info.Target = target;
    Launch(info, PowerOf(info));
}

float Skill_Extra::GetCoolTime(const std::string& sid) const {
    const Shared<ExtraSkillInfo> info = GetSkillInfo(sid);
    return info ? info->CoolTime : 0;
}

// Gives 0 for a skill that was not applied as well as for one that has cooled down, so it cannot
// tell the two apart.
float Skill_Extra::GetTimer(const std::string& sid) const {
    const Shared<ExtraSkillInfo> info = GetSkillInfo(sid);
    return info ? info->Timer : 0;
}

// Divided once, so that a half is a half and goes to the even neighbour.
int64_t Skill_Extra::PowerOf(const ExtraSkillInfo& info) const {
    // Power is a percentage: 150 percent of 25 is 37.5 and becomes 38, while 50 percent is 12.5
    // and becomes 12.
    return RoundToInt64(double(info.Power) * double(MyHero->GetCurMissilePower()) / 100);
}

void Skill_Extra::Launch(const ExtraSkillInfo& info, int64_t power) const {
    MyHero->PlayMakeMissileSound(MyHero->MakeMissile(info.Target, power, MyHero->GetName(info.Res)));
}
