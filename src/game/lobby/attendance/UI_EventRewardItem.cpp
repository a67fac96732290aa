/*
 * Fills one row from the table "event_reward": the value to be reached and, for gold or a pet, the
 * amount given.
 */
#include "game/lobby/attendance/UI_EventRewardItem.h"

#include "base/text/Format.h"
#include "engine/scene/Reflect.h"
#include "engine/widgets/Widgets.h"
#include "game/framework/data/Tables.h"
#include "game/framework/text/OrvikTrans.h"

COMPONENT(UI_EventRewardItem, Component, needValueText, rewardCountText, getButtonText, getButton,
          OPTIONAL(rewardImage), OPTIONAL(sr), rewaedCount, needValue)

namespace {

constexpr const char* RewardTable = "event_reward";
// Of a pet's reward value only the last two digits are its count.
constexpr int PetCountBase = 100;

} // namespace

void UI_EventRewardItem::InitItem(int rid) {
    // Set ahead of the table check, so an absent row gets its caption too.
    getButtonText->SetText(OrvikTrans::Str("받기"));
    if (!Tables::HasValue(RewardTable, rid, "reward_type")) return;
    const std::string kind = Tables::GetAsString(RewardTable, rid, "reward_type");
    // With another kind, the count and its text keep what they held before.
    if (kind == "gold" || kind == "pet") {
        const int value = Tables::GetAsInt(RewardTable, rid, "reward_value");
        // A pet value of 1203 gives 1203 % 100 = 3, while gold of 1203 stays 1203.
        rewaedCount = kind == "pet" ? value % PetCountBase : value;
        rewardCountText->SetText(ToText(rewaedCount));
    }
    needValue = Tables::GetAsInt(RewardTable, rid, "condition_value");
    needValueText->SetText(ToText(needValue));
    getButton->OnClick.RemoveAll();
    getButton->OnClick.Add([] {});
}
