#include "base/data/Lists.h"
#include "base/text/Strings.h"
#include "engine/audio/AudioClip.h"
#include "engine/scene/Reflect.h"
#include "engine/templates/Templates.h"
#include "game/GameTest.h"
#include "game/battle/effects/GameEffect.h"
#include "game/battle/entities/body/CharInfo.h"
#include "game/framework/data/Tables.h"
#include "game/framework/sound/JSoundMgr.h"
#include "game/player/modes/waves/DungeonWaveInfo.h"

#include <algorithm>

#include <map>
#include <set>

namespace {

// What the tables ask of the enemies, the bosses and the pets as a whole: enough different figures, an attack that is
// new in every chapter, and the settings that their kinds of fight rely on.
class Cast : public GameTest {
protected:
    static bool Is(const TableRow& row, const char* column) { return row.Int(column) != 0; }

    static std::set<std::string> Launchers(const TableRow& enemy) {
        std::set<std::string> launchers;
        for (const char* column :
             {"missile_res_1", "missile_res_2", "missile_res_3", "missile_res_4", "death_res", "moving_missile_res"})
            if (!EqualsIgnoreCase(enemy[column], "x")) launchers.insert(enemy[column]);
        return launchers;
    }

    static std::set<std::string> Bodies(const Table& table, const std::function<bool(const TableRow&)>& wanted) {
        std::set<std::string> bodies;
        for (const TableRow& row : table)
            if (wanted(row)) bodies.insert(row["body"]);
        return bodies;
    }

