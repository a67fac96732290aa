// Builds the hero of a row of the table "hero", for the battle or for a screen. The figure comes undressed, with a
// SpineRenderer that can dress it.
#pragma once

#include "engine/render/Drawable.h"

class JHero;
class Skeleton;

class HeroFactory {
public:
    // The hero's order in the battle, the pets' own: she is drawn over the enemies and sorts among her pets by y.
    static constexpr int BattleOrder = 10;

    // A holder "hero" with the barrier, the JHero and the figure "spine". `isEvent` picks the event dungeon's look.
    static Ref<JHero> MakeHero(int hid, const Ref<SceneObject>& parent, bool isEvent);
    static Ref<Skeleton> MakeHeroSpine(const std::string& hid, const Ref<SceneObject>& parent,
                                       SortingLayer sortingLayer, int order, bool isEvent);
    static Ref<Skeleton> MakeHeroSpineForUI(const std::string& hid, const Ref<SceneObject>& parent, float scale);
};
