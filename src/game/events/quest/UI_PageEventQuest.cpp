#include "game/events/quest/UI_PageEventQuest.h"

#include "base/NotBuilt.h"
#include "engine/scene/Reflect.h"
#include "game/events/quest/UI_IconEventQuestItem.h"

COMPONENT(UI_PageEventQuest, UI_PageLimitedEvent)

void UI_PageEventQuest::InitEventPannel(int eid) {
    EID = eid;
    NotBuilt("UI_PageEventQuest::InitEventPannel");
}
void UI_PageEventQuest::RefreshPanel() { NotBuilt("UI_PageEventQuest::RefreshPanel"); }
void UI_PageEventQuest::RefreshEventPanel() { NotBuilt("UI_PageEventQuest::RefreshEventPanel"); }
void UI_PageEventQuest::ReOrderingLocation() { NotBuilt("UI_PageEventQuest::ReOrderingLocation"); }
void UI_PageEventQuest::SendQuestReward(const std::string&) { NotBuilt("UI_PageEventQuest::SendQuestReward"); }
void UI_PageEventQuest::AfterReward(const Value&) { NotBuilt("UI_PageEventQuest::AfterReward"); }
