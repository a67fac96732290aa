// Arithmetic on stage ids, which read 1CCDSS: chapter, difficulty and stage. A stage exists when it is a row of the
// table "stage".
#pragma once

namespace Common::StageRule {

constexpr int GetStageId(int chapter, int stage, int diff) {
    return 100000 + chapter * 1000 + diff * 100 + stage;
}
constexpr int GetFirstStage() {
    return GetStageId(1, 1, 1);
}
constexpr int GetFirstEventStageId() {
    return 201101;
}
constexpr int GetChapterFromStageId(int sid) {
    return sid % 100000 / 1000;
}
constexpr int GetDiffFromStageId(int sid) {
    return sid % 1000 / 100;
}
constexpr int GetStageInChapterFromStageId(int sid) {
    return sid % 100;
}

bool IsEnableSid(int sid);
// These cross into the neighbouring chapter, stop at either end, and give the first stage for one that does not exist.
int GetNextStage(int sid);
int GetPrevStage(int sid);
int GetMaxStageInChapter(int chapter, int diff);
// Counted across the chapters of its difficulty.
int GetStageNumber(int sid);

} // namespace Common::StageRule
