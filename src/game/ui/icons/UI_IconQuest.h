// One row of a quest list: what to do, how far it has got, the rewards and the take button. A list lays out its rows
// with ShowQuests, which reuses rows by setting Qid and calling Refresh.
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
    // The quest rows under `parent`, in order; with `shownOnly` only those that lie in a shown hierarchy.
    static std::vector<Ref<UI_IconQuest>> RowsUnder(const Ref<SceneObject>& parent, bool shownOnly = false);
    // Shows the quests `ids` in `rows`, in order: a reused row gets its quest, is redrawn and loses its button's
    // listeners; a missing one is made from `res` under `parent` and draws itself when it starts; the rows past the
    // list are destroyed. Returns the rows shown, one for each id, for the caller to bind their buttons.
    static std::vector<Ref<UI_IconQuest>> ShowQuests(const std::vector<int>& ids,
                                                     const std::vector<Ref<UI_IconQuest>>& rows,
                                                     const Ref<UI_IconQuest>& res, const Ref<SceneObject>& parent,
                                                     bool isSeason);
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
