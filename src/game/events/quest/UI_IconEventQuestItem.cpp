#include "game/events/quest/UI_IconEventQuestItem.h"

#include "base/NotBuilt.h"
#include "engine/scene/Reflect.h"
#include "engine/widgets/Widgets.h"

COMPONENT(UI_IconEventQuestItem, UI_IconEventRewardItem, OPTIONAL(CheckMarkObj), OPTIONAL(TextTransQuestDesc),
          OPTIONAL(TextTransProgress))

void UI_IconEventQuestItem::InitItemState(const std::string& rowKey) { rewardIdx = rowKey; }
void UI_IconEventQuestItem::SetItemData(int, const std::string&, int, LimitedEvent) {
    NotBuilt("UI_IconEventQuestItem::SetItemData");
}
void UI_IconEventQuestItem::SetItemState(LimitedEvent) { NotBuilt("UI_IconEventQuestItem::SetItemState"); }
std::pair<int, int> UI_IconEventQuestItem::Progress(LimitedEvent, const std::string&) {
    NotBuilt("UI_IconEventQuestItem::Progress");
    return {0, 0};
}
void UI_IconEventQuestItem::RefreshQuestText(LimitedEvent) {}
