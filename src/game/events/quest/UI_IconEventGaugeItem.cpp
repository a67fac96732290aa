#include "game/events/quest/UI_IconEventGaugeItem.h"

#include "base/NotBuilt.h"
#include "engine/scene/Reflect.h"

COMPONENT(UI_IconEventGaugeItem, UI_IconEventRewardItem, OPTIONAL(ObjBackImage), OPTIONAL(ObjBoxAnimation),
          OPTIONAL(CheckMarkObj))

void UI_IconEventGaugeItem::SetItemState(bool, int) { NotBuilt("UI_IconEventGaugeItem::SetItemState"); }
