// Builds the hero of a row of the table "hero", for the battle or for a screen. The figure comes undressed, with a
// SpineRenderer that can dress it.
#pragma once

#include "engine/render/Drawable.h"

class JHero;
class Skeleton;

class HeroFactory {
public:
    // The hero's order in the battle, her pets' own, at which the enemies and the maps' raised blocks stand too: all
    // that stands on the field is drawn from the highest y to the lowest.
    static constexpr int BattleOrder = 10;

    // A holder "hero" with the barrier, the JHero and the figure "spine". `isEvent` picks the event dungeon's look.
    static Ref<JHero> MakeHero(int hid, const Ref<SceneObject>& parent, bool isEvent);
    static Ref<Skeleton> MakeHeroSpine(const std::string& hid, const Ref<SceneObject>& parent,
                                       SortingLayer sortingLayer, int order, bool isEvent);
    static Ref<Skeleton> MakeHeroSpineForUI(const std::string& hid, const Ref<SceneObject>& parent, float scale);
};
