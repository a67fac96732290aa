// The console's notice tab: the maintenance window, picked to the minute, and the notice in eight languages.
#pragma once

#include "base/time/DateTime.h"
#include "engine/scene/Component.h"

class Button;
class Dropdown;
class InputField;
class Value;

class UI_Maintenance_Notice : public Component {
public:
    Ref<Dropdown> DropStartYear, DropStartMonth, DropStartDay, DropStartHour, DropStartMin;
    Ref<Dropdown> DropEndYear, DropEndMonth, DropEndDay, DropEndHour, DropEndMin;
    Ref<InputField> InputContents_ko, InputContents_en, InputContents_ja, InputContents_de, InputContents_fr,
        InputContents_es, InputContents_zh_cn, InputContents_zh_tw;
    Ref<Button> ButtonSubmit;

    // Shows the window and the texts that the console last loaded.
    void Refresh();
    void RefreshStartAt();
    void RefreshEndAt();
    void RefreshContents();
    // Empty when the start comes strictly before the end.
    std::string CheckNotice() const;
    DateTime GetStartAt() const;
    DateTime GetEndAt() const;
    void CheckFinal();
    void RunAddNotice();
    void AddNoticeResult(const Value& reply);

private:
    void OnStart() override;

    void InitStartEndAt();
    void InitSubmitButton();
    void Submit();
};
