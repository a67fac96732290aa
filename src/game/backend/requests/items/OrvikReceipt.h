#pragma once

#include "base/data/Record.h"

#include <string>
#include <vector>

// The app store's receipt for one transaction. Only the payload travels to the server.
struct OrvikReceipt {
    std::string Store;
    std::string TransactionID;
    std::string Payload;
};
RECORD(OrvikReceipt, Store, TransactionID, Payload)

// The products and transactions of store purchases, as lists of ids. Nothing in the game fills or keeps one.
struct JPurchaseRecord {
    std::vector<std::string> TempPids, TempRealPids, TransactionIds, RealPids;
};
RECORD(JPurchaseRecord, TempPids, TempRealPids, TransactionIds, RealPids)
