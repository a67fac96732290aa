/*
 * Builds the content from a source directory into an output directory and exits with 2 on wrong
 * arguments, 1 on a failed step or exception, else 0.
 */
#include <cstdio>
#include <exception>

#include "base/files/Settings.h"
#include "content/ContentBuild.h"

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fputs("usage: content_builder SOURCE_DIR OUTPUT_DIR\n", stderr);
        return 2;
    }
    try {
        ContentBuild build(argv[1], argv[2]);
        Settings::LoadDefaults(build.SourcePath("settings.ini"));
        return build.RunAllSteps() ? 0 : 1;
    } catch (const std::exception& problem) {
        std::fprintf(stderr, "error: %s\n", problem.what());
        return 1;
    }
}
