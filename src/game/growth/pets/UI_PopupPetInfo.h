// A read-only popup of one pet, as the pet screen's detail panel shows it, with a select button that its opener wires.
// The opener hands over a hidden pet icon as `SelectedIcon` and calls ShowItemInfo at once; every row shows as active.
#pragma once

#include "base/data/OrderedMap.h"
#include "base/math/Color.h"
#include "game/ui/popups/JPopup.h"

#include <string>
#include <vector>

class Image;
class ScrollView;
class Skeleton;
class UI_Gauge;
class UI_IconPet;

class UI_PopupPetInfo : public JPopup {
public:
    Ref<UI_IconPet> SelectedIcon;
    Ref<Skeleton> SelectedPet;
    OrderedMap<int, Ref<Skeleton>> DicPetAnims;

    // Template parts.
    Ref<Button> ButtonSelect;
    Ref<Text> TextSelect, TextName, TextLevel, TextSkillValue, TextTransDeployEffectsTitle, TextTransPassiveTitle;
    Ref<Image> ImageElement, ImageRarity;
    Ref<UI_Gauge> GaugePiece;
    Ref<ScrollView> OptionsScroll;
    std::vector<Ref<Text>> MainOptionRows, PassiveRows, PassiveValueTexts;
    Ref<SceneObject> PreviewSlot;
    Color ColorActive, ColorInactive;

    void ShowItemInfo(const std::string& pid, bool updateBaseInfo, bool updateMainOption, bool updateSubOption,
                      bool updateSetOption);
    void InitTransText();
    void SetButtonsCallback();

protected:
    void OnCreate() override;
    void OnPopupStart() override;
};
