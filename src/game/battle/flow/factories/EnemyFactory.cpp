/*
 * Builds enemies along one path: look up the row, create the object, add a figure and let AddEnemy
 * copy the values. The public makers differ in where the figure comes from and in whether Identify
 * runs. Those for battle go through MakeForBattle and need the JPreloader and the IdxDispenser;
 * the editor's makers need neither. The row is fetched before any object is created, so an unknown
 * id leaves nothing half built in the scene.
 */
#include "game/battle/flow/factories/EnemyFactory.h"

#include "engine/animation/Skeleton.h"
#include "engine/templates/Templates.h"
#include "game/battle/entities/enemy/JEnemy.h"
#include "game/battle/flow/factories/CharacterParts.h"
#include "game/battle/flow/factories/HeroLoadInfo.h"
#include "game/battle/missiles/MissileOption.h"
#include "game/framework/JLog.h"
#include "game/framework/data/Tables.h"
#include "game/framework/scenes/JPreloader.h"

using namespace CharacterParts;

namespace {

// The attack columns are numbered from 1: missile_res_1 to missile_res_4, each with its
// missile_power.
constexpr int AttackColumns = 4;

// The Org fields keep the table's values beside the current ones, and the enemy starts at full
// health.
void CopyStats(JEnemy& enemy, const TableRow& row) {
    enemy.OrgHp = row.Int("hp");
    enemy.SetMaxHp(enemy.OrgHp);
    enemy.SetHp(enemy.OrgHp);
    enemy.OrgDef = float(row.Int("def"));
    enemy.SetDef(enemy.OrgDef);
    enemy.SetAdderExp(row.Int("exp"));
    enemy.AdderGold = row.Int("gold");
    enemy.AliveTimer = row.Float("alivetime");
    enemy.Mass = row.Float("mass");
}

// Enemies have no attribute of their own, whereas PetFactory reads one from the row.
void CopyTraits(JEnemy& enemy, const TableRow& row) {
    enemy.Attr = "none";
    enemy.gender = row.Text("gender");
    enemy.IsBoss = row.Int("is_boss") == 1;
    enemy.IsNoDrop = row.Int("no_drop") == 1;
    enemy.IsSupporter = row.Int("is_supporter") == 1;
    enemy.IsSummoner = row.Int("is_summoner") == 1;
    enemy.IsTrap = row.Int("is_trap") == 1;
}

// Column n fills entry n - 1 of the power lists, so those end with four entries even if no
// launcher is named.
void CopyAttacks(JEnemy& enemy, const TableRow& row) {
    for (int n = 1; n <= AttackColumns; ++n)
        AddAttack(enemy, LoadLauncher(row.Text(Format("missile_res_{0}", n))), row.Int(Format("missile_power_{0}", n)));
    enemy.DeathType = ParseEnum<DeathType>(row.Text("death_type"));
    enemy.DeathMissileRes = Templates::Load(row.Text("death_res"));
    enemy.DeathMissilePower = enemy.MissilePowerOrgDeath = row.Int("death_power");
    enemy.MovingMissileRes = LoadLauncher(row.Text("moving_missile_res"));
}

// Leaves Name, Idx and OrgPos to the caller, as not every maker can or should set them.
Ref<JEnemy> AddEnemy(SceneObject& object, const std::string& eid, const TableRow& row) {
    const Ref<JEnemy> enemy = object.AddComponent<JEnemy>();
    enemy->Eid = eid;
    CopyStats(*enemy, row);
    CopyTraits(*enemy, row);
    CopyMovement(*enemy, row);
    CopyAttacks(*enemy, row);
    return enemy;
}

Ref<JEnemy> MakeForBattle(const std::string& eid, const SceneObject& root, const Ref<SceneObject>& holder,
                          PreloadContainer container) {
    const TableRow row = Row("enemy", eid);
    const Ref<SceneObject> object = SceneObject::Create("enemy", holder);
    // The figure goes below the holder, next to the enemy's object and not under it. The container
    // tells the preloader which stock to use.
    JPreloader::Instance->Instantiate(row.Text("res"), holder, container)->Name = "spine";
    const Ref<JEnemy> enemy = AddEnemy(*object, eid, row);
    Identify(*enemy, row, root);
    return enemy;
}

} // namespace

void EnemyFactory::PreloadFigures(const std::vector<std::string>& eids) {
    // Uses Tables::Get, not Row, because Row would throw on an unknown id and stop the rest from
    // loading.
    for (const std::string& eid : eids)
        if (const TableRow row = Tables::Get("enemy", eid)) JPreloader::Instance->PreloadTemp(row.Text("res"));
}

Ref<JEnemy> EnemyFactory::MakeEnemy(const std::string& eid, const Ref<SceneObject>& root,
                                    const Ref<SceneObject>& holder) {
    return MakeForBattle(eid, *root, holder, PreloadContainer::temp);
}

Ref<JEnemy> EnemyFactory::MakeEnemyForPreload(const std::string& eid, const Ref<SceneObject>& root,
                                              const Ref<SceneObject>& holder) {
    return MakeForBattle(eid, *root, holder, PreloadContainer::enemy);
}

Ref<JEnemy> EnemyFactory::MakeEnemyForEditor(const std::string& eid, const Ref<SceneObject>& root,
                                             const Ref<SceneObject>& holder) {
    const TableRow row = Row("enemy", eid);
    const Ref<SceneObject> object = SceneObject::Create("enemy", holder);
    // Makes the figure straight from its template, without the preloader. Identify is skipped too,
    // so the enemy gets no name, index or home here.
    Instantiate(Templates::Load(row.Text("res")), holder)->Name = "spine";
    return AddEnemy(*object, eid, row);
}

Ref<JEnemy> EnemyFactory::MakeEnemy_ForEditorTest(const std::string& eid) {
    JLog::Simple("eid = {0}", eid);
    const TableRow row = Row("enemy", eid);
    const Ref<SceneObject> object = SceneObject::Create("enemy");
    // Hidden before AddEnemy adds the component, so the enemy is never on an active object.
    object->SetActive(false);
    const Ref<JEnemy> enemy = AddEnemy(*object, eid, row);
    enemy->Name = row.Text("t_name");
    return enemy;
}

Ref<Skeleton> EnemyFactory::MakeEnemySpine(const std::string& eid, const Ref<SceneObject>& parent) {
    JLog::Simple("eid = {0}", eid);
    const std::string res = Row("enemy", eid).Text("res");
    // Keeps what follows the last slash: "a/b/slime" gives "slime". Without a slash rfind returns
    // npos, and adding 1 wraps to 0, which keeps the whole text. The view points into `res`, so
    // `res` must stay alive until the path is formatted.
    const std::string_view name = std::string_view(res).substr(res.rfind('/') + 1);
    const Ref<Skeleton> preview =
        MakePreview(HeroLoadInfo::Load(Format("Char/Enemy/SkeletonData/{0}", name))->asset, parent);
    preview->Object().Name = eid;
    return preview;
}
