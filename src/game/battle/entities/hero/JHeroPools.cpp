/*
 * Builds the pools of ready-made missile launchers the hero fires from, and the allies some of
 * them summon. InitPool starts a routine that spreads the run's first pools over many frames and
 * sets DonePrepare at its end; InitPoolEveryTime tops them up for a wave, and InitPoolImmediately
 * adds a single skill on demand. Their shared path is to load a launcher, write element, skill id
 * and transparency into it, and pool it. A pool is found again by its key, so whoever fires must
 * pass GetName the same string that was used here.
 */
#include "base/data/Lists.h"
#include "base/text/Strings.h"
#include "engine/templates/Templates.h"
#include "game/battle/entities/GameConstant.h"
#include "game/battle/entities/Root_Hero.h"
#include "game/battle/entities/hero/Companionship.h"
#include "game/battle/entities/hero/JHero.h"
#include "game/battle/flow/world/MissilePool.h"
#include "game/battle/flow/world/Root_Monster.h"
#include "game/battle/flow/world/Root_Object.h"
#include "game/battle/hud/world/UI_DamagePool.h"
#include "game/battle/missiles/Missile.h"
#include "game/battle/missiles/MissileOption.h"
#include "game/battle/missiles/enemy/support/Missile_Summon.h"
#include "game/battle/skills/Skills.h"
#include "game/battle/skills/SpecialSkillTraits.h"
#include "game/framework/data/Tables.h"
#include "game/framework/scenes/JPreloader.h"
#include "game/player/equipment/JEquipmentData.h"
#include "game/player/profile/JUser.h"
#include "game/player/skills/JSkillData.h"
#include "game/player/stats/JOption.h"
#include "game/player/stats/JStat.h"

using Common::JStat;
using Companionship::PoolSize;

namespace {

constexpr int WeaponPosNum = 2;
constexpr int LegendaryGrade = 5, MythicGrade = 7;
// In percent of the waiting time. PeriodPassiveMissile takes this share off the period, so at the
// cap a period of 4 becomes 2; a value of 100 would leave no wait at all.
constexpr float MostHolySwordSpeedUp = 50;

Routine WaitFrames(int count) {
    for (int i = 0; i < count; ++i)
        co_await NextFrame();
}

const std::string& MainSkill() {
    return Skills::Instance->MainSkill;
}

// A path that leads to no launcher ends in Fail, with the path in the message, so callers use the
// result without a null check.
Ref<MissileOption> LoadLauncher(std::string_view path) {
    const Ref<MissileOption> launcher = Templates::Load<MissileOption>(path);
    if (!launcher) Fail("there is no launcher at {0}", path);
    return launcher;
}

std::vector<Ref<Missile>> MissilesOf(const Ref<MissileOption>& launcher) {
    return launcher->Object().FindAllInChildren<Missile>(Search::All);
}

// The damage meter tells skills apart by this.
void SignMissiles(const Ref<MissileOption>& launcher, std::string_view sid) {
    for (const Ref<Missile>& missile : MissilesOf(launcher))
        missile->Sid = sid;
}

// The index in the list is the sound index, so "ice" gives 2 and the order of the names must not
// change. An element that is not listed leaves the launcher's own SoundIdx as it was.
void UseSoundOfElement(MissileOption& launcher, const std::string& attr) {
    static const std::vector<std::string> bySoundIndex{"none", "fire", "ice", "wind", "light"};
    if (const int index = IndexOf(bySoundIndex, attr); index >= 0) launcher.SoundIdx = index;
}

// Picks the column of the skill table that names the main launcher, by the grade of the weapon
// worn. Grades 5 and 6 give "res_legend", 7 and above "res_mythic". With no equipment data or an
// empty weapon slot the grade counts as 0, which gives plain "res".
const char* MainLauncherColumn() {
    const Ref<JEquipmentData> owned = JEquipmentData::Instance;
    const Shared<EquipData> weapon = owned ? owned->FindEquipped(WeaponPosNum) : nullptr;
    const int grade = weapon ? weapon->grade : 0;
    return grade >= MythicGrade ? "res_mythic" : grade >= LegendaryGrade ? "res_legend" : "res";
}

// Empty for a skill that fires nothing.
std::string LauncherPathOf(const std::string& sid) {
    const std::string path = JSkillData::IsSpecialSkillSid(sid) ? SpecialSkillTraits::GetResPath(sid)
                                                                : Tables::GetAsString("skill", sid, "res");
    // The tables write "0" or "x" where there is no launcher. Both become the empty string here,
    // so callers have one case to test.
    return path == "0" || path == "x" ? "" : path;
}

// The parent decides how long the pool lives: what hangs under Root_Hero stays for the run, what
// hangs under Root_Object goes with the wave's scene.
Ref<MissilePool> AddPoolUnder(const Ref<SceneObject>& parent, const std::string& key,
                              const Ref<MissileOption>& launcher, int size) {
    const Ref<MissilePool> pool = MissilePool::AddPool(key, launcher->Object(), size);
    pool->Object().SetParent(parent);
    return pool;
}

std::vector<Ref<JEnemy>> MakeAllies(const Missile_Summon& summon, const Ref<SceneObject>& root) {
    const std::vector<Ref<JEnemy>> allies = Companionship::MakeSummons(summon, root);
    for (const Ref<JEnemy>& ally : allies) {
        // The two flags belong to the summoning missile, and an ally does not know its summoner's
        // settings, so they are copied over before the ally is handed out.
        ally->SkipForTarget = summon.SkipFromTarget;
        ally->AttackOnceSummoner = summon.AttackOnce;
    }
    return allies;
}

void ReplaceSummons(Missile_Summon& summon, const std::vector<Ref<JEnemy>>& allies) {
    // Cleared first, since the list may still hold allies that ended with an earlier wave's scene.
    summon.ClearSummonPool();
    for (const Ref<JEnemy>& ally : allies)
        summon.AddSummonPool(ally);
}

// Works on a launcher whose summon lists are still to be filled, so it adds without clearing.
// InitPoolImmediately hangs it on the pool as the action for newly created launchers.
void AddSummons(const Ref<SceneObject>& launcher) {
    for (const Ref<Missile_Summon>& summon : launcher->FindAllInChildren<Missile_Summon>())
        for (const Ref<JEnemy>& ally : Companionship::MakeSummons(*summon, Root_Monster::Root))
            summon->AddSummonPool(ally);
}

} // namespace

