/*
 * Indexes art by lower-case path and composes a picture only when it is asked for. AddDirectory
 * notes .svg files unread but parses lists at once, since their elements and palettes come from
 * inside them. Find runs Compose on the first request and keeps the result; the composer calls
 * back into Find for the pictures it builds on, so one request may compose a whole chain. A
 * palette must be in before anything that names it is parsed.
 */
#include "engine/render/art/ArtLibrary.h"

#include "base/BuildInfo.h"
#include "base/Log.h"
#include "base/files/Files.h"
#include "base/text/Strings.h"
#include "engine/render/art/Picture.h"
#include "engine/render/art/PictureComposer.h"

#include <pugixml.hpp>

#include <algorithm>
#include <sstream>

struct ArtLibrary::Entry {
    std::string Path;
    // The file within the library, for messages.
    std::string File;
    // A picture is either a file of its own or an element of a list.
    std::string DiskPath;
    // A handle into a document held by `lists`, which must live as long as the entry.
    pugi::xml_node Element;
    std::unique_ptr<Picture> Composed;
    // Catches a picture that is reached again through its own layers, which would otherwise
    // recurse without end.
    bool Composing = false;
};

namespace {

// With its final slash; empty at the top.
std::string FolderOf(const std::string& file) {
    // With no slash, npos + 1 wraps to 0 and nothing is left: "ui/star.svg" gives "ui/",
    // "star.svg" gives "".
    return file.substr(0, file.rfind('/') + 1);
}

void Parse(pugi::xml_document& document, std::string_view xml) {
    pugi::xml_parse_result result = document.load_buffer(xml.data(), xml.size());
    if (result) return;
    auto line = 1 + std::ranges::count(xml.substr(0, result.offset), '\n');
    throw std::runtime_error("line " + std::to_string(line) + ": " + result.description());
}

} // namespace

// Defined here because the owning pointers need the complete types to delete them.
ArtLibrary::ArtLibrary() = default;
ArtLibrary::~ArtLibrary() = default;

ArtLibrary& ArtLibrary::Main() {
    static ArtLibrary library;
    // Filling the library inside a static's initialiser makes it happen once, on the first call.
    [[maybe_unused]] static const bool filled =
        (library.AddDirectory(Files::Join(BuildInfo::ContentFolder, "art")), true);
    return library;
}

void ArtLibrary::AddDirectory(const std::string& directory) {
    for (const std::string& diskPath : Files::ListRecursively(directory)) {
        std::string file = Files::Relative(diskPath, directory);
        // Each file has its own try, so one fault does not stop the rest. What a list added ahead
        // of its fault stays.
        try {
            if (file.ends_with(".svg")) AddEntry(Files::WithoutExtension(file), file).DiskPath = diskPath;
            if (file.ends_with(".xml")) AddList(file, Files::Read(diskPath));
        } catch (const std::runtime_error& error) {
            Log::Error("art/" + file + ": " + error.what());
        }
    }
}

void ArtLibrary::AddList(const std::string& file, std::string_view xml) {
    // Stored before parsing because entries keep handles into it; the pointer keeps its address
    // steady as the vector grows.
    pugi::xml_document& document = *lists.emplace_back(std::make_unique<pugi::xml_document>());
    Parse(document, xml);
    for (pugi::xml_node element : document.document_element().children()) {
        std::string tag = element.name(), name = element.attribute("name").value();
        if (name.empty() || (tag != "svg" && tag != "palette"))
            throw std::runtime_error("a list holds only <svg> and <palette> elements, each with a name");
        // A picture's name counts from the list's folder: "star" in "ui/icons.xml" becomes
        // "ui/star". Palette names are shared by the whole library, and a palette can build only
        // on those read before it.
        if (tag == "svg")
            AddEntry(FolderOf(file) + name, file).Element = element;
        else if (!palettes.emplace(name, ParseSwaps(element.attribute("swap").value())).second)
            throw std::runtime_error("the palette " + name + " exists already");
    }
}

ArtLibrary::Entry& ArtLibrary::AddEntry(const std::string& path, const std::string& file) {
    // A new key gives a null pointer, so a filled one means a duplicate, even if only the case
    // differs.
    std::unique_ptr<Entry>& entry = entries[ToLower(path)];
    if (entry) throw std::runtime_error(path + " is also in " + entry->File);
    entry = std::make_unique<Entry>(Entry{.Path = path, .File = file});
    return *entry;
}

const Picture* ArtLibrary::Find(std::string_view path) {
    auto found = entries.find(ToLower(path));
    if (found == entries.end()) return nullptr;
    Entry& entry = *found->second;
    if (entry.Composed) return entry.Composed.get();
    if (entry.Composing) throw std::runtime_error(entry.Path + " is made from itself");

    entry.Composing = true;
    try {
        Compose(entry);
    } catch (const std::runtime_error& error) {
        // Cleared so that a later request meets the real fault again, not a false report of a
        // cycle. Each picture on the way out puts its own file in front of the message.
        entry.Composing = false;
        throw std::runtime_error("art/" + entry.File + (entry.Element ? ", " + entry.Path : "") + ": " + error.what());
    }
    return entry.Composed.get();
}

void ArtLibrary::Compose(Entry& entry) {
    // The composer rewrites what it is given, so a list's element is copied and the list stays as
    // read.
    pugi::xml_document document;
    if (entry.Element)
        document.append_copy(entry.Element);
    else
        Parse(document, Files::Read(entry.DiskPath));
    PictureComposer composer(*this, entry.Path, FolderOf(entry.File));
    entry.Composed = std::make_unique<Picture>(composer.Compose(document.document_element()));
}

const Picture& ArtLibrary::Recolored(const Picture& picture, std::string_view swaps) {
    // The address identifies the picture, so it must outlive this cache, as those from Find do.
    std::string key = std::to_string(reinterpret_cast<uintptr_t>(&picture)) + ' ' + std::string(swaps);
    std::unique_ptr<Picture>& result = recolored[key];
    if (!result) {
        std::string shapes = ParseSwaps(swaps).Apply(picture.Shapes);
        // Swaps that touch nothing need no copy.
        if (shapes == picture.Shapes) return picture;
        result = std::make_unique<Picture>(picture);
        result->Shapes = std::move(shapes);
    }
    return *result;
}

std::vector<std::string> ArtLibrary::PathsIn(std::string_view folder) const {
    std::string prefix = ToLower(folder);
    if (!prefix.empty() && !prefix.ends_with('/')) prefix += '/';
    std::vector<std::string> paths;
    // Keys are sorted, so all that share the prefix stand together. The slash keeps "ui" from
    // matching "uikit/star".
    for (auto it = entries.lower_bound(prefix); it != entries.end() && it->first.starts_with(prefix); ++it)
        paths.push_back(it->second->Path);
    return paths;
}

ColorSwap ArtLibrary::ParseSwaps(std::string_view swaps) const {
    ColorSwap result;
    std::istringstream words{std::string(swaps)};
    // Words apply from left to right and later ones win, so a pair after a palette name overrides
    // that palette's colour.
    for (std::string word; words >> word;) {
        if (word.starts_with('#'))
            result.AddPair(word);
        else if (auto palette = palettes.find(word); palette != palettes.end())
            result.Add(palette->second);
        else
            throw std::runtime_error("there is no palette " + word);
    }
    return result;
}
