#pragma once

#include "engine/templates/Markup.h"

#include <deque>

class Component;
class SceneObject;
struct ElementKind;

// One object of a template with its bases, styles, edits and repeats worked in.
struct BlueprintNode {
    // One attribute, or one whole component element. Later ones override earlier ones.
    struct Setting {
        const Markup* Element;
        const Markup::Attribute* Attribute; // null for a component
        int Layer;                          // the same for all that one element contributed
        Component* Target = nullptr;
    };
    // Each use of a file or style is a scope, numbered from the outermost. An id binds no higher than its scope's root.
    struct Id {
        std::string Text;
        int Scope;
        const Markup* Element;
    };

    bool IsCalled(std::string_view name) const;
    BlueprintNode* FindDescendant(std::string_view name);

    const Markup* Element = nullptr;
    std::string Name;
    std::vector<const ElementKind*> Kinds;
    std::vector<Setting> Settings;
    size_t TagDefaults = 0; // how many of the settings came from the tag's own style
    std::vector<Id> Ids;
    std::vector<int> RootOfScopes;
    std::vector<const Markup*> Withins;
    int SlotScope = -1;
    std::vector<BlueprintNode> Children;

    BlueprintNode* Parent = nullptr;
    SceneObject* Object = nullptr;
};

// Works a template's markup into the tree that is to be built.
class Blueprint {
public:
    Blueprint(const Markup& root, std::string name);

    BlueprintNode Root;

private:
    void Define(BlueprintNode& node, const Markup& element, int scope);
    void Apply(BlueprintNode& node, const Markup& element, int scope);
    void ApplyStyle(BlueprintNode& node, const Markup& style);
    void ApplyAttributes(BlueprintNode& node, const Markup& element, int scope, int layer);
    void AddChildren(BlueprintNode& parent, const Markup& element, int scope);
    void ApplyWithins(BlueprintNode& node, std::vector<const Markup*> rules);
    int OpenScope(BlueprintNode& node);
    static bool IsLowerCaseComponent(const Markup& element);

    std::deque<Markup> repeats;
    int scopeCount = 0, layerCount = 0, depth = 0;
};
