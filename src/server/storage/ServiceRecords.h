// The server's own records, one document under each name in the table "service", such as the maintenance notice and
// the trigger mails.
#pragma once

#include "base/data/Value.h"

#include <string_view>

namespace Server {

class Database;

namespace ServiceRecords {

// An empty object while nothing was ever stored under the name.
Value Load(Database& database, std::string_view name);
void Store(Database& database, std::string_view name, const Value& record);

} // namespace ServiceRecords
} // namespace Server
