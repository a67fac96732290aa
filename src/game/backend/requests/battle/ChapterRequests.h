// The steps of a chapter run. The client rolls the loot, and these report it from JDungeonData.
#pragma once

#include "game/backend/requests/Request.h"

namespace Common::JNet {

// Uploads the new map under a fresh seed. `isNormal` is a run without the map screen, which is paid for here.
void MakeDungeon(bool isNormal, const ReplyCallback& callback, const ErrorCallback& errorCallback);

void StartGame(int energy, int selected, const ReplyCallback& callback, const ErrorCallback& errorCallback);

// `isClear` is 0 for a defeat, 1 for a node with more to come and 2 for the chapter's last; `sid` is the floor.
void FinishGame(int isClear, int isGiveup, int sid, int wave, int gold, int exp, const ReplyCallback& callback,
                const ErrorCallback& errorCallback);
// For a run without the map screen: each cleared node's loot is banked, once, and all is reported at the end.
void FinishGameForSkipStage(int isClear, int isGiveup, int sid, int wave, int gold, int exp,
                            const ReplyCallback& callback, const ErrorCallback& errorCallback);

// The totals that the result popup shows.
struct FinishBonus {
    int onlyCount = 0; // 1 for a run without the map screen
    int gold = 0, ss = 0, mps = 0, mts = 0;
    int ms_1 = 0, ms_2 = 0, ms_3 = 0, ms_4 = 0, ms_5 = 0;
    int gball = 0, elixir = 0, petpaper = 0, bingo = 0;
    int passAd = 0; // 1 when no ad was shown
};

// The extra reward for watching an ad.
void GameFinishBonus(const FinishBonus& bonus, const ReplyCallback& callback, const ErrorCallback& errorCallback);

// Gives the chapter up from the map screen.
void ClearDungeon(const ReplyCallback& callback, const ErrorCallback& errorCallback);

} // namespace Common::JNet
