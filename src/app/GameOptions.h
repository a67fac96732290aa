#pragma once

#include <string>
#include <vector>

// The words of a command line, read from left to right.
class CommandLine {
public:
    explicit CommandLine(std::vector<std::string> words) : words(std::move(words)) {}
    // Skips the program's name.
    CommandLine(int count, char** arguments) : words(arguments + 1, arguments + count) {}

    bool AtEnd() const { return next == words.size(); }
    std::string Next() { return words.at(next++); }
    // The word after an option. Throws when there is none.
    std::string ValueOf(const std::string& option);

private:
    std::vector<std::string> words;
    size_t next = 0;
};

// How the game is to be started.
struct GameOptions {
    static const char* const Usage;

    // The user's own data folder when empty.
    std::string DataFolder;
    std::string Scene = "Logo";
    int Width = 1280, Height = 720;
    bool Fullscreen = false, Development = false, ShowVersion = false, ShowHelp = false;
    // Says "touch prompt" on the standard output and quits once the title waits for a touch, to time a start.
    bool QuitAtTouchPrompt = false;

    // These throw on an unknown option or a bad value.
    static GameOptions Parse(CommandLine line);
    void Take(const std::string& option, CommandLine& line);
    // The window's size, as --size gives it: "WxH".
    void TakeSize(const std::string& text);
};
