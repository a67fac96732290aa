#include "game/events/bingo/UI_PageEventBingo.h"

#include "base/NotBuilt.h"
#include "base/Value.h"
#include "engine/scene/Reflect.h"
#include "engine/widgets/Widgets.h"
#include "game/events/bingo/UI_IconEventBingoItem.h"
#include "game/events/bingo/UI_IconEventBingoSlot.h"

COMPONENT(UI_IconEventBingoSlot, Component, SlotNumber, OPTIONAL(ObjCheckImage), OPTIONAL(TextSlotNumber),
          OPTIONAL(ImageSlot), OPTIONAL(SpriteSparkle), OPTIONAL(SpriteUnSparkle))
COMPONENT(UI_IconEventBingoItem, UI_IconEventRewardItem, OPTIONAL(ObjChooseImage))
COMPONENT(UI_PageEventBingo, UI_PageLimitedEvent, ListHorizontalItem, ListVerticalItem, ListDiagonalItem, ListSlot,
          ListHorizontalLine, ListVerticalLine, ListDiagonalLine, ButtonGetNumber, ButtonNextBoard, ObjButtons,
          ObjBlocks, TextLeftCoin, TextTransGetNumber, TextTransNextBoard, OPTIONAL(TextTransDungeonDate),
          TextNeedGetNumber, TextNeedNextBoard, TextTransEventEnd, NeedSkipBoardCoin)

void UI_IconEventBingoSlot::Init(int slotNum) { SlotNumber = slotNum; }
void UI_IconEventBingoSlot::SetCheckImage(bool active) { IsActived = active; }
void UI_IconEventBingoSlot::SparkleObj(bool) { NotBuilt("UI_IconEventBingoSlot::SparkleObj"); }

void UI_IconEventBingoItem::Init() { IsGetable = IsGetted = false; }
void UI_IconEventBingoItem::SetItemData(int, const std::string&, int, LimitedEvent) {
    NotBuilt("UI_IconEventBingoItem::SetItemData");
}
void UI_IconEventBingoItem::SetGettable(bool gettable) { IsGetable = gettable; }
void UI_IconEventBingoItem::SetGetted(bool getted) { IsGetted = getted; }
void UI_IconEventBingoItem::Redraw() {}

void UI_PageEventBingo::InitTransText() { NotBuilt("UI_PageEventBingo::InitTransText"); }
void UI_PageEventBingo::InitButtonCallback() { NotBuilt("UI_PageEventBingo::InitButtonCallback"); }
void UI_PageEventBingo::RefreshPanel() { NotBuilt("UI_PageEventBingo::RefreshPanel"); }
void UI_PageEventBingo::InitEventPannel(int eid) { EID = eid; }
void UI_PageEventBingo::InitSlot(bool) { NotBuilt("UI_PageEventBingo::InitSlot"); }
void UI_PageEventBingo::InitItem() { NotBuilt("UI_PageEventBingo::InitItem"); }
void UI_PageEventBingo::CheckNumberAndActiveLine() { NotBuilt("UI_PageEventBingo::CheckNumberAndActiveLine"); }
void UI_PageEventBingo::SetLineItemData(int, const Ref<UI_IconEventBingoItem>&, int) {
    NotBuilt("UI_PageEventBingo::SetLineItemData");
}
Routine UI_PageEventBingo::GachaPerfomance(int, std::string, std::string) {
    NotBuilt("UI_PageEventBingo::GachaPerfomance");
    co_return;
}
Routine UI_PageEventBingo::ChooseRandom(float, float, int, int) {
    NotBuilt("UI_PageEventBingo::ChooseRandom");
    co_return;
}
int UI_PageEventBingo::GetRandIndex() { return -1; }
LimitedEvent UI_PageEventBingo::LinkedEvent() const {
    return eventType == LimitedEvent::bingo_quest ? LimitedEvent::bingo_dungeon : eventType;
}
int UI_PageEventBingo::CoinsHeld() const { return 0; }
Ref<UI_IconEventBingoItem> UI_PageEventBingo::LineItem(int) const { return {}; }
std::vector<int> UI_PageEventBingo::LineSlots(int) { return {}; }
void UI_PageEventBingo::OnDrawButton() {}
void UI_PageEventBingo::OnDrawReply(const Value&) {}
void UI_PageEventBingo::OnSkipButton() {}
void UI_PageEventBingo::OnSkipYes() {}
void UI_PageEventBingo::OnSkipReply(const Value&) {}
void UI_PageEventBingo::OnLineClaim(int) {}
void UI_PageEventBingo::OnLineClaimReply(const Value&) {}
void UI_PageEventBingo::OnLineDesc(const Ref<UI_IconEventBingoItem>&) {}
void UI_PageEventBingo::SetButtonsInteractable(bool) {}
Value UI_PageEventBingo::Board() const { return {}; }
