// Every kind of missile, launched from the shipped content in the real battle scene; and what the launcher templates
// must hold to one another.
#include "base/Lists.h"
#include "base/Strings.h"
#include "engine/scene/Reflect.h"
#include "engine/scene/Scenes.h"
#include "engine/templates/Templates.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/controls/Button.h"
#include "game/battle/BattleTest.h"
#include "game/battle/flow/world/MissilePool.h"
#include "game/battle/hud/results/JPopup_MerchantShop.h"
#include "game/battle/missiles/Missile.h"
#include "game/battle/missiles/MissileOption.h"
#include "game/battle/missiles/enemy/support/Missile_ManagerTarget.h"
#include "game/battle/skills/Skills.h"
#include "game/framework/text/JSimpleMessage.h"
#include "game/ui/popups/JPopup.h"
#include "game/ui/popups/JPopupMgr.h"

#include <set>

namespace {

struct LauncherTemplate {
    std::string Path;
    Ref<MissileOption> Launcher;
    // In the order in which a launch arms them.
    std::vector<Ref<Missile>> Missiles;
};

// Those whose path begins with the text.
std::vector<LauncherTemplate> ShippedLaunchers(std::string_view under = "") {
    std::vector<LauncherTemplate> launchers;
    for (const std::string& path : Templates::AllPaths()) {
        if (!path.starts_with(under)) continue;
        const Ref<SceneObject> root = Templates::Load(path);
        const Ref<MissileOption> launcher = root ? root->GetComponent<MissileOption>() : nullptr;
        if (!launcher) continue;
        launchers.push_back({path, launcher, root->FindAllInChildren<Missile>(Search::All)});
    }
    return launchers;
}

std::string KindOf(const Component& component) {
    return ComponentType::Of(component).Name();
}

// The first shipped launcher, by path, that holds a missile of that kind.
std::string FirstLauncherWith(std::string_view kind) {
    for (const LauncherTemplate& launcher : ShippedLaunchers("Missile/"))
        for (const Ref<Missile>& missile : launcher.Missiles)
            if (KindOf(*missile) == kind) return launcher.Path;
    return {};
}

constexpr int64_t FullHp = 1'000'000'000;

enum class Effect {
    // The target loses HP.
    hurts,
    // The hero, at 1 HP, gains some.
    heals,
    // Neither.
    none,
    // It lasts until its launcher is cancelled, and hurts nobody.
    lasts,
};

struct KindCase {
    const char* Kind;
    // How far from its owner the target stands.
    float Distance;
    Effect Does;
    // In place of the first launcher that holds the kind.
    const char* Path = nullptr;
};

// Every kind that content may use. The shared bases (Missile_Rush, SeekingMissile, PiercingShot, OptionShot,
// WindowedMissile, LeapingMissile, OrbitingMissile) are no kind of their own.
constexpr KindCase Kinds[] = {
    {"Missile", 1, Effect::hurts},
    {"Missile_Animation", 0.8f, Effect::hurts},
    {"Missile_BlackHole", 2, Effect::hurts},
    {"Missile_Bodyblow", 2, Effect::hurts},
    {"Missile_Bomb", 2, Effect::hurts},
    {"Missile_BombDivision", 2, Effect::hurts},
    {"Missile_BombSummon", 3, Effect::none},
    {"Missile_Boomerang", 2, Effect::hurts},
    {"Missile_Buff", 3, Effect::none},
    {"Missile_Chain", 2, Effect::hurts},
    {"Missile_Circular", 1.4f, Effect::hurts},
    {"Missile_Dash", 1.3f, Effect::hurts},
    {"Missile_Division", 2, Effect::hurts},
    {"Missile_Dummy", 2, Effect::hurts},
    {"Missile_Eraser", 0.7f, Effect::hurts},
    {"Missile_Guided", 2, Effect::hurts},
    {"Missile_GuidedDivision", 2, Effect::hurts},
    {"Missile_Heal", 3, Effect::none},
    {"Missile_Hero", 1.3f, Effect::hurts},
    {"Missile_HeroAnimationChain", 1.3f, Effect::hurts},
    {"Missile_HeroBarrier", 1, Effect::none},
    {"Missile_HeroBuff", 1.3f, Effect::none},
    {"Missile_HeroCircular", 1.3f, Effect::hurts},
    {"Missile_HeroCircular_Eraser", 1.3f, Effect::lasts},
    {"Missile_HeroFireBreath", 1.3f, Effect::hurts},
    {"Missile_HeroLaser", 1.3f, Effect::hurts},
    {"Missile_HeroLeech", 1.3f, Effect::hurts},
    {"Missile_HeroMagmaRush", 1.3f, Effect::hurts},
    {"Missile_HeroMainSkill_DeathClaw", 1.3f, Effect::hurts},
    {"Missile_HeroMainSkill_DoubleBlade", 1.3f, Effect::hurts},
    {"Missile_HeroMainSkill_FireBall", 1.3f, Effect::hurts},
    {"Missile_HeroMainSkill_IceSpear", 1.3f, Effect::hurts},
    {"Missile_HeroMainSkill_LightningBolt", 1.3f, Effect::hurts},
    {"Missile_HeroMainSkill_PhoenixRing", 1.3f, Effect::hurts},
    {"Missile_HeroMainSkill_ShootingStar", 1.3f, Effect::hurts},
    {"Missile_HeroMainSkill_ThunderStorm", 1.3f, Effect::hurts},
    {"Missile_HeroMainSkill_WindSlash", 1.3f, Effect::hurts},
    {"Missile_HeroScaleUp", 1.3f, Effect::hurts},
    {"Missile_HeroSparkChain", 1.3f, Effect::hurts},
    {"Missile_HeroThunderBolt", 1.3f, Effect::hurts},
    {"Missile_HeroTurret", 1.3f, Effect::hurts},
    {"Missile_HeroWideArea", 1.3f, Effect::hurts},
    {"Missile_HeroWithOption", 1.3f, Effect::hurts},
    {"Missile_HeroWithOption2", 1.3f, Effect::hurts},
    {"Missile_Hero_Division", 1.3f, Effect::hurts},
    {"Missile_Hero_Guided", 1.3f, Effect::hurts},
    {"Missile_Jump", 2, Effect::hurts},
    {"Missile_Laser", 2, Effect::hurts},
    {"Missile_LaserDummy", 2, Effect::hurts},
    {"Missile_LightningChain", 1.3f, Effect::hurts},
    {"Missile_ManagerTarget", 1.3f, Effect::hurts},
    {"Missile_Merchant", 0.5f, Effect::none},
    {"Missile_MultiHit", 2, Effect::hurts},
    {"Missile_SpeedBodyblow", 2, Effect::hurts},
    {"Missile_Splash", 0.8f, Effect::hurts, "Missile/Skill/bombing"},
    {"Missile_Summon", 3, Effect::none},
    {"Missile_Supporter", 0.5f, Effect::heals},
    {"Missile_Tornado", 3.9f, Effect::hurts},
    {"Missile_Tracer", 1.3f, Effect::hurts},
    {"Missile_Transform", 3, Effect::none},
};

} // namespace

