/*
 * Runs the registered steps and gives them their source and output files. Each output that a step
 * writes or asks about goes through Claim, which records its path, and RemoveLeftovers deletes
 * what was not recorded. Mistakes are printed and counted, so the run goes on and the count
 * decides its result.
 */
#include "content/ContentBuild.h"

#include <cstdio>
#include <map>

#include "base/BuildInfo.h"
#include "base/files/Files.h"
#include "base/math/Numeric.h"
#include "base/text/Format.h"

namespace {

std::map<std::string, void (*)(ContentBuild&)>& Steps() {
    // Steps register from the constructors of static objects in other source files, whose order is
    // not fixed; a local static exists from the first call on.
    static std::map<std::string, void (*)(ContentBuild&)> steps;
    return steps;
}

} // namespace

ContentStep::ContentStep(const char* name, void (*run)(ContentBuild&)) {
    Steps()[name] = run;
}

ContentBuild::ContentBuild(std::string sourceFolder, std::string outputFolder)
    : SourceFolder(std::move(sourceFolder)), OutputFolder(std::move(outputFolder)) {
    for (const std::string& path : Files::ListRecursively(Files::Join(BuildInfo::SourceFolder, "tools/content")))
        builderTime = Max(builderTime, Files::ModifiedTime(path).value_or(INT64_MIN));
}

std::string ContentBuild::SourcePath(std::string_view source) const {
    return Files::Join(SourceFolder, source);
}

std::string ContentBuild::OutputPath(std::string_view output) const {
    return Files::Join(OutputFolder, output);
}

std::vector<std::string> ContentBuild::Sources(std::string_view folder, std::string_view suffix) const {
    std::vector<std::string> sources = Files::ListRecursively(SourcePath(folder), suffix);
    for (std::string& source : sources)
        source = Files::Relative(source, SourceFolder);
    return sources;
}

std::string ContentBuild::Read(std::string_view source) const {
    return Files::Read(SourcePath(source));
}

bool ContentBuild::IsStale(std::string_view output, const std::vector<std::string>& sources) {
    // The output is claimed even when it proves fresh, or RemoveLeftovers would delete what a step
    // rightly skipped.
    const std::optional<int64_t> built = Files::ModifiedTime(Claim(output));
    if (!built || *built < builderTime) return true;
    // A source whose time equals the output's, or is unknown, counts as newer, so in doubt the
    // output is built again.
    for (const std::string& source : sources)
        if (Files::ModifiedTime(SourcePath(source)).value_or(INT64_MAX) >= *built) return true;
    return false;
}

void ContentBuild::Write(std::string_view output, std::string_view bytes) {
    Files::Write(Claim(output), bytes, Files::Durability::Cached);
}

void ContentBuild::WriteIfChanged(std::string_view output, std::string_view bytes) {
    if (Files::TryRead(Claim(output)) != bytes) Write(output, bytes);
}

void ContentBuild::RemoveLeftovers(std::string_view outputFolder) {
    // Call this after the folder's outputs have been written or asked about, as EncipherTables
    // does; any output claimed later would be removed first.
    const std::lock_guard guard(claimedLock);
    for (const std::string& path : Files::ListRecursively(OutputPath(outputFolder)))
        if (!claimed.contains(path)) Files::Remove(path);
}

void ContentBuild::Error(std::string_view source, int line, std::string_view message) {
    const std::string place = line > 0 ? Format("{0}:{1}", SourcePath(source), line) : SourcePath(source);
    std::fputs(Format("{0}: error: {1}\n", place, message).c_str(), stderr);
    ++errorCount;
}

bool ContentBuild::RunAllSteps() {
    for (const auto& [name, run] : Steps()) {
        try {
            // An exception ends only its own step and counts as an error, so the later steps still
            // report their mistakes.
            run(*this);
        } catch (const std::exception& problem) {
            Error("", 0, Format("{0} stopped: {1}", name, problem.what()));
        }
    }
    return errorCount == 0;
}

std::string ContentBuild::Claim(std::string_view output) {
    const std::lock_guard guard(claimedLock);
    // For a path claimed before, insert returns the existing entry. The copy is made while the
    // lock is still held.
    return *claimed.insert(OutputPath(output)).first;
}
