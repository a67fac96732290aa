/*
 * Builds the objects and components that a blueprint describes, then fills them in. MakeShape
 * stores each object in its node and each new component in the Target of the settings that
 * describe it, and Fill relies on both, so it must run second on the same blueprint. Fill writes
 * attributes and fields, binds ids to reference fields of surrounding components, checks the
 * required references and runs the finishers of the kinds. Errors are passed through Blame or
 * Fail, so they name the element at fault.
 */
#include "engine/templates/TemplateBuilder.h"

#include "base/text/Parse.h"
#include "base/text/Strings.h"
#include "engine/templates/ElementKind.h"
#include "engine/templates/FieldWriter.h"
#include "engine/templates/Placement.h"

#include <algorithm>

namespace {

using Setting = BlueprintNode::Setting;

// Until SetLayerNameReader puts another function here, a layer has to be written as a number.
int (*readLayerName)(std::string_view) = ParseInt;

template <class Visit>
void ForEachNode(BlueprintNode& node, Visit visit) {
    // The parent comes before its children, and these in their own order. BindIds relies on this
    // for the order of ids.
    visit(node);
    for (BlueprintNode& child : node.Children)
        ForEachNode(child, visit);
}

// A component that the object is to have, and the elements that describe it.
struct PlannedComponent {
    const ComponentType* Type;
    // The element that first planned the component, named if attaching fails. Later edits do not
    // replace it.
    const Markup* Element;
    int Layer;
    // Pointers into the node's Settings, so that vector must not change while the plan is in use.
    std::vector<Setting*> Settings;
};

// An element edits a related component from an earlier layer; otherwise it adds one.
PlannedComponent& Plan(std::vector<PlannedComponent>& plan, std::string_view name, const Markup& element, int layer) {
    const ComponentType* type = ComponentType::Find(name);
    if (!type) element.Fail("unknown component " + std::string(name));
    for (PlannedComponent& planned : plan) {
        // An edit moves the component to the editing layer, so each layer can edit it once. If a
        // template inherits one component and writes two elements of its type, the first edits it
        // and the second adds another. Layer -1, for the components of the kinds, may also merge
        // with itself.
        const bool mayEdit = planned.Layer != layer || layer < 0;
        if (!mayEdit || !(type->IsA(*planned.Type) || planned.Type->IsA(*type))) continue;
        // The more derived type wins, whichever was planned first, so that the fields of both are
        // there.
        if (type->IsA(*planned.Type)) planned.Type = type;
        planned.Layer = layer;
        return planned;
    }
    // The reference holds only until the next call adds to the plan. MakeComponents uses it at
    // once.
    return plan.emplace_back(PlannedComponent{type, &element, layer});
}

void MakeComponents(BlueprintNode& node) {
    std::vector<PlannedComponent> plan;
    for (const ElementKind* kind : node.Kinds)
        for (std::string_view name : kind->Components)
            Plan(plan, name, *node.Element, -1);
    for (Setting& setting : node.Settings)
        if (!setting.Attribute)
            Plan(plan, setting.Element->Tag, *setting.Element, setting.Layer).Settings.push_back(&setting);

    // Components are created only when the plan is complete, since a later layer may still change
    // a type.
    for (const PlannedComponent& planned : plan) {
        planned.Element->Blame(planned.Type->Name(), [&] { node.Object->Attach(planned.Type->Create()); });
        // back() is the component just attached. ApplySettings writes these settings into it.
        for (Setting* setting : planned.Settings)
            setting->Target = node.Object->Components().back();
    }
}

Vec3 ParseScale(std::string_view text) {
    Vec3 scale;
    FieldTypeOf<Vec3>.Parse(&scale, text);
    // Two numbers scale the plane only, and the depth stays at 1.
    if (SplitNonEmpty(text, ' ').size() == 2) scale.Z = 1;
    return scale;
}

bool SetCommonAttribute(SceneObject& object, std::string_view name, std::string_view value) {
    if (name == "tag")
        object.Tag = value;
    else if (name == "layer")
        object.Layer = TryParseInt(value) ? ParseInt(value) : readLayerName(value);
    else if (name == "active")
        object.SetActive(ParseBool(value));
    else if (name == "scale")
        object.SetLocalScale(ParseScale(value));
    else if (name == "rotation")
        object.SetLocalRotation(ParseFloat(value));
    else if (name == "rotationy")
        object.SetLocalRotationY(ParseFloat(value));
    else
        return false;
    return true;
}

void SetAttribute(BlueprintNode& node, const Setting& setting, Placement& placement) {
    SceneObject& object = *node.Object;
    const std::string &name = setting.Attribute->Name, &value = setting.Attribute->Value;
    const auto setField = [&] {
        // The first component that has the field takes the value; those after it are not asked.
        return std::ranges::any_of(object.Components(), [&](Component* component) {
            return FieldWriter(node).TryWrite(*component, name, value);
        });
    };

    // The kinds come first, so they can give an attribute a meaning of their own, even one that
    // Placement knows.
    for (const ElementKind* kind : node.Kinds)
        if (kind->SetAttribute && kind->SetAttribute(object, name, value)) return;
    // In the world, "size" and the like belong to a component when one has such a field.
    if (!object.HasRect() && Placement::IsRectAttribute(name) && setField()) return;
    // The order decides who gets a shared name: "x" or "tag" never reaches a component's field
    // from here. Such a field has to be written in the component's own element.
    if (placement.Read(name, value, setting.Layer) || SetCommonAttribute(object, name, value) || setField()) return;
    throw std::runtime_error("unknown attribute");
}

void ApplySettings(BlueprintNode& node) {
    // One Placement serves the settings of all layers, so a later layer can change a single value
    // and keep the rest. It is applied after the last of them.
    Placement placement;
    for (const Setting& setting : node.Settings) {
        if (setting.Attribute)
            setting.Element->Blame(setting.Attribute->Name, [&] { SetAttribute(node, setting, placement); });
        else
            FieldWriter(node).WriteElement(*setting.Target, *setting.Element);
    }
    placement.ApplyTo(*node.Object);
}

// Declined and WrongKind both let the search go on, but BindId remembers WrongKind for its error.
// Taken ends the search.
enum class Offer { Declined, WrongKind, Taken };

// Offers an object to the component's field that the id names: "Title", "Slots[3]" or "Slots[]".
Offer OfferTo(Component& component, std::string_view id, SceneObject& object) {
    const std::string_view name = id.substr(0, id.find('['));
    const ComponentType::Place field = ComponentType::Of(component).FindField(component, name);
    if (!field.Declaration) return Offer::Declined;

    const auto* list = dynamic_cast<const ListFieldType*>(field.Declaration->Type);
    const auto* ref = dynamic_cast<const RefFieldType*>(list ? &list->ItemType() : field.Declaration->Type);
    // Brackets and lists must go together: "Slots" does not match a list field, nor "Title[0]" a
    // single reference.
    if (!ref || (list != nullptr) != (name != id)) return Offer::Declined;
    Tracked* target = ref->Select(object);
    if (!target) return Offer::WrongKind;

    void* address = field.Address;
    if (list) {
        const std::string number = Trim(id.substr(name.size()), "[]");
        // "Slots[3]" means index 3. "Slots[]" takes the current count as its index and so appends.
        const int index = number.empty() ? static_cast<int>(list->Count(address)) : ParseInt(number);
        if (index < 0) throw std::runtime_error("negative index");
        // Grows the list if needed and never shrinks it. Index 3 in a list of one makes it four
        // long, with items 1 and 2 left unbound.
        list->Resize(address, std::max<size_t>(list->Count(address), index + 1));
        address = list->Item(address, index);
    }
    RefBase& bound = *static_cast<RefBase*>(address);
    // A reference that was written as a field or bound by an earlier id is kept, and the id looks
    // further out.
    if (bound) return Offer::Declined;
    bound = RefBase(target);
    return Offer::Taken;
}

void BindId(BlueprintNode& node, const BlueprintNode::Id& id) {
    bool metWrongKind = false;
    // Climbs from the parent outwards until a component takes the object. The root of the id's own
    // scope is the last one asked, so an id never binds outside its scope, and an id on that root
    // itself binds nothing. Finding no field at all is no error.
    for (BlueprintNode* around = &node; around->Parent && std::ranges::count(around->RootOfScopes, id.Scope) == 0;) {
        around = around->Parent;
        for (Component* component : around->Object->Components()) {
            const Offer offer = OfferTo(*component, id.Text, *node.Object);
            if (offer == Offer::Taken) return;
            metWrongKind |= offer == Offer::WrongKind;
        }
    }
    // An inherited id cannot know what its heirs call their fields.
    if (metWrongKind && id.Scope == 0) throw std::runtime_error("this object lacks the field's kind of component");
}

// The innermost scopes go first, so that a nested template's fields are bound by its own ids.
void BindIds(BlueprintNode& root) {
    std::vector<std::pair<BlueprintNode*, const BlueprintNode::Id*>> ids;
    ForEachNode(root, [&](BlueprintNode& node) {
        for (const BlueprintNode::Id& id : node.Ids)
            ids.emplace_back(&node, &id);
    });
    // The sort is stable, so ids of one scope stay in tree order, and several "Slots[]" fill the
    // list in the order they are written.
    std::stable_sort(ids.begin(), ids.end(),
                     [](const auto& a, const auto& b) { return a.second->Scope > b.second->Scope; });
    for (const auto& [node, id] : ids)
        id->Element->Blame(id->Text, [&] { BindId(*node, *id); });
}

void CheckBound(BlueprintNode& node) {
    for (Component* component : node.Object->Components()) {
        const ComponentType& type = ComponentType::Of(*component);
        std::string unbound;
        // Looks at single references only, not at lists or what is inside records. All missing
        // fields of a component go into one message.
        for (const auto& [field, address] : type.FieldsIn(*component))
            if (!field->IsOptional && dynamic_cast<const RefFieldType*>(field->Type) &&
                !*static_cast<RefBase*>(address))
                (unbound += ' ') += field->Name;
        if (!unbound.empty()) node.Element->Fail(type.Name() + " has unbound fields:" + unbound);
    }
}

void Finish(BlueprintNode& node) {
    for (const ElementKind* kind : node.Kinds)
        if (kind->Finish) node.Element->Blame(node.Element->Tag, [&] { kind->Finish(*node.Object); });
}

} // namespace

void SetLayerNameReader(int (*read)(std::string_view name)) {
    readLayerName = read;
}

void TemplateBuilder::MakeShape(BlueprintNode& node, SceneObject& object) {
    node.Object = &object;
    // The rect must be there before Fill, where SetAttribute asks HasRect to decide whether "size"
    // may be a component's field.
    if (std::ranges::any_of(node.Kinds, &ElementKind::HasRect)) object.Rect();
    MakeComponents(node);
    for (BlueprintNode& child : node.Children)
        MakeShape(child, *SceneObject::Create(child.Name, object));
}

void TemplateBuilder::Fill(BlueprintNode& root) {
    // Each pass covers the whole tree before the next begins. Binding skips references that
    // already have a value, so all fields must be written first; the check must follow all
    // binding; and the finishers see a tree with its required references set.
    ForEachNode(root, ApplySettings);
    BindIds(root);
    ForEachNode(root, CheckBound);
    ForEachNode(root, Finish);
}
