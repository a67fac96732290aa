#include "game/events/wanted/UI_IconEventWantedItem.h"

#include "base/NotBuilt.h"
#include "engine/scene/Reflect.h"
#include "engine/widgets/Widgets.h"
#include "game/ui/icons/UI_IconPet.h"

COMPONENT(UI_IconEventWantedItem, UI_IconEventRewardItem, OPTIONAL(ButtonChoice), OPTIONAL(ImageChoose),
          OPTIONAL(PetContent), OPTIONAL(NonPetObj), OPTIONAL(TextTranSselectPet), OPTIONAL(IconWantedPet))

void UI_IconEventWantedItem::InitEventRewardItem(int rid) { RID = rid; }
void UI_IconEventWantedItem::RefreshRewardItem() { NotBuilt("UI_IconEventWantedItem::RefreshRewardItem"); }
void UI_IconEventWantedItem::SetActiveChoose(bool) { NotBuilt("UI_IconEventWantedItem::SetActiveChoose"); }
void UI_IconEventWantedItem::RefreshWantedImage(int) { NotBuilt("UI_IconEventWantedItem::RefreshWantedImage"); }
void UI_IconEventWantedItem::InitWantedImage() { NotBuilt("UI_IconEventWantedItem::InitWantedImage"); }
std::string UI_IconEventWantedItem::BonusLabel(int) { return ""; }
