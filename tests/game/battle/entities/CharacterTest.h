// The fixture for tests of characters: an open field in a chapter battle, with the battle's managers but without its
// flow, and a hero who only stands there.
#pragma once

#include "game/GameTest.h"
#include "game/battle/entities/buffs/Buffs.h"
#include "game/battle/entities/enemy/JEnemy.h"
#include "game/player/modes/BattleType.h"
#include "game/player/modes/BossMode.h"

class GameMgr;
class JHero;

class CharacterTest : public GameTest {
protected:
    static constexpr int64_t TableHp = 100, TablePower = 10;
    static constexpr float TableDef = 10;

    CharacterTest();

    void Play(BattleType type);
    void Play(BossMode mode);

    // A slime without attacks, prepared but neither scaled nor started. `adjust` changes it before its set-up.
    Ref<JEnemy> MakeEnemy(void (*adjust)(JEnemy&) = nullptr, Vec3 position = {3, 0});
    Ref<JEnemy> MakeBoss();
    // With that much HP and no defence.
    Ref<JEnemy> MakeDummy(int64_t hp = 1000);
    // A hit by the hero, without a missile.
    int64_t Strike(JEnemy& victim, int64_t damage, std::string_view element = "none");

    Ref<GameMgr> Battle;
    Ref<JHero> Hero;
};
