/*
 * Registers the stored wave lists for loading and fetches them by path, with Require turning an
 * absent one into a failure that names its path.
 */
#include "game/player/modes/waves/DungeonWaveInfo.h"

#include "base/math/Numeric.h"
#include "base/text/Format.h"
#include "engine/scene/Reflect.h"
#include "engine/templates/Templates.h"

namespace Common {
RECORD(StageWaveInfo, Waves)
}
RECORD(DungeonWaveSet, Range, Candidates)

COMPONENT(DungeonWaveInfo, Component, NormalWaveSet, EliteWaveSet, EventWaveSet, WaveInfoBoss, WaveInfoBossRush,
          WaveInfoBossSingle, WaveInfoSupporter, WaveInfoBonusGold, WaveInfoBonusStone, WaveInfoBonusSoulStone,
          WaveInfoBonusPet, WaveInfoShop, WaveInfoInfinite, WaveInfoTutorial, WaveInfoEventXmas, WaveInfoEventXmasBonus,
          WaveInfoEventXmasBoss, WaveInfoEventMagicJewellery, WaveInfoEventMagicJewelleryBonus,
          WaveInfoEventMagicJewelleryBoss)
COMPONENT(StoredWaveList, Component, List)

namespace {

// Callers use the result without testing it, as StoredWaveList::Load does, so the check has to
// stay ahead of the return.
template <class T>
Ref<T> Require(std::string_view path) {
    const Ref<T> stored = Templates::Load<T>(path);
    if (!stored) Fail("there are no wave lists at {0}", path);
    return stored;
}

} // namespace

Ref<DungeonWaveInfo> DungeonWaveInfo::Load() {
    return Require<DungeonWaveInfo>("UI/Stage/dungeon_leveling");
}

// Takes the first candidate of the lowest band, so reordering the stored sets changes what its
// callers play.
Shared<Common::StageWaveInfo> DungeonWaveInfo::FirstNormalList() const {
    return At(At(NormalWaveSet, 0).Candidates, 0);
}

// Hands out the list itself, not the component that holds it.
Shared<Common::StageWaveInfo> StoredWaveList::Load(std::string_view path) {
    return Require<StoredWaveList>(path)->List;
}
