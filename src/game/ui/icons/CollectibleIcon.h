// What the icons of equipment, costumes and pets share: a frame, a picture, a level, and the marks that screens switch.
// An icon shows something owned, by its id, or something virtual. It draws itself in its first frame.
#pragma once

#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"

class Button;
class Image;
class Text;

class CollectibleIcon : public Component {
public:
    Ref<Button> ButtonClick;
    Ref<Image> ImageBack, ImageIcon;
    Ref<Text> TextTitle, TextMeshLv, TextEquipped, TextBonus;
    Ref<SceneObject> ImageLock, ImageSelected, ImageSelectedDisassemble, ImageNew, ObjEquipped, ObjGetEffect,
        ObjGetReward;
    // The look of a draw's result.
    bool InGacha = false;

    std::string _id; // empty for a virtual icon
    int Grade = 0;
    int Lv = -1;
    bool SkipSubImages = false; // no new mark
    bool IsVirtual = false;
    bool LockRefresh = false; // its screen has drawn it, so the first frame does not
    Ref<Component> ParentUI;

    virtual void Refresh() = 0;
    virtual void SetDisable();

protected:
    void OnStart() override;
    // Makes the click, with its sound, the only thing that a tap does.
    void SetClick(const Action<>& click);
    void ShowNewMark(const std::vector<std::string>& newIds);
    void RemoveNewMark(std::vector<std::string>& newIds);
    // "Lv.3", or nothing below level 1.
    void ShowLevel(int level);
};

// An icon whose frame shows one of the seven grades.
class GradedIcon : public CollectibleIcon {
public:
    Sprite ImageIconGrade_1, ImageIconGrade_2, ImageIconGrade_3, ImageIconGrade_4, ImageIconGrade_5, ImageIconGrade_6,
        ImageIconGrade_7;
    // For the look of a draw's result: an effect for each grade, its parent, and the grade's name.
    std::vector<Ref<SceneObject>> ResEffect;
    Ref<SceneObject> ObjEffect;
    Ref<Text> TextGrade;

    void SetValueByMulti(int multi);

protected:
    void ShowFrame(int grade);
    void ShowPicture(const std::string& path);
    void ShowWornMark(int owner);
    void ShowDrawnGrade(int grade);
};
