/*
 * Gives the laboratory pages their common start, title and seen mark, and fills the equipment
 * catalogue with icons from the equipment table.
 */
#include "game/lab/UI_PageLab.h"

#include "engine/scene/Reflect.h"
#include "engine/widgets/Widgets.h"
#include "game/framework/data/Tables.h"
#include "game/lab/UI_Lab.h"
#include "game/player/equipment/EquipData.h"
#include "game/player/profile/JUser.h"
#include "game/ui/icons/equipment/UI_IconEquipment.h"

COMPONENT(UI_PageLab, Component, OPTIONAL(TextTransTitle))
COMPONENT(UI_PageLab_Achievement, UI_PageLab)
COMPONENT(UI_LabItemList, Component, ResIconEquipment, Contents)

void UI_PageLab::OnCreate() {
    // The three hooks are empty by default. An override of OnCreate that does not call this one
    // has to call the hooks it needs itself.
    Init();
    InitTransText();
    InitButtonCallback();
}

void UI_PageLab::InitLabPannel(int idx) {
    if (TextTransTitle) TextTransTitle->SetText(UI_Lab::GetTransTexts(idx));
}

void UI_PageLab::MarkSeen(int menuNotificationType) {
    // Stored first, since RefreshCheckMark reads it back to decide whether a tab's mark still
    // shows.
    JUser::Instance->SetMenuNotification(MenuNotificationType(menuNotificationType));
    if (UI_Lab::Instance) UI_Lab::Instance->RefreshCheckMark();
}

void UI_LabItemList::InitTableData() {
    ListIconEquipment.clear();
    for (const TableRow& row : Tables::Get("equipment")) {
        const Ref<UI_IconEquipment> icon = UI_IconEquipment::Create(ResIconEquipment, row.Key(), Contents);
        if (!icon) continue;
        const Shared<EquipData> record = EquipData::Create(row.Id(), 6, false);
        icon->_id = "";
        icon->VirtualData = record;
        // A row without a record still keeps its icon in the list; only SetCommons is skipped.
        if (record) icon->SetCommons(record);
        if (icon->ImageNew) icon->ImageNew->SetActive(false);
        icon->SetCallback({this, [](Ref<UI_IconEquipment>) {}});
        ListIconEquipment.push_back(icon);
    }
}
