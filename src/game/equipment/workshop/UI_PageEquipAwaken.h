// Awakening: a mythic item at its highest level takes one more awakening (each raising that level by 5), using up a
// copy of it and mythic stones and essences. The equipment screen's awaken tab.
#pragma once

#include "game/equipment/workshop/UI_PageEquipment.h"

class UI_PageEquipAwaken : public UI_PageEquipment {
public:
    EquipList GetTargetMainList() override;
    EquipList GetTargetSubList(const Shared<EquipData>& tempData) override;
    CostList GetNeedCurrencyList() override;
    void SetTopbarObj(bool enable, int posNum) override;
    void RunAction() override;

    void CheckEnoughCurrencyAndRun();
    void AwakenResult(const Value& data);
};
