#pragma once

#include "base/Record.h"

#include <string>

// The app store's receipt for one transaction. Only the payload travels to the server.
struct OrvikReceipt {
    std::string Store;
    std::string TransactionID;
    std::string Payload;
};
RECORD(OrvikReceipt, Store, TransactionID, Payload)
