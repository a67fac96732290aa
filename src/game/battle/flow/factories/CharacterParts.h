// The steps that the factories of enemies, heroes and pets share.
#pragma once

#include "engine/scene/SceneObject.h"
#include "rules/tables/Table.h"

class HeroLoadInfo;
class JEnemy;
class MissileOption;
class Skeleton;

namespace CharacterParts {

// Throws when the table has no such row.
TableRow Row(std::string_view table, const std::string& id);
// The tables write "0" or "x" for no resource.
bool NamesResource(std::string_view path);
// Warns of a path that leads nowhere.
Ref<MissileOption> LoadLauncher(std::string_view path);

// The name, a fresh running index and the place that it calls home.
void Identify(JEnemy& character, const TableRow& row, const SceneObject& home);
// The columns that enemies and pets have in common.
void CopyMovement(JEnemy& character, const TableRow& row);
// The power counts even without a launcher.
void AddAttack(JEnemy& character, const Ref<MissileOption>& launcher, int power);

// The figure "spine" of a hero or a pet in battle, with its SpineRenderer and CharInfo.
Ref<Skeleton> MakeFigure(const HeroLoadInfo& info, const Ref<SceneObject>& parent, int order);
// A figure among widgets, with a SpineRenderer.
Ref<Skeleton> MakePreview(std::string_view skeletonName, const Ref<SceneObject>& parent);

} // namespace CharacterParts
