// Plays a script against the real game, without a display. docs/driver.md lists the commands.

#include "base/files/Files.h"
#include "base/text/Format.h"
#include "base/text/Parse.h"
#include "base/text/Strings.h"
#include "base/time/Clock.h"
#include "drive/ChildProcess.h"
#include "drive/Command.h"
#include "engine/frame/Time.h"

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

// The damage that ends a run, just before its restart: it is done once the game has quit, so that the next start finds
// the files as damaged, where the quit would write some of them again, as it does the options.
std::vector<ScriptLine> TakeFinalDamage(std::vector<ScriptLine>& lines) {
    auto end = lines.end();
    if (end != lines.begin() && end[-1].Name() == "restart") --end;
    auto first = end;
    while (first != lines.begin() && first[-1].Name() == "damage")
        --first;
    std::vector<ScriptLine> damage(first, end);
    lines.erase(first, end);
    return damage;
}

// One run of the game, from its start to its quit.
void PlayRun(Request request, std::vector<ScriptLine> lines) {
    if (lines.front().Name() == "scene") request.Options.Game.Scene = lines.front().Text(0);
    const std::vector<ScriptLine> afterQuit = TakeFinalDamage(lines);

    Driver driver(request.Options);
    for (const ScriptLine& line : lines) {
        AtLine(request.Script, line.Number(), [&] {
            // The first scene comes up just before the first command that needs it.
            if (Time::Frame == 0 && line.Name() != "scene" && line.Name() != "expect-error") driver.RunFrames();
            Command::For(line).Run(driver, line);
            driver.Errors.ThrowIfUnexpected();
        });
    }
    const int last = lines.empty() ? afterQuit.back().Number() : lines.back().Number();
    AtLine(request.Script, last, [&] {
        if (Time::Frame == 0 && !afterQuit.empty()) driver.RunFrames();
        driver.Quit();
    });
    for (const ScriptLine& line : afterQuit)
        AtLine(request.Script, line.Number(), [&] { Command::For(line).Run(driver, line); });
    AtLine(request.Script, last, [&] { driver.Finish(); });
}

// Every run but the last has a child process, so that none inherits anything from another but its files.
void Play(Request request) {
    std::vector<ScriptLine> lines = ReadScript(request.Script);
    ScratchFolder scratch;
    DriverOptions& options = request.Options;
    // A script of the developers' tools plays a development build, as --dev does.
    if (lines.front().Name() == "development") {
        options.Game.Development = true;
        lines.erase(lines.begin());
        if (lines.empty()) Fail("{0} holds no command", request.Script);
    }
    if (options.Game.DataFolder.empty()) options.Game.DataFolder = scratch.Path;
    // The game reseeds its generator from the clock, so runs that start at one instant soon fall into step. Its seed is
    // minute x second x millisecond, which is 0 all through the first minute: each seed moves the start by a minute
    // too.
    options.StartInstant += (options.Seed - 1) % 100 * 67'919;

    std::vector<ScriptLine> run;
    for (const ScriptLine& line : lines) {
        run.push_back(line);
        if (line.Name() != "restart") continue;
        options.StartInstant = ParseInt64(RunInChildProcess([&] {
            PlayRun(request, run);
            return ToText(Clock::NowMs());
        }));
        ++options.Seed;
        if (line.Count() == 1) options.Game.TakeSize(line.Text(0));
        run.clear();
    }
    if (!run.empty()) PlayRun(request, run);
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
