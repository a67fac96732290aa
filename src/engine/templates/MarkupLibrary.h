#pragma once

#include "engine/templates/Markup.h"

// The written form of templates, scenes and styles, each file read once. Names ignore case; a missing one gives null.
namespace MarkupLibrary {

struct Entry {
    std::string Path; // as its file spells it
    Markup Root;
};

const Entry* Template(std::string_view path);
const Entry* Scene(std::string_view name);
const Markup* Style(std::string_view name);
std::vector<const Entry*> AllTemplates();
// Lets a template that has a file of its own be read again when it is next asked for. Its entry goes.
void Forget(std::string_view path);
void Clear();

} // namespace MarkupLibrary
