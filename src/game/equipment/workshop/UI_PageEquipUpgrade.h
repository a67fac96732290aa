// Promotion: three identical items become one of the next grade (two at grade 6, which also costs mythic stones and
// essences and lets the player choose a mythic option). The equipment screen's upgrade tab.
#pragma once

#include "game/equipment/workshop/UI_PageEquipment.h"

class UI_Equipment_Auto_Upgrade;

class UI_PageEquipUpgrade : public UI_PageEquipment {
public:
    Ref<UI_Equipment_Auto_Upgrade> ResAutoUpgrade;
    Ref<Button> ButtonAutoUpgrade;
    Ref<Text> TextTransAutoUpgrade;

    void SetButtonsCallback() override;
    void InitTransText() override;
    EquipList GetTargetMainList() override;
    EquipList GetTargetSubList(const Shared<EquipData>& tempData) override;
    void RefreshChangeSelectIcon(const Ref<UI_IconEquipment>& icon) override;
    CostList GetNeedCurrencyList() override;
    void SetTopbarObj(bool enable, int posNum) override;
    bool IsFullSlot() const override;
    void RunAction() override;

    void RecvUpgradeRun();
    void UpgradeResult(const Value& data);
};
