// The panel of the selected stage: its number, its price, a preview of its enemies, and the start buttons.
#pragma once

#include "game/framework/Singleton.h"

class Button;
class Text;
class UI_Equipment;
class UI_IconStage2;
class UI_Shop;

class UI_Stage2 : public Singleton<UI_Stage2> {
public:
    Ref<Button> ButtonStart, ButtonEvent, ButtonShop, ButtonEquip, ButtonAbility;
    Ref<Text> TextShop, TextEquip, TextAbility, TextEnergy, TextEventEnergy, TextStage, TextDiff;
    Ref<UI_IconStage2> IconStage;
    Ref<UI_Equipment> ResEquipments;
    Ref<UI_Shop> ResShop;

    void RefreshAll(int stage);
    void UpdateButtonState();
    void UpdateStagePreview();
    void NextStage();
    void PrevStage();
    static bool ShowableStage(int nextSid);
    // These only test that the player could pay.
    void StageStart();
    void EventStageStart();
    void MakeErrorPopup();

private:
    void OnStart() override;
};
