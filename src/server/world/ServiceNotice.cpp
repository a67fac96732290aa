/*
 * Reads and writes two service records, "notice" and "versions", and lays the stored versions over
 * defaults built from this build's own version.
 */
#include "server/world/ServiceNotice.h"

#include "base/BuildInfo.h"

#include "server/core/Call.h"
#include "server/storage/ServiceRecords.h"

namespace Server::ServiceNotice {

Value Load(const Call& call) {
    return ServiceRecords::Load(call.Db, "notice");
}

void Store(const Call& call, const Value& notice) {
    ServiceRecords::Store(call.Db, "notice", notice);
}

Value Versions(const Call& call) {
    const Value versions = Value::Object({{"system_ver", 1}, {"biosc", 0}});
    // A std::string, because a plain literal couldn't be joined to the key prefixes with +.
    for (const std::string store : {"aos", "aoso", "ios"}) {
        versions.Set("app_ver_" + store, BuildInfo::Version).Set("app_ver_min_" + store, BuildInfo::Version);
        versions.Set("download_url_" + store, call.Documents["lobby"].At("download_url"));
    }
    // This comes last so that stored values win key by key, and a key that was never stored keeps
    // its default.
    for (const auto& [key, value] : ServiceRecords::Load(call.Db, "versions").Members())
        versions.Set(key, value);
    return versions;
}

void StoreVersions(const Call& call, const Value& versions) {
    ServiceRecords::Store(call.Db, "versions", versions);
}

} // namespace Server::ServiceNotice
