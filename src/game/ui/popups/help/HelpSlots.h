#pragma once

#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"

// How the help popups fill one of their hidden slots, together with the spacer below it.
namespace HelpSlots {

inline void ShowText(const Ref<Text>& label, const std::string& text, const Ref<SceneObject>& spacer = {}) {
    label->SetText(text);
    label->Object().SetActive(true);
    if (spacer) spacer->SetActive(true);
}

inline void ShowPicture(const Ref<SceneObject>& frame, const Ref<Image>& image, Sprite sprite,
                        const Ref<SceneObject>& spacer) {
    image->SetSprite(sprite);
    image->Object().SetActive(true);
    frame->SetActive(true);
    if (spacer) spacer->SetActive(true);
}

} // namespace HelpSlots
