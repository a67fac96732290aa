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

    int Qid = 0;
    bool IsSeason = false;
    bool IsNewbie = false;
    bool IsTakeableNewbie = false;

    void Refresh();
    // Takes away the equipment and costume icons of the last redraw.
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

    std::vector<Ref<SceneObject>> rewardIcons;
};
