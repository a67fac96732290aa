#pragma once

// What the build knows about this copy of the game. Folders are absolute.
namespace BuildInfo {
extern const char* const Version; // a plain decimal, such as "1.0"
extern const char* const SourceFolder;
extern const char* const ContentFolder;
extern const char* const BuiltContentFolder; // what the content builder wrote
} // namespace BuildInfo
