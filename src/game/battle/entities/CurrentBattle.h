// Short answers to what characters keep asking about the battle that they are in. Outside a battle every question is
// answered with no.
#pragma once

#include "engine/scene/Ref.h"
#include "game/player/modes/BattleType.h"
#include "game/player/modes/BossMode.h"

class AudioClip;
class JHero;
class JSoundMgr;

namespace CurrentBattle {

bool Is(BattleType type);
// A boss battle of that mode.
bool Is(BossMode mode);
bool IsDodgeMode();
// The wave has begun and is not yet decided.
bool IsFighting();
Ref<JHero> Hero();

// Takes off the drag that the hero gets from touching an enemy. For when that enemy vanishes from under it.
void FreeHero();
void Play(AudioClip JSoundMgr::* effect);

} // namespace CurrentBattle
