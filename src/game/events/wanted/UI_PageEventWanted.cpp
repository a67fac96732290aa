#include "game/events/wanted/UI_PageEventWanted.h"

#include "base/NotBuilt.h"
#include "engine/scene/Reflect.h"
#include "engine/widgets/Widgets.h"
#include "game/events/wanted/UI_IconEventWantedItem.h"
#include "game/events/wanted/UI_PopupEventChoicePet.h"

COMPONENT(UI_PageEventWanted, UI_PageLimitedEvent, ContentsBig, ResIconBig, ResPopupChoicePet, ObjButtons, ObjBlocks,
          ButtonStart, ButtonReset, SelectButtonObjs, GachaButtonObjs, TextTransButtonStart, TextTransButtonReset,
          TextTransSelectPetObj, TextDataStartUse, TextDataTargetAmount, TextTransRoundDesc, TextTransEventEnd,
          OnceGachaConsumeAmount)

void UI_PageEventWanted::InitTransText() { UI_PageLimitedEvent::InitTransText(); }
void UI_PageEventWanted::RefreshPanel() { UI_PageLimitedEvent::RefreshPanel(); }
void UI_PageEventWanted::InitEventPannel(int eid) {
    EID = eid;
    NotBuilt("UI_PageEventWanted::InitEventPannel");
}
void UI_PageEventWanted::RefreshEventPanel() { NotBuilt("UI_PageEventWanted::RefreshEventPanel"); }
void UI_PageEventWanted::InitSelectedPet() { NotBuilt("UI_PageEventWanted::InitSelectedPet"); }
void UI_PageEventWanted::SetButton(bool) { NotBuilt("UI_PageEventWanted::SetButton"); }
Routine UI_PageEventWanted::GachaPerfomance(int, std::string, std::string) {
    NotBuilt("UI_PageEventWanted::GachaPerfomance");
    co_return;
}
Routine UI_PageEventWanted::ChooseRandom(float, float, int, int) {
    NotBuilt("UI_PageEventWanted::ChooseRandom");
    co_return;
}
int UI_PageEventWanted::GetRandIndex() { return -1; }
int UI_PageEventWanted::PostersHeld() const { return 0; }
int UI_PageEventWanted::ResetsDone() const { return 0; }
Ref<UI_IconEventWantedItem> UI_PageEventWanted::PetPoster() const { return {}; }
void UI_PageEventWanted::OpenPetChoice() {}
void UI_PageEventWanted::OnDrawButton() {}
void UI_PageEventWanted::OnDrawReply(const Value&) {}
void UI_PageEventWanted::OnResetButton() {}
void UI_PageEventWanted::OnResetReply(const Value&) {}
void UI_PageEventWanted::SetButtonsInteractable(bool) {}
void UI_PageEventWanted::SavePetChoice(int) {}