class MissileKindsTest : public BattleTest, public testing::WithParamInterface<KindCase> {
protected:
    void SetUp() override {
        BattleTest::SetUp();
        StartFight();
        Game().StopMainSkill = Game().StopSpecialSkill = true;
        Hero().SetPos({});
        Hero().SetMaxHp(FullHp);
        Hero().SetHp(FullHp);
    }

    // A slime that stands where it is told and does nothing of its own.
    Ref<JEnemy> Dummy(Vec2 position) {
        const Ref<JEnemy> enemy = SpawnEnemy(Slime, position);
        EXPECT_TRUE(RunUntil([&] { return enemy->IsTargetable() && enemy->state.GetState() != CharState::appear; }));
        enemy->Stop();
        enemy->SetEnabled(false);
        enemy->SetPos(position);
        enemy->SetMaxHp(FullHp);
        enemy->SetHp(FullHp);
        return enemy;
    }

    // As an enemy's attack does: the slime fires the launcher at the hero once, and then rests.
    Ref<MissileOption> FireAtTheHero(const std::string& path, float distance) {
        const Ref<JEnemy> enemy = SpawnEnemy(Slime, {distance, 0});
        const Ref<MissileOption> res = Templates::Load<MissileOption>(path);
        enemy->MissileRes = {res};
        enemy->InitPool(1);
        enemy->IdleTime = enemy->AttackIdleTime = 100;
        enemy->IsStaticTimer = true;
        RunFrames(2);
        enemy->state.ChangeStateForced(res->IsMeleeAttack ? CharState::fire_melee : CharState::fire);
        EXPECT_TRUE(RunUntil([&] { return bool(enemy->CurMissile); }, 2));
        return enemy->CurMissile;
    }

