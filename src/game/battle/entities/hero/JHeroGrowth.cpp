/*
 * Raises the hero's level from gathered experience and applies what a newly picked skill gives at
 * once. AddExp settles Level and Exp immediately but books each level-up for the moment when the
 * gauge on the HUD gets there. PerformLevelUp then brings the skill point, the message and the
 * heal, so Level can run ahead of Sp. Until that is done, lock counts in GameMgr hold back the
 * clearing and saving of the wave. Picked skills pass through ActionWithAddSKill, which heals or
 * puts up the shields.
 */
#include "base/math/Numeric.h"
#include "engine/animation/Skeleton.h"
#include "game/battle/effects/GameEffect.h"
#include "game/battle/entities/GameConstant.h"
#include "game/battle/entities/hero/JHero.h"
#include "game/battle/flow/GameMgr.h"
#include "game/battle/flow/GameTest.h"
#include "game/battle/flow/cameras/CameraMain.h"
#include "game/battle/flow/world/MissilePool.h"
#include "game/battle/hud/UI_Game.h"
#include "game/battle/hud/world/UI_Hero.h"
#include "game/battle/missiles/Missile.h"
#include "game/battle/missiles/MissileOption.h"
#include "game/battle/skills/Skills.h"
#include "game/framework/BookingMgr.h"
#include "game/framework/data/Tables.h"
#include "game/framework/sound/JSoundMgr.h"
#include "game/player/modes/BattleDataMgr.h"
#include "game/player/modes/endless/DodgeData.h"
#include "game/player/modes/endless/InfiniteData.h"
#include "game/player/stats/JStat.h"

using Entity::GameConstant;

namespace {

constexpr int HighestShownLevel = 999;
constexpr float UnlockDelay = 0.1f;
constexpr const char* ShieldAction = "floting_shild";

BattleType CurrentMode() {
    return BattleDataMgr::Instance->CurBattleType;
}

int LevelCap() {
    if (CurrentMode() == BattleType::infinite) return InfiniteData::MaxHeroPower;
    // Modes other than these two have in effect no cap.
    return CurrentMode() == BattleType::dodge ? DodgeData::MaxHeroPower : INT32_MAX;
}

void CelebrateOnHud() {
    if (const Ref<Skeleton> effect = UI_Game::Instance->EffectLevelup) {
        effect->Object().SetActive(true);
        effect->Play("idle");
    }
    JSoundMgr::Instance()->PlayEffect(JSoundMgr::Instance()->HeroPowerup);
}

// The wave is neither cleared nor saved while a level-up is being shown.
void AddWaveLocks(int count) {
    // These are counts and not flags because several level-ups can be booked at once; each lock
    // taken must be given back.
    GameMgr::Instance->LockClearCount += count;
    GameMgr::Instance->LockSaveCount += count;
}

} // namespace

void JHero::AddExp(int exp, bool directly) {
    const int cap = LevelCap();
    // At the cap new experience is dropped altogether and does not reach AdderExp either.
    if (Level >= cap) return;
    SetAdderExp(AdderExp() + exp);
    // LevelUpExpAdder is a percentage of the whole, not an extra: at 150, 30 points count as 45.
    // Fractions are dropped.
    Exp += exp * Skills::Instance->LevelUpExpAdder / 100;

    int levelUps = 0;
    // One gain can raise several levels. At level 1 with 1600 points, 500 and then 1000 are paid,
    // which leaves level 3 with 100 of the 1500 that it needs.
    while (Level < cap && Exp >= GetNeedExp(Level)) {
        Exp -= GetNeedExp(Level);
        BookLevelUp(++Level, ++levelUps);
    }
    // A hero at the cap shows a full gauge.
    if (Level == cap) Exp = GetNeedExp(cap);
    UI_Game::Instance->SetExp(Exp, GetNeedExp(Level), levelUps, directly,
                              std::vector<Action<>>(levelUps, &CelebrateOnHud));
}

