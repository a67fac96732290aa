#include "server/world/ServiceNotice.h"

#include "server/core/Call.h"
#include "server/storage/Database.h"

namespace Server::ServiceNotice {

Value Load(const Call& call) {
    Rows row = call.Db.Query("SELECT record FROM service WHERE name = 'notice'");
    return row.Next() ? Value::Parse(row.Text(0)) : Value::Object();
}

void Store(const Call& call, const Value& notice) {
    call.Db.Execute("INSERT INTO service (name, record) VALUES ('notice', ?) "
                    "ON CONFLICT (name) DO UPDATE SET record = excluded.record",
                    notice.ToJson());
}

} // namespace Server::ServiceNotice