    static Ref<BossPatternController> PatternsOf(const TableRow& enemy) {
        const Ref<CharInfo> info = Templates::Load(enemy["res"])->FindInChildren<CharInfo>(Search::All);
        return info ? info->Controller : nullptr;
    }
};

TEST_F(Cast, HasEnoughFigures) {
    const Table enemies = Tables::Get("enemy");
    EXPECT_GE(Bodies(enemies, [](const TableRow& row) { return !Is(row, "is_boss"); }).size(), 20u);
    EXPECT_GE(Bodies(enemies, [](const TableRow& row) { return Is(row, "is_boss"); }).size(), 10u);
    const Table pets = Tables::Get("pet");
    EXPECT_EQ(pets.Count(), 40);
    EXPECT_GE(Bodies(pets, [](const TableRow&) { return true; }).size(), 10u);
}

// A chapter's new enemies and bosses bring at least one attack that the chapters before it never showed.
TEST_F(Cast, EveryChapterBringsSomethingNewToDodge) {
    std::map<int, TableRow> chapters;
    for (const TableRow& row : Tables::Get("chapter"))
        if (row.Int("diff") == 1) chapters.emplace(row.Int("chapter"), row);
    ASSERT_EQ(chapters.size(), 19u);
    std::set<std::string> seen;
    for (const auto& [number, chapter] : chapters) {
        std::set<std::string> brought;
        for (const std::string& id : Split(chapter["eids"] + ";" + chapter["boss_ids"] + ";" + chapter["boss_id"], ';'))
            if (const TableRow enemy = Tables::Get("enemy", id)) brought.merge(Launchers(enemy));
        std::erase_if(brought, [&](const std::string& launcher) { return seen.contains(launcher); });
        EXPECT_FALSE(brought.empty()) << "chapter " << number << " shows only attacks of earlier chapters";
        for (const std::string& id :
             Split(chapter["enemy_id"] + ";" + chapter["boss_ids"] + ";" + chapter["boss_id"], ';'))
            if (const TableRow enemy = Tables::Get("enemy", id)) seen.merge(Launchers(enemy));
    }
}

// Patterns steer a boss between its attacks; an ordinary enemy that had them would stand still between patterns that
// its table never gave it. Two bosses that fought alike would be one boss.
TEST_F(Cast, EveryBossAndOnlyABossFightsInPatternsOfItsOwn) {
    std::map<std::set<std::string>, std::string> attacksOfBosses;
    for (const TableRow& enemy : Tables::Get("enemy")) {
        SCOPED_TRACE(enemy.Key());
        EXPECT_EQ(static_cast<bool>(PatternsOf(enemy)), Is(enemy, "is_boss"));
        if (!Is(enemy, "is_boss")) continue;
        const auto [other, isOwn] = attacksOfBosses.emplace(Launchers(enemy), enemy.Key());
        EXPECT_TRUE(isOwn) << "attacks as " << other->second << " does";
    }
}

// A boss of a boss battle levels up at 0 health while the time lasts, and only the ordinary death hands it over. An
// ally that never faded would stay for the whole run.
TEST_F(Cast, BossBattleBossesDieNormallyAndAlliesFade) {
    std::set<std::string> bosses{"34005", "34006", "60001", "60002", "60003", "60004", "60005"};
    for (const TableRow& panel : Tables::Get("bossbattle"))
        for (const std::string& id : Split(panel["boss_ids"] + ";" + panel["boss_id"], ';'))
            bosses.insert(id);
    for (const TableRow& pair : Tables::Get("boss_double_list"))
        bosses.insert(pair.Key());
    for (int kind = 1; kind <= 6; ++kind)
        bosses.insert(std::to_string(38000 + kind));
    for (const std::string& id : bosses) {
        const TableRow boss = Tables::Get("enemy", id);
        ASSERT_TRUE(boss) << id;
        EXPECT_EQ(boss["death_type"], "normal") << id;
    }
    for (const TableRow& enemy : Tables::Get("enemy"))
        if (Is(enemy, "is_summoner")) EXPECT_GT(enemy.Float("alivetime"), 0) << enemy.Key();
}

TEST_F(Cast, TheTutorialIsFourWavesAndABoss) {
    const auto& waves = DungeonWaveInfo::Load()->WaveInfoTutorial->Waves;
    ASSERT_EQ(waves.size(), 5u);
    for (size_t wave = 0; wave < waves.size(); ++wave)
        EXPECT_EQ(waves[wave].is_boss, wave == 4) << wave;
}

// Every effect, pickup and clip that the battle and the screens play is set where the game reads it, and lists are
// never empty.
class BattleDressing : public GameTest {
protected:
    template <class T>
    static void ExpectEverySet(Component& holder) {
        int checked = 0;
        for (const ComponentType::Place& field : ComponentType::Of(holder).FieldsIn(holder)) {
            const std::string& name = field.Declaration->Name;
            if (field.Declaration->Type == &FieldTypeOf<T>) {
                EXPECT_TRUE(static_cast<bool>(*static_cast<const T*>(field.Address))) << name;
                ++checked;
            } else if (field.Declaration->Type == &FieldTypeOf<std::vector<T>>) {
                const auto& list = *static_cast<const std::vector<T>*>(field.Address);
                EXPECT_FALSE(list.empty()) << name;
                for (const T& entry : list)
                    EXPECT_TRUE(static_cast<bool>(entry)) << name;
                ++checked;
            }
        }
        EXPECT_GT(checked, 20);
    }
};

TEST_F(BattleDressing, EveryEffectAndPickupIsThere) {
    const Ref<GameEffect> effects = Templates::Load("Effect/GameEffect")->GetComponent<GameEffect>();
    ASSERT_TRUE(effects);
    ExpectEverySet<Ref<SceneObject>>(*effects);
    EXPECT_EQ(effects->StoneObjects.size(), 5u);
    EXPECT_EQ(effects->EssenceObjects.size(), 5u);
    EXPECT_EQ(effects->EventXmasObjects.size(), 3u);
    EXPECT_EQ(effects->EventMagicJewellery.size(), 3u);
    EXPECT_EQ(effects->AuraOptionCastEffect.size(), effects->AuraOptionEffect.size());
}

TEST_F(BattleDressing, EveryClipIsThere) {
    const Ref<JSoundMgr> sounds = Templates::Load("soundmgr")->GetComponent<JSoundMgr>();
    ASSERT_TRUE(sounds);
    ExpectEverySet<AudioClip>(*sounds);
    for (const BGMByScene& scene : sounds->BGMs)
        EXPECT_TRUE(std::ranges::any_of(sounds->UseingBgms, [&](const BGMInfo& track) {
            return track.BGM == scene.BGM;
        })) << scene.SceneName;
}

} // namespace
