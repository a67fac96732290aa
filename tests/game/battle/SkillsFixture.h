// The fixture for the skill book and the loot: the mode records, the real effects and pickups, and a hero standing at
// the origin. The battle manager and the hero are switched off, so nothing happens that the test has not caused.
#pragma once

#include "game/battle/entities/hero/JHero.h"
#include "game/battle/flow/GameMgr.h"
#include "game/battle/skills/Skills.h"
#include "game/player/PlayerTest.h"
#include "game/player/modes/BattleType.h"

class SkillsFixture : public PlayerTest {
protected:
    SkillsFixture();

    static Skills& Book() { return *Skills::Instance; }
    static GameMgr& Game() { return *GameMgr::Instance; }
    static JHero& TheHero() { return *Game().Hero; }

    static void Play(BattleType mode);
    static void Learn(const Ids& sids);
};
