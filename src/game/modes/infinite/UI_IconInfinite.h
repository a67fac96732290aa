// The picture of an endless mode with its rules. It can also stand alone, as the card of one of the infinite boards.
#pragma once

#include "base/data/OrderedMap.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"
#include "game/modes/infinite/InfiniteMode.h"

class Button;
class ClipPlayer;
class Image;
class ImageToggleGroup;
class Skeleton;
class Text;
class UI_PopupInfiniteRanking;

class UI_IconInfinite : public Component {
public:
    int IsIndex = 0;
    bool IsSelected = false, IsArcadeMode = false, IsEventMode = false, IsEnableEntrance = true, IsUseSpine = false;
    InfiniteMode Mode = InfiniteMode::none;
    OrderedMap<std::string, Sprite> DicInfiniteIcon;

    Ref<Text> TextTransTitle, TextTransArcadeWarning, TextTransRanking, TextTransReward, TextTransRemainTime;
    Ref<Text> TextTransBestFloor, TextTransRankingButton;
    Ref<SceneObject> ObjRanking, ObjTitle, ImageIconObj, SpineIconObj;
    Ref<Image> ImageInfinite;
    Ref<Skeleton> SpineIcon;
    Ref<ClipPlayer> anim;
    SpriteAtlas AtlasInfiniteIcon;
    Ref<ImageToggleGroup> ToggleAttributes;
    Ref<Button> ButtonAttribute, ButtonRanking;
    Ref<UI_PopupInfiniteRanking> ResRanking;

    // For a mode's page, and as a board's card.
    void Init(InfiniteMode mode, Sprite picture);
    void Init();
    // Plays its entrance again.
    void Replay();
    void SetSelected(bool selected);
    void SetSelected_(bool selected);
    Sprite GetInfiniteModeIcon(const std::string& name);
    void UpdateModeInfo();
    void UpdateScale(float curPos, float basePos, float baseOffset);
    void InitButtonCallback();

private:
    void WriteRecord();
};
