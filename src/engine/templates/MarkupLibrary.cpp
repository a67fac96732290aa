/*
 * Finds the parsed form of a template or scene by path and reads files only when a lookup needs
 * them. Lookup tries the entries it has, then the file named after the path, then the files of
 * several templates in each folder along the path. Everything read ends up in one map, whose nodes
 * stay put, so the Entry pointers handed out last until Forget or Clear. Styles are kept apart and
 * are read all at once.
 */
#include "engine/templates/MarkupLibrary.h"

#include "base/files/Files.h"
#include "base/text/Strings.h"
#include "engine/assets/Assets.h"

#include <map>
#include <optional>
#include <set>

namespace MarkupLibrary {
namespace {

constexpr std::string_view TemplateFolder = "templates/", SceneFolder = "scenes/";

// By path below the content folder, in lower case and without extension.
std::map<std::string, Entry> entries;
std::set<std::string> readFiles, searchedFolders;
std::optional<std::map<std::string, Markup>> styles;

void AddEntry(const std::string& path, Markup root) {
    // For "templates/ui/Menu" the key is "templates/ui/menu" and the Path is "ui/Menu". The root
    // is copied, not moved, because Fail below still needs it.
    const auto [entry, isNew] = entries.emplace(ToLower(path), Entry{path.substr(path.find('/') + 1), root});
    if (!isNew) root.Fail(path + " is also in " + entry->second.Root.File);
}

void ReadFile(const std::string& file, const std::string& xml) {
    if (readFiles.contains(file)) return;
    Markup root = Markup::Parse(xml, file);
    // Noted only after parsing, so that a file with broken XML is tried, and reported, again at
    // the next lookup.
    readFiles.insert(file);
    if (root.Tag != "templates") return AddEntry(Files::WithoutExtension(file), std::move(root));
    // A member's path counts from the folder of its file: "Row" in templates/ui/all.xml becomes
    // "templates/ui/Row".
    for (const Markup& member : root.Children)
        AddEntry(Files::Join(Files::Folder(file), member.Require("path")), member);
}

// Reads the files of one folder that hold several templates.
void ReadBundles(const std::string& folder) {
    if (searchedFolders.contains(ToLower(folder))) return;
    for (const std::string& file : Assets::List(folder, ".xml")) {
        if (!EqualsIgnoreCase(Files::Folder(file), folder)) continue;
        // The text search spares parsing the files that hold a single template, which Lookup finds
        // by name.
        if (const std::string xml = Assets::Read(file).value_or(""); Contains(xml, "<templates")) ReadFile(file, xml);
    }
    searchedFolders.insert(ToLower(folder));
}

const Entry* Known(const std::string& path) {
    const auto found = entries.find(ToLower(path));
    return found == entries.end() ? nullptr : &found->second;
}

const Entry* Lookup(const std::string& path) {
    if (const Entry* entry = Known(path)) return entry;
    const std::string file = path + ".xml";
    // The tail has the length of the path asked for but the spelling found on disk, which then
    // goes into readFiles and the entry's Path.
    if (const std::optional<std::string> onDisk = Assets::Find(file))
        ReadFile(onDisk->substr(onDisk->size() - file.size()), Files::Read(*onDisk));
    // Goes from the outermost folder inwards and stops once the path is known. For
    // "templates/ui/Row" it searches "templates", then "templates/ui".
    for (size_t end = path.find('/'); end != std::string::npos && !Known(path); end = path.find('/', end + 1))
        ReadBundles(path.substr(0, end));
    return Known(path);
}

std::map<std::string, Markup> ReadStyles() {
    std::map<std::string, Markup> all;
    for (const std::string& file : Assets::List("styles", ".xml"))
        for (const Markup& style : Markup::Parse(Assets::Read(file).value_or(""), file).Children)
            if (!all.emplace(ToLower(style.Require("name")), style).second) style.Fail("this style is defined twice");
    return all;
}

} // namespace

const Entry* Template(std::string_view path) {
    return Lookup(std::string(TemplateFolder).append(path));
}

const Entry* Scene(std::string_view name) {
    return Lookup(std::string(SceneFolder).append(name));
}

const Markup* Style(std::string_view name) {
    // If reading throws, styles stays empty and the next call reads them all again.
    if (!styles) styles = ReadStyles();
    const auto found = styles->find(ToLower(name));
    return found == styles->end() ? nullptr : &found->second;
}

std::vector<const Entry*> AllTemplates() {
    for (const std::string& file : Assets::List(TemplateFolder, ".xml"))
        ReadFile(file, Assets::Read(file).value_or(""));
    std::vector<const Entry*> all;
    for (const auto& [key, entry] : entries)
        if (key.starts_with(TemplateFolder)) all.push_back(&entry);
    return all;
}

void Forget(std::string_view path) {
    const auto found = entries.find(ToLower(std::string(TemplateFolder).append(path)));
    if (found == entries.end()) return;
    // A copy, since erasing the entry destroys the string it comes from.
    const std::string file = found->second.Root.File;
    // A member of a file of several stays, as its file is read whole.
    if (ToLower(Files::WithoutExtension(file)) != found->first) return;
    entries.erase(found);
    readFiles.erase(file);
}

void Clear() {
    entries.clear();
    readFiles.clear();
    searchedFolders.clear();
    styles.reset();
}

} // namespace MarkupLibrary
