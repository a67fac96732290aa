// A poster of the wanted board: its prize, the draw's highlight and the won check. The pet poster (reward "pet_f")
// shows the pet that the player chose, with the bonus that the pet's rarity gives.
#pragma once

#include "game/events/limited/UI_IconEventRewardItem.h"

class UI_IconPet;

class UI_IconEventWantedItem : public UI_IconEventRewardItem {
public:
    int pid = 0;
    Ref<Button> ButtonChoice;
    Ref<SceneObject> ImageChoose, PetContent, NonPetObj;
    Ref<Text> TextTranSselectPet;
    Ref<UI_IconPet> IconWantedPet;
    // Runs after a chosen pet is shown.
    Action<> selectAction;

    void InitEventRewardItem(int rid) override;
    void RefreshRewardItem();
    void SetActiveChoose(bool active);
    // 0 shows the face without a pet and keeps `pid`.
    void RefreshWantedImage(int petId);
    void InitWantedImage();

    // "x50" to "x2" for rarities 1 to 5, and empty for any other.
    static std::string BonusLabel(int rare);

private:
    Ref<UI_IconPet> shownPet;
};
