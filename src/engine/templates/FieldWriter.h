#pragma once

#include "engine/scene/Reflect.h"
#include "engine/templates/Blueprint.h"

// Writes what a template says into a component's fields, resolving references from one object's point of view.
class FieldWriter {
public:
    explicit FieldWriter(BlueprintNode& node) : node(node) {}

    // The path may go into records and lists: "Accel.Time", "Values.2". Returns false when there is no such field.
    bool TryWrite(Component& component, std::string_view path, std::string_view text) const;
    // All the attributes and child elements of a component's element.
    void WriteElement(Component& component, const Markup& element) const;

private:
    // A field, or a part of one.
    struct Place {
        const FieldType* Type = nullptr;
        void* Address = nullptr;
    };

    static Place Opened(Place place);
    static Place Step(Place from, std::string_view name);
    static Place FieldOf(Component& component, std::string_view name);
    template <class Lookup>
    void WriteMembers(const Markup& element, Lookup lookup) const;
    void WriteItem(Place place, const Markup& element) const;
    void WritePath(Place first, std::string_view path, std::string_view text) const;
    void Write(Place place, std::string_view text) const;

    SceneObject& Resolve(std::string_view reference) const;
    MethodBinding Bind(std::string_view call, const std::type_info* eventArgument) const;

    BlueprintNode& node;
};