// Returns at once, long before the pools exist. Whoever needs them has to wait for DonePrepare.
void JHero::InitPool(int cnt) {
    StartRoutine(_InitPool(cnt));
}

// A pool fills itself in the frame after it was added. The waits keep those frames apart, so the loading screen moves.
Routine JHero::_InitPool(int cnt) {
    co_await WaitFrames(7);
    mainLauncher = AddMainPool(MainSkill(), cnt);
    // Doubles as the sign that the main pool has been made: while it is 0, AddMainSkillPools does
    // nothing and leaves the work to this routine.
    mainPoolSize = cnt;
    co_await WaitFrames(3);
    if (!UI_DamagePool::Instance) JPreloader::Instance->Instantiate("UI/damage_pool", PreloadContainer::ingame);
    co_await WaitFrames(2);
    // Goes into JStat's own tables, here and nowhere else in the set-up, so the option is counted
    // once. The launcher's limited stat is different: it sits in LimitedStat and is entered again
    // for each wave.
    if (!mainLauncher->AdderOption.empty())
        Common::JOption::Apply(mainLauncher->AdderOption, mainLauncher->AdderOptionValue, false, JStat::MultiStat,
                               JStat::AddedStat, JStat::SpecialStats);
    co_await WaitFrames(4);
    EnterMainLauncherStat();
    co_await WaitFrames(4);
    if (mainLauncher->SubMissile) {
        co_await WaitFrames(4);
        AddSubPool(mainLauncher->SubMissile, MainSkill(), cnt);
    }
    if (mainLauncher->SubMissile2) {
        co_await WaitFrames(4);
        AddSubPool(mainLauncher->SubMissile2, MainSkill(), cnt);
    }
    AddAppendedSkillPool(mainLauncher, MainSkill());
    co_await NextFrame();
    // Without a user there are no potential skills, so no passive pools are made and the three
    // frames are not waited for.
    if (JUser::Instance) {
        for (const std::string& sid : JUser::Instance->PotentialSkills)
            AddPassiveSkillPool(sid);
        co_await WaitFrames(3);
    }
    // Must stay the last step, after the final wait, so that the flag is not seen while pools are
    // still being added.
    DonePrepare = true;
}

// Loads the launcher that fits the weapon worn now and marks its missiles as the main skill's. It
// only writes to the launcher and adds no pool, so RefillMainSkillSummons can call it again in
// later waves.
Ref<MissileOption> JHero::LoadMainLauncher(const std::string& sid) const {
    const Ref<MissileOption> launcher = LoadLauncher(Tables::GetAsStringSkill(sid, MainLauncherColumn(), 1));
    const std::string attr = Tables::GetAsString("skill", sid, "attr");
    UseSoundOfElement(*launcher, attr);
    launcher->Attr = attr;
    for (const Ref<Missile>& missile : MissilesOf(launcher)) {
        missile->Attr = attr;
        missile->Sid = sid;
        missile->IsMainSkill = true;
    }
    return launcher;
}

