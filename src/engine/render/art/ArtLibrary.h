#pragma once

#include "engine/render/art/ColorSwap.h"

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

struct Picture;
namespace pugi {
class xml_document;
}

// Knows every picture and palette below a folder, and composes each picture when it is first asked for.
// Faulty art throws, naming its file. docs/art.md describes the files.
class ArtLibrary {
public:
    ArtLibrary();
    ~ArtLibrary();

    // The library of content/art.
    static ArtLibrary& Main();

    // Takes in the .svg files and the .xml lists in and below a directory. A faulty list is logged and skipped.
    void AddDirectory(const std::string& directory);
    // Takes in a list of pictures, as if `file`, a path within the library, held it.
    void AddList(const std::string& file, std::string_view xml);

    // Null when there is no such picture.
    const Picture* Find(std::string_view path);
    const Picture& Recolored(const Picture& picture, std::string_view swaps);
    // The paths in and below a folder, in order. The empty folder holds everything.
    std::vector<std::string> PathsIn(std::string_view folder) const;
    // Reads pairs and palette names.
    ColorSwap ParseSwaps(std::string_view swaps) const;

private:
    struct Entry;

    Entry& AddEntry(const std::string& path, const std::string& file);
    void Compose(Entry& entry);

    std::map<std::string, std::unique_ptr<Entry>> entries;
    std::map<std::string, ColorSwap> palettes;
    std::map<std::string, std::unique_ptr<Picture>> recolored;
    std::vector<std::unique_ptr<pugi::xml_document>> lists;
};
