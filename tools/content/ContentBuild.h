// The content builder turns content/ into what the game loads and checks it on the way. It is a list of steps, one to
// a file, that register themselves:
//
//     void BuildSounds(ContentBuild& build) {
//         for (const std::string& source : build.Sources("sound", ".txt")) {
//             const std::string output = "Sound/" + Files::Stem(source) + ".wav";
//             if (build.IsStale(output, {source})) build.Write(output, Synthesise(build.Read(source)));
//         }
//     }
//     CONTENT_STEP(BuildSounds)
//
// Steps run in the order of their names and must not depend on each other's output. The builder runs after every
// change of content, so a step skips what is up to date. Source and output paths are relative to their folders.
#pragma once

#include <atomic>
#include <cstdint>
#include <mutex>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#define CONTENT_STEP(function) static const ContentStep function##Step(#function, function);

// The methods are safe on any thread, so a slow step may share out its work.
class ContentBuild {
public:
    ContentBuild(std::string sourceFolder, std::string outputFolder);

    const std::string SourceFolder, OutputFolder;

    std::string SourcePath(std::string_view source) const;
    std::string OutputPath(std::string_view output) const;
    // The files below a folder whose names end with the suffix, sorted.
    std::vector<std::string> Sources(std::string_view folder, std::string_view suffix = {}) const;
    std::string Read(std::string_view source) const;

    // Whether the output is missing, or older than one of its sources or than the builder's own code.
    bool IsStale(std::string_view output, const std::vector<std::string>& sources);
    void Write(std::string_view output, std::string_view bytes);
    // For an output that is cheaper to make than to check: leaves the file alone when it already holds the bytes.
    void WriteIfChanged(std::string_view output, std::string_view bytes);
    // Removes the files below an output folder that this run neither wrote nor asked about.
    void RemoveLeftovers(std::string_view outputFolder);

    // Reports a mistake in the content, which fails the build once all steps have run. Line 0 stands for the whole
    // file. A step may also throw, which ends that step.
    void Error(std::string_view source, int line, std::string_view message);
    int ErrorCount() const { return errorCount; }

    // Returns whether there was no error.
    bool RunAllSteps();

private:
    std::string Claim(std::string_view output);

    int64_t builderTime = INT64_MIN;
    std::atomic<int> errorCount = 0;
    std::mutex claimedLock;
    std::set<std::string> claimed;
};

struct ContentStep {
    ContentStep(const char* name, void (*run)(ContentBuild&));
};
