/*
 * Sets up the managers and records that the battle-mode tests share, and then hands the local
 * server's answers to the test.
 */
#include "game/player/modes/ModesTest.h"

#include "base/math/Numeric.h"
#include "game/backend/JAuth.h"
#include "game/backend/JCloudFunction.h"
#include "game/battle/flow/run/JGamePlay.h"
#include "game/player/events/JEventData.h"
#include "game/player/events/LimitedEventData.h"
#include "game/store/JPurchase.h"

ModesTest::ModesTest() {
    Add<JAuth>();
    Add<JCloudFunction>();
    Add<JPurchase>();
    Add<JEventData>();
    Add<LimitedEventData>();
    Add<JGamePlay>();
    Add<BattleDataMgr>();
    Add<JDungeonData>();
    Add<InfiniteData>();
    Add<AbyssData>();
    Add<DodgeData>();
    Add<BossBattleData>();
    RunFrames();
    TakeOver(*Local);
}

// Floor i leads only to floor i + 1, so three floors give 0 to 1 to 2, and the last has no
// neighbour.
void ModesTest::BeginRun(const std::vector<DungeonType>& floors) {
    DungeonNodes nodes;
    for (int i = 0; i < Count(floors); ++i) {
        nodes.push_back(MakeShared<DungeonNode>(DungeonNode{.idx = i, .depth = i, .type = floors[i]}));
        if (i > 0) nodes[i - 1]->neighbor = {i};
    }
    Chapter().Clear();
    Chapter().Create(nodes);
}

void ModesTest::ForgetRun() {
    // The old record goes at once, before its successor is added. References taken from Chapter()
    // earlier are dead afterwards, so call it again.
    DestroyNow(Chapter().Object());
    Add<JDungeonData>();
    RunFrames();
}

void ModesTest::RunEvents(const std::vector<LimitedEvent>& events) {
    for (LimitedEvent event : events) {
        const std::string name = EnumName(event);
        LimitedEventData::Instance->Enabled[event] = true;
        LimitedEventData::Instance->ValueKeys[event] = {name + "_0", name + "_1", name + "_2"};
    }
}
