// Every skill and every pet of the tables in a real fight: a skill is taken from its card, a pet is deployed from the
// account, and the hero fights a small troop for a while. The fixture fails on any logged error.
#include "base/BuildInfo.h"
#include "base/data/Lists.h"
#include "base/files/Files.h"
#include "base/text/Format.h"
#include "base/text/Strings.h"
#include "engine/scene/SceneObject.h"
#include "engine/widgets/controls/Button.h"
#include "game/battle/BattleTest.h"
#include "game/battle/entities/Root_Pet.h"
#include "game/battle/entities/pets/JPet.h"
#include "game/battle/hud/cards/UI_SkillIcon.h"
#include "game/battle/skills/Skill_Extra.h"
#include "game/battle/skills/Skills.h"
#include "game/framework/data/Tables.h"
#include "game/player/modes/chapter/JDungeonData.h"
#include "game/player/pets/PetData.h"
#include "game/ui/popups/JPopup.h"
#include "game/ui/popups/JPopupMgr.h"

#include <algorithm>

namespace {

constexpr int64_t Sturdy = 1'000'000'000;

// Read before the tables are loaded, when the cases are listed.
std::vector<std::string> KeysOf(const char* table) {
    std::vector<std::string> keys;
    const std::string path = Files::Join(BuildInfo::ContentFolder, Format("tables/{0}.csv", table));
    for (const std::string& line : SplitNonEmpty(Files::Read(path), '\n'))
        keys.push_back(line.substr(0, line.find(',')));
    keys.erase(keys.begin());
    return keys;
}

class ArmouryTest : public BattleTest, public testing::WithParamInterface<std::string> {
protected:
    // A walker, a flyer and a shooter that outlast the test, and whose hits the hero outlasts.
    std::vector<Ref<JEnemy>> Troop() {
        std::vector<Ref<JEnemy>> troop;
        for (const auto& [eid, place] : {std::pair{"10101", Vec2{2.2f, 0.6f}}, std::pair{"10103", Vec2{2.6f, -0.8f}},
                                         std::pair{"10105", Vec2{3.4f, 0.2f}}}) {
            const Ref<JEnemy> enemy = SpawnEnemy(eid, place);
            enemy->SetMaxHp(Sturdy);
            enemy->SetHp(Sturdy);
            troop.push_back(enemy);
        }
        return troop;
    }

    // Runs the fight, keeping everybody standing, until the troop has taken a hit or the time is up.
    static bool Fights(const std::vector<Ref<JEnemy>>& troop, float seconds) {
        return RunUntil(
            [&] {
                Hero().SetHp(Hero().MaxHp());
                return std::ranges::any_of(troop, [](const Ref<JEnemy>& enemy) { return enemy->Hp() < Sturdy; });
            },
            seconds);
    }
};

class SkillInBattle : public ArmouryTest {};

// No card offers a main skill: the run brings it, as the hero's weapon or a resumed run does.
TEST_P(SkillInBattle, IsTakenFromItsCardOrBroughtByTheRunAndFights) {
    const std::string sid = GetParam();
    const bool isMain = Skills::IsMainSkill(sid);
    if (isMain) JDungeonData::Instance->AddSkill(sid);
    StartFight();
    const std::vector<Ref<JEnemy>> troop = Troop();
    RunSeconds(0.5f);

    if (isMain) {
        EXPECT_EQ(Skills::Instance->MainSkill, sid);
    } else {
        const bool isSpecial = Skills::IsSpecialSkill(sid);
        const Ref<JPopup> popup = JPopupMgr::Instance->MakeSkillSelectPopup({sid}, {0}, false, false, isSpecial, false);
        RunSeconds(2);
        const Ref<UI_SkillIcon> card = popup->Object().FindInChildren<UI_SkillIcon>();
        ASSERT_TRUE(card);
        ASSERT_EQ(card->Sid, sid);
        card->ButtonSkill->OnClick();
        ASSERT_TRUE(RunUntil([&] { return Skills::Instance->GetHasSkillLevel(sid) > 0; }, 5));
        EXPECT_TRUE(RunUntil([&] { return !popup; }, 3));
    }

    if (Skills::IsExtraSkill(sid)) {
        ASSERT_TRUE(Skill_Extra::Instance->EnableToFire(sid));
        Skill_Extra::Instance->Fire(sid);
    }
    for (const Ref<JEnemy>& enemy : troop)
        enemy->SetHp(Sturdy);
    EXPECT_TRUE(Fights(troop, 6));
    RunSeconds(6);
}

INSTANTIATE_TEST_SUITE_P(Every, SkillInBattle, testing::ValuesIn(KeysOf("skill")),
                         [](const auto& info) { return info.param; });

class PetInBattle : public ArmouryTest {};

TEST_P(PetInBattle, IsDeployedAndFights) {
    const int puid = std::stoi(GetParam());
    PetData::Instance->Pets[puid] = MakeShared<Pet>(Pet{.puid = puid, .grade = 1, .lv = PetData::MAX_PET_LEVEL});
    PetData::Instance->Equipped = {puid};
    StartFight();
    ASSERT_EQ(Root_Pet::Instance->Pets.size(), 1u);
    // Only the pet fights.
    Game().StopMainSkill = true;
    const std::vector<Ref<JEnemy>> troop = Troop();
    EXPECT_TRUE(Fights(troop, 15));
    RunSeconds(4);
}

INSTANTIATE_TEST_SUITE_P(Every, PetInBattle, testing::ValuesIn(KeysOf("pet")),
                         [](const auto& info) { return info.param; });

} // namespace
