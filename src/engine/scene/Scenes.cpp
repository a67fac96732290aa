/*
 * Swaps one scene for another in two steps. Load only stores the scene it got from Templates in
 * `requested`; RunRequested later destroys the old objects, copies the stored tree and hands the
 * copies to Lifecycle. The lookups keep no lists of their own but walk Lifecycle's roots afresh on
 * each call.
 */
#include "engine/scene/Scenes.h"

#include "engine/assets/Assets.h"
#include "engine/frame/Lifecycle.h"
#include "engine/scene/SceneLoading.h"
#include "engine/scene/TreeCopier.h"
#include "engine/templates/Templates.h"

#include <stdexcept>

namespace {

Ref<SceneObject> requested;
std::string currentName;
int loadCount = 0;

// Depth first, a parent before its children. An inactive object is left out together with
// everything below it.
template <class Test>
void CollectActive(std::span<SceneObject* const> objects, Test test, std::vector<Ref<SceneObject>>& found) {
    for (SceneObject* object : objects) {
        if (!object->IsActive()) continue;
        if (test(*object)) found.emplace_back(object);
        CollectActive(object->ChildPointers(), test, found);
    }
}

template <class Test>
std::vector<Ref<SceneObject>> AllActive(Test test) {
    std::vector<Ref<SceneObject>> found;
    CollectActive(Lifecycle::Roots, test, found);
    return found;
}

} // namespace

void SceneLoading::RunRequested() {
    if (!requested) return;
    // Emptied before anything is destroyed or created, so that a Load made by code that runs
    // during the swap stays pending for the next run instead of being wiped here.
    const Ref<SceneObject> scene = std::exchange(requested, nullptr);
    Lifecycle::DestroyScene(false);
    Lifecycle::Reclaim();
    currentName = scene->Name;
    ++loadCount;

    // The scene's root is only a holder: its children become the roots of the new scene. It is
    // destroyed last, because the list of trees is read from it.
    SceneObject& holder = TreeCopier::Copy(*scene);
    const std::span<SceneObject* const> trees = holder.ChildPointers();
    Lifecycle::Place({trees.begin(), trees.end()}, nullptr);
    DestroyNow(holder);
}

void SceneLoading::Reset() {
    requested = nullptr;
    currentName.clear();
    loadCount = 0;
}

namespace Scenes {

// The check comes before the assignment, so a failed call leaves an earlier request standing.
void Load(std::string_view name) {
    const Ref<SceneObject> scene = Templates::LoadScene(name);
    if (!scene) throw std::runtime_error("there is no scene \"" + std::string(name) + "\"");
    requested = scene;
}

// Asks only whether the file is there, so true does not promise that Load will accept it.
bool Exists(std::string_view name) {
    return Assets::Find("scenes/" + std::string(name) + ".xml").has_value();
}

bool IsLoading() {
    return static_cast<bool>(requested);
}

const std::string& CurrentName() {
    return currentName;
}

int LoadCount() {
    return loadCount;
}

void KeepAcrossLoads(SceneObject& object) {
    Lifecycle::KeepAcrossLoads(object);
}

std::span<SceneObject* const> Roots() {
    return Lifecycle::Roots;
}

// "A/B/C" splits at the first slash: each active A is asked for "B/C", and one that lacks it is
// passed over for the next A. Without a slash the whole name is compared.
Ref<SceneObject> Find(std::string_view name) {
    const size_t slash = name.find('/');
    for (const Ref<SceneObject>& head :
         AllActive([&](SceneObject& object) { return object.Name == name.substr(0, slash); })) {
        const Ref<SceneObject> found = slash == std::string_view::npos ? head : head->Find(name.substr(slash + 1));
        // The path below the head may lead to an inactive object, which the walk for heads did not
        // rule out.
        if (found && found->IsActive()) return found;
    }
    return {};
}

Ref<SceneObject> FindWithTag(std::string_view tag) {
    const std::vector<Ref<SceneObject>> found = FindAllWithTag(tag);
    return found.empty() ? nullptr : found.front();
}

std::vector<Ref<SceneObject>> FindAllWithTag(std::string_view tag) {
    return AllActive([&](SceneObject& object) { return object.Tag == tag; });
}

std::vector<Component*> AllComponents(SceneObject::ComponentTest test, Search search) {
    std::vector<Component*> found;
    for (const SceneObject* root : Lifecycle::Roots) {
        if (!root->IsActive() && search == Search::Active) continue;
        const std::vector<Component*> below = root->AllBelow(test, search);
        found.insert(found.end(), below.begin(), below.end());
    }
    return found;
}

} // namespace Scenes
