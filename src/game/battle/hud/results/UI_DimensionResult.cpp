/*
 * Fills the result page of a dimension run with figures from DodgeData, GameMgr and the account.
 * InitDatas has to come first, since InitTrans and WriteFigures read the scores and rank it
 * stores. Rank is the place divided by the number of places, so smaller is better.
 */
#include "game/battle/hud/results/UI_DimensionResult.h"

#include "engine/scene/Reflect.h"
#include "engine/widgets/Widgets.h"
#include "game/battle/flow/GameMgr.h"
#include "game/framework/text/OrvikTrans.h"
#include "game/player/modes/endless/DodgeData.h"
#include "game/player/profile/JUser.h"

COMPONENT(UI_DimensionResult, ResultScreen)

void UI_DimensionResult::InitDatas() {
    DodgeData& dimension = *DodgeData::Instance;
    ReadAccount(dimension, dimension.OldLevel, dimension.OldExp);
    Score = GameMgr::Instance ? GameMgr::Instance->Score : dimension.ClearScore;
    IsBestScore = dimension.IsBestScore;
    IsRecordable = dimension.IsRecordable;
    OldBestScore = JUser::Instance->DimensionMaxScore;
    // A place of 0 is none: the run stands beyond every rank.
    Rank = dimension.BestRank <= 0      ? 2
           : dimension.MaxRankCount > 0 ? float(dimension.BestRank) / float(dimension.MaxRankCount)
                                        : 1;
    dimension.IsDimensionUIOpen = true;
}

void UI_DimensionResult::InitTrans() {
    ResultScreen::InitTrans();
    TextTransResult->SetText(OrvikTrans::Str("결과"));
    TextOldBestScore->SetText(OrvikTrans::Str("최고 기록") + " : " + OrvikTrans::Str("{0}점", OldBestScore));
    TextTransBestScore->SetText(OrvikTrans::Str("최고 기록 랭킹"));
}

void UI_DimensionResult::WriteFigures() {
    TextScore->SetText(OrvikTrans::Str("{0}점", Score));
    // Place 30 of 200 gives 0.15 and a place without a count gives 1, so both show the place; the
    // 2 of a missing place gets the retry text.
    if (Rank > 1)
        WriteRetry();
    else
        WriteRank(OrvikTrans::Str("{0}위", DodgeData::Instance->BestRank));
}

// InitTrans writes the old best into its label, so it runs again once that value is replaced.
void UI_DimensionResult::OnBestShown() {
    OldBestScore = DodgeData::Instance->ClearScore;
    InitTrans();
}

std::string UI_DimensionResult::RankingWarning() const {
    return OrvikTrans::Str("차원의 문 랭킹 초기화 시간입니다. 랭킹은 기록되지 않았습니다.");
}
