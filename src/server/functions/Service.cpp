// What the operators say about the service as a whole.
#include "server/core/Call.h"
#include "server/world/ServiceNotice.h"

namespace Server {
namespace {

constexpr const char* NoticeTexts[] = {"cont_ko", "cont_en",    "cont_ja",   "cont_de",
                                       "cont_fr", "cont_es",    "cont_zh_cn", "cont_zh_tw"};
constexpr size_t MostNoticeBytes = 4096;

} // namespace

// Replaces the notice. A text left out is stored empty.
SERVER_FUNCTION(zz_add_notice, Operator) {
    const int64_t startAt = call.Request.At("start_at").AsInt64();
    const int64_t endAt = call.Request.At("end_at").AsInt64();
    Require(startAt <= endAt, JNetResult::UnknownError, "the notice ends before it starts");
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
    call.Reply.Set("notice", ServiceNotice::Load(call));
}

} // namespace Server
