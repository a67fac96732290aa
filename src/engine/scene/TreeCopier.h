#pragma once

#include "engine/scene/SceneObject.h"

// Copies a tree of objects with its components' declared fields. For the scene module only.
class TreeCopier {
public:
    // The copy is detached: no hook has run.
    static SceneObject& Copy(SceneObject& source);
    // During a copy: the counterpart of a target inside the tree, or the target itself.
    static RefBase Remapped(const RefBase& ref);

private:
    static SceneObject& CopyShape(SceneObject& source);
    // Makes the twins of the source's components, unattached; if one cannot be made, none is left.
    static void MakeComponents(SceneObject& source);
    static void CopyFields(SceneObject& source);
    static void Forget(SceneObject& source);
};
