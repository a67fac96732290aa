/*
 * Fills the confirmation popup with its two fixed texts and the two item icons, ori on the giving
 * side and tar on the receiving side.
 */
#include "game/ui/popups/JPopup_Exchange.h"

#include "engine/scene/Reflect.h"
#include "engine/widgets/Text.h"
#include "game/framework/text/OrvikTrans.h"
#include "game/ui/icons/equipment/UI_IconEquipment.h"

COMPONENT(JPopup_Exchange, JPopup, Content_1, Content_2, OriginEquip, TargetEquip)

void JPopup_Exchange::InitExchange(const Shared<EquipData>& ori, const Shared<EquipData>& tar) {
    Content_1->SetText(OrvikTrans::Str("변환 확인"));
    Content_2->SetText(OrvikTrans::Str("변환하시겠습니까?"));
    OriginEquip->SetCommons(ori);
    TargetEquip->SetCommons(tar);
}
