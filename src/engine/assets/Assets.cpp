/*
 * Keeps one index from lower-case paths to files on disk, across all mounted folders. It is filled
 * at the first request, and a folder added later overwrites equal paths, which is how its files
 * hide earlier ones.
 */
#include "engine/assets/Assets.h"

#include "base/BuildInfo.h"
#include "base/StaticReset.h"
#include "base/files/Files.h"
#include "base/text/Strings.h"

#include <map>
#include <utility>

namespace Assets {
namespace {

struct File {
    std::string Path, OnDisk;
};

// By path in lower case.
using Index = std::map<std::string, File>;

Index files;
bool isIndexed = false;
bool hasExtraMounts = false;

// Without extra mounts the index is kept. Otherwise the next request rebuilds it from the two
// standard folders alone.
STATIC_RESET(if (std::exchange(hasExtraMounts, false)) isIndexed = false)

void AddFolder(const std::string& folder) {
    // Measures the folder together with the separator that Join puts in: "data/x" has 6
    // characters, so 5 are cut.
    const size_t prefix = Files::Join(folder, "x").size() - 1;
    for (const std::string& onDisk : Files::ListRecursively(folder)) {
        const std::string path = onDisk.substr(prefix);
        files[ToLower(path)] = {path, onDisk};
    }
}

const Index& IndexedFiles() {
    if (!std::exchange(isIndexed, true)) {
        files.clear();
        AddFolder(BuildInfo::ContentFolder);
        AddFolder(BuildInfo::BuiltContentFolder);
    }
    return files;
}

} // namespace

void Mount(const std::string& folder) {
    // The index must be filled first, or the first request would clear it and lose this folder.
    IndexedFiles();
    AddFolder(folder);
    hasExtraMounts = true;
}

std::optional<std::string> Find(std::string_view path) {
    const auto found = IndexedFiles().find(ToLower(path));
    return found == files.end() ? std::nullopt : std::optional(found->second.OnDisk);
}

std::optional<std::string> Read(std::string_view path) {
    const std::optional<std::string> onDisk = Find(path);
    return onDisk ? Files::TryRead(*onDisk) : std::nullopt;
}

std::vector<std::string> List(std::string_view folder, std::string_view extension) {
    const std::string prefix = folder.empty() ? "" : ToLower(TrimEnd(folder, "/")) + "/";
    std::vector<std::string> paths;
    // The map is sorted, so paths with one prefix lie side by side. The prefix ends in a slash,
    // which keeps "art" from matching "artwork/". The extension is compared with the lower-case
    // key, so it must be in lower case.
    for (auto file = IndexedFiles().lower_bound(prefix); file != files.end() && file->first.starts_with(prefix); ++file)
        if (file->first.ends_with(extension)) paths.push_back(file->second.Path);
    return paths;
}

} // namespace Assets
