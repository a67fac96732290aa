#include "engine/templates/Templates.h"

#include "base/Files.h"
#include "engine/scene/Lifecycle.h"
#include "engine/templates/Blueprint.h"
#include "engine/templates/MarkupLibrary.h"
#include "engine/templates/TemplateBuilder.h"

#include <unordered_map>

namespace Templates {
namespace {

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
        DestroyNow(result);
        throw;
    }
}

Ref<SceneObject> LoadEntry(const MarkupLibrary::Entry* entry) {
    if (!entry) return {};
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

void Clear() {
    for (const Ref<SceneObject>& root : std::exchange(everBuilt, {}))
        DestroyNow(root);
    loaded.clear();
    MarkupLibrary::Clear();
}

} // namespace Templates
