#pragma once

#include "game/ui/popups/JPopup.h"

class UI_IconItem;

// Lists what the player has just received. Add the rewards, then play it: they pop up one after the other, and only
// then does the OK button show.
class UI_PopupRewardPanel : public JPopup {
public:
    Ref<Text> TextTransTitle, TextTransOk;
    Ref<SceneObject> SlotReward, ObjWell;
    // One slot. Its first child holds the icon and is hidden until its turn.
    Ref<SceneObject> ResSlot;
    Ref<UI_IconItem> ResItem;
    // The slots that will be revealed.
    std::vector<Ref<SceneObject>> ItemSlots;

    // "stone" and "mc" stand for all five of their kinds.
    void AddResult_RewardItem(const std::string& rtype, int delta);
    // These three take the ids of owned things.
    void AddResult_Equipment(const std::string& data);
    void AddResult_Costume(const std::string& data);
    void AddResult_Costume(const std::vector<std::string>& data);
    void AddResult_Costume(const std::vector<int>& data, int lv);
    // These three take a pet's id * 100 + its pieces.
    void AddResult_PetPiece(const std::vector<int>& data);
    void AddResult_PetPiece(int data, bool withName);
    void AddResult_BossPoint(int data, bool withName);
    void AddResult_EquipmentSelect(int grade, int value);

    // Sizes the panel to its rewards, then reveals them.
    void PlayRewardPanel();

private:
    void FitToRewards();
    Ref<SceneObject> NewHolder();
    void CountSlot(const Ref<SceneObject>& holder, bool isFilled);
    void AddItem(const std::string& key, int amount);
    bool MakePetIcon(const Ref<SceneObject>& parent, int packed, bool withName);

    Routine ShowItems(int cnt);
    Routine ShowButtons(int cnt);
};
