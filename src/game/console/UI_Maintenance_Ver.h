// The console's version tab: each store's latest and lowest allowed version and its page, and the system version.
#pragma once

#include "engine/scene/Component.h"

class Button;
class InputField;
class Value;

class UI_Maintenance_Ver : public Component {
public:
    Ref<InputField> InputAppVerAOS, InputAppMinVerAOS, InputAppVerAOSO, InputAppMinVerAOSO, InputAppVerIOS,
        InputAppMinVerIOS, InputSystemVer, InputDownloadUrlAOS, InputDownloadUrlAOSO, InputDownloadUrlIOS;
    Ref<Button> ButtonSubmit;

    // Fills the inputs from the record that the console last loaded.
    void Refresh();
    // Empty when the values may be sent.
    std::string CheckVer() const;
    void CheckFinal();
    void RunVerUpdate();
    void VerUpdateResult(const Value& reply);

    // A link as it is sent: every line break taken out.
    static std::string WithoutLineBreaks(std::string text);

private:
    void OnStart() override;

    void Submit();
};
