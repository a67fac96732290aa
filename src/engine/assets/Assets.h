#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Finds content files. A path is relative to the content folder ("art/ui/close.svg"), has its extension, and ignores
// case. The folders are indexed once, so asking is cheap. The shipped and the built content are mounted from the start.
namespace Assets {

// Adds a folder whose files hide those of the same path in earlier ones. It goes again at a static reset.
void Mount(const std::string& folder);

// Where the file is on disk.
std::optional<std::string> Find(std::string_view path);
std::optional<std::string> Read(std::string_view path);
// The paths of all files below a folder that end in `extension`, sorted.
std::vector<std::string> List(std::string_view folder, std::string_view extension = "");

} // namespace Assets
