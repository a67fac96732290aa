// The choice of the pet that the wanted board's pet poster gives: every pet of the table, titled with the pieces its
// rarity brings, those already won greyed out; a tap shows the pet's information with a button to select it.
#pragma once

#include "engine/scene/Component.h"

class Button;
class Text;
class UI_IconEventWantedItem;
class UI_IconPet;
class UI_PopupPetInfo;

class UI_PopupEventChoicePet : public Component {
public:
    Ref<UI_IconPet> ResIconPet, ResIconPetOri;
    Ref<UI_PopupPetInfo> ResPopupPetInfo;
    Ref<SceneObject> Contents;
    Ref<Button> ButtonClose;
    Ref<Text> TextTransTitle;
    Ref<UI_IconEventWantedItem> SelectedWantedItem;
    std::vector<int> exceptIndexs;
    std::vector<Ref<UI_IconPet>> ListIconPets;

    void InitTransText();
    void InitButtonCallback();
    void InitTableData();
    void RefreshItem();
    // "x50" to "x2" for rarities 1 to 5, "x0" for any other.
    static std::string GetCount(int pid);

protected:
    void OnCreate() override;
    void OnStart() override;

private:
    void ShowPetInfo(int petId);
};
