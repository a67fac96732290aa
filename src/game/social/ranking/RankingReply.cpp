/*
 * Turns a leaderboard reply into rows, outfits and statistics. The ranking is a flat list in which
 * player and score alternate, and two parallel lists describe the same players, by position, in
 * texts split at '|'. The slice and the top differ only in their keys and first rank, and share
 * one loop that unpacks the score, the player text and the statistics of each pair. The asking
 * player's own row takes just rank and score from the reply, and the rest from the local user.
 */
#include "game/social/ranking/RankingReply.h"

#include "base/data/Value.h"
#include "base/math/Numeric.h"
#include "base/text/Encoding.h"
#include "base/text/Format.h"
#include "base/text/Parse.h"
#include "base/text/Strings.h"
#include "game/framework/JServerTime.h"
#include "game/framework/data/Tables.h"
#include "game/player/costumes/CostumeEquipData.h"
#include "game/player/equipment/EquipData.h"
#include "game/player/modes/endless/DodgeData.h"
#include "game/player/profile/JUser.h"

namespace RankingReply {
namespace {

// Counts fields, not items: a field whose item is skipped still uses up its place.
constexpr int EquipmentFields = 6;
constexpr int LastEquipmentPart = 5, LastCostumePart = 3;

// A score is floors times this, plus what is left of it after the play time, so that the faster run ranks higher.
int64_t ScorePerFloor(RankingBoard board) {
    return board == RankingBoard::Dimension ? DodgeData::MaxTime : 10'000'000;
}

// An item is its id, grade and level; a costume its id, level and look.
struct Code {
    explicit Code(const std::string& field) {
        // The last three digits are Minor, the two before them Major, and the rest the id:
        // 123405007 gives id 1234, Major 5 and Minor 7.
        const int64_t code = ParseInt64(field);
        Id = code / 100'000;
        Major = int(code % 100'000 / 1000);
        Minor = int(code % 1000);
    }

    bool IsWorn(std::string_view table, int lastPart) const {
        // An id that the table lacks counts as not worn, and so does a part past the last one; the
        // item is then dropped before anything is created for it.
        const TableRow row = Tables::Get(table, Id);
        return row && row.Int("pos_num") <= lastPart;
    }

    int64_t Id;
    int Major, Minor;
};

void AddEquipment(RankingOutfit& outfit, Code code) {
    if (!code.IsWorn("equipment", LastEquipmentPart)) return;
    const Shared<EquipData> item = EquipData::Create(int(code.Id), code.Major);
    item->_id = ToText(code.Id);
    item->lv = code.Minor;
    outfit.Equipments.push_back(item);
}

void AddCostume(RankingOutfit& outfit, Code code) {
    if (!code.IsWorn("costume", LastCostumePart)) return;
    const Shared<CostumeEquipData> costume = CostumeEquipData::Create(int(code.Id), code.Major);
    costume->_id = ToText(code.Id);
    costume->step = code.Minor;
    outfit.Costumes.push_back(costume);
}

Value ItemOrNull(const Value& list, int index) {
    // A description list may be shorter than the ranking; players past its end are read as null
    // and keep their default values.
    return index < list.Size() ? list[index] : Value();
}

std::vector<RankingEntry> ReadEntries(RankingBoard board, int firstGrade, const Value& pairs, const Value& userInfos,
                                      const Value& baseInfos) {
    // Two values make one entry, so six values give three, and a lone value at the end is ignored.
    std::vector<RankingEntry> entries(pairs.Size() / 2);
    for (int k = 0; k < Count(entries); ++k) {
        RankingEntry& entry = entries[k];
        entry.Row.grade = firstGrade + k;
        entry.Row.uid = pairs[2 * k].AsText();
        ApplyScore(entry.Row, board, pairs[2 * k + 1]);
        entry.Outfit = ApplyUserInfo(entry.Row, board, ItemOrNull(userInfos, k));
        entry.Statistics = ReadBaseInfo(ItemOrNull(baseInfos, k));
    }
    return entries;
}

} // namespace

std::vector<RankingEntry> ReadSlice(const Value& reply, RankingBoard board, int min) {
    // Positions count from 0 and ranks from 1: a request from position 100 starts with rank 101.
    return ReadEntries(board, min + 1, reply["ranking"], reply["user_info"], reply["user_base_info"]);
}

std::vector<RankingEntry> ReadTop(const Value& reply, RankingBoard board) {
    return ReadEntries(board, 1, reply["ranking_top"], reply["user_info_top"], reply["user_base_info_top"]);
}

void ApplyOwnRow(RankingData& row, const Value& reply, RankingBoard board) {
    row.grade = reply["my_rank"].Or(row.grade).AsInt();
    if (!reply["my_score"].IsNull()) ApplyScore(row, board, reply["my_score"]);
    row.level = JUser::Instance->Level;
    row.nickname = JUser::Instance->Nickname;
}

int GetFloorByScore(RankingBoard board, int64_t score) {
    return int(score / ScorePerFloor(board));
}

std::string GetPlayTimeTextByScore(RankingBoard board, int64_t score) {
    // Undoes the packing. On the infinite board 129,996,400 is 12 floors with 9,996,400 left, so
    // the time is 10,000,000 - 9,996,400 = 3,600. A remainder of 0 gives the full span, not zero.
    const int64_t time = ScorePerFloor(board) - score % ScorePerFloor(board);
    // The dimension board keeps time in a unit a thousand times coarser than the formatter takes.
    return JServerTime::GetTimeHoursMinutesSeconds(board == RankingBoard::Dimension ? time * 1000 : time);
}

void ApplyScore(RankingData& row, RankingBoard board, const Value& score) {
    row.floor = GetFloorByScore(board, score.AsInt64());
    row.recordTime = GetPlayTimeTextByScore(board, score.AsInt64());
    // The infinite board leaves wbscore as it was; its rows show floor and time instead.
    if (board == RankingBoard::Dimension) row.wbscore = ToText(row.floor);
    if (board == RankingBoard::WorldBoss) row.wbscore = score.AsText();
}

RankingOutfit ApplyUserInfo(RankingData& row, RankingBoard board, const Value& userInfo) {
    if (userInfo.IsNull()) return {};
    const std::vector<std::string> fields = Split(userInfo.AsText(), '|');
    row.level = ParseInt(fields[0]);
    // Decoded only after the split, so an encoded '|' in a name cannot shift the fields behind it.
    row.nickname = Count(fields) > 1 ? UrlDecode(fields[1]) : "";
    const bool hasBossLevel = board != RankingBoard::Infinite;
    if (hasBossLevel && Count(fields) > 2) row.bosslv = ParseInt(fields[2]);

    RankingOutfit outfit;
    // Position alone decides the kind. With a boss level, fields 3 to 8 are equipment and those
    // from 9 on costumes; without one, 2 to 7 and from 8 on.
    const int firstCode = hasBossLevel ? 3 : 2;
    for (int i = firstCode; i < Count(fields); ++i)
        (i < firstCode + EquipmentFields ? AddEquipment : AddCostume)(outfit, Code(fields[i]));
    return outfit;
}

RankingBaseData ReadBaseInfo(const Value& baseInfo) {
    RankingBaseData data;
    data.Init();
    if (baseInfo.IsNull()) return data;
    const std::vector<std::string> fields = Split(baseInfo.AsText(), '|');
    const auto number = [&](int index) { return index < Count(fields) ? ParseInt(fields[index]) : 0; };
    const std::string nickName = Count(fields) > 2 ? UrlDecode(fields[2]) : data.nickName;
    // The values are positional and must follow the member order of RankingBaseData. A short text
    // leaves the numbers it lacks at 0.
    return {fields[0], number(1), nickName, number(3), number(4), number(5), number(6), number(7), number(8)};
}

} // namespace RankingReply
