#pragma once

#include "base/Macros.h"

#include <string_view>
#include <vector>

class SceneObject;

// Says what a lower-case tag in a template makes:
//
//     ELEMENT(button, .HasRect = true, .Components = {"Image", "Button"}, .SetAttribute = SetButtonAttribute)
//
// An attribute goes to SetAttribute first, then to the attributes that every object has, then to the first of the
// kind's components with a field of that name, ignoring case. The style named after the tag supplies its defaults and
// any child objects that it is made of.
#define ELEMENT(tag, ...) static const bool UNIQUE_NAME(element) = ElementKind::Register(#tag, {__VA_ARGS__});

struct ElementKind {
    bool HasRect = false;
    std::vector<std::string_view> Components;
    // Returns whether it knew the attribute; throws on a bad value. Text between the tags arrives as "text".
    bool (*SetAttribute)(SceneObject& object, std::string_view name, std::string_view value) = nullptr;
    // Runs when the whole template has been built and bound.
    void (*Finish)(SceneObject& object) = nullptr;

    static bool Register(std::string_view tag, ElementKind kind);
    static const ElementKind* Find(std::string_view tag);
};

// Lets `layer="Enemy"` be written for a number. The function throws on an unknown name.
void SetLayerNameReader(int (*read)(std::string_view name));
