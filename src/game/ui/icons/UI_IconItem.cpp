#include "game/ui/icons/UI_IconItem.h"

#include "base/NotBuilt.h"
#include "engine/scene/Reflect.h"

COMPONENT(UI_IconItem, Component)

Ref<UI_IconItem> UI_IconItem::CreateRewards(const Ref<UI_IconItem>& res, const Ref<SceneObject>& parent,
                                            const std::string& rtype, int rvalue) {
    NotBuilt("UI_IconItem::CreateRewards");
    return {};
}

Ref<UI_IconItem> UI_IconItem::CreateChoiceEquip(const Ref<UI_IconItem>& res, const Ref<SceneObject>& parent, int value,
                                                int grade) {
    NotBuilt("UI_IconItem::CreateChoiceEquip");
    return {};
}

void UI_IconItem::SetValueByMulti(int multi, bool refreshValue) {
    NotBuilt("UI_IconItem::SetValueByMulti");
}
