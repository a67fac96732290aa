/*
 * Writes template text into the fields of components whose objects already exist. A Place pairs a
 * field's type with its address: FieldOf finds the first one on a component, Step goes from there
 * into a record member, list item or map entry, and Write turns text into the value. TryWrite
 * starts from one dotted path and WriteElement from a component's markup. References and event
 * calls are searched from `node` outwards, so Object and Parent have to be set on the nodes before
 * anything is written.
 */
#include "engine/templates/FieldWriter.h"

#include "base/text/Parse.h"
#include "base/text/Strings.h"
#include "engine/templates/Templates.h"

#include <set>

namespace {

// Bounds the index that Step accepts, so that a mistyped number cannot make a list huge; 9999 is
// the last one allowed.
constexpr int LongestList = 10000;

std::string_view FirstName(std::string_view path) {
    return path.substr(0, path.find('.'));
}

[[noreturn]] void Refuse(std::string_view problem, std::string_view subject) {
    throw std::runtime_error(std::string(problem) + " \"" + std::string(subject) + "\"");
}

// The first component in the object's order that has the method wins.
std::optional<MethodBinding> MethodOn(SceneObject& object, std::string_view name) {
    for (Component* component : object.Components())
        if (const Method* method = ComponentType::Of(*component).FindMethod(name))
            return {{RefBase(component), method}};
    return std::nullopt;
}

// Belongs to the object and not to a component, so MethodOn cannot find it and Bind checks for it
// by name. Bindings keep its address, which is why it is a static object.
const Method SetActiveMethod = Method::Of<&SceneObject::SetActive>("SetActive");

} // namespace

// False means only that the component has no field of the first name. If "size" exists but
// "size.q" does not, this throws.
bool FieldWriter::TryWrite(Component& component, std::string_view path, std::string_view text) const {
    const Place first = FieldOf(component, FirstName(path));
    if (first.Type) WritePath(first, path, text);
    return first.Type != nullptr;
}

void FieldWriter::WriteElement(Component& component, const Markup& element) const {
    if (const std::string* enabled = element.Find("enabled"))
        element.Blame("enabled", [&] { component.SetEnabled(ParseBool(*enabled)); });
    WriteMembers(element, [&](std::string_view name) { return FieldOf(component, name); });
}

FieldWriter::Place FieldWriter::FieldOf(Component& component, std::string_view name) {
    const ComponentType::Place field = ComponentType::Of(component).FindField(component, name);
    return field.Declaration ? Place{field.Declaration->Type, field.Address} : Place();
}

// Swaps a box for its content, one layer deep, and returns any other place as it is.
FieldWriter::Place FieldWriter::Opened(Place place) {
    const auto* box = dynamic_cast<const BoxFieldType*>(place.Type);
    return box ? Place{&box->ContentType(), box->Open(place.Address)} : place;
}

FieldWriter::Place FieldWriter::Step(Place from, std::string_view name) {
    from = Opened(from);
    if (const auto* record = dynamic_cast<const RecordFieldType*>(from.Type)) {
        for (const Field& member : record->Members())
            if (EqualsIgnoreCase(member.Name, name)) return {member.Type, member.In(from.Address)};
    } else if (const auto* list = dynamic_cast<const ListFieldType*>(from.Type)) {
        // A name that is not a number becomes -1 and is refused like any index out of range.
        const int index = TryParseInt(name).value_or(-1);
        if (index < 0 || index >= LongestList) return {};
        // Grows the list to reach the index but never shrinks it: index 4 in a list of 2 makes it
        // 5 long, while index 0 leaves it at 2.
        list->Resize(from.Address, std::max<size_t>(list->Count(from.Address), index + 1));
        return {&list->ItemType(), list->Item(from.Address, index)};
    } else if (const auto* map = dynamic_cast<const MapFieldType*>(from.Type)) {
        return {&map->ItemType(), map->Insert(from.Address, name)};
    }
    return {};
}

template <class Lookup>
void FieldWriter::WriteMembers(const Markup& element, Lookup lookup) const {
    for (const Markup::Attribute& attribute : element.Attributes)
        if (attribute.Name != "enabled")
            element.Blame(attribute.Name,
                          [&] { WritePath(lookup(FirstName(attribute.Name)), attribute.Name, attribute.Value); });

    // The first child element for a list empties it, so that the elements replace what an earlier
    // setting left there; the following ones append. Three elements thus leave three items.
    std::set<void*> begunLists;
    for (const Markup& child : element.Children) {
        Place place = Opened(lookup(child.Tag));
        if (!place.Type) child.Fail(element.Tag + " has no field \"" + child.Tag + "\"");
        if (const auto* list = dynamic_cast<const ListFieldType*>(place.Type)) {
            if (begunLists.insert(place.Address).second) list->Resize(place.Address, 0);
            // The count is the index just past the end, so Step adds one item and returns it.
            place = Step(place, std::to_string(list->Count(place.Address)));
        }
        WriteItem(place, child);
    }
}

