#include "game/events/draw/UI_PageEventSmeltry.h"

#include "base/NotBuilt.h"
#include "engine/scene/Reflect.h"
#include "engine/widgets/Widgets.h"
#include "game/events/draw/UI_IconEventSmeltryItem.h"

COMPONENT(UI_IconEventSmeltryItem, UI_IconEventRewardItem, OPTIONAL(ImageChoose))
COMPONENT(UI_PageEventSmeltry, UI_PageLimitedEvent, ContentsBig, ResIconBig, ObjButtons, ObjBlocks, ButtonStart,
          ButtonReset, TextTransButtonStart, TextDataStartUse, TextTransButtonReset, TextDataTargetAmount,
          TextTransRoundDesc, TextTransEventEnd, OnceGachaConsumeAmount)

void UI_IconEventSmeltryItem::InitEventRewardItem(int rid) { RID = rid; }
void UI_IconEventSmeltryItem::RefreshRewardItem() { NotBuilt("UI_IconEventSmeltryItem::RefreshRewardItem"); }
void UI_IconEventSmeltryItem::SetActiveChoose(bool) { NotBuilt("UI_IconEventSmeltryItem::SetActiveChoose"); }

void UI_PageEventSmeltry::InitTransText() { UI_PageLimitedEvent::InitTransText(); }
void UI_PageEventSmeltry::RefreshPanel() { UI_PageLimitedEvent::RefreshPanel(); }
void UI_PageEventSmeltry::InitEventPannel(int eid) {
    EID = eid;
    NotBuilt("UI_PageEventSmeltry::InitEventPannel");
}
void UI_PageEventSmeltry::RefreshEventPanel() { NotBuilt("UI_PageEventSmeltry::RefreshEventPanel"); }
Routine UI_PageEventSmeltry::GachaPerfomance(int, std::string, std::string) {
    NotBuilt("UI_PageEventSmeltry::GachaPerfomance");
    co_return;
}
Routine UI_PageEventSmeltry::ChooseRandom(float, float, int, int) {
    NotBuilt("UI_PageEventSmeltry::ChooseRandom");
    co_return;
}
int UI_PageEventSmeltry::GetRandIndex() { return -1; }
int UI_PageEventSmeltry::BallsHeld() const { return 0; }
int UI_PageEventSmeltry::ResetsDone() const { return 0; }
void UI_PageEventSmeltry::OnDrawButton() {}
void UI_PageEventSmeltry::OnDrawReply(const Value&) {}
void UI_PageEventSmeltry::OnResetButton() {}
void UI_PageEventSmeltry::OnResetReply(const Value&) {}
void UI_PageEventSmeltry::SetButtonsInteractable(bool) {}
void UI_PageEventSmeltry::ClearBoard() {}
