// A reward of the season pass's track: its picture and amount, or an item, costume or pet widget, and on the track
// its state (locked, taken, to take, not reached) with its claim button.
#pragma once

#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"

class Button;
class Image;
class Skeleton;
class Text;
class UI_IconCostume;
class UI_IconEquipment;
class UI_IconPet;

// The hooks that a reward icon can override. Except for InitRewardIcon, those with a body here do
// nothing, so a plain icon can be set up and refreshed without supplying them. The work of drawing
// a reward is shared through SetRewardIcon, since ShowPicture and ShowItemIcon are private and a
// derived class cannot call them itself.
class UI_IconPassReward : public Component {
public:
    int RewardIndex = 0;
    Ref<Button> ButtonReceipt;
    Ref<Text> TextTransReceipt;
    Sprite SpriteCash, SpriteGold, SpriteSkillStone, SpriteMagicStone_1, SpriteMagicStone_2, SpriteMagicStone_3,
        SpriteMagicStone_4, SpriteMagicStone_5, SpriteMPS, SpriteElixir, SpriteGachaBox_N, SpriteGachaBoxLegend,
        SpriteGacha_Equip_L, SpriteLegendWeapon, SpritePet_N, SpritePet_L, SpritePet_4, SpritePet_5, SpriteLuckyBox,
        SpriteCostumeSelect;
    Ref<UI_IconEquipment> ResEquipment;
    Ref<UI_IconCostume> ResCostume;
    Ref<UI_IconPet> ResPet;
    std::string RewardTypeName;
    std::string RewardType;

    virtual void InitTransText();
    virtual void InitButtonCallback() {}
    // An override replaces this body, so it has to store RewardIndex itself or call this one;
    // otherwise the index stays 0.
    virtual void InitRewardIcon(int index) { RewardIndex = index; }
    virtual void RefreshRewardIcon() {}
    virtual void SetActiveGetReward(bool active) {}

    void SetRewardIcon(const std::string& rtype, int rvalue, const Ref<Image>& image, const Ref<Text>& valueText,
                       const Ref<SceneObject>& equipTrans);
    void OpenSimpleMessage();

protected:
    void OnStart() override;

private:
    bool ShowPicture(const std::string& rtype, const Ref<Image>& image);
    void ShowItemIcon(const std::string& rtype, int rvalue, const Ref<Image>& image, const Ref<Text>& valueText,
                      const Ref<SceneObject>& equipTrans);
};

// The icon as it stands on the track. It overrides all five hooks of the base and adds the objects
// for its states. Its claim index and taken count stay private, so other classes go through the
// public queries.
class UI_IconPassRewardItem : public UI_IconPassReward {
public:
    Ref<Image> ImageRewardIcon;
    Ref<Text> TextDataRewardValue;
    Ref<Image> ImageRepeatButton;
    Ref<Text> TextTransRepeatButton;
    Ref<SceneObject> ObjLockGroup, ObjGetGroup, ObjBlackBg, ObjImportantGroup, TransEquipSlot;
    Ref<Skeleton> graphic;
    // All three flags start false, so an icon counts as none of these kinds until something sets
    // it.
    bool IsPassRewardItem = false;
    bool IsRepeatRewardItem = false;
    bool IsCostumeReward = false;

    void InitTransText() override;
    void InitButtonCallback() override;
    void InitRewardIcon(int index) override;
    void RefreshRewardIcon() override;
    void SetActiveGetReward(bool active) override;

    bool IsEnableGetReward() const;
    bool IsRealEnableGetReward() const;
    void SetImportantItem();
    // Steps of experience past the track's end not yet turned into its repeating reward.
    int RepeatCount() const;

private:
    int ClaimIndex() const;
    int Taken() const;
    void OnClick();
};
