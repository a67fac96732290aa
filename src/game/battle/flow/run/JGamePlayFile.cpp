// The run file. A chapter is continued from the files of JDungeonData; of this one the battle uses only the deletion.
#include "game/battle/flow/run/JGamePlay.h"

#include "game/backend/JAuth.h"
#include "game/battle/flow/chapter/StageRule.h"
#include "game/framework/data/JData.h"
#include "game/player/equipment/EquipData.h"

RECORD(EquipData, _id, eid, grade, lv, owner, mv, org_id, ac, ops, ops_m)
RECORD(PlayData, uid, hid, lv, rcnt, exp, texp, hp, gold, ms, cstage, cwave, map, nmap, srs, sp, opendMaps,
       latestSelectedSkill, dropped, skills)

using Common::JData;

namespace {

// The hero stays as it is.
PlayData AtStartOfStage(PlayData data) {
    data.texp = data.gold = data.ms = data.rcnt = 0;
    data.cwave = 1;
    data.map = data.nmap = std::nullopt;
    data.opendMaps.clear();
    data.dropped.clear();
    return data;
}

} // namespace

std::string JGamePlay::GetSaveFilePath() {
    return JData::PathOf("/user");
}

std::optional<PlayData> JGamePlay::GetFromSaveFile() {
    if (!IsTestMode) return JData::TryLoadJsonFile<PlayData>(GetSaveFilePath(), true);
    if (TestData.cstage <= 0) TestData.cstage = Common::StageRule::GetFirstStage();
    return TestData;
}

bool JGamePlay::IsContinuable() {
    const std::optional<PlayData> stored = GetFromSaveFile();
    return stored && stored->uid == JAuth::Instance->Uid();
}

void JGamePlay::Save(PlayData data) const {
    if (IsTestMode) return;
    data.uid = JAuth::Instance->Uid();
    JData::_SaveJsonFile(GetSaveFilePath(), data, true);
}

void JGamePlay::Store(const PlayData& data) {
    if (IsTestMode) TestData = data;
    Save(data);
}

void JGamePlay::NextStage(const PlayData& progress) {
    const PlayData stored = GetFromSaveFile().value_or(PlayData());
    PlayData data = progress;
    if (!data.map) data.map = stored.map;
    if (!data.nmap) data.nmap = stored.nmap;
    data.cstage = CurStage;
    data.opendMaps = OpenedMaps;
    data.latestSelectedSkill = LatestSelectedSkill;
    data.dropped = Dropped;
    IsContinue = IsNextStage = true;
    CurWave = data.cwave;
    Store(data);
}

void JGamePlay::ContinueGame(bool isNewSystem) {
    IsContinue = true;
    const std::optional<PlayData> stored = GetFromSaveFile();
    if (isNewSystem) {
        if (stored) Store(AtStartOfStage(*stored));
        CurWave = 1;
        OpenedMaps.clear();
        Dropped.clear();
    } else if (stored) {
        SetStage(stored->cstage);
        CurWave = stored->cwave;
        CurHero = stored->hid;
        OpenedMaps = stored->opendMaps;
        Dropped = stored->dropped;
        LatestSelectedSkill = stored->latestSelectedSkill;
    }
}

void JGamePlay::StartGame(int stage) {
    CurWave = 0;
    Clear();
}

void JGamePlay::Clear() {
    IsContinue = IsNextStage = false;
    OpenedMaps.clear();
    LatestSelectedSkill.clear();
    Dropped.clear();
    JData::DeleteFile(GetSaveFilePath());
}
