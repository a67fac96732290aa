/*
 * Hosts workshop pages inside the laboratory: creation marks the conversion or disassembly menu as
 * seen, and the later InitLabPannel or InitPannel call clears, fills and labels the page through
 * the shared Prepare.
 */
#include "game/lab/UI_PageLab_Panels.h"

#include "engine/scene/Reflect.h"
#include "engine/widgets/Widgets.h"
#include "game/equipment/workshop/UI_PageEquipConvert.h"
#include "game/equipment/workshop/UI_PageEquipDisassemble.h"
#include "game/framework/text/OrvikTrans.h"
#include "game/player/profile/MenuNotificationType.h"

COMPONENT(UI_PageLab_Conversion, UI_PageLab, PageEquip)
COMPONENT(UI_PageLab_Disassemble, UI_PageLab, PageEquip)
COMPONENT(UI_PageLab_reset, Component, PageEquip)

namespace {

void Prepare(UI_PageEquipment& page, const char* mainDesc, const char* caption, const char* hint) {
    page.InitTargetOrg();
    page.InitTargetSrc();
    page.InitTargetEquipList();
    // The targets have just been reset, so there is nothing to run yet.
    if (page.ButtonRun) page.ButtonRun->Interactable = false;
    // A null hint becomes an empty text and is not passed through OrvikTrans.
    page.InitLeftPage(OrvikTrans::Str(mainDesc), OrvikTrans::Str(caption), hint ? OrvikTrans::Str(hint) : "", nullptr,
                      nullptr);
}

} // namespace

void UI_PageLab_Conversion::OnCreate() {
    // UI_Lab shows the new mark on its third tab until this is stored.
    MarkSeen(int(MenuNotificationType::LAB_EQUIPMENT_CONVERSTION));
    Init();
}

void UI_PageLab_Conversion::InitLabPannel(int idx) {
    UI_PageLab::InitLabPannel(idx);
    Prepare(*PageEquip,
            "등급과 종류가 같은 장비 2개를 합쳐서 같은 등급과 종류의 다른 장비로 변환할 수 있습니다. 재료의 강화에 "
            "사용했던 모든 골드와 마법석은 그대로 반환됩니다.",
            "변환", "변환에 사용할 장비를 오른쪽에서 선택해 주세요.");
}

void UI_PageLab_Disassemble::OnCreate() {
    MarkSeen(int(MenuNotificationType::LAB_DISASSEMBLE));
    Init();
}

void UI_PageLab_Disassemble::InitLabPannel(int idx) {
    UI_PageLab::InitLabPannel(idx);
    Prepare(*PageEquip,
            "장비를 분해하여, 마법석을 획득합니다.\n장비 인벤토리에서 분해할 장비를 선택해 주세요. 단, 착용 중이거나 "
            "잠금 상태의 장비는 선택할 수 없습니다.",
            "분해", nullptr);
    // Comes after Prepare, which has by then reset the targets and filled the equipment list.
    PageEquip->RefreshSelectIcon();
}

void UI_PageLab_reset::InitPannel() {
    // No title is written here, because this panel does not derive from UI_PageLab.
    Prepare(*PageEquip,
            "장비를 초기화하여, 강화에 들어간 재료를 반환합니다. 장비 인벤토리에서 초기화할 장비를 선택해 주세요.",
            "초기화", nullptr);
}
