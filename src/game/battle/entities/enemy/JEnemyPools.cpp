// A character's missile pools. Whatever its missiles will summon is made along with them, never in the middle of an
// attack.
#include "game/battle/entities/enemy/JEnemy.h"
#include "game/battle/flow/GameMgr.h"
#include "game/battle/flow/factories/EnemyFactory.h"
#include "game/battle/flow/world/MissilePool.h"
#include "game/battle/flow/world/Root_Monster.h"
#include "game/battle/flow/world/Root_Object.h"
#include "game/battle/missiles/MissileOption.h"
#include "game/battle/missiles/enemy/moves/Missile_Transform.h"
#include "game/battle/missiles/enemy/support/Missile_Summon.h"
#include "game/battle/skills/Skills.h"

namespace {

constexpr int MovingLauncherCount = 8;

bool Summons(const SceneObject& launcher) {
    return bool(launcher.FindInChildren<Missile_Summon>(Search::All));
}

// Elite if its maker is.
Ref<JEnemy> MakeOffspring(const JEnemy& maker, const std::string& eid) {
    const Ref<SceneObject> holder = SceneObject::Create(eid, Root_Monster::Root);
    const Ref<JEnemy> enemy = EnemyFactory::MakeEnemy(eid, holder, holder);
    enemy->IsElite = maker.IsElite;
    return enemy;
}

// `adopt` sees each new enemy before its missile prepares it.
template <class Adopt>
void FillSummons(const JEnemy& maker, const SceneObject& launcher, Adopt adopt) {
    for (const Ref<Missile_Summon>& summon : launcher.FindAllInChildren<Missile_Summon>(Search::All)) {
        EnemyFactory::PreloadFigures(summon->SummonEnemyId);
        // The counts multiply: two ids with PoolItemCountPerOneSummon at 3 make six enemies for
        // one summoning missile.
        for (const std::string& eid : summon->SummonEnemyId) {
            for (int i = 0; i < summon->PoolItemCountPerOneSummon; ++i) {
                const Ref<JEnemy> enemy = MakeOffspring(maker, eid);
                adopt(*enemy);
                summon->AddSummonPool(enemy);
            }
        }
    }
}

// Both callers run this before FillSummons, so whatever SetMultiSummon changes on a missile is
// already in place when its pool is filled.
void MultiplySummonsOfLeader(const JEnemy& maker, const SceneObject& launcher) {
    if (!maker.HasAffix(BossSpecificityType::leading)) return;
    for (const Ref<Missile_Summon>& summon : launcher.FindAllInChildren<Missile_Summon>(Search::All))
        summon->SetMultiSummon();
}

void FillOtherForms(JEnemy& maker, const SceneObject& launcher) {
    for (const Ref<Missile_Transform>& transform : launcher.FindAllInChildren<Missile_Transform>(Search::All)) {
        // A form made below points back at its maker. When that form fills launchers of its own,
        // it finds the maker here and hands it to the transform missile, so the two swap places
        // and no third body is made.
        Ref<JEnemy> form = maker.TransformedEnemy;
        if (!form) {
            EnemyFactory::PreloadFigures({transform->TransformEnemyId});
            form = MakeOffspring(maker, transform->TransformEnemyId);
            form->Level = maker.Level;
            // This link must be set before AddSummonPool: InitCommon gives no Buffs of its own to
            // a character that has a TransformedEnemy.
            form->TransformedEnemy = maker;
        }
        transform->AddSummonPool(form);
    }
}

void FillAttack(JEnemy& maker, const SceneObject& launcher) {
    MultiplySummonsOfLeader(maker, launcher);
    FillSummons(maker, launcher, [&](JEnemy& enemy) { enemy.Level = maker.Level; });
    FillOtherForms(maker, launcher);
}

// Unlike FillAttack, this passes no level on to the summoned enemies and prepares no other forms.
void FillMovingAttack(JEnemy& maker, const SceneObject& launcher) {
    MultiplySummonsOfLeader(maker, launcher);
    FillSummons(maker, launcher, [](JEnemy&) {});
}

void FillFamily(JEnemy& maker, const SceneObject& launcher) {
    FillSummons(maker, launcher, [&](JEnemy& child) {
        // The child inherits the root of the whole family, not its direct parent, so later
        // generations all join one list. If no list exists for that root, the child is simply not
        // recorded.
        child.RootParentIdx = maker.RootParentIdx;
        if (auto* family = GameMgr::Instance->SplitEnemyList.TryGet(child.RootParentIdx)) family->push_back(child.Idx);
    });
}

void FillWith(MissilePool& pool, JEnemy& maker, void (*fill)(JEnemy&, const SceneObject&)) {
    // The lambda holds the maker by reference, so a fill function reads the maker's level, affix
    // and family as they are when a launcher is created, not when the pool is registered.
    pool.actionCreate = {&maker, [&maker, fill](Ref<SceneObject> launcher) { fill(maker, *launcher); }};
}

Ref<MissilePool> AddLoosePool(const JEnemy& owner, std::string_view suffix, SceneObject& launcher, int count) {
    const Ref<MissilePool> pool = MissilePool::AddPool(owner.GetName(suffix), launcher, count);
    pool->Object().SetParent(Root_Object::Root);
    return pool;
}

// A melee attack travels with the figure.
Ref<MissilePool> AddAttackPool(const JEnemy& owner, const MissileOption& launcher, int defaultCount) {
    // A forced count of 1 or more wins; 0 or less means the default. With the 2 that Prepare
    // passes, a launcher forced to 5 gets 5 and one left at 0 gets 2.
    const int count = launcher.ForcedPoolCount >= 1 ? launcher.ForcedPoolCount : defaultCount;
    const Ref<MissilePool> pool = AddLoosePool(owner, launcher.Object().Name, launcher.Object(), count);
    if (launcher.IsMeleeAttack) {
        pool->Object().SetParent(owner.Figure());
        // Reset after the change of parent, because a local position counts from the new parent.
        pool->Object().SetLocalPosition({});
    }
    return pool;
}

void InitAttack(JEnemy& owner, const MissileOption& launcher, int defaultCount) {
    FillWith(*AddAttackPool(owner, launcher, defaultCount), owner, FillAttack);
    // A sub missile gets a plain pool: it has no fill action and takes no part in the summoner and
    // movement settings below.
    for (const Ref<MissileOption>& sub : {launcher.SubMissile, launcher.SubMissile2})
        if (sub) AddAttackPool(owner, *sub, defaultCount);

    // The damage meter credits an ally's hits to the skill that called it.
    if (owner.IsSummoner && Skills::Instance)
        for (const Ref<Missile>& missile : launcher.Object().FindAllInChildren<Missile>(Search::All))
            missile->Sid = Skills::Instance->MainSkill;
    // One summoning launcher is enough. The flag is only raised here, so a later launcher without
    // summons does not undo it.
    if (Summons(launcher.Object())) owner.IsSummonerBoss = true;
    if (launcher.AttackMovingType != MovementType::none)
        owner.AddMovement(launcher.AttackMovingType, launcher.MovementName, launcher.MovingSpeed, launcher.MovingTime,
                          launcher.MovementValue_1, launcher.MovementValue_2, launcher.AttackRange, launcher.Sight,
                          launcher.SliceDaikon, launcher.IsSensitive);
}

void InitDeathMissile(JEnemy& owner) {
    FillWith(*AddLoosePool(owner, "dying", *owner.DeathMissileRes, 1), owner, FillFamily);
    if (!Summons(*owner.DeathMissileRes)) return;
    owner.SummonWithDying = true;
    // The first generation founds the family under its own index, and a child keeps the root that
    // FillFamily gave it. If enemy 7 founds one, its child 12 carries root 7, and so do the
    // children of 12.
    if (owner.RootParentIdx == JEnemy::NoFamily) owner.RootParentIdx = owner.Idx;
    GameMgr::Instance->MakeGenerationList(owner.RootParentIdx);
}

void InitMovingMissile(JEnemy& owner) {
    SceneObject& launcher = owner.MovingMissileRes->Object();
    FillWith(*AddLoosePool(owner, "moving", launcher, MovingLauncherCount), owner, FillMovingAttack);
    if (Summons(launcher)) owner.IsSummonerBoss = true;
}

} // namespace

// The count applies to ordinary attacks without a forced count. The death missile gets one
// launcher and the moving missile MovingLauncherCount. A character whose DeathType is fire must
// have DeathMissileRes set, as it is used without a check.
void JEnemy::InitPool(int cnt) {
    for (const Ref<MissileOption>& launcher : MissileRes)
        InitAttack(*this, *launcher, cnt);
    if (DeathType == DeathType::fire) InitDeathMissile(*this);
    if (MovingMissileRes) InitMovingMissile(*this);
}