    // As the hero's attacks and skill book do.
    static Ref<MissileOption> FireAtAnEnemy(const std::string& path, const Ref<JEnemy>& target) {
        const Ref<MissileOption> source = Templates::Load<MissileOption>(path);
        for (const Ref<MissileOption>& launcher : {source, source->SubMissile, source->SubMissile2})
            if (launcher)
                MissilePool::AddPool(Hero().GetName(launcher == source ? path : launcher->Object().Name),
                                     launcher->Object(), 1);
        RunFrames(2);
        const Ref<MissileOption> launcher = Hero().MakeMissile(target, 1000, Hero().GetName(path), 0, 0, 0, 0, false);
        if (const auto manager = launcher->Object().FindInChildren<Missile_ManagerTarget>()) {
            manager->InitTarget(1);
            for (const Ref<Missile>& missile : launcher->AllMissiles())
                missile->InitWithStart();
        }
        return launcher;
    }

    // Says yes to the supporter and no to the merchant.
    static void AnswerTheVisitor() {
        if (const auto popup = JPopupMgr::Instance->Popups.GetOr("supporter")) popup->ButtonYes->OnClick();
        if (const auto close = JPopupMgr::Instance->Popups.GetOr("close")) close->ButtonYes->OnClick();
        for (const Ref<JPopup_MerchantShop>& shop : Scenes::FindComponents<JPopup_MerchantShop>())
            shop->ButtonClose->OnClick();
    }
};

TEST_P(MissileKindsTest, FliesStrikesOrEndsAndEverythingGoesBackToItsPool) {
    const KindCase& kind = GetParam();
    const std::string path = kind.Path ? kind.Path : FirstLauncherWith(kind.Kind);
    ASSERT_FALSE(path.empty()) << "no launcher uses " << kind.Kind;
    SCOPED_TRACE(path);
    const bool byEnemy = path.starts_with("Missile/Enemy/");
    if (kind.Does == Effect::heals) Hero().SetHp(1);

    Ref<JEnemy> victim;
    Ref<MissileOption> launcher;
    if (byEnemy) {
        launcher = FireAtTheHero(path, kind.Distance);
    } else {
        victim = Dummy({kind.Distance, 0});
        launcher = FireAtAnEnemy(path, victim);
    }
    ASSERT_TRUE(launcher);
    const JEnemy& target = byEnemy ? Hero() : *victim;
    const int64_t health = target.Hp();
    if (kind.Does == Effect::lasts) {
        RunSeconds(3);
        EXPECT_FALSE(launcher->MyPoolObject->inPool);
        launcher->DestroyForced(true);
    }
    ASSERT_TRUE(RunUntil(
        [&] {
            AnswerTheVisitor();
            return launcher->MyPoolObject->inPool;
        },
        12));
    EXPECT_EQ(target.Hp() < health, kind.Does == Effect::hurts);
    EXPECT_EQ(target.Hp() > health, kind.Does == Effect::heals);

    const auto poolsAreFull = [] {
        for (const Ref<MissilePool>& pool : Scenes::FindComponents<MissilePool>())
            for (const auto& record : pool->pool)
                if (!record->inPool) return false;
        return true;
    };
    EXPECT_TRUE(RunUntil(poolsAreFull, 5));
}

INSTANTIATE_TEST_SUITE_P(, MissileKindsTest, testing::ValuesIn(Kinds),
                         [](const auto& info) { return std::string(info.param.Kind); });

