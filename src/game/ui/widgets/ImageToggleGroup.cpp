/*
 * Switches between pictures by index, and turns an element's name into such an index.
 */
#include "game/ui/widgets/ImageToggleGroup.h"

#include "base/math/Numeric.h"
#include "engine/scene/Reflect.h"
#include "engine/widgets/Image.h"

COMPONENT(ImageToggleGroup, Component, images)

namespace {

// The elements form a ring, and adding its length keeps the remainder from going negative: fire
// with -1 gives (0 - 1 + 4) % 4 + 1 = 4, wind, and wind with 1 gives 1, fire. An unknown name
// gives 0.
int PictureOf(std::string_view attr, int stepsAhead) {
    constexpr std::string_view Cycle[] = {"fire", "ice", "light", "wind"};
    for (int i = 0; i < Count(Cycle); ++i)
        if (attr == Cycle[i]) return (i + stepsAhead + Count(Cycle)) % Count(Cycle) + 1;
    return 0;
}

} // namespace

void ImageToggleGroup::SetCurIdx(int idx) {
    const Ref<Image> chosen = At(images, idx);
    CurIdx = idx;
    for (const Ref<Image>& image : images)
        image->Object().SetActive(image == chosen);
}

Sprite ImageToggleGroup::GetCurIdxSprite() const {
    return At(images, CurIdx)->GetSprite();
}

void ImageToggleGroup::SetImageByAttribute(std::string_view attr) {
    SetCurIdx(PictureOf(attr, 0));
}

void ImageToggleGroup::SetImageByIncAttribute(std::string_view attr) {
    SetCurIdx(PictureOf(attr, -1));
}

void ImageToggleGroup::SetImageByDecAttribute(std::string_view attr) {
    SetCurIdx(PictureOf(attr, 1));
}
