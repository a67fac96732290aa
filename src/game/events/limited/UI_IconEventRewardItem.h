// The base of every reward row and slot of the event pages: the picture, the amount labels, the claim button, the
// description button and the claimed check, and the picture of each reward key.
#pragma once

#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"
#include "game/player/events/LimitedEvent.h"

class Button;
class Image;
class Text;
class UI_IconCostume;

class UI_IconEventRewardItem : public Component {
public:
    int RID = 1;
    Ref<Image> ImageIcon;
    Ref<Text> TextTransRequiredAmount, TextTransRewardAmount, TextTransGetReward;
    Ref<Button> ButtonGetReward, ButtonItemDesc;
    Ref<SceneObject> ObjGetCheck;
    Ref<SceneObject> equipTrans;
    Ref<UI_IconCostume> ResCostume;
    Sprite SpriteGold, SpriteWing, SpriteLuckyBox, SpritePet_N, SpritePet_L, SpriteGacha_N, SpriteGacha_L,
        SpriteGacha_Equip_H, SpriteGacha_Equip_L, SpriteGacha_Equip_AL, SpriteLegendWeapon, SpriteSelect_Equip_L,
        SpriteStone_1, SpriteStone_2, SpriteStone_3, SpriteStone_4, SpriteStone_5, SpriteEssence_1, SpriteEssence_2,
        SpriteEssence_3, SpriteEssence_4, SpriteEssence_5, SpriteMts, SpriteRandomEssence, SpriteElixir, SpriteMps,
        SpriteSoulStone, SpriteDia, SpriteGball, SpriteStoneAll;

    virtual void InitTransText();
    virtual void InitEventRewardItem(int rid);
    virtual void SetItemData(int useCount, const std::string& rtype, int rvalue, LimitedEvent limitedEvent);

    // Null for a key without a picture.
    const Sprite* GetRewardIconSprite(const std::string& reward) const;
    // A costume reward packs id × 100 + level; objRequire shows what must be owned first.
    void SetCostumeReward(int rvalue, bool refresh, const Ref<SceneObject>& objRequire);
    void SetActiveCheck(bool active);
    // The larger look of a legendary ticket's picture, a little lower, at its picture's own size.
    void EnlargeSpecialPicture();
    // Whether the costume at that packed value may be taken: a new one at level 1, or the one below it owned.
    static bool IsCostumeRequirementMet(int rvalue, int ownedLevel, bool owned);

protected:
    void OnStart() override;
    void InitButtonCallback();
};
