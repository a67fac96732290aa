#pragma once

#include "game/backend/requests/Request.h"

namespace Common::JNet {

// A free play costs 0.
void StartAbyss(int energy, const ReplyCallback& callback, const ErrorCallback& errorCallback);

// Clears a stage several times without a battle. The loot is rolled here, and left in AbyssData for the result popup.
void AbyssAutoClear(int stage, int count, const ReplyCallback& callback, const ErrorCallback& errorCallback);

// `record` is the milliseconds played; `first` is 1 when the stage had not been cleared before.
void FinishAbyss(int64_t record, int isClear, int first, int stage, int power, int gold, int exp,
                 const ReplyCallback& callback, const ErrorCallback& errorCallback);

} // namespace Common::JNet