// It takes effect when the gauge has run full for the `ordinal`th time.
void JHero::BookLevelUp(int level, int ordinal) {
    const float delay = GameConstant::LevelupPerformanceTime(ordinal);
    // The lock is taken now and given back 0.1 s after the level-up is due, so that the wave
    // cannot end or be saved before the skill point has arrived.
    AddWaveLocks(1);
    BookingMgr::Instance->Add({this, [this, level] { PerformLevelUp(level); }}, delay);
    BookingMgr::Instance->Add([] { AddWaveLocks(-1); }, delay + UnlockDelay);
}

void JHero::PerformLevelUp(int level) {
    CameraMain::Instance->ShakeLevelUp();
    UI_Game::Instance->SetLevel(level, CurrentMode() == BattleType::infinite ? LevelCap() : HighestShownLevel);
    if (!Entity::GameTest::DontAddSkill) ++Sp;
    GameEffect::Instance->MakeLevelUpEffect(Position().X, Position().Y, Figure());
    ui.As<UI_Hero>()->ShowLevelUpMessage(level);
    // The adder is a percentage: a base of 20 at 150 heals 30 percent of HP. No exception is asked
    // for, so the scarce modes cut it.
    HealByPercentage(float(GameConstant::HeroHealWithLevelup * Skills::Instance->LevelUpHealAdder) * 0.01f);
}

// Sets the level outright, without the booking, skill points, heal or locks of AddExp.
void JHero::ForcedPowerLevel(int level) {
    UI_Game::Instance->SetLevel(level, InfiniteData::MaxHeroPower);
    Level = level;
    Exp = 0;
    UI_Game::Instance->SetExp(0, GetNeedExp(level), 0, true, {});
}

void JHero::ActionWithAddSKill(std::string_view sid) {
    const int level = Skills::Instance->GetHasSkillLevel(std::string(sid));
    const std::string skillAction = Tables::GetAsStringSkill(sid, "action", level);
    // In the abyss picking the skill puts up no shield; the call in BeginAppearing has no such
    // condition.
    if (skillAction == ShieldAction && CurrentMode() != BattleType::abyss) ActionFlotingShild();
    if (skillAction != "hp_up") return;

    // The hero gains what its maximum has gained.
    const float before = level > 1 ? Tables::GetAsFloatSkill(sid, "value_1", level - 1) : 0;
    const float percent = Tables::GetAsFloatSkill(sid, "value_1", level) - before;
    const double hp = Common::JStat::GetAsFloat(Common::StatType::hp);
    // Dividing by 10,000 undoes both the hundredths and the percent. At user level 11 the factor
    // is 110, so a step from 12 to 20 percent on 1000 HP heals 110 × 8 × 1000 / 10,000 = 88. The
    // exception keeps this whole in the scarce modes.
    Heal(RoundToInt(double(UserLevelHundredths()) * percent * hp / 10'000), true);
    ShowHp();
}

void JHero::ActionFlotingShild() {
    const int shieldCount = Skills::Instance->FlotingShild;
    if (shieldCount < 1) return;
    // The resource and the skill id come from the row of level 1, whatever level the skill has.
    // The pool is made on first need.
    const std::string poolKey = GetName(Tables::GetAsStringSkillAction(ShieldAction, "res", 1));
    if (!MissilePool::GetObjectPool(poolKey))
        InitPoolImmediately(Tables::GetAsStringSkillAction(ShieldAction, "sid", 1));

    // One missile object carries all the shields as children. With a count of 3, the first three
    // are moved to the pet layer and switched on, and any others are switched off.
    const std::vector<Ref<Missile>> shields = MakeMissile(nullptr, 0, poolKey)->Object().FindAllInChildren<Missile>();
    for (int i = 0; i < Count(shields); ++i) {
        if (i < shieldCount) shields[i]->Object().Layer = GameConstant::LayerPet;
        shields[i]->Object().SetActive(i < shieldCount);
    }
}
