#pragma once

#include "base/data/Record.h"
#include "engine/scene/Component.h"

// Declares a component to the engine, in its .cpp and outside any namespace:
//
//     COMPONENT(UI_PopupRename, JPopup, TextTitle, OPTIONAL(ButtonHelp), MaxLength, METHOD(Submit))
//
// after the class and its base come the fields that templates may set and that copies take over; inherited ones are the
// base's to list. Every other field starts from its initialiser in each copy. Beyond the types of base/data/Record.h a
// field may be a Ref (its type complete here) or an Event. A Ref must be bound by the template unless it is OPTIONAL.
// A METHOD takes nothing or one argument, and can be bound to an event. The tag is the class's name without namespace.
#define COMPONENT(Type, Base, ...)                                                                                     \
    template <>                                                                                                        \
    struct Reflect<Type> {                                                                                             \
        using Self = Type;                                                                                             \
        static_assert(std::is_base_of_v<Base, Type>);                                                                  \
        static ComponentType Describe() {                                                                              \
            return {#Type,                                                                                             \
                    typeid(Type),                                                                                      \
                    sizeof(Type),                                                                                      \
                    typeid(Base),                                                                                      \
                    ComponentType::FactoryOf<Type>(),                                                                  \
                    [](Component* component) -> void* { return static_cast<Type*>(component); },                       \
                    {FOR_EACH(FIELD_ENTRY, __VA_ARGS__)}};                                                             \
        }                                                                                                              \
    };                                                                                                                 \
    static const bool UNIQUE_NAME(component) = ComponentType::Register(Reflect<Type>::Describe());

#define OPTIONAL(field) (FIELD_OPTIONAL, field)
#define METHOD(method) (FIELD_METHOD, method)
#define FIELD_OPTIONAL(field)                                                                                          \
    Field {                                                                                                            \
        #field, __builtin_offsetof(Self, field), &FieldTypeOf<decltype(Self::field)>, true                             \
    }
#define FIELD_METHOD(method) Method::Of<&Self::method>(#method)

// A method that a template can bind to an event.
struct Method {
    const char* Name;
    const std::type_info* ArgumentType; // null when it takes none
    // The argument is the event's own, or else read from the text.
    void (*Call)(Tracked& target, const void* argument, std::string_view text);

    template <auto Function>
    static Method Of(const char* name) {
        return Describe<Function>(name, Function);
    }

private:
    template <auto Function, class Result, class Class>
    static Method Describe(const char* name, Result (Class::*)()) {
        return {name, nullptr,
                [](Tracked& target, const void*, std::string_view) { (static_cast<Class&>(target).*Function)(); }};
    }

    template <auto Function, class Result, class Class, class Parameter>
    static Method Describe(const char* name, Result (Class::*)(Parameter)) {
        using Argument = std::remove_cvref_t<Parameter>;
        return {name, &typeid(Argument), [](Tracked& target, const void* argument, std::string_view text) {
                    Argument value = argument ? *static_cast<const Argument*>(argument) : Argument();
                    if (!argument) FieldTypeOf<Argument>.Parse(&value, text);
                    (static_cast<Class&>(target).*Function)(value);
                }};
    }
};

// What the engine knows about one component class.
class ComponentType {
public:
    struct Member {
        Member(const Field& field) : AsField(field) {}
        Member(const Method& method) : AsMethod(method) {}
        Field AsField{};
        Method AsMethod{};
    };
    // A field of one particular component.
    struct Place {
        const Field* Declaration = nullptr;
        void* Address = nullptr;
    };
    using Factory = Component* (*)();

    ComponentType(std::string_view name, const std::type_info& type, std::size_t size, const std::type_info& base,
                  Factory factory, void* (*cast)(Component*), std::initializer_list<Member> members);

    template <class T>
    static Factory FactoryOf() {
        if constexpr (requires { new T; })
            return []() -> Component* { return new T; };
        else
            return nullptr;
    }
    static bool Register(ComponentType type);
    static const ComponentType* Find(std::string_view name);
    // Throws for a class that has no COMPONENT line.
    static const ComponentType& Of(const Component& component);
    // Null for such a class.
    static const ComponentType* OfOrNull(const Component& component);

    const std::string& Name() const { return name; }
    // The bytes of a component of this class.
    std::size_t Size() const { return size; }
    bool IsA(const ComponentType& other) const;
    Component* Create() const;
    // These include what is inherited. Names ignore case.
    std::vector<Place> FieldsIn(Component& component) const;
    Place FindField(Component& component, std::string_view fieldName) const;
    const Method* FindMethod(std::string_view methodName) const;
    void CopyFields(Component& to, Component& from) const;

private:
    const ComponentType* Base() const;

    std::string name;
    const std::type_info* type;
    std::size_t size;
    const std::type_info* baseType;
    mutable std::optional<const ComponentType*> base;
    Factory factory;
    void* (*cast)(Component*);
    FieldList fields;
    std::vector<Method> methods;
};

// The rest of this file teaches FieldTypeOf the engine's types.

class RefFieldType : public FieldType {
public:
    // What a Ref of this type would hold for the object: itself, one of its components, or null.
    virtual Tracked* Select(SceneObject& object) const = 0;
    void Copy(void* to, const void* from) const override;
};

template <class T>
class FieldTypeFor<Ref<T>> : public RefFieldType {
public:
    Tracked* Select(SceneObject& object) const override {
        if constexpr (std::is_same_v<T, SceneObject>)
            return &object;
        else
            return object.ComponentPointer<T>();
    }
};

class EventFieldType : public FieldType {
public:
    // Of the first argument; null when there is none.
    virtual const std::type_info* ArgumentType() const = 0;
    // Only the template's bindings are copied.
    void Copy(void* to, const void* from) const override;
};

template <class... Args>
class FieldTypeFor<Event<Args...>> : public EventFieldType {
public:
    const std::type_info* ArgumentType() const override {
        const std::type_info* const types[] = {&typeid(Args)..., nullptr};
        return types[0];
    }
};
