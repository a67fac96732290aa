// The panel that combines special costume scrolls into mythic ones by itself: the player ticks the kinds that may be
// spent and a number of mythic scrolls; the panel spends the ticked kinds so that what they keep is as even as it
// can be. The plan also runs without the server, for the developers' check of its worked cases.
#pragma once

#include "base/data/OrderedMap.h"
#include "engine/scene/Component.h"

#include <vector>

class Button;
class InputField;
class Text;
class Toggle;
class Value;

class UI_CostumeAutoUpgrade : public Component {
public:
    Ref<Text> TextTransTitle, TextTransDesc, TextTransSelectAll, TextTransResult;
    std::vector<Ref<Text>> ListTextTransCostumeSelect; // in kind order
    Ref<Text> TextTransCancel, TextTransUpgrade;
    Ref<InputField> InputResultNum;
    std::vector<Ref<Toggle>> ListToggleCostumeMaterial; // in kind order
    Ref<Button> ButtonResultNumUp, ButtonResult10NumUp, ButtonResultNumDown, ButtonResult10NumDown, ButtonMaxCount,
        ButtonCancel, ButtonUpgradeStart;
    std::vector<Action<>> RefreshAction;

    int InputInitValue = 1;
    int SelectedToggleNum = 0;
    int TargetNum = 0;
    // After a count, what each ticked kind holds (0 for the others); after a plan, what each ticked kind keeps.
    std::vector<int> SpecialCostumeMatertalNumbers;
    int MaxCostumeValue = 0;

    void Init();
    void AddRefreshAction(const Action<>& action);
    void Refresh();
    // Counts, plans and combines; with `test` the plan goes straight into the holdings and nothing is sent.
    void AutoUpgradeCostumeMaterial(bool test);
    // With isNew counts again what the ticked kinds hold.
    int GetUseableCostumeMaterial(bool isNew);
    void UseCostumeMaterial(int sum);
    void ChangeCostumeMaterial(bool test);
    void AddValueToResultNum(int delta);
    void AddedTextChangedMaterialNum();
    void SaveToggle();

private:
    void OnCreate() override;
    void InitInput();
    void InitTextTrans();
    void InitToggleIsOn();
    void InitButtonCallback();
    void InitMaterialText();
    void Close();
    bool IsTicked(int kind) const;
    static int Held(int kind);
    // The target typed in, 0 for a text that is no count.
    int TypedTarget() const;
    void UseUpOneLoopCostumeMaterial(int& shortfall, int kindsAbove);
    void UseUnderOneLoopCostumeMaterial(int& start, int count);
    void OnCombined(const Value& reply, const OrderedMap<int, int>& maked);
};
