/*
 * Builds the field, the managers and the hero in the constructor, and then offers tests ways to
 * choose a mode, make enemies and hit them. MakeBoss and MakeDummy both build on MakeEnemy, which
 * registers the enemy with the battle. Strike sends a hit of the hero's through the enemy's own
 * SetDamage.
 */
#include "game/battle/entities/CharacterTest.h"

#include "engine/physics/RigidBody.h"
#include "engine/templates/Templates.h"
#include "game/battle/effects/GameEffect.h"
#include "game/battle/entities/Pools.h"
#include "game/battle/entities/hero/JHero.h"
#include "game/battle/entities/hero/LimitedStat.h"
#include "game/battle/flow/GameMgr.h"
#include "game/battle/flow/world/Root_Object.h"
#include "game/battle/skills/Skills.h"
#include "game/framework/IdxDispenser.h"
#include "game/player/modes/AbyssData.h"
#include "game/player/modes/BattleDataMgr.h"
#include "game/player/modes/BossBattleData.h"
#include "game/player/modes/chapter/JDungeonData.h"
#include "game/player/modes/endless/DodgeData.h"
#include "game/player/modes/endless/InfiniteData.h"
#include "game/ui/UI_World.h"

namespace {

// The ground layers have no colliders, while the wall and the two no_visitable layers do. No tiles
// are laid here, so a test that needs an obstacle lays its own.
constexpr const char* Field = R"(
<object name="map">
  <GameMap StartPos="#." PortalPos="#." minX="#." maxX="#." minY="#." maxY="#." BaseColliderTile="solid"/>
  <tilemap name="ground_base"/>
  <tilemap name="ground_detail"/>
  <tilemap name="level1_ground"/>
  <tilemap name="ground_digged_1"/>
  <tilemap name="ground_digged_2"/>
  <tilemap name="wall"><TilemapCollider/></tilemap>
  <tilemap name="no_visitable"><TilemapCollider/></tilemap>
  <tilemap name="no_visitable_grounded"><TilemapCollider/></tilemap>
</object>)";

} // namespace

CharacterTest::CharacterTest() {
    Entity::JPathPool::Create(10);
    Entity::BuffPool::Create(30);
    Entity::LimitedStatBuffPool::Create(30);

    Add<BattleDataMgr>();
    JDungeonData::CreateForTest();
    AbyssData::CreateForTest();
    InfiniteData::CreateForTest();
    DodgeData::CreateForTest();
    BossBattleData::CreateForTest();

    Spawn(Field);
    Add<Root_Object>();
    Add<UI_World>();
    Instantiate(Templates::Load("Effect/GameEffect"));
    Battle = Add<GameMgr>();
    Battle->SetEnabled(false);
    // Kills give no experience, for which there is no gauge here.
    Battle->ForcedClearInBonusStage = true;

    // The hero has to exist before Skills and LimitedStat, which are pointed at him below.
    Hero = Battle->Hero = Add<JHero>();
    Hero->SetEnabled(false);
    Hero->body = Hero->Object().AddComponent<RigidBody>();
    Add<Skills>()->MyHero = Hero;
    Add<LimitedStat>()->MyHero = Hero;
}

// Sets all four flags anew, so a change of mode clears the flag of the mode before, and a type
// that is none of the four clears them all.
void CharacterTest::Play(BattleType type) {
    BattleDataMgr::Instance->CurBattleType = type;
    Battle->IsInfiniteMode = type == BattleType::infinite;
    Battle->IsAbyssMode = type == BattleType::abyss;
    Battle->IsBossMode = type == BattleType::boss;
    Battle->IsDodgeMode = type == BattleType::dodge;
}

void CharacterTest::Play(BossMode mode) {
    Play(BattleType::boss);
    BossBattleData::Instance->CurBossMode = mode;
}

// The holder carries the position and has two children: the figure, and the object with the
// JEnemy. `adjust` runs after the table's values, so it can replace them, and before Prepare, so
// the set-up sees its changes.
Ref<JEnemy> CharacterTest::MakeEnemy(void (*adjust)(JEnemy&), Vec3 position) {
    const Ref<SceneObject> holder = SceneObject::Create("slime");
    holder->SetPosition(position);
    Instantiate(Templates::Load("Char/Enemy/dew_slime"), holder)->Name = "spine";
    const Ref<JEnemy> enemy = SceneObject::Create("enemy", holder)->AddComponent<JEnemy>();
    enemy->Eid = "10101";
    enemy->Idx = std::to_string(IdxDispenser::Instance->Idx());
    enemy->Attr = "none";
    enemy->SetMaxHp(enemy->OrgHp = TableHp);
    enemy->SetHp(TableHp);
    enemy->SetDef(enemy->OrgDef = TableDef);
    enemy->MissilePower = enemy->MissilePowerOrg = {TablePower, 0, 0, 0};
    if (adjust) adjust(*enemy);
    enemy->Prepare();
    Battle->AddEnemy(enemy);
    return enemy;
}

Ref<JEnemy> CharacterTest::MakeBoss() {
    return MakeEnemy([](JEnemy& enemy) { enemy.IsBoss = true; });
}

// Changes the values after Prepare, so OrgHp and OrgDef keep the table's 100 and 10.
Ref<JEnemy> CharacterTest::MakeDummy(int64_t hp) {
    const Ref<JEnemy> dummy = MakeEnemy();
    dummy->SetMaxHp(hp);
    dummy->SetHp(hp);
    dummy->SetDef(0);
    return dummy;
}

// Returns the damage of the hit, which can be more than the HP that was left. The HP really taken
// goes to `removed`, which is dropped here.
int64_t CharacterTest::Strike(JEnemy& victim, int64_t damage, std::string_view element) {
    int64_t removed = 0;
    return victim.SetDamage(Hero, nullptr, damage, removed, {}, false, false, element);
}
