/*
 * Declares an equipment icon with two static ways to make it, by a string id or by a numeric eid
 * and grade, and two setters that work on an icon already made.
 */
#pragma once

#include "engine/scene/Component.h"

// A declaration is enough for the Shared parameter; code that reads the fields must include
// EquipData.h.
struct EquipData;

// The icon of one piece of equipment, owned or only shown.
class UI_IconEquipment : public Component {
public:
    std::string _id;

    static Ref<UI_IconEquipment> Create(const Ref<UI_IconEquipment>& res, const std::string& id,
                                        const Ref<SceneObject>& parent);
    static Ref<UI_IconEquipment> Create(const Ref<UI_IconEquipment>& res, int eid, int grade,
                                        const Ref<SceneObject>& parent);
    void SetCommons(const Shared<EquipData>& data);
    void SetCallback(const Action<Ref<UI_IconEquipment>>& callback);
};
