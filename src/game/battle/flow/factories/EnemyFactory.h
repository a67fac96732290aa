// Turns a row of the table "enemy" into an enemy: two siblings below a holder, "enemy" with the JEnemy and "spine" with
// its figure. It only copies the row; the caller prepares the enemy and scales it. An unknown id throws.
#pragma once

#include "engine/scene/SceneObject.h"

class JEnemy;
class Skeleton;

class EnemyFactory {
public:
    // The enemy's home is where `root` stands.
    static Ref<JEnemy> MakeEnemy(const std::string& eid, const Ref<SceneObject>& root, const Ref<SceneObject>& holder);
    // The same, out of the preloader's enemy container.
    static Ref<JEnemy> MakeEnemyForPreload(const std::string& eid, const Ref<SceneObject>& root,
                                           const Ref<SceneObject>& holder);
    // For laying out a map: needs no running battle, and takes no running index.
    static Ref<JEnemy> MakeEnemyForEditor(const std::string& eid, const Ref<SceneObject>& root,
                                          const Ref<SceneObject>& holder);
    // Only the row's values, on a hidden object without a figure.
    static Ref<JEnemy> MakeEnemy_ForEditorTest(const std::string& eid);

    // Loads the figures of enemies that a wave will make, while it is set up. Unknown ids are skipped.
    static void PreloadFigures(const std::vector<std::string>& eids);

    // A preview among widgets.
    static Ref<Skeleton> MakeEnemySpine(const std::string& eid, const Ref<SceneObject>& parent);
};