Ref<MissileOption> JHero::AddMainPool(const std::string& sid, int cnt) {
    const Ref<MissileOption> launcher = LoadMainLauncher(sid);
    for (const Ref<Missile>& missile : MissilesOf(launcher))
        if (missile->Buff == Entity::BuffType::weakness)
            JStat::AddedStat[Common::StatType::add_weakness_defult] = Entity::GameConstant::MaxWeaknessOverlapCount;
    SetTransparencyMissile(launcher);
    // The key comes from the skill id, not from the launcher's path, because the path changes with
    // the weapon's grade. FireBaseShot looks the pool up by the same id.
    AddPoolUnder(Root_Hero::Root, GetName(sid), launcher, cnt);
    return launcher;
}

void JHero::AddSubPool(const Ref<MissileOption>& launcher, const std::string& sid, int cnt) {
    // A melee sub-missile hangs under the hero's figure and so moves along with it; the others
    // stay under the common root and fly on their own.
    const Ref<SceneObject> parent = launcher->IsMeleeAttack ? Figure() : Root_Hero::Root;
    AddPoolUnder(parent, GetName(launcher->Object().Name), launcher, PoolSize(*launcher, cnt));
    // Marking the launcher after its pool was added is in time, as the pool does not fill itself
    // before the next frame.
    SignMissiles(launcher, sid);
    SetTransparencyMissile(launcher);
}

void JHero::AddAppendedSkillPool(const Ref<MissileOption>& main, const std::string& sid) {
    if (main->AppendedSpecialSkillRes.empty()) return;
    const Ref<MissileOption> launcher = LoadLauncher(main->AppendedSpecialSkillRes);
    AddPoolUnder(Root_Hero::Root, GetName(main->AppendedSpecialSkillName), launcher, main->AppendedSpecialSkillCount);
    // Signed with the main skill's id, so the damage meter credits the appended skill's hits to
    // the main skill.
    SignMissiles(launcher, sid);
    SetTransparencyMissile(launcher);
}

// What the set-up's routine makes for the first main skill, at once and for as long as the run lasts. Pools that
// exist already, such as a sub-missile's that two main skills share, are kept.
void JHero::AddMainSkillPools(const std::string& sid) {
    // A size of 0 means that _InitPool has not reached its first pool yet. It reads MainSkill()
    // itself when it gets there.
    if (mainPoolSize == 0 || MissilePool::GetObjectPool(GetName(sid))) return;
    const Ref<MissileOption> launcher = AddMainPool(sid, mainPoolSize);
    for (const Ref<MissileOption>& sub : {launcher->SubMissile, launcher->SubMissile2})
        if (sub && !MissilePool::GetObjectPool(GetName(sub->Object().Name))) AddSubPool(sub, sid, mainPoolSize);
    AddAppendedSkillPool(launcher, sid);
}

void JHero::AddPassiveSkillPool(const std::string& sid) {
    const int option = Tables::GetAsInt("skill_passive", sid, "ops");
    if (option == 0 || !Tables::HasValue("option", option, "res")) return;
    const std::string path = Tables::GetAsString("option", option, "res");
    const std::string type = Tables::GetAsString("option", option, "type");
    // Comes before the test of the path, since this option only shortens the holy sword's period
    // and may have "x" for a launcher. It still needs some entry under "res" to get past the first
    // check.
    if (type == "add_spd_holysword")
        PeriodPassiveMissileMulti = Min(Tables::GetAsFloat("option", option, "value_1"), MostHolySwordSpeedUp);
    if (path == "x" || path.empty()) return;

    const Ref<MissileOption> launcher = LoadLauncher(path);
    AddPoolUnder(Root_Hero::Root, GetName(path), launcher, PoolSize(*launcher, Skills::MinSkillPoolCount));
    if (Contains(type, "fever")) {
        // The raw path is stored, and MakeFever passes it through GetName, which gives the key
        // used for the pool above. PassiveMissileKey works the same way.
        FeverMissileKey = path;
    } else if (type == "fire_holysword") {
        HasPassiveMissile = true;
        PassiveMissileKey = path;
        PeriodPassiveMissileBase = Tables::GetAsFloat("option", option, "value_1");
        SetTransparencyMissile(launcher);
    }
}

