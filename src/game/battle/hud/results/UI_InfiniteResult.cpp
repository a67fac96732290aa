/*
 * Fills the result page of an infinite dungeon run from InfiniteData, for the arcade board or the
 * ordinary one. InitDatas has to come first, since the texts and figures rest on the old best and
 * the rank it stores. A run without a record shows dashes or the retry text instead of numbers.
 */
#include "game/battle/hud/results/UI_InfiniteResult.h"

#include "engine/scene/Reflect.h"
#include "engine/widgets/Widgets.h"
#include "game/framework/text/OrvikTrans.h"
#include "game/player/modes/endless/InfiniteData.h"
#include "game/player/profile/JUser.h"

COMPONENT(UI_InfiniteResult, ResultScreen)

namespace {

constexpr double WorstShownRank = 0.999;

// The floor reached is Wave - 1: a run started at 10 that ends with Wave 11 has not climbed, while
// Wave 12 counts as floor 11.
bool HasClimbed(const InfiniteData& tower) {
    return tower.StartInfinite < tower.Wave - 1;
}

int PlaceOn(const InfiniteData& tower) {
    return tower.IsArcadeMode ? tower.BestArcadeRank : tower.BestRank;
}

} // namespace

bool UI_InfiniteResult::HasRecord() const {
    return OldBestScore > 1 || HasClimbed(*InfiniteData::Instance);
}

void UI_InfiniteResult::InitDatas() {
    InfiniteData& tower = *InfiniteData::Instance;
    ReadAccount(tower, tower.OldLevel, tower.OldExp);
    Score = tower.ClearScore;
    IsBestScore = tower.IsBestScore;
    IsRecordable = tower.IsRecordable;
    OldBestScore = tower.IsArcadeMode ? JUser::Instance->InfiniteArcadeMaxFloor : JUser::Instance->InfiniteMaxFloor;
    const int places = tower.IsArcadeMode ? tower.MaxArcadeRankCount : tower.MaxRankCount;
    // HasRecord reads OldBestScore, so that is set above. Without a record or any places the rank
    // is 1, which WriteFigures turns into the retry text, and nothing is divided by zero.
    Rank = HasRecord() && places > 0 ? float(PlaceOn(tower)) / float(places) : 1;
    tower.IsInfiniteUIOpen = true;
}

void UI_InfiniteResult::InitTrans() {
    ResultScreen::InitTrans();
    TextTransResult->SetText(OrvikTrans::Str("결과"));
    TextOldBestScore->SetText(
        HasRecord() ? OrvikTrans::Str("최고 기록") + " : " + OrvikTrans::Str("{0}층", OldBestScore) : "-");
    TextTransBestScore->SetText(OrvikTrans::Str("최고 기록 랭킹"));
}

void UI_InfiniteResult::WriteFigures() {
    const InfiniteData& tower = *InfiniteData::Instance;
    TextScore->SetText(HasClimbed(tower) ? OrvikTrans::Str("{0}층", tower.Wave - 1) : "-");
    if (double(Rank) > WorstShownRank)
        WriteRetry();
    else
        WriteRank(OrvikTrans::Str("{0}위", PlaceOn(tower)));
}

std::string UI_InfiniteResult::RankingWarning() const {
    return OrvikTrans::Str("무한던전 랭킹 초기화 시간입니다. 랭킹은 기록되지 않았습니다.");
}
