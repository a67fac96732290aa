// Names every function longer than a limit, in the .h and .cpp files of the folders given, and fails if there is one.
// How a function's lines are counted: lengths/FunctionLengths.h.

#include "lengths/FunctionLengths.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>

namespace {

// The exit status is 0 when no function is over the limit, 1 when at least one is, and 2 for
// missing arguments or an error.
constexpr const char* Usage = "usage: function_lengths [--limit LINES] FOLDER_OR_FILE...";

// A path that is not a folder comes back alone, whatever its extension. One that does not exist
// passes here too, and it is Read that then fails.
std::vector<std::filesystem::path> SourcesIn(const std::filesystem::path& path) {
    if (!std::filesystem::is_directory(path)) return {path};
    std::vector<std::filesystem::path> sources;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(path))
        if (entry.is_regular_file() && (entry.path().extension() == ".h" || entry.path().extension() == ".cpp"))
            sources.push_back(entry.path());
    // Directory iteration has no specified order, so sorting keeps the report the same from run to
    // run.
    std::ranges::sort(sources);
    return sources;
}

std::string Read(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file) throw std::runtime_error("cannot read " + path.string());
    std::ostringstream text;
    // For an empty file this sets the fail bit of text, but str() still gives an empty string.
    text << file.rdbuf();
    return text.str();
}

} // namespace

int main(int argc, char** argv) try {
    std::vector<std::string> arguments(argv + 1, argv + argc);
    int limit = 60;
    // The option is known only in first place; further on it would be taken for a path. A value
    // that is not a number makes stoi throw, which ends in the handler below.
    if (arguments.size() >= 2 && arguments[0] == "--limit") {
        limit = std::stoi(arguments[1]);
        arguments.erase(arguments.begin(), arguments.begin() + 2);
    }
    if (arguments.empty()) {
        std::cerr << Usage << "\n";
        return 2;
    }
    // The limit itself is allowed: with 60, a function of 60 lines passes and one of 61 is
    // reported.
    int over = 0;
    for (const std::string& argument : arguments)
        for (const std::filesystem::path& path : SourcesIn(argument))
            for (const Lengths::Function& function : Lengths::FunctionsIn(Read(path)))
                if (function.Length > limit) {
                    std::cout << path.string() << ":" << function.Line << ": " << function.Name << " is "
                              << function.Length << " lines long\n";
                    ++over;
                }
    if (over > 0) {
        std::cerr << over << (over == 1 ? " function is" : " functions are") << " over " << limit
                  << " lines: split each into named steps\n";
        return 1;
    }
    return 0;
} catch (const std::exception& error) {
    std::cerr << "function_lengths: " << error.what() << "\n";
    return 2;
}
