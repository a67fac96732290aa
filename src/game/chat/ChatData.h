// One chat message or announcement, which also serves as an entry of the ban list.
#pragma once

#include "base/data/Record.h"

#include <string>
#include <vector>

struct ChatData {
    ChatData() = default;
    // The player's own message, and anyone's; both are dated now.
    explicit ChatData(std::string t);
    ChatData(std::string u, std::string s, std::string t);

    // These come from other players' games: show them as literal text.
    std::string uid, nick, text;
    // In the ban list, the time of the ban.
    int64_t send_time = 0;
};
RECORD(ChatData, uid, nick, text, send_time)

// What the chat keeps on this device: who is banned, and the chosen channel.
struct ChatOptionData {
    std::vector<ChatData> banlist;
    std::string servername;
    int servernum = 0;
};
RECORD(ChatOptionData, banlist, servername, servernum)
