// What only bosses have: affixes and their auras, a place on the HUD, and in boss battles levels and fury.
#include "base/text/Strings.h"
#include "engine/frame/Time.h"
#include "game/battle/effects/EffectPool.h"
#include "game/battle/effects/GameEffect.h"
#include "game/battle/entities/CurrentBattle.h"
#include "game/battle/entities/buffs/Buffs.h"
#include "game/battle/entities/enemy/JEnemy.h"
#include "game/battle/entities/movement/BossPatternController.h"
#include "game/battle/flow/GameMgr.h"
#include "game/battle/hud/UI_Game.h"
#include "game/battle/hud/world/UI_Enemy.h"
#include "game/framework/JRandom.h"
#include "game/framework/data/Tables.h"
#include "game/framework/text/OrvikTrans.h"
#include "game/player/modes/AbyssData.h"
#include "game/player/modes/BossBattleData.h"
#include "game/player/modes/chapter/JDungeonData.h"
#include "game/player/modes/endless/InfiniteData.h"

using Entity::BuffType;

namespace {

constexpr int Inferno = 3;
constexpr const char* AffixTable = "hell_boss_affixes";

// What the aura of an affix does to whoever comes near. Their order is that of their visual effects.
struct AffixAura {
    BossSpecificityType Affix;
    BuffType Effect;
    float Time;
};

constexpr AffixAura AffixAuras[] = {{BossSpecificityType::burn, BuffType::burning, 5},
                                    {BossSpecificityType::frozen, BuffType::slow, 5},
                                    {BossSpecificityType::shock, BuffType::stun, 2},
                                    {BossSpecificityType::sharp, BuffType::bleeding, 5},
                                    {BossSpecificityType::fallen, BuffType::poisoning, 15}};
constexpr float AuraRange = 3, AuraPeriod = 1;
constexpr int AuraValue = 100;

// A world boss waits this much less between its moves after every period.
constexpr float HastePeriod = 20, HasteStep = 0.75f;

// -1 for an affix without an aura.
int AuraIndexOf(BossSpecificityType affix) {
    for (int i = 0; i < Count(AffixAuras); ++i)
        if (AffixAuras[i].Affix == affix) return i;
    return -1;
}

// The affix is looked up anew in each round. With a `rest` of 5, a round that reached somebody is
// followed by 6 seconds of waiting, and an empty one by just 1, so the aura soon catches whoever
// comes near.
Routine RadiateAura(Ref<JEnemy> boss, float rest) {
    for (;;) {
        bool hasActed = false;
        if (const int index = AuraIndexOf(boss->BossSpecificity); index >= 0)
            for (const Ref<JEnemy>& hero : boss->GetAllHeros(AuraRange))
                boss->OnBossBuff(hero, AffixAuras[index].Effect, AffixAuras[index].Time, hasActed, AuraValue);
        co_await Seconds(hasActed ? AuraPeriod + rest : AuraPeriod);
    }
}

// Only a boss that summons can be `leading`.
std::string DrawAffixName(bool canLead) {
    // The draw is over row ids, which have to run from 1 to the row count. Excluding the id of
    // `leading` leaves the other rows in the draw.
    const Table affixes = Tables::Get(AffixTable);
    std::vector<int> excluded;
    if (const TableRow leading = affixes.FindBy("type", "leading"); leading && !canLead)
        excluded.push_back(leading.Id());
    return affixes.Row(Common::JRandom::SelectNumberInRange(1, affixes.Count(), excluded))["type"];
}

bool BossesHaveElements() {
    if (CurrentBattle::Is(BattleType::dungeon)) return JDungeonData::Instance->CurDiff >= Inferno;
    if (CurrentBattle::Is(BattleType::infinite)) return InfiniteData::Instance->IsArcadeMode;
    return CurrentBattle::Is(BattleType::abyss);
}

void ShowLevel(const JEnemy& boss) {
    if (UI_Game::Instance) UI_Game::Instance->SetBossLevel(boss.Level);
    boss.ui->SetLv(boss.Level);
}

// The effect is only hidden, so that Fury can show it again. A step that was never reached has no
// effect yet.
void HideFury(JEnemy& boss) {
    if (const Shared<EffectObject>& effect = boss.BossFuryEffectObject[boss.CurFuryStep])
        effect->instance->SetActive(false);
}

bool IsFightingIn(const JEnemy& enemy, BossMode mode) {
    return enemy.IsBoss && enemy.Hp() > 0 && CurrentBattle::IsFighting() && CurrentBattle::Is(mode);
}

} // namespace

