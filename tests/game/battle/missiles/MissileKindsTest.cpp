// Every kind of missile, launched from the shipped content in the real battle scene; and what the launcher templates
// must hold to one another.
#include "base/BuildInfo.h"
#include "base/data/Lists.h"
#include "base/files/Files.h"
#include "base/text/Regex.h"
#include "base/text/Strings.h"
#include "engine/scene/Reflect.h"
#include "engine/scene/Scenes.h"
#include "engine/templates/Templates.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "engine/widgets/controls/Button.h"
#include "game/battle/BattleTest.h"
#include "game/battle/flow/world/MissilePool.h"
#include "game/battle/hud/cards/UI_SkillIcon.h"
#include "game/battle/hud/results/JPopup_MerchantShop.h"
#include "game/battle/missiles/Missile.h"
#include "game/battle/missiles/MissileOption.h"
#include "game/battle/missiles/enemy/support/Missile_ManagerTarget.h"
#include "game/battle/skills/Skills.h"
#include "game/framework/text/JSimpleMessage.h"
#include "game/framework/text/OrvikTrans.h"
#include "game/ui/popups/JPopup.h"
#include "game/ui/popups/JPopupMgr.h"

#include <map>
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

// The first shipped launcher, by path, that holds a missile of that kind or of a kind derived from it.
std::string FirstLauncherWithA(std::string_view kind) {
    const ComponentType& type = *ComponentType::Find(kind);
    for (const LauncherTemplate& launcher : ShippedLaunchers("Missile/"))
        for (const Ref<Missile>& missile : launcher.Missiles)
            if (ComponentType::Of(*missile).IsA(type)) return launcher.Path;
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

struct Behaviour {
    // How far from its owner the target stands.
    float Distance;
    Effect Does;
    // In place of the first launcher that holds the kind.
    const char* Path = nullptr;
};

// The kinds that are not tested as most are: an enemy's missile at a hero 2 away, or the hero's at an enemy 1.3 away,
// which it hurts.
const std::map<std::string, Behaviour, std::less<>> Unusual = {
    {"Missile", {1, Effect::hurts}},
    {"Missile_Animation", {0.8f, Effect::hurts}},
    {"Missile_BombSummon", {3, Effect::none}},
    {"Missile_Buff", {3, Effect::none}},
    {"Missile_Circular", {1.4f, Effect::hurts}},
    {"Missile_Eraser", {0.7f, Effect::hurts}},
    {"Missile_Heal", {3, Effect::none}},
    {"Missile_HeroBarrier", {1, Effect::none}},
    {"Missile_HeroBuff", {1.3f, Effect::none}},
    {"Missile_HeroCircular_Eraser", {1.3f, Effect::lasts}},
    {"Missile_Merchant", {0.5f, Effect::none}},
    {"Missile_Splash", {0.8f, Effect::hurts, "Missile/Skill/bombing"}},
    {"Missile_Summon", {3, Effect::none}},
    {"Missile_Supporter", {0.5f, Effect::heals}},
    {"Missile_Tornado", {3.9f, Effect::hurts}},
    {"Missile_Transform", {3, Effect::none}},
};

Behaviour BehaviourOf(std::string_view kind, bool byEnemy) {
    const auto unusual = Unusual.find(kind);
    if (unusual != Unusual.end()) return unusual->second;
    return {byEnemy ? 2.f : 1.3f, Effect::hurts};
}

// Every kind of missile that the content writes: the components of the missile family that its templates, scenes and
// styles name. Some of them, such as OrbitingMissile, are bases that a template names only to set their fields.
std::vector<std::string> KindsInTheContent() {
    const ComponentType& missile = *ComponentType::Find("Missile");
    const Regex tag(R"(<([A-Z]\w*))");
    std::set<std::string> kinds;
    for (const std::string& file : Files::ListRecursively(BuildInfo::ContentFolder, ".xml"))
        for (const Regex::Match& match : tag.FindAll(Files::Read(file)))
            if (const ComponentType* type = ComponentType::Find(match.Groups[1]); type && type->IsA(missile))
                kinds.insert(type->Name());
    return {kinds.begin(), kinds.end()};
}

} // namespace