// Pools last for the run, but the allies that their missiles summon end with each wave's scene.
void JHero::InitPoolEveryTime() {
    // Has to come before the refill, which uses the main skill's pool without a null check. For
    // the same reason _InitPool must have made its main pool before a wave begins.
    AddMainSkillPools(MainSkill());
    RefillMainSkillSummons();
    std::vector<std::string> done;
    for (const std::string& sid : Skills::Instance->GetSkillList()) {
        const std::string path = LauncherPathOf(sid);
        // A skill that is listed twice is handled once; otherwise its allies would be made a
        // second time.
        if (path.empty() || Contains(done, sid)) continue;
        done.push_back(sid);

        const Ref<MissileOption> launcher = LoadSkillLauncher(sid, path);
        // Asked before the pool is added, because afterwards a new pool could not be told from an
        // old one.
        const bool existed = bool(MissilePool::GetObjectPool(GetName(path)));
        const Ref<MissilePool> pool =
            AddPoolUnder(Root_Hero::Root, GetName(path), launcher, PoolSize(*launcher, Skills::MinSkillPoolCount));
        if (!launcher->Object().FindInChildren<Missile_Summon>()) continue;
        MakeSummonPool(pool, Root_Monster::Root);
        // A new pool has yet to fill itself and meets the action set above when it does. One from
        // an earlier wave was filled long ago, so it is started again by hand to get this wave's
        // allies.
        if (existed) pool->InitCustom();
    }
}

// All launchers of the main skill share one set of allies.
void JHero::RefillMainSkillSummons() {
    const Ref<Missile_Summon> summon =
        LoadMainLauncher(MainSkill())->Object().FindInChildren<Missile_Summon>(Search::All);
    if (!summon) return;
    // Made once, outside the loop. With 120 pooled launchers and 3 allies, the wave holds 3 allies
    // instead of 360.
    const std::vector<Ref<JEnemy>> allies = MakeAllies(*summon, Root_Monster::Root);
    for (const Shared<MissileObject>& pooled : MissilePool::GetObjectPool(GetName(MainSkill()))->pool)
        ReplaceSummons(*pooled->instance->FindInChildren<Missile_Summon>(Search::All), allies);
}

void JHero::InitPoolImmediately(std::string_view sid) {
    if (Skills::IsMainSkill(std::string(sid))) AddMainSkillPools(std::string(sid));
    const std::string path = LauncherPathOf(std::string(sid));
    // A pool that exists may be one that must outlive this wave's scene, so it stays where it is.
    if (path.empty() || MissilePool::GetObjectPool(GetName(path))) return;
    const Ref<MissileOption> launcher = LoadSkillLauncher(sid, path);
    // Hangs under Root_Object, so the pool ends with the wave's scene, and the next
    // InitPoolEveryTime makes a lasting one under Root_Hero. The action is set in the same frame
    // as the pool is added, before it fills.
    AddPoolUnder(Root_Object::Root, GetName(path), launcher, PoolSize(*launcher, Skills::MinSkillPoolCount))
        ->actionCreate = &AddSummons;
}

Ref<MissileOption> JHero::LoadSkillLauncher(std::string_view sid, std::string_view path) {
    const Ref<MissileOption> launcher = LoadLauncher(path);
    const std::string attr = Tables::GetAsString("skill", sid, "attr");
    // Only special skills pass their element on to the missiles and the sound. For other types the
    // launcher alone gets it, and the missiles keep what they were built with.
    if (Tables::GetAsString("skill", sid, "type") == "special") {
        UseSoundOfElement(*launcher, attr);
        for (const Ref<Missile>& missile : MissilesOf(launcher)) {
            missile->Attr = attr;
            missile->IsSpecialSkill = true;
        }
    }
    launcher->Attr = attr;
    SignMissiles(launcher, sid);
    SetTransparencyMissile(launcher);
    return launcher;
}

void JHero::MakeSummonPool(const Ref<MissilePool>& pool, const Ref<SceneObject>& root) {
    // The root is captured by value, because the action runs after this method has returned.
    // Unlike the main skill's launchers, each launcher created here gets allies of its own.
    pool->actionCreate = {nullptr, [root](const Ref<SceneObject>& launcher) {
                              for (const auto& summon : launcher->FindAllInChildren<Missile_Summon>(Search::All))
                                  ReplaceSummons(*summon, MakeAllies(*summon, root));
                          }};
}

void JHero::SetTransparencyMissile(const Ref<MissileOption>& option) {
    Companionship::ApplyTransparency(*option);
}
