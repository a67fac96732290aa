// One chapter in the carousel of the chapter screen. Only the one in the middle shows its title and rewards.
#pragma once

#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"
#include "game/player/modes/chapter/EChapterBonusType.h"

class Button;
class Image;
class ImageToggleGroup;
class Skeleton;
class Text;
class UI_IconItem;

class UI_IconChapter : public Component {
public:
    int Chapter = 0;
    bool IsLock = false, IsSelected = false;
    EChapterBonusType bonusType = EChapterBonusType::none;
    bool IsDoneClearReward = false;
    bool IsActiveAttr = false; // chapters have an element on hell only

    Ref<Text> TextTransChapter, TextTransUnLock, TextTransClearReward, TextName;
    Ref<SceneObject> ObjTitleGroup, ObjClearReward, ObjIconPos, ObjGacha;
    Ref<Skeleton> SpineLocked;
    Ref<Image> ImageChapter, ImageChapterBonus;
    Ref<Button> ButtonChapter, ButtonChapterBonus, ButtonAttribute;
    Ref<ImageToggleGroup> ToggleAttributes;
    Ref<UI_IconItem> ResItem;

    void Init();
    void SetLock(bool runAnimation);
    void SetSelected(bool selected);
    void SetChapterBonus(EChapterBonusType type);
    void SetRewardIcon();
    static Sprite GetChapterIcon(const std::string& path) { return Sprite::Load(path); }
    void UpdateScale(float curPos, float basePos, float baseOffset);

private:
    void OnCreate() override;

    bool IsReleased() const;
    void ShowUnlockHint();
};
