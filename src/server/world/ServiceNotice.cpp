#include "server/world/ServiceNotice.h"

#include "server/core/Call.h"
#include "server/storage/ServiceRecords.h"

namespace Server::ServiceNotice {

Value Load(const Call& call) {
    return ServiceRecords::Load(call.Db, "notice");
}

void Store(const Call& call, const Value& notice) {
    ServiceRecords::Store(call.Db, "notice", notice);
}

} // namespace Server::ServiceNotice
