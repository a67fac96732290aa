// Plays a script against the real game, without a display. docs/driver.md lists the commands.

#include "base/Files.h"
#include "base/Format.h"
#include "base/Parse.h"
#include "base/Strings.h"
#include "drive/Command.h"
#include "engine/scene/Time.h"

#include <iostream>
#include <iterator>

namespace {

constexpr const char* Usage =
    "usage: drive SCRIPT [--data-dir DIR] [--seed N] [--lang CODE] [--size WxH] [--scene NAME] [--dev]\n"
    "The script - is read from the standard input. Its commands:\n";

struct Request {
    std::string Script;
    DriverOptions Options;
};

// Stands in for the data folder when none is given.
struct ScratchFolder {
    std::string Path = Files::MakeTemporaryFolder();

    ~ScratchFolder() { Files::Remove(Path); }
};

Request ReadRequest(CommandLine line) {
    Request request;
    while (!line.AtEnd()) {
        std::string word = line.Next();
        if (word == "--seed")
            request.Options.Seed = ParseInt64(line.ValueOf(word));
        else if (word == "--lang")
            request.Options.Language = line.ValueOf(word);
        else if (!word.starts_with("--") && request.Script.empty())
            request.Script = word;
        else
            request.Options.Game.Take(word, line);
    }
    return request;
}

void AtLine(const std::string& script, int number, const std::function<void()>& action) {
    try {
        action();
    } catch (const std::exception& error) {
        Fail("{0}:{1}: {2}", script, number, error.what());
    }
}

// Checks every line first, so that a slip near the end does not cost a whole run.
std::vector<ScriptLine> ReadScript(const std::string& script) {
    std::string text = script == "-" ? std::string(std::istreambuf_iterator(std::cin), {}) : Files::Read(script);
    std::vector<ScriptLine> lines;
    int number = 0;
    for (const std::string& source : Split(text, '\n')) {
        AtLine(script, ++number, [&] {
            ScriptLine line(source, number);
            if (line.IsEmpty()) return;
            Command::For(line);
            lines.push_back(line);
        });
    }
    if (lines.empty()) Fail("{0} holds no command", script);
    return lines;
}

void Play(Request request) {
    std::vector<ScriptLine> lines = ReadScript(request.Script);
    ScratchFolder scratch;
    GameOptions& game = request.Options.Game;
    if (game.DataFolder.empty()) game.DataFolder = scratch.Path;
    if (lines.front().Name() == "scene") game.Scene = lines.front().Text(0);

    Driver driver(request.Options);
    for (const ScriptLine& line : lines) {
        AtLine(request.Script, line.Number(), [&] {
            // The first scene comes up just before the first command that needs it.
            if (Time::Frame == 0 && line.Name() != "scene" && line.Name() != "expect-error") driver.RunFrames();
            Command::For(line).Run(driver, line);
            driver.Errors.ThrowIfUnexpected();
        });
    }
    AtLine(request.Script, lines.back().Number(), [&] { driver.Finish(); });
}

} // namespace

int main(int count, char** arguments) try {
    Request request = ReadRequest({count, arguments});
    if (request.Script.empty() || request.Options.Game.ShowHelp) {
        std::cout << Usage << Command::DescribeAll();
        return request.Options.Game.ShowHelp ? EXIT_SUCCESS : EXIT_FAILURE;
    }
    Play(request);
    return EXIT_SUCCESS;
} catch (const std::exception& error) {
    std::cerr << "drive: " << error.what() << '\n';
    return EXIT_FAILURE;
}
