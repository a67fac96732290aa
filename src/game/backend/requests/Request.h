#pragma once

#include "base/data/Value.h"
#include "engine/scene/Callback.h"
#include "game/ui/BackImageType.h"
#include "rules/JNetResult.h"

#include <string_view>

// Takes the reply of a call that succeeded.
using ReplyCallback = Completion<const Value&>;
// Runs when the player has confirmed the error popup of a call that failed.
using ErrorCallback = Completion<>;

// Common::JNet has one function for each thing that the game asks of its server, in one header for each family. Such a
// function builds the request and sends it at once; it keeps nothing, and the reply is the caller's concern.
namespace Common::JNet {

void Send(const std::string& function, const Value& request, const ReplyCallback& callback,
          const ErrorCallback& errorCallback, BackImageType backImage = BackImageType::BaseBackImage);

// What the player is told about a result code (rules/JNetResult.h), in the current language.
std::string GetErrorMessage(int code);
// Whether the code tells of the server's storage: a full disk, a folder that may not be written, or saved data that
// cannot be opened. Whichever call meets one, the player is told so, and not to contact support.
bool IsStorageFailure(int code);
// The code of a failure of the server's storage that a failed call reports with this error code, or None for another.
JNetResult StorageFailureOf(std::string_view errorCode);

} // namespace Common::JNet
