#pragma once

#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"

class Image;

// Shows one picture out of several. For the elements, picture 0 is "none", followed by fire, ice, light and wind.
class ImageToggleGroup : public Component {
public:
    std::vector<Ref<Image>> images;
    int CurIdx = 0;

    int MaxIdx() const { return static_cast<int>(images.size()) - 1; }
    void SetCurIdx(int idx);
    Sprite GetCurIdxSprite() const;

    void SetImageByAttribute(std::string_view attr);
    // The element that beats the given one, and the one that it beats.
    void SetImageByIncAttribute(std::string_view attr);
    void SetImageByDecAttribute(std::string_view attr);
};
