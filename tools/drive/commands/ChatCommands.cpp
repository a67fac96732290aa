// Other players on the same server, who write in the chat: each name is a guest account of its own, made and
// signed in on first use, who wears two items so that its profile has something to show.

#include "base/files/Settings.h"
#include "base/text/Encoding.h"
#include "base/text/Format.h"
#include "drive/Command.h"
#include "game/chat/JChat.h"
#include "game/framework/JConfig.h"
#include "game/framework/JServerTime.h"
#include "server/core/RealtimeTree.h"
#include "services/local/LocalServices.h"

#include <climits>
#include <map>

namespace {

std::map<std::string, Server::Session>& Others() {
    static std::map<std::string, Server::Session> others;
    return others;
}

const Server::Session& OtherPlayer(Server::Host& host, const std::string& name) {
    auto found = Others().find(name);
    if (found != Others().end()) return found->second;
    const Server::Session session = host.Accounts().SignInAsGuest();
    host.Call(session.Token, "login", Value::Object());
    host.Call(session.Token, "change_nickname", Value::Object({{"nick", UrlEncode(name)}}));
    host.Call(session.Token, "add_item_test",
              Value::Parse(R"({"equip": 1, "equipments": [{"eid": 40803, "grade": 7, "ac": 20, "lv": 180},
                                                           {"eid": 40804, "grade": 5, "lv": 60}]})"),
              true);
    return Others().emplace(name, session).first->second;
}

// Writes into the chat's database as that player, as the player's own game would.
void Post(const std::string& name, const std::string& node, const std::string& text, bool isAnnouncement) {
    if (!JChat::Instance || !JServerTime::Instance) Fail("the chat has not started");
    const std::string database =
        Settings::Text(JConfig::Instance->IsDev ? "backend.chat_database_dev" : "backend.chat_database");
    const int64_t now = JServerTime::Instance->Now() + 1;
    LocalServices::Current().Link.RunNow([&](Server::Host& host) {
        const Server::Session& other = OtherPlayer(host, name);
        const std::string body = isAnnouncement ? Format("{0}/{1}/{2}{3}", text.substr(0, text.find('/')),
                                                         other.User.Id, name, text.substr(text.find('/')))
                                                : text;
        const Value message = Value::Object({{"uid", isAnnouncement ? JChat::SystemId : other.User.Id},
                                             {"nick", isAnnouncement ? "시스템" : name},
                                             {"text", body},
                                             {"send_time", now}});
        host.Transact([&] { host.Tree(database, other.User.Id).Push(node, message); });
    });
}

void ChatAs(Driver&, const ScriptLine& line) {
    Post(line.Text(0), "messages/" + JChat::Instance->nowChannelName, line.Text(1), false);
}

// The text is the code and its fields, as "upgradell/40803/7": the sender's id and name go in after the code.
void AnnounceAs(Driver&, const ScriptLine& line) {
    if (line.Text(1).find('/') == std::string::npos) Fail("an announcement reads CODE/FIELDS");
    Post(line.Text(0), "messages/system", line.Text(1), true);
}

} // namespace

DRIVER_COMMAND("chat-as", "NAME TEXT", 2, 2, ChatAs);
DRIVER_COMMAND("announce-as", "NAME CODE/FIELDS", 2, 2, AnnounceAs);
