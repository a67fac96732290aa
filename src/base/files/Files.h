// Whole files and folders by path. A failure throws std::system_error with the path and the system's reason.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Files {

bool Exists(const std::string& path);
bool IsFolder(const std::string& path);
int64_t Size(const std::string& path);
// Comparable between files, and nothing for a missing one.
std::optional<int64_t> ModifiedTime(const std::string& path);

std::string Read(const std::string& path);
// Nothing when there is no such file.
std::optional<std::string> TryRead(const std::string& path);

// Whether a write waits for the disk. What can be made again, such as built content, need not.
enum class Durability { Synced, Cached };
// Replaces the file atomically, making its folder if need be: a kill or a full disk never leaves half a file.
void Write(const std::string& path, std::string_view bytes, Durability durability = Durability::Synced);
void Append(const std::string& path, std::string_view bytes);

// Removes the drafts that Write leaves beside a file when the process ends in the middle of it, as at a kill. A
// draft of a process that still runs, such as another copy of the program on the same folder, stays.
void RemoveDrafts(const std::string& folder);

// For tests: from now on each write and append below the folder fails as on a full disk, or as on a file system
// mounted read-only. An empty folder ends it. The server's database meets them too.
void SimulateFullDisk(std::string folder);
void SimulateReadOnly(std::string folder);
// What a write of the path meets while a test simulates one of those: 0, ENOSPC or EROFS. Any thread may ask.
int SimulatedWriteError(std::string_view path);

// Removes a file, or a folder with all that it holds. Returns whether there was one.
bool Remove(const std::string& path);
void MakeFolder(const std::string& path);
// A new, empty folder among the system's temporary files.
std::string MakeTemporaryFolder();

// The paths of the files whose names end with the suffix, sorted. A missing folder has none.
std::vector<std::string> List(const std::string& folder, std::string_view suffix = {});
std::vector<std::string> ListRecursively(const std::string& folder, std::string_view suffix = {});

// With exactly one slash between the two.
std::string Join(std::string_view folder, std::string_view name);
// Of "a/b/c.txt" these give "a/b", "c.txt", "c", ".txt" and "a/b/c".
std::string Folder(std::string_view path);
std::string Name(std::string_view path);
std::string Stem(std::string_view path);
std::string Extension(std::string_view path);
std::string WithoutExtension(std::string_view path);
std::string Relative(const std::string& path, const std::string& folder);

} // namespace Files
