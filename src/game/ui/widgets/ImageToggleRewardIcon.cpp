/*
 * Matches the reward kind against the pictures' object names; a kind that no picture is named
 * after hides them all.
 */
#include "game/ui/widgets/ImageToggleRewardIcon.h"

#include "engine/scene/Reflect.h"
#include "engine/widgets/Image.h"

COMPONENT(ImageToggleRewardIcon, Component)

void ImageToggleRewardIcon::SetRewardIcon(std::string_view rtype) {
    for (const Ref<Image>& image : Object().FindAllInChildren<Image>(Search::All))
        image->Object().SetActive(image->Object().Name == rtype);
}
