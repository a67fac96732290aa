#include "game/social/profile/UI_UserProfile.h"

#include "base/NotBuilt.h"
#include "engine/scene/Reflect.h"

COMPONENT(UI_UserProfile, Component)

void UI_UserProfile::UpdateValues(const RankingBaseData*, const RankingData&, const EquipList&, const CostumeList&,
                                  bool) {
    NotBuilt("UI_UserProfile::UpdateValues");
}

void UI_UserProfile::ShowProfile() {
    NotBuilt("UI_UserProfile::ShowProfile");
}
