/*
 * Checks when the hero's skills launch, whom they aim at and what is left of a skill once it is
 * spent. The constructor readies the hero, Arm learns a skill and gives it a bare launcher pool,
 * and Dummy puts up an enemy as a target. Fight drives the special skills frame by frame, and the
 * outcome is read through Launches, which works as a running total because launchers stay out once
 * fired. Arm has to run before the shots that Launches is to count.
 */
#include "game/battle/SkillsFixture.h"

#include "base/data/Lists.h"
#include "engine/physics/Collider.h"
#include "engine/templates/Templates.h"
#include "game/battle/entities/body/CharInfo.h"
#include "game/battle/flow/world/MissilePool.h"
#include "game/battle/missiles/MissileOption.h"
#include "game/battle/skills/Skill_Extra.h"
#include "game/battle/skills/Skill_Fire.h"
#include "game/framework/data/Tables.h"
#include "game/player/modes/chapter/JDungeonData.h"

namespace {

constexpr const char* FireBreath = "7101";

class SkillFiringTest : public SkillsFixture {
protected:
    SkillFiringTest() {
        TheHero().SetHp(1);
        TheHero().ActionStarted = true;
        TheHero().Power = 100;
    }

    static Skill_Fire& Specials() { return *Book().SpecialSkill.As<Skill_Fire>(); }

    // Learns the skill with a launcher that holds no missiles, and so never goes back to its pool.
    static Ref<MissilePool> Arm(const std::string& sid) {
        Learn({sid});
        const Ref<MissilePool> pool = MissilePool::AddPool(TheHero().GetName(Tables::GetAsString("skill", sid, "res")),
                                                           Templates::Parse("<object><MissileOption/></object>"));
        RunFrames();
        return pool;
    }

    static int Launches(const Ref<MissilePool>& pool) {
        return Count(Where(pool->pool, [](const Shared<MissileObject>& launcher) { return !launcher->inPool; }));
    }

    static Ref<JEnemy> Dummy(Vec2 position) {
        const Ref<SceneObject> object =
            Spawn(R"(<object layer="Enemy"><CircleCollider IsTrigger="true"/><CharInfo/></object>)");
        object->SetParent(SceneObject::Create("dummy"));
        object->SetPosition(position);
        const Ref<JEnemy> enemy = object->AddComponent<JEnemy>();
        // Disabled, the enemy does not act by itself, so its hit points, CharInfo and body
        // collider are filled in by hand.
        enemy->SetEnabled(false);
        enemy->SetHp(1);
        enemy->charInfo = object->GetComponent<CharInfo>();
        enemy->BodyForMissile = object->GetComponent<CircleCollider>();
        return enemy;
    }

    static void Fight(float seconds) {
        // Sixty passes stand for a second, so Fight(2) updates the skills 120 times.
        for (int frame = 0; frame < int(seconds * 60); ++frame) {
            RunFrames();
            Specials().UpdateSkills();
        }
    }
};

TEST_F(SkillFiringTest, TheNearestEnemyThatCanBeShotAtIsTheTarget) {
    // The distances from the origin are 2, 3 and 4. The wall at x = -1 hides only the first enemy,
    // which is therefore found with true and passed over with false.
    const Ref<JEnemy> walledIn = Dummy({-2, 0}), near = Dummy({3, 0}), far = Dummy({0, 4});
    Spawn(R"(<object layer="Wall" pos="-1 0"><BoxCollider Size="0.2 3"/></object>)");
    EXPECT_EQ(Specials().GetTargetAppended(5, true), walledIn);
    EXPECT_EQ(Specials().GetTargetAppended(5, false), near);
    near->IsPhoenix = true;
    EXPECT_EQ(Specials().GetTargetAppended(5, false), far);
    far->IsCloaking = true;
    EXPECT_FALSE(Specials().GetTargetAppended(5, false));
}

TEST_F(SkillFiringTest, ASpecialSkillWaitsForTheHeroToStandAndALuckyOneFiresExactlyTwice) {
    const Ref<MissilePool> pool = Arm(FireBreath);
    Dummy({1, 0});
    Book().SkillMoreChance1 = 101;
    Fight(1);
    EXPECT_EQ(Launches(pool), 0);

    Book().OnFire(true);
    Fight(2);
    EXPECT_EQ(Launches(pool), 2);
    // The cooldown is still running after two seconds, so both launches belong to one firing and
    // no second firing has slipped in.
    EXPECT_GT(Book().GetSpecialSkillCooltime(FireBreath), 0.5f);
}

TEST_F(SkillFiringTest, ASpentHowlLeavesTheBookWhileTheDashOnlyRunsOutOfCharges) {
    Skill_Extra& extra = *Skill_Extra::Instance;
    const Ref<MissilePool> howls = Arm(Skill_Extra::HowlId);
    // Read before the first shot, because the spent skill is gone from the book afterwards.
    const int uses = extra.GetSkillInfo(Skill_Extra::HowlId)->EnableCount;
    for (int i = 0; i < uses; ++i)
        extra.Fire(Skill_Extra::HowlId);
    EXPECT_EQ(Launches(howls), uses);
    EXPECT_EQ(JDungeonData::Instance->UsedExtra, uses);

    Arm(Skill_Extra::DashId);
    EXPECT_TRUE(extra.Fire(Skill_Extra::DashId));
    EXPECT_FALSE(extra.Fire(Skill_Extra::DashId));
    EXPECT_FALSE(extra.EnableToFire(Skill_Extra::DashId));
    EXPECT_EQ(Book().skills, Ids{Skill_Extra::DashId});
}

} // namespace
