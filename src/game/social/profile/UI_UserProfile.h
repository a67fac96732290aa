// The profile of the player or of another player: the hero as dressed, the level, the nickname and the play
// statistics. It sits on a popup, whose close button takes it away.
#pragma once

#include "engine/scene/Component.h"
#include "game/social/ranking/RankingData.h"

class UI_UserProfile : public Component {
public:
    // Fills it with the player's own profile.
    void ShowProfile();
    // `baseData` may be null when nothing is known of the player's statistics.
    void UpdateValues(const RankingBaseData* baseData, const RankingData& data, const EquipList& equips,
                      const CostumeList& costumes, bool IsChat);
};
