#pragma once

#include "base/text/Format.h"
#include "game/backend/ScriptedServer.h"
#include "game/player/PlayerTest.h"
#include "game/player/events/LimitedEvent.h"
#include "game/player/modes/AbyssData.h"
#include "game/player/modes/BattleDataMgr.h"
#include "game/player/modes/BossBattleData.h"
#include "game/player/modes/chapter/JDungeonData.h"
#include "game/player/modes/endless/DodgeData.h"
#include "game/player/modes/endless/InfiniteData.h"

// A logged-in player with the record of every battle mode, in front of a server that the test answers for.
// The server is a base so that it outlives the managers.
class ModesTest : protected ScriptedServer, public PlayerTest {
protected:
    ModesTest();

    static BattleDataMgr& Modes() { return *BattleDataMgr::Instance; }
    static JDungeonData& Chapter() { return *JDungeonData::Instance; }
    static InfiniteData& Tower() { return *InfiniteData::Instance; }
    static AbyssData& Abyss() { return *AbyssData::Instance; }
    static DodgeData& Dimension() { return *DodgeData::Instance; }
    static BossBattleData& Bosses() { return *BossBattleData::Instance; }

    // Begins a run on a map with one node to a floor.
    static void BeginRun(const std::vector<DungeonType>& floors);
    // The chapter record as a new start of the game has it.
    static void ForgetRun();
    // An event's counters are named after it: "xmas_drop_0" to "xmas_drop_2".
    static void RunEvents(const std::vector<LimitedEvent>& events);
    static Shared<Pet> Piece(int puid) { return MakeShared<Pet>(Pet{.puid = puid}); }
    static Shared<EquipData> Loot(int eid = Sword) { return MakeShared<EquipData>(EquipData{.eid = eid, .grade = 1}); }
};