// A beaten boss counts as a kill here, but the same character fights on at the next level. The
// level goes up first, as the steps after it build on it.
void JEnemy::LevelUp() {
    DropLevelUpLoot();
    ++Level;
    GameMgr& battle = *GameMgr::Instance;
    ++battle.KillCount;
    battle.CalcBossLevel();
    battle.KilledBosses.push_back(Eid);
    if (IsBoss) ShowLevel(*this);

    // Scaling starts from the original HP each time, so that the levels do not compound.
    UpgradeForBossBattle(OrgHp);
    if (CurrentBattle::Is(BossMode::elite)) UpgradeToElite(false, false);
    // The healing follows the upgrades in order to fill the new maximum and not the old one.
    HealByPercentage(100);
    if (BossBattleData::Instance->IsWarningArea) Fury(true);
}

BossSpecificityType JEnemy::GetInfernoBossUpgradeStat() const {
    using enum BossSpecificityType;
    // The tests run from the general to the particular: big bosses and the infinite tower have no
    // affix, a dungeon has one only at exactly `Inferno`, and a boss battle gives `elite` or
    // nothing. What gets past them takes its affix from the table.
    if (!IsBoss || IsBigBoss() || CurrentBattle::Is(BattleType::infinite)) return none;
    if (CurrentBattle::Is(BattleType::dungeon) && JDungeonData::Instance->CurDiff != Inferno) return none;
    if (CurrentBattle::Is(BattleType::boss)) return CurrentBattle::Is(BossMode::elite) ? elite : none;

    // The abyss names its stage's affix, but the draw is made there too.
    const std::string drawn = DrawAffixName(IsSummonerBoss);
    const std::string name = CurrentBattle::Is(BattleType::abyss)
                                 ? Tables::GetAbyssStageInfo(AbyssData::Instance->CurStage)["affixes"]
                                 : drawn;
    // The table's text is matched to the enum by name, and a name without an enum value ends as
    // `none`.
    for (const BossSpecificityType affix : EnumValues<BossSpecificityType>())
        if (EnumName(affix) == name) return affix;
    return none;
}

void JEnemy::MakeInfernoBossAuraEffect(BossSpecificityType type) {
    const int index = AuraIndexOf(type);
    // An existing aura object is kept, so repeated calls do not stack effects.
    if (!IsBoss || IsEnemySummoner || BossAuraEffectObject || index < 0) return;
    const Vec3 center = GetPos(true, true);
    BossAuraEffectObject = GameEffect::Instance->MakeInfernoBossAura(index, center.X, center.Y, Figure());
}

std::string JEnemy::GetInfernoBossAffiexsName(BossSpecificityType type, bool& isNoTrans) const {
    isNoTrans = false;
    for (const TableRow& row : Tables::Get(AffixTable)) {
        // The first row whose type contains the name wins; it need not be equal.
        if (!Contains(row["type"], EnumName(type))) continue;
        const std::string& language = OrvikTrans::Language;
        // French and Spanish have a column of their own for names that are not male. For "fr" the
        // text comes straight from `female_fr`, so it must not be translated again.
        isNoTrans = gender != "male" && (language == "fr" || language == "es");
        return row[isNoTrans ? "female_" + language : "t_name"];
    }
    return {};
}

