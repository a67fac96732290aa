/*
 * Expands a template's markup into a tree of BlueprintNodes without making any scene object.
 * Define works in an element's base first, then the style of its tag, then the element itself,
 * each adding its settings behind the earlier ones. Apply sorts an element's content into
 * settings, rules for descendants, changes to inherited nodes and new children. ApplyWithins and
 * LinkParents run once the tree is complete, since adding or removing children can move nodes in
 * memory. Settings point into the markup, which therefore has to outlive the blueprint.
 */
#include "engine/templates/Blueprint.h"

#include "base/files/Files.h"
#include "base/text/Parse.h"
#include "base/text/Strings.h"
#include "engine/scene/Reflect.h"
#include "engine/templates/ElementKind.h"
#include "engine/templates/MarkupLibrary.h"

#include <algorithm>

namespace {

// Nested elements, bases and styles all count towards this one limit, so that a template or style
// that leads back to itself ends in an error and not in a stack overflow.
constexpr int DeepestNesting = 200;

// These steer the expansion and never reach an object.
bool IsDirective(const Markup& element, std::string_view name) {
    if (name == "base" || name == "style" || name == "repeat" || name == "abstract" || name == "path") return true;
    return (element.Tag == "edit" && name == "target") || (element.Tag == "style" && name == "name") ||
           (element.Tag == "within" && name == "tag");
}

// In the third copy, index 2, "{i}" becomes "2" and "{n}" becomes "3". An element inside that has
// a repeat of its own is left alone, its attributes included, because its own count fills it in
// later. The outermost element carries the repeat being worked and must not be stopped by it.
void WriteCount(Markup& element, int index, bool isOutermost = true) {
    if (!isOutermost && element.Find("repeat")) return;
    for (Markup::Attribute& attribute : element.Attributes)
        attribute.Value =
            Replace(Replace(attribute.Value, "{i}", std::to_string(index)), "{n}", std::to_string(index + 1));
    for (Markup& child : element.Children)
        WriteCount(child, index, false);
}

bool IsRootOf(const BlueprintNode& node, int scope) {
    return std::ranges::count(node.RootOfScopes, scope) > 0;
}

// The descendant that what `owner` inherited has marked for its heirs' children. The latest mark counts.
BlueprintNode* FindSlot(const BlueprintNode& owner, BlueprintNode& below, int scope) {
    BlueprintNode* slot = nullptr;
    for (BlueprintNode& child : below.Children) {
        // A mark made in the scope that is adding the children does not count, as it is meant for
        // those who inherit from that scope. Nor does the mark of a template nested further down,
        // whose scope does not have `owner` as its root.
        if (child.SlotScope != scope && IsRootOf(owner, child.SlotScope)) slot = &child;
        if (BlueprintNode* deeper = FindSlot(owner, child, scope)) slot = deeper;
    }
    return slot;
}

// The slot may have a base or style with a slot of its own, so the search goes on from there. If a
// panel's slot is a list whose template marks its content node, children of the panel land in that
// content node. Without a slot they go to the node itself.
BlueprintNode& SlotOf(BlueprintNode& node, int scope) {
    BlueprintNode* slot = FindSlot(node, node, scope);
    return slot ? SlotOf(*slot, scope) : node;
}

// Each name is looked up below the one before: "list/title" is the title under the list, even if
// another title lies nearer. The result points into a vector of children and holds only until that
// vector changes.
BlueprintNode& TargetOf(BlueprintNode& node, const Markup& element) {
    BlueprintNode* target = &node;
    for (const std::string& name : Split(element.Require("target"), '/'))
        if (!(target = target->FindDescendant(name))) element.Fail("nothing inherited is called \"" + name + "\"");
    return *target;
}

// Compares addresses, as names need not be unique. After the erase `target` no longer refers to
// the removed node.
void RemoveDescendant(BlueprintNode& node, const BlueprintNode& target) {
    const auto found = std::ranges::find_if(node.Children, [&](BlueprintNode& child) { return &child == &target; });
    if (found != node.Children.end()) return void(node.Children.erase(found));
    for (BlueprintNode& child : node.Children)
        RemoveDescendant(child, target);
}

void Remove(BlueprintNode& node, const Markup& element) {
    const std::string* component = element.Find("component");
    if (!component) return RemoveDescendant(node, TargetOf(node, element));
    const auto isIt = [&](const BlueprintNode::Setting& setting) { return setting.Element->Tag == *component; };
    if (std::erase_if(node.Settings, isIt) == 0) element.Fail("no " + *component + " is inherited");
    // Keeps the place where ApplyWithins inserts inside the shortened list: with 3 defaults and 2
    // settings left it becomes 2.
    node.TagDefaults = std::min(node.TagDefaults, node.Settings.size());
}

// The top children point at Root inside the Blueprint, so the Blueprint has to stay where it was
// built for as long as Parent is used.
void LinkParents(BlueprintNode& node) {
    for (BlueprintNode& child : node.Children) {
        child.Parent = &node;
        LinkParents(child);
    }
}

} // namespace

