// What the uploads of the battle modes have in common.
#pragma once

#include "engine/scene/Callback.h"
#include "game/backend/requests/battle/HeroSnapshot.h"

class GameMgr;
class JHero;

// From here on the battle can no longer be paused, and nothing of it acts beneath its result (GameMgr::IsOver).
void CloseBattle(GameMgr& game);
// Every mode notes them in the chapter record, where they would stay locked for the next battle.
void UnlockOnceInStageSkills();
// Ends the play clock, and gives its milliseconds.
int64_t StopPlayClock();

Common::JNet::HeroSnapshot SnapshotOf(const JHero& hero);
Common::JNet::RewardMultipliers CurrentRewardMultipliers();

// For a result screen's OK button.
Action<> BackToLobby(GameMgr& game);
// For a finish that failed. One whose reply never came may have been taken, and is sent again, which the server takes
// once; one that the server refused would only be refused again, at every try, and the battle is left instead (by
// default for the lobby), where the run can be given up or another started.
Completion<> ResendOrLeave(GameMgr& game, const Action<>& resend, const Action<>& leave = {});
// The screens that follow read their mode's record by name; a chapter that is started offline relies on this.
void ResetBattleType();
