/*
 * Turns the words of the command line into filled options. Parse walks the words from left to
 * right and hands each to Take, which sets a flag or draws the option's value from the same
 * CommandLine, so that the walk goes on behind that value. A word that does not fit throws, so the
 * caller gets complete options or none.
 */
#include "app/GameOptions.h"

#include "base/text/Format.h"
#include "base/text/Parse.h"
#include "base/text/Strings.h"

const char* const GameOptions::Usage = R"(usage: lumentale [OPTIONS]
  --data-dir DIR   keep saves, accounts and settings.ini there (default: ~/.local/share/lumentale)
  --scene NAME     start in that scene of content/scenes
  --size WxH       the window's size (default: 1280x720), or the largest of its shape that fits the display
  --fullscreen     fill the screen
  --dev            run as a development build, with its test panels
  --quit-at-touch-prompt  quit as soon as the title asks for a touch (to time a start)
  --version        print the version
  --help           print this
)";

namespace {

constexpr int SmallestSide = 180, LargestSide = 8192;

void ReadSize(const std::string& text, GameOptions& options) {
    std::vector<std::string> sides = Split(text, 'x');
    // A side that is no number becomes 0, which the range check refuses. "800" splits into one
    // part, so front and back are both 800, and only the count of sides tells that it is wrong.
    options.Width = TryParseInt(sides.front()).value_or(0);
    options.Height = TryParseInt(sides.back()).value_or(0);
    for (int side : {options.Width, options.Height})
        if (sides.size() != 2 || side < SmallestSide || side > LargestSide)
            Fail("--size takes WxH, each from {0} to {1}, not \"{2}\"", SmallestSide, LargestSide, text);
}

} // namespace

std::string CommandLine::ValueOf(const std::string& option) {
    // An empty word counts as a missing value, so --scene "" fails too.
    if (AtEnd() || words[next].empty()) Fail("{0} needs a value", option);
    return Next();
}

void GameOptions::TakeSize(const std::string& text) {
    ReadSize(text, *this);
}

GameOptions GameOptions::Parse(CommandLine line) {
    GameOptions options;
    // A later option overrides an earlier one: "--size 800x600 --size 1280x720" ends with 1280 and
    // 720.
    while (!line.AtEnd())
        options.Take(line.Next(), line);
    return options;
}

void GameOptions::Take(const std::string& option, CommandLine& line) {
    if (option == "--data-dir")
        DataFolder = line.ValueOf(option);
    else if (option == "--scene")
        Scene = line.ValueOf(option);
    else if (option == "--size")
        ReadSize(line.ValueOf(option), *this);
    else if (option == "--fullscreen")
        Fullscreen = true;
    else if (option == "--dev")
        Development = true;
    else if (option == "--quit-at-touch-prompt")
        QuitAtTouchPrompt = true;
    else if (option == "--version")
        ShowVersion = true;
    else if (option == "--help")
        ShowHelp = true;
    else
        Fail("unknown option {0} (see --help)", option);
}