void JEnemy::ShowAsBoss(bool sharesGauge) {
    const bool isWorldBattle = CurrentBattle::Is(BossMode::world);
    if (isWorldBattle) {
        // A stored value of 0 leaves the boss at the HP it has.
        if (const int64_t remaining = BossBattleData::Instance->WorldBossRemainHp) SetHp(remaining);
        ShowLevel(*this);
    }
    const bool hasOwnBar = CurrentBattle::Is(BossMode::double_mode);
    if (hasOwnBar) ShowHp(0.01f);

    const Ref<UI_Game> hud = UI_Game::Instance;
    if (!hud) return;
    // A boss that shares the gauge only adds its maximum to it. A world boss sets the gauge even
    // then, and one with its own bar leaves it alone.
    if (!hasOwnBar && sharesGauge && !isWorldBattle)
        hud->IncBossMaxHp(MaxHp());
    else if (!hasOwnBar)
        hud->SetBossHp(Hp(), MaxHp());
    hud->SetBossAttribute(BossesHaveElements(), Attr);
    bool isNoTrans = false;
    const std::string affix = GetInfernoBossAffiexsName(BossSpecificity, isNoTrans);
    hud->SetBossName(affix, Name, isNoTrans);
}

// `aliveTime` serves as the extra rest after a round that hit somebody, not as the lifetime of the
// aura.
void JEnemy::StartBossAure(float aliveTime) {
    if (IsBoss && Object().IsActive()) StartRoutine(RadiateAura(this, aliveTime));
}

// `isRuning` is only ever set here, so the caller has to start it at false.
void JEnemy::OnBossBuff(const Ref<JEnemy>& target, BuffType bufftype, float aliveTime, bool& isRuning, int value) {
    target->Buff->AddBuff(bufftype, aliveTime, value);
    isRuning = true;
}

void JEnemy::Fury(bool refreshEffect) {
    // Ten levels share a step: 1 to 10 give 0, 11 to 20 give 1, and so on up to the last step.
    const int step = Clamp((Level - 1) / 10, 0, FuryStepCount - 1);
    // The old effect must be hidden before `CurFuryStep` changes, because HideFury finds it by
    // that field.
    if (refreshEffect && step != CurFuryStep) HideFury(*this);
    CurFuryStep = step;

    const Vec3 at = GetPos(true);
    // Each step's effect is made once and then shown again.
    if (Shared<EffectObject>& effect = BossFuryEffectObject[step])
        effect->instance->SetActive(true);
    else
        effect = GameEffect::Instance->MakeFuryEffect(step, at.X, at.Y, Figure());
    if (Controller) Controller->UpgradeSpeedForLevel(step, false);
    UpgradePowerForBossBattle(Level);
}

void JEnemy::UnFury() {
    HideFury(*this);
    if (Controller) Controller->UpgradeSpeedForLevel(0, false);
    UpgradePowerForBossBattle(Level);
}

void JEnemy::UpdateFuryTimer() {
    // In the warning area both timers stand still.
    if (!IsFightingIn(*this, BossMode::elite) || BossBattleData::Instance->IsWarningArea) return;
    if (UI_Game::Instance) UI_Game::Instance->SetBossFuryTimer(!IsFury, FuryNormalTimer);
    float& timer = IsFury ? FuryTimer : FuryNormalTimer;
    timer -= Time::Delta;
    if (timer > 0) return;
    // The timer that ran out is refilled for its next turn, while the other one starts to count.
    timer = FuryPhaseTime;
    // The flag changes before Fury or UnFury runs, so whatever they call already sees the new
    // phase.
    IsFury = !IsFury;
    if (IsFury)
        Fury(false);
    else
        UnFury();
}

// The timer runs only while the boss is alive and the battle is on. A full minute asks for three
// steps, 2.25 less in all.
void JEnemy::UpdateDecDelayTimer() {
    if (!IsFightingIn(*this, BossMode::world)) return;
    DecDalayTimer -= Time::Delta;
    if (DecDalayTimer > 0) return;
    DecDalayTimer = HastePeriod;
    if (Controller) Controller->DecDelay(HasteStep);
}