class MissileKindsTest : public BattleTest, public testing::WithParamInterface<std::string> {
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
    const std::string& kindName = GetParam();
    const auto unusual = Unusual.find(kindName);
    const std::string path =
        unusual != Unusual.end() && unusual->second.Path ? unusual->second.Path : FirstLauncherWith(kindName);
    if (path.empty() && !FirstLauncherWithA(kindName).empty())
        GTEST_SKIP() << kindName << " is only the base of the kinds that launchers hold";
    ASSERT_FALSE(path.empty()) << "no launcher uses " << kindName;
    SCOPED_TRACE(path);
    const bool byEnemy = path.starts_with("Missile/Enemy/");
    const Behaviour kind = BehaviourOf(kindName, byEnemy);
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

INSTANTIATE_TEST_SUITE_P(, MissileKindsTest, testing::ValuesIn(KindsInTheContent()),
                         [](const auto& info) { return info.param; });

// While the supporter's cards for a skill's next level are open, a reminder to choose one comes and goes on the
// screen's middle line, clear of the cards and of their title at every width; picking a card ends it.
TEST_F(MissileKindsTest, TheSupportersCardsRemindOfTheChoiceUntilOneIsPicked) {
    const Ref<JSimpleMessage> toast = Instantiate(Templates::Load<JSimpleMessage>("toast"));
    Skills::Instance->AddSkill("7701");
    const Ref<MissileOption> launcher = FireAtTheHero(FirstLauncherWith("Missile_Supporter"), 0.5f);
    ASSERT_TRUE(launcher);
    ASSERT_TRUE(RunUntil([] { return bool(JPopupMgr::Instance->Popups.GetOr("supporter")); }, 5));
    const Ref<JPopup> choice = JPopupMgr::Instance->Popups.GetOr("supporter");
    ASSERT_TRUE(choice->ButtonNo->Interactable);
    choice->ButtonNo->OnClick();
    const Ref<JPopup> cards = JPopupMgr::Instance->Popups.GetOr("skill_levelup");
    ASSERT_TRUE(cards && cards->ChildsRoot->ChildCount() > 0);
    // It offers sub-skills that stack, each of which names the level that it brings.
    for (const Ref<UI_SkillIcon>& card : cards->ChildsRoot->FindAllInChildren<UI_SkillIcon>()) {
        EXPECT_TRUE(card->ObjLv->IsActive()) << card->Sid;
        EXPECT_FALSE(card->TextLevel->GetText().empty()) << card->Sid;
    }
    RunSeconds(1.5f);
    std::vector<Ref<SceneObject>> parts = cards->ChildsRoot->Children();
    parts.push_back(cards->TextTitle->Object().Parent());
    ExpectTheReminderClearOf(*toast, OrvikTrans::Str("서브스킬 카드 한 장을 선택하세요."), parts);
    cards->ChildsRoot->Children().front()->GetComponent<UI_SkillIcon>()->ButtonSkill->OnClick();
    RunSeconds(9);
    EXPECT_FALSE(toast->ImageBox->Object().IsActive());
    EXPECT_FALSE(JPopupMgr::Instance->Popups.GetOr("skill_levelup"));
}

class LauncherTemplatesTest : public GameTest {};

// The kinds tested are those that the content's files name; a launcher holds no other, and each unusual one is there.
TEST_F(LauncherTemplatesTest, EveryKindThatALauncherHoldsIsTested) {
    const std::vector<std::string> tested = KindsInTheContent();
    for (const LauncherTemplate& launcher : ShippedLaunchers())
        for (const Ref<Missile>& missile : launcher.Missiles)
            EXPECT_TRUE(Contains(tested, KindOf(*missile))) << launcher.Path << " holds " << KindOf(*missile);
    for (const auto& [kind, behaviour] : Unusual)
        EXPECT_TRUE(Contains(tested, kind)) << kind << " is in no template";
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
