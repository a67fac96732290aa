// The run file. A chapter is continued from the files of JDungeonData; of this one the battle uses only the deletion.
#include "game/battle/flow/run/JGamePlay.h"

#include "base/data/Bounds.h"
#include "base/math/Numeric.h"
#include "game/backend/JAuth.h"
#include "game/battle/flow/chapter/StageRule.h"
#include "game/framework/data/JData.h"
#include "game/framework/data/Tables.h"
#include "game/player/equipment/EquipData.h"
#include "game/player/profile/JUser.h"
#include "rules/items/EquipmentRules.h"

RECORD(EquipData, _id, eid, grade, lv, owner, mv, org_id, ac, ops, ops_m)
RECORD(PlayData, uid, hid, lv, rcnt, exp, texp, hp, gold, ms, cstage, cwave, map, nmap, srs, sp, opendMaps,
       latestSelectedSkill, dropped, skills)

using Common::JData;

namespace {

// The hero stays as it is.
PlayData AtStartOfStage(PlayData data) {
    // Clears what was gathered on the stage, while level, exp, hp, skills and the last card
    // choices carry over. The argument is a copy, so the caller's record is untouched.
    data.texp = data.gold = data.ms = data.rcnt = 0;
    data.cwave = 1;
    data.map = data.nmap = std::nullopt;
    data.opendMaps.clear();
    data.dropped.clear();
    return data;
}

bool IsDrop(const Shared<EquipData>& item) {
    // The null test guards the field reads after it. The equipment id must have a pos_num in the
    // table, so an item that the game no longer knows makes the whole file unsound.
    return item && Tables::HasValue("equipment", item->eid, "pos_num") &&
           IsWithin(item->grade, 1, EquipmentRules::MaxGrade) && item->lv >= 0;
}

// As the run writes it: the signed-in player's (none before a sign-in), the game's hero on a stage that exists, a level
// from 1, counts and amounts not below 0, the kinds of the last four card choices, five drops at most, and each map
// once.
bool IsSound(const PlayData& data) {
    const std::vector<int> counts{data.rcnt, data.exp, data.texp, data.hp, data.gold, data.ms, data.cwave, data.sp};
    // A missing or empty uid passes, but one that is present must have the form of a user id. One
    // failed condition rejects the entire record; nothing is repaired or clipped.
    return (!data.uid || data.uid->empty() || JAuth::IsUserId(*data.uid)) && data.hid == JUser::MainHeroId &&
           data.lv >= 1 && AllWithin(counts, 0, INT32_MAX) && Common::StageRule::IsEnableSid(data.cstage) &&
           Count(data.latestSelectedSkill) <= JGamePlay::RememberedSkills &&
           AllWithin(data.latestSelectedSkill, 0, 1) && Count(data.dropped) <= JGamePlay::MaxDropped &&
           std::ranges::all_of(data.dropped, IsDrop) && !HasRepeats(data.opendMaps) && !HasRepeats(data.skills);
}

} // namespace

std::string JGamePlay::GetSaveFilePath() {
    return JData::PathOf("/user");
}

std::optional<PlayData> JGamePlay::GetFromSaveFile() {
    // IsSound goes to the loader as the condition for accepting the file, so callers have to
    // reckon with an empty result.
    if (!IsTestMode) return JData::TryLoadJsonFile<PlayData>(GetSaveFilePath(), true, false, IsSound);
    // Only a stage of 0 or below is replaced, so a stage set for a test is respected.
    if (TestData.cstage <= 0) TestData.cstage = Common::StageRule::GetFirstStage();
    return TestData;
}

bool JGamePlay::IsContinuable() {
    const std::optional<PlayData> stored = GetFromSaveFile();
    // A run stored under another account's uid is not offered for continuing.
    return stored && stored->uid == JAuth::Instance->Uid();
}

void JGamePlay::Save(PlayData data) const {
    if (IsTestMode) return;
    // The copy is stamped with the current user, so a record taken from elsewhere cannot keep a
    // former owner.
    data.uid = JAuth::Instance->Uid();
    JData::_SaveJsonFile(GetSaveFilePath(), data, true);
}

void JGamePlay::Store(const PlayData& data) {
    // Exactly one place receives the data: TestData in test mode, where Save returns at once, or
    // else the file.
    if (IsTestMode) TestData = data;
    Save(data);
}

void JGamePlay::NextStage(const PlayData& progress) {
    // Read before anything is stored, because the maps that `progress` lacks are taken from it.
    // Without a stored run they stay empty.
    const PlayData stored = GetFromSaveFile().value_or(PlayData());
    PlayData data = progress;
    if (!data.map) data.map = stored.map;
    if (!data.nmap) data.nmap = stored.nmap;
    // Stage, opened maps, card choices and drops come from this object, whatever `progress` holds
    // in those fields. They must be up to date before the call.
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
        // The stored stage is begun again from wave 1, and the members below are brought in line
        // with what was stored. CurStage and LatestSelectedSkill are left alone on this path.
        if (stored) Store(AtStartOfStage(*stored));
        CurWave = 1;
        OpenedMaps.clear();
        Dropped.clear();
    } else if (stored) {
        // SetStage also derives CurChapter, which the file does not hold. If nothing was stored,
        // IsContinue is the only thing that this call changes.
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
    // CurStage, CurWave and CurNode survive this, so a caller that wants them reset does it
    // itself, as StartGame does with the wave.
    IsContinue = IsNextStage = false;
    OpenedMaps.clear();
    LatestSelectedSkill.clear();
    Dropped.clear();
    JData::DeleteFile(GetSaveFilePath());
}
