/*
 * Registers a component without data, whose presence makes canvas drawing clip.
 */
#include "engine/widgets/ClipRect.h"

#include "engine/scene/Reflect.h"

COMPONENT(ClipRect, Component)
