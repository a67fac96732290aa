// The console's user tab: moving a player's data to another account, granting a piece of equipment composed here or a
// costume, and restoring a monthly subscription.
#pragma once

#include "engine/scene/Component.h"
#include "rules/tables/Table.h"

class Button;
class Dropdown;
class InputField;
class SceneObject;
class Slider;
class Toggle;
class Value;

class UI_Maintenance_User : public Component {
public:
    Ref<InputField> InputOldUid, InputNewUid;
    Ref<Button> ButtonSubmit;
    Ref<Toggle> ToggleRemoveOld;
    Ref<Button> ButtonEquipment;
    Ref<InputField> InputTargetUid;
    Ref<Dropdown> DropEid, DropGrage;
    Ref<InputField> InputMainValue;
    Ref<Slider> SliderMainvalue;
    Ref<InputField> InputLv;
    Ref<Slider> SliderLv;
    Ref<SceneObject> ObjOps_1, ObjOps_2, ObjOps_3, ObjOps_4, ObjOps_mythic;
    Ref<Dropdown> DropOpId_1;
    Ref<InputField> InputOpValue_1;
    Ref<Slider> SliderOpValue_1;
    Ref<Dropdown> DropOpId_2;
    Ref<InputField> InputOpValue_2;
    Ref<Slider> SliderOpValue_2;
    Ref<Dropdown> DropOpId_3;
    Ref<InputField> InputOpValue_3;
    Ref<Slider> SliderOpValue_3;
    Ref<Dropdown> DropOpId_4;
    Ref<InputField> InputOpValue_4;
    Ref<Slider> SliderOpValue_4;
    Ref<Dropdown> DropOpId_mythic;
    Ref<InputField> InputOpValue_mythic;
    Ref<Slider> SliderOpValue_mythic;
    Ref<Button> ButtonCostume;
    Ref<InputField> InputTargetCostumeUid;
    Ref<Dropdown> DropCostumeEid, DropCostumeGrade;
    Ref<InputField> InputSubscribingUid;
    Ref<Button> ButtonSubscribing;

    // Every row of the tables "equipment" and "costume", by id; entry i belongs to entry i of its drop-down.
    std::vector<TableRow> EquipmentsInfo, CostumeInfo;

    void TransferData();
    void CheckFinal();
    void RunTransferData();
    void AddTransferResult(const Value& reply);
    std::string IndexToEid(int index) const;
    std::string IndexToCid(int index) const;
    void AddEquipment();
    void RunAddingEquipment();
    void AddEquipmentResult(const Value& reply);
    void AddCostume();
    void AddCostumeResult(const Value& reply);
    void RunSetSubscribing();
    void SetSubscribingResult(const Value& reply);

    // How many sub options, and whether a mythic one, an item of the grade has.
    static int SubOptionCount(int grade);
    static bool HasMythicOption(int grade) { return grade > 6; }

private:
    void OnStart() override;

    void InitSubmitButton();
    void InitEquipmentButton();
    void InitCostumeButton();
    void InitSubscribingButton();

    void OnItemChosen(int index);
    void OnGradeChosen(int index);
    void OnCostumeChosen(int index);
    int ChosenGrade() const;
    // The option ids that the grade uses, the mythic one last.
    std::vector<std::string> ChosenOptionIds() const;
};
