/*
 * Fills characters from table rows and builds their figures, so that enemies, heroes and pets are
 * made alike. A factory fetches its row first, then hands it to the copying functions, which write
 * straight into a JEnemy the factory has already added. Figures are made apart from that, from a
 * HeroLoadInfo for the battle or from a skeleton's name for widgets.
 */
#include "game/battle/flow/factories/CharacterParts.h"

#include "engine/animation/Skeleton.h"
#include "engine/templates/Templates.h"
#include "game/battle/entities/body/CharInfo.h"
#include "game/battle/entities/enemy/JEnemy.h"
#include "game/battle/flow/factories/HeroLoadInfo.h"
#include "game/battle/missiles/MissileOption.h"
#include "game/figures/SpineRenderer.h"
#include "game/framework/IdxDispenser.h"
#include "game/framework/JLog.h"
#include "game/framework/data/Tables.h"

namespace CharacterParts {

// Callers may read columns at once, since no empty row gets out of here.
TableRow Row(std::string_view table, const std::string& id) {
    const TableRow row = Tables::Get(table, id);
    if (!row) Fail("the table {0} has no row \"{1}\"", table, id);
    return row;
}

bool NamesResource(std::string_view path) {
    return path != "0" && path != "x";
}

// Null means either that no launcher is wanted or that none was found; only the second is logged.
Ref<MissileOption> LoadLauncher(std::string_view path) {
    if (!NamesResource(path)) return nullptr;
    const Ref<MissileOption> launcher = Templates::Load<MissileOption>(path);
    if (!launcher) JLog::Warning("there is no launcher at {0}", path);
    return launcher;
}

// Needs a running IdxDispenser, and takes the home's position as it is now; later moves of `home`
// do not reach OrgPos.
void Identify(JEnemy& character, const TableRow& row, const SceneObject& home) {
    character.Name = row.Text("t_name");
    character.Idx = ToText(IdxDispenser::Instance->Idx());
    character.OrgPos = home.Position();
}

void CopyMovement(JEnemy& character, const TableRow& row) {
    character.Height = row.Float("height");
    character.IsStaticTimer = row.Int("static_timer") == 1;
    character.Movement = ParseEnum<MovementType>(row.Text("movement_type"));
    character.Speed = row.Float("movement_speed");
    character.MovementTime = row.Float("movement_time");
    character.TriggerValue = row.Float("trigger_value");
    character.MovementValue_1 = row.Float("movement_value_1");
    character.MovementValue_2 = row.Float("movement_value_2");
    character.IdleTime = row.Float("idle_time");
    character.AttackIdleTime = row.Float("attack_idle_time");
    character.AttackRange = row.Int("attack_range");
    character.Sight = row.Float("sight");
    character.IsSensitive = row.Int("is_sensitive") == 1;
    character.SliceDaikon = row.Int("slice_daikon") == 1;
    character.MovingMissilePower = row.Int("moving_missile_power");
}

// Both power lists grow with each call, MissileRes only with a launcher, so their lengths can
// differ. MissilePowerOrg keeps the starting value.
void AddAttack(JEnemy& character, const Ref<MissileOption>& launcher, int power) {
    if (launcher) character.MissileRes.push_back(launcher);
    character.MissilePower.push_back(power);
    character.MissilePowerOrg.push_back(power);
}

Ref<Skeleton> MakeFigure(const HeroLoadInfo& info, const Ref<SceneObject>& parent, int order) {
    const Ref<Skeleton> skeleton = Skeleton::Create(SkeletonData::Load(info.asset), parent);
    skeleton->Order = order;
    SceneObject& figure = skeleton->Object();
    figure.Name = "spine";
    figure.SetLocalScale({info.ScaleInGame, info.ScaleInGame, 1});
    figure.AddComponent<SpineRenderer>()->LockRotation = true;

    // The cast picks the FigureGeometry part of CharInfo, so only the body's measures are copied;
    // the asset, scale and equippables stay behind in the template.
    static_cast<FigureGeometry&>(*figure.AddComponent<CharInfo>()) = info;
    return skeleton;
}

// Leaves the scale alone and adds no CharInfo, unlike MakeFigure.
Ref<Skeleton> MakePreview(std::string_view skeletonName, const Ref<SceneObject>& parent) {
    const Ref<Skeleton> skeleton = Skeleton::CreateForUI(SkeletonData::Load(skeletonName), parent);
    skeleton->Object().AddComponent<SpineRenderer>();
    return skeleton;
}

} // namespace CharacterParts
