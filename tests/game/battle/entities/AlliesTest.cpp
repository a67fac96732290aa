// The spirit wolf's allies in a real fight: the skill with its "count" trait summons a wolf and a hawk, and each of
// them wanders near the resting hero while no foe is about, and gives chase once one comes within its trigger distance.
#include "base/data/Lists.h"
#include "base/math/Numeric.h"
#include "base/text/Format.h"
#include "engine/scene/SceneObject.h"
#include "engine/widgets/controls/Button.h"
#include "game/battle/BattleTest.h"
#include "game/battle/flow/world/Root_Monster.h"
#include "game/battle/hud/cards/UI_SkillIcon.h"
#include "game/battle/skills/Skills.h"
#include "game/player/skills/JSkillData.h"
#include "game/ui/popups/JPopup.h"
#include "game/ui/popups/JPopupMgr.h"

#include <algorithm>

namespace {

constexpr const char* SpiritWolf = "7114";
// Level 5 with the third trait, "count", chosen.
constexpr int WithCountTrait = 305;
constexpr int64_t Sturdy = 1'000'000'000;

struct AllyCase {
    const char* eid;
    MovementType resting;
};

class AlliesTest : public BattleTest {
protected:
    void SetUp() override {
        BattleTest::SetUp();
        JSkillData::Instance->Levels[SpiritWolf] = WithCountTrait;
        StartFight();
        Game().StopMainSkill = true;
        TakeSkill();
    }

    static void TakeSkill() {
        const Ref<JPopup> popup =
            JPopupMgr::Instance->MakeSkillSelectPopup({SpiritWolf}, {0}, false, false, true, false);
        RunSeconds(2);
        const Ref<UI_SkillIcon> card = popup->Object().FindInChildren<UI_SkillIcon>();
        ASSERT_TRUE(card);
        card->ButtonSkill->OnClick();
        ASSERT_TRUE(RunUntil([&] { return Skills::Instance->GetHasSkillLevel(SpiritWolf) > 0; }, 5));
        ASSERT_TRUE(RunUntil([&] { return !popup; }, 3));
    }

    // A foe that neither moves nor falls, far enough from the hero that the allies only see it when it is shown.
    Ref<JEnemy> Foe(Vec2 position) {
        const Ref<JEnemy> foe = SpawnEnemy(Slime, position);
        EXPECT_TRUE(RunUntil([&] { return foe->IsTargetable() && foe->state.GetState() != CharState::appear; }));
        foe->Stop();
        foe->SetEnabled(false);
        foe->SetPos(position);
        foe->SetMaxHp(Sturdy);
        foe->SetHp(Sturdy);
        return foe;
    }

    static bool AreMoving(const Ref<JEnemy> (&allies)[2], std::pair<MovementType, MovementType> types) {
        return allies[0]->Movement == types.first && allies[1]->Movement == types.second;
    }
    static bool AreMoving(const Ref<JEnemy> (&allies)[2], MovementType type) { return AreMoving(allies, {type, type}); }

    static Ref<JEnemy> Summoned(const std::string& eid) {
        for (const Ref<JEnemy>& ally : Root_Monster::Root->FindAllInChildren<JEnemy>())
            if (ally->Eid == eid && ally->IsSummoner && ally->IsSummoned && ally->IsAlive()) return ally;
        return nullptr;
    }
};

// The allies' figures are loaded with the skill, as an enemy's summons are with their summoner, and not in the
// middle of the fight.
TEST_F(AlliesTest, TheAlliesFiguresAreLoadedWithTheSkill) {
    Foe(Hero().GetPos().XY() + Vec2(2.5f, 0));
    ASSERT_TRUE(RunUntil([&] { return Summoned("20601") && Summoned("20602"); }, 20));
    for (const char* figure : {"Char/Enemy/spirit_wolf", "Char/Enemy/spirit_hawk"})
        EXPECT_FALSE(Logged(Format("no preloaded res = {0}", figure))) << figure;
}

TEST_F(AlliesTest, EachAllyWandersNearTheRestingHeroAndChasesAFoeInSight) {
    const Vec2 home = Hero().GetPos().XY();
    const Ref<JEnemy> foe = Foe(home + Vec2(2.5f, 0));
    Ref<JEnemy> wolf, hawk;
    ASSERT_TRUE(RunUntil([&] { return (wolf = Summoned("20601")) && (hawk = Summoned("20602")); }, 20));
    // Summoned beside a foe, both chase it at once; out of sight, they have nobody to chase and go back to wandering.
    const AllyCase cases[] = {{"20601", MovementType::summoner_around},
                              {"20602", MovementType::summoner_around_freely}};
    const Ref<JEnemy> allies[] = {wolf, hawk};
    EXPECT_TRUE(RunUntil([&] { return AreMoving(allies, MovementType::summoner_tracing); }, 3));
    foe->IsHide = true;
    EXPECT_TRUE(RunUntil([&] { return AreMoving(allies, {cases[0].resting, cases[1].resting}); }, 3));
    float walked[2] = {}, farthest[2] = {};
    Vec2 last[2] = {wolf->GetPos().XY(), hawk->GetPos().XY()};
    for (int frame = 0; frame < 180; ++frame) {
        RunFrames();
        for (int i = 0; i < 2; ++i) {
            const Vec2 at = allies[i]->GetPos().XY();
            walked[i] += Distance(at, last[i]);
            farthest[i] = Max(farthest[i], Distance(at, home));
            last[i] = at;
            EXPECT_EQ(allies[i]->Movement, cases[i].resting) << cases[i].eid;
        }
    }
    EXPECT_LT(Distance(Hero().GetPos().XY(), home), 0.01f);
    for (int i = 0; i < 2; ++i) {
        EXPECT_GT(walked[i], 1.5f) << cases[i].eid;
        EXPECT_LT(farthest[i], 4.5f) << cases[i].eid;
    }

    // In sight: they switch to chasing and reach it.
    foe->IsHide = false;
    EXPECT_TRUE(RunUntil([&] { return AreMoving(allies, MovementType::summoner_tracing); }, 3));
    for (int i = 0; i < 2; ++i)
        EXPECT_TRUE(RunUntil([&] { return allies[i]->state.GetState() == CharState::fire_melee; }, 4)) << cases[i].eid;
    EXPECT_TRUE(RunUntil([&] { return foe->Hp() < Sturdy; }, 2));
}

} // namespace
