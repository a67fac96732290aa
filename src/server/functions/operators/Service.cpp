// What the operators say about the service as a whole: the maintenance notice and the versions of the game.
#include "base/text/Parse.h"
#include "server/core/Call.h"
#include "server/world/ServiceNotice.h"

namespace Server {
namespace {

constexpr const char* NoticeTexts[] = {"cont_ko", "cont_en", "cont_ja",    "cont_de",
                                       "cont_fr", "cont_es", "cont_zh_cn", "cont_zh_tw"};
constexpr size_t MostNoticeBytes = 4096;
constexpr const char* VersionKeys[] = {"app_ver_aos",      "app_ver_min_aos", "app_ver_aoso",
                                       "app_ver_min_aoso", "app_ver_ios",     "app_ver_min_ios"};
constexpr const char* LinkKeys[] = {"download_url_aos", "download_url_aoso", "download_url_ios"};
constexpr size_t LongestVersion = 16, LongestLink = 1024;

// A plain decimal such as "1.2": digits with at most one point, as the game reads a version.
bool IsVersion(const std::string& text) {
    if (text.empty() || text.size() > LongestVersion || text.front() == '.' || text.back() == '.') return false;
    int points = 0;
    for (char c : text) {
        if (c == '.')
            ++points;
        else if (c < '0' || c > '9')
            return false;
    }
    return points <= 1;
}

bool IsLink(const std::string& text) {
    return text.size() <= LongestLink && (text.starts_with("https://") || text.starts_with("http://")) &&
           text.find_first_of(" \t\r\n") == std::string::npos;
}

} // namespace

// Replaces the notice. A text left out is stored empty.
SERVER_FUNCTION(zz_add_notice, Operator) {
    const int64_t startAt = call.Request.At("start_at").AsInt64();
    const int64_t endAt = call.Request.At("end_at").AsInt64();
    Require(startAt < endAt, JNetResult::UnknownError, "the notice ends before it starts");
    const Value notice = Value::Object({{"start_at", startAt}, {"end_at", endAt}});
    for (const char* key : NoticeTexts) {
        const std::string text = call.Request[key].Or("").AsText();
        Require(text.size() <= MostNoticeBytes, JNetResult::UnknownError, "a notice text is too long");
        notice.Set(key, text);
    }
    ServiceNotice::Store(call, notice);
    call.Reply.Set("notice", notice);
}

SERVER_FUNCTION(get_notice, Operator) {
    call.Reply.Set("now", call.Now).Set("notice", ServiceNotice::Load(call));
}

SERVER_FUNCTION(get_ver, Operator) {
    call.Reply.Set("ver", ServiceNotice::Versions(call));
}

// Replaces the versions and the store pages. A lowest version above the latest would lock every game out, and is
// refused with the rest of the record.
SERVER_FUNCTION(zz_update_ver, Operator) {
    const Value versions = Value::Object();
    for (const char* key : VersionKeys) {
        const std::string text = call.Request.At(key).AsText();
        Require(IsVersion(text), JNetResult::UnknownError, "a version is not a decimal number");
        versions.Set(key, text);
    }
    for (const std::string store : {"aos", "aoso", "ios"})
        Require(ParseDouble(versions["app_ver_min_" + store].AsText()) <=
                    ParseDouble(versions["app_ver_" + store].AsText()),
                JNetResult::UnknownError, "a lowest version lies above the latest");
    for (const char* key : LinkKeys) {
        const std::string text = call.Request.At(key).AsText();
        Require(IsLink(text), JNetResult::UnknownError, "a store page is not a web address");
        versions.Set(key, text);
    }
    versions.Set("system_ver", call.Number("system_ver", 0, 1'000'000));
    ServiceNotice::StoreVersions(call, versions);
    call.Reply.Set("ver", versions);
}

// Whether the signed-in account may use the operator console. Anyone may ask; only the operators' calls change things.
SERVER_FUNCTION(console_access, Player) {
    call.Reply.Set("operator", call.IsOperator ? 1 : 0);
}

} // namespace Server
