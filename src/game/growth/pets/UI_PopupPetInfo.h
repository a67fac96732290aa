// A read-only popup of one pet, as the pet screen's detail panel shows it, with a select button that its opener wires.
// The opener hands over a hidden pet icon as `SelectedIcon` and calls ShowItemInfo at once.
#pragma once

#include "base/OrderedMap.h"
#include "game/ui/popups/JPopup.h"

#include <string>

class Skeleton;
class UI_IconPet;

class UI_PopupPetInfo : public JPopup {
public:
    Ref<UI_IconPet> SelectedIcon;
    Ref<Skeleton> SelectedPet;
    OrderedMap<int, Ref<Skeleton>> DicPetAnims;
    Ref<Button> ButtonSelect;

    void ShowItemInfo(const std::string& pid, bool updateBaseInfo, bool updateMainOption, bool updateSubOption,
                      bool updateSetOption);
    void InitTransText();
    void SetButtonsCallback();

protected:
    void OnStart() override;
    void OnShow() override;
    void OnHide() override;
};