bool BlueprintNode::IsCalled(std::string_view name) const {
    return Name == name || std::ranges::any_of(Ids, [&](const Id& id) { return id.Text == name; });
}

// Breadth first, so that a file's own objects win over the insides of the templates that it nests.
BlueprintNode* BlueprintNode::FindDescendant(std::string_view name) {
    std::vector<BlueprintNode*> queue{this};
    // Goes by index because push_back can move the queue's items. The node itself is never a
    // result.
    for (size_t i = 0; i < queue.size(); ++i) {
        for (BlueprintNode& child : queue[i]->Children) {
            if (child.IsCalled(name)) return &child;
            queue.push_back(&child);
        }
    }
    return nullptr;
}

Blueprint::Blueprint(const Markup& root, std::string name) {
    Define(Root, root, OpenScope(Root));
    // The given name replaces even one that came from a base.
    if (!root.Find("name") && !root.Find("id")) Root.Name = std::move(name);
    ApplyWithins(Root, {});
    LinkParents(Root);
}

// A component whose class name begins in lower case is written under that name, as any other component.
bool Blueprint::IsLowerCaseComponent(const Markup& element) {
    return !ElementKind::Find(element.Tag) && ComponentType::Find(element.Tag);
}

// Numbers are not reused, so a style that is applied twice gets two scopes.
int Blueprint::OpenScope(BlueprintNode& node) {
    node.RootOfScopes.push_back(scopeCount);
    return scopeCount++;
}

void Blueprint::Define(BlueprintNode& node, const Markup& element, int scope) {
    if (++depth > DeepestNesting) element.Fail("this template inherits itself");
    const ElementKind* kind = ElementKind::Find(element.Tag);
    if (!kind) element.Fail("unknown element <" + element.Tag + ">");

    // The weakest name. A base's name or file name replaces it, and the element's own id or name
    // replaces that.
    node.Name = element.Tag;
    if (const std::string* path = element.Find("base")) {
        const MarkupLibrary::Entry* base =
            element.Tag == "scene" ? MarkupLibrary::Scene(*path) : MarkupLibrary::Template(*path);
        if (!base) element.Fail("there is no template \"" + *path + "\"");
        Define(node, base->Root, OpenScope(node));
        if (!base->Root.Find("name")) node.Name = Files::Name(base->Path);
    }
    // An heir with its base's tag does not get the tag's style a second time, which would override
    // what the base had set. With another tag the node has both kinds, and the second style goes
    // on top of the base.
    if (std::ranges::count(node.Kinds, kind) == 0) {
        node.Kinds.push_back(kind);
        if (const Markup* style = MarkupLibrary::Style(element.Tag)) ApplyStyle(node, *style);
        // The first kind comes from the innermost base, before anything else has added settings,
        // so these defaults lie at the front of the list.
        if (node.Kinds.size() == 1) node.TagDefaults = node.Settings.size();
    }
    node.Element = &element;
    Apply(node, element, scope);
    --depth;
}

