// One row of a quest list: what to do, how far it has got, the rewards and the take button. Lists reuse rows by setting
// Qid and calling Refresh.
#pragma once

#include "game/ui/icons/RewardRow.h"

class UI_IconCostume;
class UI_IconEquipment;

class UI_IconQuest : public RewardRow {
public:
    Ref<Image> ImageFrame, GaugeProgress;
    Ref<Text> TextValue, TextNotYetOpenTime;
    Ref<Button> ButtonQuest;
    Ref<SceneObject> ObjNotYetOpenImage;
    Sprite SpriteNormal, SpriteNewbie, SpriteGachaBoxLegend;
    Sprite SpriteSeasonExp; // without it the pass's experience is not shown
    Ref<UI_IconEquipment> ResEquipment;
    Ref<UI_IconCostume> ResCostume;

    // The reward icons of the last redraw, and the slots that they stand in.
    Ref<UI_IconEquipment> IconEquipment;
    int EquipmentIconIdxObj = 0;
    std::vector<Ref<UI_IconCostume>> IconCostumeList;
    std::vector<int> CostumeIconIdxObj;

    int Qid = 0;
    bool IsSeason = false;
    bool IsNewbie = false;
    bool IsTakeableNewbie = false;
    // Kept for the quest screens; the row itself does not read them.
    bool IsDaily = false;
    Ref<SceneObject> ObjTutorial;
    int PetIconIdxObj = 0;

    void Refresh();
    // Takes away the equipment and costume icons of the last redraw, and gives their slots back their own picture.
    // A reused row would otherwise gather a hidden icon at each redraw.
    void DestroyEquipIcon();
    // Covers a season quest that has not opened yet with its countdown.
    void SetTakableItem();

private:
    void OnStart() override { Refresh(); }
    // Returns whether the goal is reached.
    bool ShowProgress(const class TableRow& quest, bool isDaily);
    void ShowRewards(const TableRow& quest);
    void AddRewardOfKind(const std::string& kind, int value);
    void AddIcon(const std::string& kind, int code);
    void ShowOwnPicture(int slot, bool show);
};
