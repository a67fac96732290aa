// The chat's client.
#pragma once

#include "base/Enum.h"
#include "game/framework/Singleton.h"

// The kinds of announcement.
ENUM(SystemChatCode, none, upgradell = 1001, awake, ranking, infinite_ranking, dimension_ranking, wboss_ranking,
     get_pet = 1010, get_pet_10, make_costume = 1015, get_equip = 1020)

class JChat : public SingletonAllTime<JChat> {
public:
    // Announces a feat of the player's to everyone.
    void SendSystemMessaging(SystemChatCode systemCode, const std::string& addInfo);
};