void FieldWriter::WriteItem(Place place, const Markup& element) const {
    const std::string* text = element.Find("text");
    // An element with nothing but text is a plain value, unless the place has a member called
    // "text", which then receives it like any other attribute.
    if (text && element.Attributes.size() == 1 && !Step(place, "text").Type)
        element.Blame(element.Tag, [&] { Write(place, *text); });
    else
        WriteMembers(element, [&, opened = Opened(place)](std::string_view name) { return Step(opened, name); });
}

void FieldWriter::WritePath(Place first, std::string_view path, std::string_view text) const {
    const std::vector<std::string> names = Split(path, '.');
    Place place = first;
    // The caller has already looked up the first name, so the steps begin at the second. A failed
    // step ends the loop with an empty place, which is reported below.
    for (size_t i = 1; i < names.size() && place.Type; ++i)
        place = Step(place, names[i]);
    if (!place.Type) throw std::runtime_error("unknown field");
    Write(place, text);
}

void FieldWriter::Write(Place place, std::string_view text) const {
    if (const auto* ref = dynamic_cast<const RefFieldType*>(place.Type)) {
        // Empty text clears the reference. Otherwise the field's type picks what it can hold from
        // the object found, and null means that the object has nothing suitable.
        Tracked* target = text.empty() ? nullptr : ref->Select(Resolve(text));
        if (!target && !text.empty()) Refuse("the field's kind of component is not on", text);
        *static_cast<RefBase*>(place.Address) = RefBase(target);
    } else if (const auto* event = dynamic_cast<const EventFieldType*>(place.Type)) {
        std::vector<MethodBinding>& bindings = static_cast<ListenerList*>(place.Address)->Bindings;
        // The text replaces the listeners set so far. "Open; Play(3)" gives two bindings.
        bindings.clear();
        for (const std::string& call : SplitNonEmpty(text, ';'))
            bindings.push_back(Bind(Trim(call), event->ArgumentType()));
    } else if (const auto* list = dynamic_cast<const ListFieldType*>(place.Type)) {
        // Emptied before the check, so blank text makes an empty list. Each item goes through
        // Write again, so lists of references work too.
        list->Resize(place.Address, 0);
        if (IsBlank(text)) return;
        for (const std::string& item : Split(text, ','))
            Write(Step(place, std::to_string(list->Count(place.Address))), Trim(item));
    } else {
        place.Type->Parse(place.Address, text);
    }
}

SceneObject& FieldWriter::Resolve(std::string_view reference) const {
    if (!reference.starts_with('#')) {
        if (const Ref<SceneObject> other = Templates::Load(reference)) return *other;
        Refuse("there is no template", reference);
    }
    if (reference == "#.") return *node.Object;

    const std::vector<std::string> names = Split(reference.substr(1), '/');
    // At each level the nodes below are tried first, then the level's own node, so the nearest
    // match wins. For "#panel/title", a panel without a title does not end the search, which goes
    // on one parent further out.
    for (BlueprintNode* around = &node; around; around = around->Parent) {
        BlueprintNode* found = around->FindDescendant(names[0]);
        if (!found && around->IsCalled(names[0])) found = around;
        for (size_t i = 1; found && i < names.size(); ++i)
            found = found->FindDescendant(names[i]);
        if (found) return *found->Object;
    }
    Refuse("there is no object", reference);
}

MethodBinding FieldWriter::Bind(std::string_view call, const std::type_info* eventArgument) const {
    // "#door.Open(3)" has the head "#door.Open", split at the last dot into the target "#door" and
    // the name "Open". Without a "#" the dot is npos, and npos + 1 wraps to 0, so the name is the
    // whole head.
    const std::string_view head = call.substr(0, call.find('('));
    const size_t dot = head.starts_with('#') ? head.rfind('.') : std::string_view::npos;
    const std::string_view name = head.substr(dot + 1);

    std::optional<MethodBinding> binding;
    if (dot != std::string_view::npos) {
        SceneObject& target = Resolve(head.substr(0, dot));
        binding =
            name == SetActiveMethod.Name ? MethodBinding{RefBase(&target), &SetActiveMethod} : MethodOn(target, name);
    } else {
        // With no target given, the nearest object that has the method is used, from the node's
        // own outwards.
        for (BlueprintNode* around = &node; around && !binding; around = around->Parent)
            binding = MethodOn(*around->Object, name);
    }
    if (!binding) Refuse("no component has the METHOD", head);

    // What follows the head is the argument without its brackets: "(3)" becomes "3", and "Play()"
    // counts as having none, just like "Play".
    binding->Argument = Trim(call.substr(head.size()), "() ");
    const std::type_info* wanted = binding->Method->ArgumentType;
    const bool takesEventArgument = wanted && eventArgument && *wanted == *eventArgument;
    // With no argument written, the method must take none or exactly the type that the event
    // passes. With one written, the method must take an argument; whether the text suits its type
    // is not checked here.
    if (binding->Argument.empty() ? wanted && !takesEventArgument : !wanted) Refuse("the argument does not fit", call);
    return *binding;
}