// The supporter's cards for a skill's next level have their own title, and no message floats over them.
TEST_F(MissileKindsTest, TheSupportersCardsAreNotCoveredByAMessage) {
    const Ref<JSimpleMessage> toast = Instantiate(Templates::Load<JSimpleMessage>("toast"));
    Skills::Instance->AddSkill("7701");
    const Ref<MissileOption> launcher = FireAtTheHero(FirstLauncherWith("Missile_Supporter"), 0.5f);
    ASSERT_TRUE(launcher);
    ASSERT_TRUE(RunUntil([] { return bool(JPopupMgr::Instance->Popups.GetOr("supporter")); }, 5));
    const Ref<JPopup> choice = JPopupMgr::Instance->Popups.GetOr("supporter");
    ASSERT_TRUE(choice->ButtonNo->Interactable);
    choice->ButtonNo->OnClick();
    RunSeconds(1.5f);
    EXPECT_FALSE(toast->ImageBox->Object().IsActive());
}

class LauncherTemplatesTest : public GameTest {};

TEST_F(LauncherTemplatesTest, TheContentUsesEveryKindAndNoOther) {
    std::set<std::string> listed, used;
    for (const KindCase& kind : Kinds)
        listed.insert(kind.Kind);
    for (const LauncherTemplate& launcher : ShippedLaunchers())
        for (const Ref<Missile>& missile : launcher.Missiles)
            used.insert(KindOf(*missile));
    EXPECT_EQ(used, listed);
}

// A launcher that a missile fires needs a pool, and its owner makes pools only for its launchers' sub-launchers. A
// missile that another hides at launch must be armed before the one that hides it, or wait for a delay, or its own
// placing shows it again.
// Without acceleration a missile never reaches a MaxSpeed above its Speed.
TEST_F(LauncherTemplatesTest, EveryLauncherHoldsToWhatItsMissilesNeed) {
    const FieldType* const launcherRef = &FieldTypeOf<Ref<MissileOption>>;
    const FieldType* const missileRef = &FieldTypeOf<Ref<Missile>>;
    const FieldType* const missileList = &FieldTypeOf<std::vector<Ref<Missile>>>;
    int checked = 0;
    for (const LauncherTemplate& launcher : ShippedLaunchers()) {
        SCOPED_TRACE(launcher.Path);
        const auto isSub = [&](const Ref<MissileOption>& fired) {
            for (const Ref<MissileOption>& sub : {launcher.Launcher->SubMissile, launcher.Launcher->SubMissile2})
                if (sub && sub->Object().Name == fired->Object().Name) return true;
            return false;
        };
        const auto indexOf = [&](const Ref<Missile>& missile) {
            return std::find(launcher.Missiles.begin(), launcher.Missiles.end(), missile) - launcher.Missiles.begin();
        };
        for (size_t i = 0; i < launcher.Missiles.size(); ++i) {
            Missile& missile = *launcher.Missiles[i];
            for (const ComponentType::Place& field : ComponentType::Of(missile).FieldsIn(missile)) {
                const std::string name = field.Declaration->Name;
                std::vector<Ref<Missile>> hidden;
                if (field.Declaration->Type == launcherRef) {
                    const auto& fired = *static_cast<const Ref<MissileOption>*>(field.Address);
                    if (fired) EXPECT_TRUE(isSub(fired)) << name << " fires " << fired->Object().Name;
                } else if (field.Declaration->Type == missileRef && name != "ParentMissile") {
                    hidden.push_back(*static_cast<const Ref<Missile>*>(field.Address));
                } else if (field.Declaration->Type == missileList) {
                    hidden = *static_cast<const std::vector<Ref<Missile>>*>(field.Address);
                }
                for (const Ref<Missile>& child : hidden)
                    if (child && size_t(indexOf(child)) < launcher.Missiles.size() && child->Delay <= 0)
                        EXPECT_LT(size_t(indexOf(child)), i) << name << " of " << missile.Object().Name;
            }
            if (missile.AccelDatas.empty() && missile.Accel == 0)
                EXPECT_LE(missile.MaxSpeed, missile.Speed) << missile.Object().Name;
            ++checked;
        }
    }
    EXPECT_GT(checked, 300);
}
