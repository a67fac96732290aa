#pragma once

#include "engine/scene/SceneObject.h"

// Stored object trees, from content/templates/<path>.xml (docs/templates.md). A loaded template is never active; code
// may read and edit it, and copies it with Instantiate. It stays loaded, edits included, for the rest of the run,
// unless it is released.
namespace Templates {

// The path ignores case; a missing one gives none. A faulty file throws, naming file and line.
Ref<SceneObject> Load(std::string_view path);
bool Exists(std::string_view path);
// Of every template that is not abstract.
std::vector<std::string> AllPaths();

// The component of that type on the template's root.
template <class T>
Ref<T> Load(std::string_view path) {
    const Ref<SceneObject> root = Load(path);
    return root ? root->GetComponent<T>() : nullptr;
}

// The template from which a scene's objects are copied: they are its children.
Ref<SceneObject> LoadScene(std::string_view name);

// Builds a template from text, and does not keep it under any path.
Ref<SceneObject> Parse(std::string_view xml, std::string_view nameInErrors = "inline");

// Drops a loaded template whose root nobody holds a Ref to from outside, so that its memory goes and the next Load
// reads and builds it anew. Refs into it then test false; its copies are not touched. Returns whether it went.
bool Release(std::string_view path);

// Drops every loaded template and style.
void Clear();

} // namespace Templates
