// What the options' form sends to support.
#include "base/text/Encoding.h"
#include "base/text/Strings.h"
#include "server/player/Profile.h"

namespace Server {
namespace {

constexpr int LongestAddress = 254, LongestMessage = 4000, LongestLine = 256, KeptMails = 20;
// What the form says of the device, beside the address and the message. The player's nickname is the profile's,
// whatever the form says.
constexpr const char* Lines[] = {"title", "currency", "device", "os", "app_ver", "adid"};

} // namespace

// Keeps the player's latest messages to support, with what they said of the device.
PLAYER_FUNCTION(send_mail) {
    const std::string from = call.Request.At("from").AsText(), contents = call.Request.At("contents").AsText();
    Require(Utf16Length(from) <= LongestAddress && Utf16Length(contents) <= LongestMessage, JNetResult::UnknownError,
            "too long");
    for (const char* key : Lines)
        Require(Utf16Length(ToText(call.Request[key])) <= LongestLine, JNetResult::UnknownError, "too long");
    const Value mails = ChildList(player.Section("support"), "mails");
    Value mail = Value::Object({{"at", call.Now},
                                {"from", from},
                                {"contents", contents},
                                {"nick", UrlDecode(ToText(player.User["nick"].Or("")))}});
    for (const char* key : Lines)
        mail.Set(key, ToText(call.Request[key]));
    mails.Push(mail);
    while (mails.Size() > KeptMails)
        mails.RemoveAt(0);
}

} // namespace Server
