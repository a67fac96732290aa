/*
 * Keeps the registry of component classes and uses it to create components, find their fields and
 * methods by name, and copy their fields. Each COMPONENT line registers one ComponentType during
 * static initialisation. A type lists only its own members, so lookups and copies start at the
 * given class and climb through Base(). Copying a field is left to its field type, and Refs and
 * event bindings pass through TreeCopier on the way.
 */
#include "engine/scene/Reflect.h"

#include "base/text/Strings.h"
#include "engine/scene/TreeCopier.h"

#include <map>
#include <stdexcept>
#include <unordered_map>

namespace {

struct Registry {
    // ByType points at these entries, which a map never moves when others are added.
    std::map<std::string, ComponentType, std::less<>> ByName;
    // One program holds one type_info for each class, so its address identifies the class.
    std::unordered_map<const std::type_info*, const ComponentType*> ByType;
};

Registry& Types() {
    // Built on first use, because other source files register during static initialisation, in no
    // fixed order between files.
    static Registry registry;
    return registry;
}

const ComponentType* FindByType(const std::type_info& type) {
    const auto found = Types().ByType.find(&type);
    return found == Types().ByType.end() ? nullptr : found->second;
}

} // namespace

// Only the part after the last colon is kept: "ui::Popup" becomes "Popup". Without a colon, rfind
// gives npos, and npos + 1 wraps to 0, which keeps the whole name.
ComponentType::ComponentType(std::string_view fullName, const std::type_info& type, std::size_t size,
                             const std::type_info& base, Factory factory, void* (*cast)(Component*),
                             std::initializer_list<Member> members)
    : name(fullName.substr(fullName.rfind(':') + 1)), type(&type), size(size), baseType(&base), factory(factory),
      cast(cast) {
    for (const Member& member : members) {
        // A Member made from a field leaves its method's name null.
        if (member.AsMethod.Name)
            methods.push_back(member.AsMethod);
        else
            fields.push_back(member.AsField);
    }
}

bool ComponentType::Register(ComponentType type) {
    const auto [entry, isNew] = Types().ByName.emplace(type.name, type);
    if (!isNew) throw std::logic_error("two components are named " + type.name);
    Types().ByType[type.type] = &entry->second;
    return true;
}

const ComponentType* ComponentType::Find(std::string_view name) {
    const auto found = Types().ByName.find(name);
    return found == Types().ByName.end() ? nullptr : &found->second;
}

const ComponentType& ComponentType::Of(const Component& component) {
    // typeid looks through the reference to the object's actual class, not Component.
    if (const ComponentType* type = FindByType(typeid(component))) return *type;
    throw std::logic_error(component.Describe() + " has no COMPONENT line");
}

const ComponentType* ComponentType::OfOrNull(const Component& component) {
    return FindByType(typeid(component));
}

// A base without a COMPONENT line, such as Component or a singleton's, ends the chain.
const ComponentType* ComponentType::Base() const {
    // Looked up late, since the base may register after the derived class. A null result is cached
    // too, so the first call must wait until all registrations have run.
    if (!base) base = FindByType(*baseType);
    return *base;
}

bool ComponentType::IsA(const ComponentType& other) const {
    return this == &other || (Base() && Base()->IsA(other));
}

Component* ComponentType::Create() const {
    if (!factory) throw std::runtime_error(name + " is abstract");
    return factory();
}

std::vector<ComponentType::Place> ComponentType::FieldsIn(Component& component) const {
    std::vector<Place> places;
    // Offsets count from the class that declares the field, so the component is cast anew for each
    // level.
    for (const ComponentType* level = this; level; level = level->Base())
        for (const Field& field : level->fields)
            places.push_back({&field, field.In(level->cast(&component))});
    return places;
}

ComponentType::Place ComponentType::FindField(Component& component, std::string_view fieldName) const {
    // The class's own fields come first, so one of them hides an inherited field of the same name.
    for (const Field& field : fields)
        if (EqualsIgnoreCase(field.Name, fieldName)) return {&field, field.In(cast(&component))};
    return Base() ? Base()->FindField(component, fieldName) : Place();
}

const Method* ComponentType::FindMethod(std::string_view methodName) const {
    for (const Method& method : methods)
        if (EqualsIgnoreCase(method.Name, methodName)) return &method;
    return Base() ? Base()->FindMethod(methodName) : nullptr;
}

void ComponentType::CopyFields(Component& to, Component& from) const {
    void *const target = cast(&to), *const source = cast(&from);
    for (const Field& field : fields)
        field.Type->Copy(field.In(target), field.In(source));
    if (Base()) Base()->CopyFields(to, from);
}

// Assigning through RefBase keeps the holder counts right whatever type the Ref has.
void RefFieldType::Copy(void* to, const void* from) const {
    *static_cast<RefBase*>(to) = TreeCopier::Remapped(*static_cast<const RefBase*>(from));
}

void EventFieldType::Copy(void* to, const void* from) const {
    std::vector<MethodBinding>& bindings = static_cast<ListenerList*>(to)->Bindings;
    // Replaces whatever the copy's constructor bound. The targets are then remapped one by one, as
    // the copied list still holds those of the source.
    bindings = static_cast<const ListenerList*>(from)->Bindings;
    for (MethodBinding& binding : bindings)
        binding.Target = TreeCopier::Remapped(binding.Target);
}
