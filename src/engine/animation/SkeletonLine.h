#pragma once

#include <string>
#include <string_view>
#include <vector>

// One line of a skeleton file, as words. A comma is a word of its own.
struct SkeletonLine {
    std::string Place; // "file:line"
    std::vector<std::string> Words;
    // An indented line is a timeline of the animation above it.
    bool Indented = false;

    // The lines of a text, without the blank ones and the comments.
    static std::vector<SkeletonLine> Split(std::string_view text, std::string_view file);
    [[noreturn]] void Fail(std::string_view problem) const;
};

// Takes a line's words from left to right. Whatever is missing or malformed throws with the file and line.
class WordReader {
public:
    explicit WordReader(const SkeletonLine& line) : Line(line) {}

    bool AtEnd() const { return next == Line.Words.size(); }
    bool AtNumber() const;
    // Takes the next word only if it is this one.
    bool Accept(std::string_view word);
    const std::string& Word();
    float Number();
    float NumberOr(float fallback) { return AtNumber() ? Number() : fallback; }
    void ExpectEnd() const;

    const SkeletonLine& Line;

private:
    size_t next = 0;
};
