// Conversion: two items of one part and grade become another item of that part and grade, for gems, a few times a day.
// The laboratory's conversion panel drives it.
#pragma once

#include "game/equipment/workshop/UI_PageEquipment.h"

class UI_PageEquipConvert : public UI_PageEquipment {
public:
    Ref<Text> TextTransConvertCount;

    void InitTransText() override;
    EquipList GetTargetMainList() override;
    void _SetAllUpgradeIconsForEquipData(bool enable, const Shared<EquipData>& data,
                                         const std::vector<std::string>* noChangeIds) override;
    CostList GetNeedCurrencyList() override;
    void RunAction() override;

    void UpdateEquipConvertText();
    void ConvertResult(const Value& data);

private:
    void OnUpdate() override { UpdateEquipConvertText(); }
    void OnHide() override;
};
