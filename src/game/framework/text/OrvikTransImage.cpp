/*
 * On start, activates the image objects whose name equals the current language code and
 * deactivates the others, leaving its own object alone.
 */
#include "game/framework/text/OrvikTransImage.h"

#include "engine/scene/Reflect.h"
#include "engine/widgets/Image.h"
#include "game/framework/text/OrvikTrans.h"

COMPONENT(OrvikTransImage, Component)

void OrvikTransImage::OnStart() {
    for (const Ref<Image>& image : Object().FindAllInChildren<Image>(Search::All)) {
        SceneObject& object = image->Object();
        if (&object != &Object()) object.SetActive(object.Name == OrvikTrans::Language);
    }
}
