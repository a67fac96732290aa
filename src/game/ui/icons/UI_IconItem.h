#pragma once

#include "engine/scene/Component.h"

// The icon of a currency or resource, with its amount.
class UI_IconItem : public Component {
public:
    bool IsGacha = false;
    bool IsBonus = false;

    static Ref<UI_IconItem> CreateRewards(const Ref<UI_IconItem>& res, const Ref<SceneObject>& parent,
                                          const std::string& rtype, int rvalue);
    static Ref<UI_IconItem> CreateChoiceEquip(const Ref<UI_IconItem>& res, const Ref<SceneObject>& parent, int value,
                                              int grade);
    void SetValueByMulti(int multi, bool refreshValue);
};
