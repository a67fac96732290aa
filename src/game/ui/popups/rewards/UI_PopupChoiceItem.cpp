/*
 * Lists the matching equipment as icons, asks for confirmation when one is clicked, and on Yes
 * creates the item, closes the popup and hands the item to the callback.
 */
#include "game/ui/popups/rewards/UI_PopupChoiceItem.h"

#include "engine/scene/Reflect.h"
#include "engine/widgets/Widgets.h"
#include "game/framework/data/Tables.h"
#include "game/framework/text/OrvikTrans.h"
#include "game/player/equipment/EquipData.h"
#include "game/ui/icons/equipment/UI_IconEquipment.h"
#include "game/ui/popups/JPopupMgr.h"

COMPONENT(UI_PopupChoiceItem, JPopup, Contents)

void UI_PopupChoiceItem::InitChoiceEquipment(int targetGrade, int targetpos, const Chosen& callback) {
    // Both are kept for Choose, which runs long after this call has returned.
    grade = targetGrade;
    onChosen = callback;
    TextTitle->SetText(OrvikTrans::Str("장비 선택권"));
    for (const TableRow& row : Tables::Get("equipment")) {
        if (targetpos != -1 && targetpos != row.Int("pos_num")) continue;
        // A row for which no icon can be made is left out of the list.
        if (const Ref<UI_IconEquipment> icon = UI_IconEquipment::Create(ResEquip, row.Id(), grade, Contents))
            icon->SetCallback({this, [this, eid = row.Id()] { Confirm(eid); }});
    }
}

void UI_PopupChoiceItem::OnCreate() {
    JPopup::OnCreate();
    MyName = "popup_choice_item";
}

// Nothing is created yet, so declining leaves the list open for another pick.
void UI_PopupChoiceItem::Confirm(int eid) {
    const std::string name = OrvikTrans::ConvertStr(Tables::GetAsString("equipment", eid, "t_name"));
    JPopupMgr::Instance
        ->MakePopup("warning_choice", false, OrvikTrans::Str("{0}을 선택하시겠습니까?", name), false, false, true)
        ->AddListenerYesButton({this, [this, eid] { Choose(eid); }});
}

void UI_PopupChoiceItem::Choose(int eid) {
    // The item is created here, once, rather than for each icon shown.
    const Shared<EquipData> item = EquipData::Create(eid, grade);
    ButtonClose->OnClick();
    onChosen(item);
}
