#pragma once

#include "engine/scene/SceneObject.h"

// The one scene that is loaded, made from content/scenes/<name>.xml.
namespace Scenes {

// Takes effect at the end of the frame: the old scene's objects are destroyed, then the new one's are created in file
// order. A later request in the same frame replaces this one. A missing or faulty scene throws here.
void Load(std::string_view name);
bool Exists(std::string_view name);
bool IsLoading();
// Empty before the first load.
const std::string& CurrentName();
// How many loads there have been, which tells one visit of a scene from the next.
int LoadCount();

// The object's whole tree survives scene loads.
void KeepAcrossLoads(SceneObject& object);

// In order, surviving ones included. Not for a loop that can reach game code.
std::span<SceneObject* const> Roots();
// The first active object of that name; "A/B" looks for a child B of an A.
Ref<SceneObject> Find(std::string_view name);
Ref<SceneObject> FindWithTag(std::string_view tag);
std::vector<Ref<SceneObject>> FindAllWithTag(std::string_view tag);

std::vector<Component*> AllComponents(SceneObject::ComponentTest test, Search search);

template <class T>
std::vector<Ref<T>> FindComponents(Search search = Search::Active) {
    std::vector<Ref<T>> found;
    for (Component* component : AllComponents(SceneObject::Is<T>, search))
        found.emplace_back(static_cast<T*>(component));
    return found;
}

template <class T>
Ref<T> FindComponent(Search search = Search::Active) {
    const std::vector<Ref<T>> found = FindComponents<T>(search);
    return found.empty() ? nullptr : found.front();
}

} // namespace Scenes
