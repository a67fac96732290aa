// The icon of one costume at one level: an owned one, or a virtual one that previews a reward. It also knows whether
// the player holds all that the next level takes.
#pragma once

#include "game/ui/icons/CollectibleIcon.h"

struct CostumeEquipData;

class UI_IconCostume : public GradedIcon {
public:
    Ref<SceneObject> ImageMakable;

    int Cid = 0;
    Shared<CostumeEquipData> VirtualData;
    bool IsUpgrade = false; // it stands for the level to be made
    bool IsNormal = false;
    bool IsEnableMake = false;

    static Ref<UI_IconCostume> Create(const Ref<UI_IconCostume>& res, const std::string& id,
                                      const Ref<SceneObject>& parent);
    // Makes nothing for an unknown costume, or a level that it does not have.
    static Ref<UI_IconCostume> Create(const Ref<UI_IconCostume>& res, int eid, int lv, const Ref<SceneObject>& parent);
    static bool GetEnableMake(const std::string& cid, int level);

    void Refresh() override;
    void RemoveNewState();
    void SetCallback(const Action<Ref<UI_IconCostume>>& callback);

private:
    void ShowCommons(int cid, int lv);
    void ShowNormally(int cid, int lv);
    void ShowAsDrawn();
};

// One entry of the screen on which the player picks a costume as a reward. A set that is fully owned is not offered.
class UI_IconCostumeSelect : public Component {
public:
    Ref<Image> ImageCostume;
    Ref<Text> TextTransCostumeDesc, TextTransPossession, TextTransTitle;
    Ref<Button> ButtonSelect;
    int OverCid = 1000000; // sorts partly owned sets after the others

    int Cid = 0;
    std::string CostumeType;
    int SortingNumber = 0;
    bool IsActiable = true;

    void Init(int cid, const std::string& costumeType);
    Sprite GetCostumeImage() const;
    void InitTextTrans();
    void SetActiveThis(bool isActive) { Object().SetActive(isActive && IsActiable); }
};
