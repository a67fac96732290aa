// The fixture for tests of the battle: the real battle scene, with its manager and the hero, on an empty glade. A new
// player has signed in, and no server function is called unless the test plays on to an upload.
//
//     StartFight();
//     const Ref<JEnemy> slime = SpawnEnemy("10101", {2, 0});
//     ASSERT_TRUE(RunUntil([&] { return !slime->IsAlive(); }));
#pragma once

#include "game/backend/BackendTest.h"
#include "game/battle/entities/hero/JHero.h"
#include "game/battle/flow/GameMgr.h"
#include "game/player/modes/chapter/DungeonType.h"

class JSimpleMessage;

class BattleTest : public BackendTest {
protected:
    // An enemy that every test can count on.
    static constexpr const char* Slime = "10101";

    BattleTest();

    // Loads the battle and runs until the hero has appeared. Unless the test has started another mode, it is the first
    // wave of a chapter's second stage, for which no cards are offered. The wave stays open although nobody is there.
    void StartFight();

    // The steps of that, for tests of the flow itself. Waves are written as in templates: "1, 2 elite, boss".
    // The map is one node a floor, of which the floors below the last but one are cleared, and that node, of `type`,
    // is played next.
    void BeginStage(std::string_view waves = "1, 1", DungeonType type = DungeonType::normal);
    int MapFloors = 3;
    // Every wave from now on is fought on the glade, with these children under its enemy root.
    void PlaceOnMap(std::string_view placements);
    // Runs until the wave has been set up.
    static void LoadBattle();

    // Prepared, scaled, listed and started, like a placed one.
    Ref<JEnemy> SpawnEnemy(const std::string& eid, Vec2 position);
    // Gives an enemy without a template a slime's figure.
    void EnsureFigure(const std::string& eid);

    static GameMgr& Game() { return *GameMgr::Instance; }
    static JHero& Hero() { return *Game().Hero; }

    // False when that many seconds were not enough.
    template <class Condition>
    [[nodiscard]] static bool RunUntil(Condition isMet, float seconds = 10) {
        for (int frame = 0; frame < int(seconds * 60) && !isMet(); ++frame)
            RunFrames();
        return isMet();
    }
    [[nodiscard]] static bool RunUntilState(GameState state, float seconds = 10);

    // While a choice of cards is open, a reminder of it comes and goes on the screen's middle line: at 1280, 960 and
    // 1680 wide it says the text and stands clear of each of these parts, which are measured anew at every width.
    static void ExpectTheReminderClearOf(const JSimpleMessage& toast, const std::string& text,
                                         const std::vector<Ref<SceneObject>>& parts);
};
