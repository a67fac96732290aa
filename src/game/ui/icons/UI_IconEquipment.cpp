/*
 * Each method passes its own name to NotBuilt and does nothing else with its arguments. Both
 * Create overloads then give an empty Ref, so a caller has to test the result before it calls
 * SetCommons or SetCallback on it.
 */
#include "game/ui/icons/UI_IconEquipment.h"

#include "base/NotBuilt.h"
#include "engine/scene/Reflect.h"

COMPONENT(UI_IconEquipment, Component)

Ref<UI_IconEquipment> UI_IconEquipment::Create(const Ref<UI_IconEquipment>& res, const std::string& id,
                                               const Ref<SceneObject>& parent) {
    NotBuilt("UI_IconEquipment::Create");
    return {};
}

Ref<UI_IconEquipment> UI_IconEquipment::Create(const Ref<UI_IconEquipment>& res, int eid, int grade,
                                               const Ref<SceneObject>& parent) {
    NotBuilt("UI_IconEquipment::Create");
    return {};
}

void UI_IconEquipment::SetCommons(const Shared<EquipData>& data) {
    NotBuilt("UI_IconEquipment::SetCommons");
}

void UI_IconEquipment::SetCallback(const Action<Ref<UI_IconEquipment>>& callback) {
    NotBuilt("UI_IconEquipment::SetCallback");
}
