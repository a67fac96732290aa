#include "game/growth/costumes/UI_CostumeSelect.h"

#include "base/NotBuilt.h"
#include "engine/scene/Reflect.h"

COMPONENT(UI_CostumeSelect, Component)

const std::vector<std::string> UI_CostumeSelect::StringCostumeType = {"special", "material", "normal"};
const std::map<std::string, int> UI_CostumeSelect::ExcludeCostumeOnSeason = {
    {"91701", 17}, {"91801", 999}, {"92001", 999}};

void UI_CostumeSelect::Init(bool, int) {
    NotBuilt("UI_CostumeSelect::Init");
}

void UI_CostumeSelect::GetLumenPassReward(const Ref<JPopup>&, const Value&) {
    NotBuilt("UI_CostumeSelect::GetLumenPassReward");
}
