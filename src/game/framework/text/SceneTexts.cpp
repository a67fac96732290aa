/*
 * Initialises the translations on creation, choosing the language from the device.
 */
#include "game/framework/text/SceneTexts.h"

#include "engine/scene/Reflect.h"
#include "game/framework/text/OrvikTrans.h"

COMPONENT(SceneTexts, Component)

void SceneTexts::OnCreate() {
    OrvikTrans::Init(OrvikTrans::Localization());
}
