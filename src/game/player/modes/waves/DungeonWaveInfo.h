// The stored wave lists: which waves each kind of node and each battle mode plays.
#pragma once

#include "engine/scene/Component.h"
#include "game/player/modes/waves/WaveInfo.h"

// The lists from which the nodes of a band of floors draw. A run records a played list as set * 10 + index, so a set
// holds ten at most.
struct DungeonWaveSet {
    static constexpr int MaxCandidates = 10;

    int Range = 0; // how many floors it covers
    std::vector<Shared<Common::StageWaveInfo>> Candidates;
};

class DungeonWaveInfo : public Component {
public:
    // Each in the order of the floors.
    std::vector<DungeonWaveSet> NormalWaveSet, EliteWaveSet, EventWaveSet;

    Shared<Common::StageWaveInfo> WaveInfoBoss, WaveInfoBossRush, WaveInfoBossSingle, WaveInfoSupporter;
    Shared<Common::StageWaveInfo> WaveInfoBonusGold, WaveInfoBonusStone, WaveInfoBonusSoulStone, WaveInfoBonusPet;
    Shared<Common::StageWaveInfo> WaveInfoShop, WaveInfoInfinite, WaveInfoTutorial;
    // Event nodes draw from EventWaveSet, not from these.
    Shared<Common::StageWaveInfo> WaveInfoEventXmas, WaveInfoEventXmasBonus, WaveInfoEventXmasBoss;
    Shared<Common::StageWaveInfo> WaveInfoEventMagicJewellery, WaveInfoEventMagicJewelleryBonus,
        WaveInfoEventMagicJewelleryBoss;

    static Ref<DungeonWaveInfo> Load();

    // What the abyss and the practice field play.
    Shared<Common::StageWaveInfo> FirstNormalList() const;
};

// A single wave list that is stored under a path of its own.
class StoredWaveList : public Component {
public:
    Shared<Common::StageWaveInfo> List;

    static Shared<Common::StageWaveInfo> Load(std::string_view path);
};
