// One skill at one level, as a small icon or as a large card that can be turned over for its details. Its template
// decides which parts it has. Init may be called again on the same card.
#pragma once

#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"

class Button;
class Image;
class JPopup;
class Text;
class UI_Infomation;
class UI_Mover;

class UI_SkillIcon : public Component {
public:
    bool IsBigUI = false, IsCard = false;
    float DurationDisAppear = 0.25f;
    Ref<Button> ButtonSkill, ButtonDetail, ButtonSummary;
    Ref<Image> ImageSkill, ImageCheck, ImageSkillLevel, ImageCard;
    Ref<Text> TextSkill, TextLevelTitle, TextLevel, TextContents, TextContentsValue, TextDetail, TextTime;
    Ref<SceneObject> ObjectTextLevel, ObjLock, ObjLv;
    Ref<UI_Infomation> Infomation;
    std::vector<Ref<Image>> ImageAttribute;      // fire, ice, light, wind, and any other
    std::vector<Ref<SceneObject>> ObjLevelBacks; // from level 1
    std::vector<Sprite> SpriteSkillLevelBoxs;    // below the highest level, and at it
    Sprite SpriteBackLock, SpriteBackNormal, SpriteBackSpecial, SpriteBackExtra, SpriteBackComSub;
    // The traits of a special skill, or the two sources of a combined one.
    Ref<SceneObject> ObjCustom_1, ObjCustom_2;
    Ref<Image> ImageCustom_1, ImageCustom_2;
    Ref<Button> ButtonCustom_1, ButtonCustom_2;
    Ref<UI_Mover> Mover;

    std::string Sid;
    int Lv = 0;
    bool IsSpecial = false, IsExtra = false, IsSub = false, IsComSub = false;
    bool IsVolatile = false; // used once a stage
    // While this popup takes a choice, the named pad button picks the card.
    Ref<JPopup> ParentPopup;
    std::string JoystickKeyName;
    Ref<class CanvasGroup> CanvasGroup;

    // `isSupporter` locks a card that would pass the highest level.
    void Init(const std::string& sid, int lv, bool showNextLevel, bool isSupporter, bool isSubSkill);
    void RefreshLv();
    void SetLock(bool locked);
    void SetDisable();
    void SetContentsValue(int lv, bool showNextLevel);
    void ShowAttributeAndTimer(bool isShow, int lv, const std::string& sid);
    // Takes the account's stored level, which has the traits packed above it.
    void ApplyCustom(int lv);
    void TryDestroy();

private:
    void OnUpdate() override;
    void FillCard(int level, int maxLevel);
    void FillIcon(int level, int maxLevel, bool showNextLevel);
    void ShowSide(bool isDetail);
    Sprite CardPicture(bool isDetail) const;

    std::string description;
    bool isLockedCard = false;
};
