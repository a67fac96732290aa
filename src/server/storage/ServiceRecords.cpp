/*
 * Keeps named JSON documents in one table, a row for each name; a store replaces the whole
 * document and merges nothing.
 */
#include "server/storage/ServiceRecords.h"

#include "server/storage/Database.h"

namespace Server::ServiceRecords {

Value Load(Database& database, std::string_view name) {
    Rows row = database.Query("SELECT record FROM service WHERE name = ?", name);
    return row.Next() ? row.Record(0) : Value::Object();
}

void Store(Database& database, std::string_view name, const Value& record) {
    // The name is the primary key, so a second store takes the conflict branch.
    database.Execute("INSERT INTO service (name, record) VALUES (?, ?) "
                     "ON CONFLICT (name) DO UPDATE SET record = excluded.record",
                     name, record.ToJson());
}

} // namespace Server::ServiceRecords
