#pragma once

namespace Server {

class Database;

// Brings a database up to this build's schema in one transaction. Throws DatabaseError, and changes nothing, when it
// was written by a newer build.
void Migrate(Database& database);

} // namespace Server
