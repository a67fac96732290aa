/*
 * Finds its way through the chapters by probing the stage table: no chapter length is stored, and
 * a chapter ends at its first missing stage. Each step keeps the difficulty of the id it starts
 * from.
 */
#include "game/battle/flow/chapter/StageRule.h"

#include "game/framework/data/Tables.h"

namespace Common::StageRule {

namespace {

constexpr int LongestChapter = 20;

} // namespace

bool IsEnableSid(int sid) {
    return bool(Tables::Get("stage", sid));
}

// With 101105 the last stage of its chapter, the next is 102101.
int GetNextStage(int sid) {
    if (!IsEnableSid(sid)) return GetFirstStage();
    if (IsEnableSid(sid + 1)) return sid + 1;
    const int nextChapter = GetStageId(GetChapterFromStageId(sid) + 1, 1, GetDiffFromStageId(sid));
    return IsEnableSid(nextChapter) ? nextChapter : sid;
}

int GetPrevStage(int sid) {
    if (!IsEnableSid(sid)) return GetFirstStage();
    if (IsEnableSid(sid - 1)) return sid - 1;
    const int previous = GetChapterFromStageId(sid) - 1, diff = GetDiffFromStageId(sid);
    return previous < 1 ? sid : GetStageId(previous, GetMaxStageInChapter(previous, diff), diff);
}

// A chapter that seems to have no end counts as one stage.
int GetMaxStageInChapter(int chapter, int diff) {
    // Probes one stage past the count, so 20 stages still count in full; a 21st ends the loop.
    for (int count = 0; count <= LongestChapter; ++count)
        if (!IsEnableSid(GetStageId(chapter, count + 1, diff))) return count;
    return 1;
}

// If chapter 1 has 5 stages, 102103 is number 5 + 3 = 8.
int GetStageNumber(int sid) {
    int number = GetStageInChapterFromStageId(sid);
    for (int chapter = 1; chapter < GetChapterFromStageId(sid); ++chapter)
        number += GetMaxStageInChapter(chapter, GetDiffFromStageId(sid));
    return number;
}

} // namespace Common::StageRule
