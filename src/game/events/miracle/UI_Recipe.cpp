/*
 * Registers the widget fields of UI_Recipe, with the second reward and the count optional.
 */
#include "game/events/miracle/UI_Recipe.h"

#include "engine/scene/Reflect.h"
#include "engine/widgets/Text.h"
#include "game/events/miracle/UI_IconEventMiracleItem.h"

COMPONENT(UI_Recipe, Component, ListIconMaterials, IconReward1, OPTIONAL(IconReward2), OPTIONAL(TextTransLeftNum))
