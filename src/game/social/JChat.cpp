/*
 * Hands the announcement call to NotBuilt, using neither of its arguments.
 */
#include "game/social/JChat.h"

#include "base/NotBuilt.h"
#include "engine/scene/Reflect.h"

COMPONENT(JChat, Component)

void JChat::SendSystemMessaging(SystemChatCode, const std::string&) {
    NotBuilt("JChat::SendSystemMessaging");
}
