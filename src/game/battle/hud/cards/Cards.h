// What happens to a card, whichever popup it lies in: how it is dealt, and how it reaches the hero once it is picked.
#pragma once

#include "engine/scene/Component.h"

class UI_Mover;
class UI_SkillIcon;

namespace Cards {

// Grows in face down and turns over, each card a little after the one before. It plays while the battle is paused.
void FlipIn(UI_Mover& card, int index);
// Takes the card out of its popup, so that it outlives it.
void Lift(SceneObject& card);

// A skill that gains levels is learnt at the pick, and any other when its card arrives.
void LearnAtPick(const std::string& sid);
// The card flies to the hero or to the bar of special skills.
void CardGetPerformance(const Ref<UI_SkillIcon>& icon, bool initSeed);
// The same without the flight, for the dimension mode.
void CardGetImmediate(const Ref<UI_SkillIcon>& icon, bool initSeed);
// Enters a learnt skill in the run's record and the quests, and lets it take effect.
void Credit(const std::string& sid, bool initSeed);

} // namespace Cards