void Blueprint::ApplyStyle(BlueprintNode& node, const Markup& style) {
    if (++depth > DeepestNesting) style.Fail("this style uses itself");
    Apply(node, style, OpenScope(node));
    --depth;
}

void Blueprint::Apply(BlueprintNode& node, const Markup& element, int scope) {
    // Named styles go first so that the element's own settings override them; in "a b", b
    // overrides a.
    if (const std::string* names = element.Find("style")) {
        for (const std::string& name : SplitNonEmpty(*names, ' ')) {
            const Markup* style = MarkupLibrary::Style(name);
            if (!style) element.Fail("there is no style \"" + name + "\"");
            ApplyStyle(node, *style);
        }
    }
    const int layer = layerCount++;
    ApplyAttributes(node, element, scope, layer);
    // Edits and removals act at once, in file order, so they see what was inherited and what
    // earlier siblings added, but not what follows.
    for (const Markup& child : element.Children) {
        if (child.IsCapitalised() || IsLowerCaseComponent(child))
            node.Settings.push_back({&child, nullptr, layer});
        else if (child.Tag == "within")
            node.Withins.push_back(&child);
        else if (child.Tag == "edit")
            Apply(TargetOf(node, child), child, scope);
        else if (child.Tag == "remove")
            Remove(node, child);
        else
            AddChildren(SlotOf(node, scope), child, scope);
    }
}

void Blueprint::ApplyAttributes(BlueprintNode& node, const Markup& element, int scope, int layer) {
    for (const Markup::Attribute& attribute : element.Attributes) {
        if (IsDirective(element, attribute.Name)) continue;
        if (attribute.Name == "id") {
            const std::vector<std::string> ids = SplitNonEmpty(attribute.Value, ' ');
            for (const std::string& id : ids)
                node.Ids.push_back({id, scope, &element});
            // The first id doubles as the name: id="ok confirm" names the node "ok". An edit adds
            // its ids without renaming.
            if (!ids.empty() && !element.Find("name") && element.Tag != "edit") node.Name = ids[0];
        } else if (attribute.Name == "name") {
            node.Name = attribute.Value;
        } else if (attribute.Name == "slot") {
            // Any value but "true" takes an inherited mark away. Scopes count from 0, so -1
            // matches none.
            node.SlotScope = attribute.Value == "true" ? scope : -1;
        } else {
            node.Settings.push_back({&element, &attribute, layer});
        }
    }
}

void Blueprint::AddChildren(BlueprintNode& parent, const Markup& element, int scope) {
    const std::string* repeat = element.Find("repeat");
    if (!repeat) return Define(parent.Children.emplace_back(), element, scope);

    int count = 0;
    element.Blame("repeat", [&] { count = ParseInt(*repeat); });
    for (int index = 0; index < count; ++index) {
        // Settings keep pointers into this copy, so it has to live as long as the blueprint. A
        // deque leaves its items in place when it grows, which also keeps `counted` valid while
        // Define adds nested repeats. A count of zero or less adds no child.
        Markup& counted = repeats.emplace_back(element);
        WriteCount(counted, index);
        Define(parent.Children.emplace_back(), counted, scope);
    }
}

// Rules come down from the ancestors, outermost first, so a nearer one overrides. The node's own
// are added after it has been matched, and so reach only its descendants.
void Blueprint::ApplyWithins(BlueprintNode& node, std::vector<const Markup*> rules) {
    BlueprintNode defaults;
    for (const Markup* rule : rules)
        if (std::ranges::count(node.Kinds, ElementKind::Find(rule->Require("tag"))) > 0)
            Apply(defaults, *rule, scopeCount);
    // Only the settings of the matching rules are used. They go behind the tag's defaults and
    // before the rest: with 2 defaults they start at index 2, overriding the tag's style but
    // giving way to named styles and the element's own attributes.
    node.Settings.insert(node.Settings.begin() + node.TagDefaults, defaults.Settings.begin(), defaults.Settings.end());

    rules.insert(rules.end(), node.Withins.begin(), node.Withins.end());
    for (BlueprintNode& child : node.Children)
        ApplyWithins(child, rules);
}
