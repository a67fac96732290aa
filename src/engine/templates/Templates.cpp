/*
 * Keeps the built object tree of each template and scene, and builds one when it is first asked
 * for. LoadEntry takes the written form from MarkupLibrary, and Build turns it into a blueprint
 * and has TemplateBuilder make the shape and fill it. Two stores hold the results: loaded finds
 * them by library entry, while everBuilt also has the trees from Parse, so that Clear can destroy
 * them all.
 */
#include "engine/templates/Templates.h"

#include "base/files/Files.h"
#include "engine/frame/Lifecycle.h"
#include "engine/templates/Blueprint.h"
#include "engine/templates/MarkupLibrary.h"
#include "engine/templates/TemplateBuilder.h"

#include <unordered_map>

namespace Templates {
namespace {

// The keys are addresses inside MarkupLibrary, so an item must go before its entry is forgotten
// there.
std::unordered_map<const MarkupLibrary::Entry*, Ref<SceneObject>> loaded;
std::vector<Ref<SceneObject>> everBuilt;

// `result` is set before the fields are written, so that a template which refers back to this one finds it.
void Build(const Markup& markup, std::string name, Ref<SceneObject>& result) {
    Blueprint blueprint(markup, std::move(name));
    result = everBuilt.emplace_back(Lifecycle::CreateDetached(blueprint.Root.Name));
    try {
        TemplateBuilder::MakeShape(blueprint.Root, *result);
        TemplateBuilder::Fill(blueprint.Root);
    } catch (...) {
        // The half-built tree goes, and its Ref then tests false, so the next LoadEntry builds it
        // again.
        DestroyNow(result);
        throw;
    }
}

Ref<SceneObject> LoadEntry(const MarkupLibrary::Entry* entry) {
    if (!entry) return {};
    // Building may load other templates and add to the map, but an unordered_map never moves its
    // elements, so this reference stays valid.
    Ref<SceneObject>& root = loaded[entry];
    if (!root) Build(entry->Root, Files::Name(entry->Path), root);
    return root;
}

} // namespace

Ref<SceneObject> Load(std::string_view path) {
    return LoadEntry(MarkupLibrary::Template(path));
}

bool Exists(std::string_view path) {
    return MarkupLibrary::Template(path) != nullptr;
}

std::vector<std::string> AllPaths() {
    std::vector<std::string> paths;
    // Reads every template file but builds none. The attribute "abstract" counts whatever its
    // value.
    for (const MarkupLibrary::Entry* entry : MarkupLibrary::AllTemplates())
        if (!entry->Root.Find("abstract")) paths.push_back(entry->Path);
    return paths;
}

Ref<SceneObject> LoadScene(std::string_view name) {
    return LoadEntry(MarkupLibrary::Scene(name));
}

Ref<SceneObject> Parse(std::string_view xml, std::string_view nameInErrors) {
    Ref<SceneObject> root;
    Build(Markup::Parse(xml, nameInErrors), std::string(nameInErrors), root);
    return root;
}

bool Release(std::string_view path) {
    // A missing path gives null, which is never a key, as LoadEntry returns before storing it.
    const auto found = loaded.find(MarkupLibrary::Template(path));
    if (found == loaded.end() || !found->second) return false;
    // The store holds each template twice, here and in everBuilt, and each component holds its object.
    const uint32_t ownHolders = 2 + uint32_t(found->second->Components().size());
    if (found->second.Slot()->Holders > ownHolders) return false;
    // Taken only after the count, as it is a holder itself. It keeps the root within reach once
    // both stores have dropped it.
    const Ref<SceneObject> root = found->second;
    loaded.erase(found);
    std::erase_if(everBuilt, [&](const Ref<SceneObject>& built) { return built.Slot() == root.Slot(); });
    DestroyNow(root);
    MarkupLibrary::Forget(path);
    return true;
}

void Clear() {
    // The list is emptied before anything is destroyed, so the loop walks a vector that nobody
    // else can change.
    for (const Ref<SceneObject>& root : std::exchange(everBuilt, {}))
        DestroyNow(root);
    loaded.clear();
    MarkupLibrary::Clear();
}

} // namespace Templates
