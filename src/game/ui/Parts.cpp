/*
 * Lets screens show parts, fill in captions and play the click without first checking that each
 * exists, and fades a group frame by frame.
 */
#include "game/ui/Parts.h"

#include "base/math/Numeric.h"
#include "engine/frame/Time.h"
#include "engine/widgets/CanvasGroup.h"
#include "engine/widgets/Text.h"
#include "game/framework/sound/JSoundMgr.h"
#include "game/framework/text/OrvikTrans.h"

namespace Ui {

void Show(const Ref<SceneObject>& part, bool isShown) {
    if (part) part->SetActive(isShown);
}

void SetCaptions(std::initializer_list<std::pair<Ref<Text>, const char*>> captions) {
    for (const auto& [label, key] : captions)
        if (label) label->SetText(OrvikTrans::Str(key));
}

void ClickSound() {
    if (const Ref<JSoundMgr> sound = JSoundMgr::Instance()) sound->PlayButtonClick();
}

Routine FadeGroup(Ref<CanvasGroup> group, Ref<SceneObject> panel, float duration, bool disappear) {
    const float speed = 1 / duration;
    float t = 0;
    while (true) {
        // Alpha is written before the test, so the last pass sets the exact end value. With a
        // duration of 0.5 and frames of 0.125 s, t takes four steps of 0.25.
        group->Alpha = disappear ? 1 - t : t;
        if (t >= 1) break;
        co_await NextFrame();
        t = Min(t + speed * Time::Delta, 1.0f);
    }
    if (disappear) panel->SetActive(false);
}

} // namespace Ui
