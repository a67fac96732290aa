#pragma once

#include "game/backend/requests/Request.h"

namespace Common::JNet {

// The reply is the snapshot that fills all of the player's data.
void Login(const std::string& adid, const ReplyCallback& callback, const ErrorCallback& errorCallback);

// Moves an earlier guest account's progress to the signed-in account.
void TransferGuestData(const std::string& old_uid, const std::string& new_uid, const ReplyCallback& callback,
                       const ErrorCallback& errorCallback);

// Removes the signed-in account's progress from the server.
void DeleteUser(const ReplyCallback& callback, const ErrorCallback& errorCallback);

} // namespace Common::JNet
