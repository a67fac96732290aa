// Perl-style regular expressions over UTF-8 text. A bad pattern, or a match that runs away, throws std::runtime_error.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

class Regex {
public:
    enum Options { None = 0, IgnoreCase = 1, Multiline = 2, DotMatchesNewline = 4 };

    struct Match {
        // Byte offsets into the searched text.
        size_t Start = 0, End = 0;
        // The whole match, then each group; a group that took no part is empty.
        std::vector<std::string> Groups;
    };

    explicit Regex(std::string_view pattern, int options = None);
    Regex(const Regex&) = delete;
    Regex& operator=(const Regex&) = delete;
    ~Regex();

    // A pattern that matches exactly this text.
    static std::string Escape(std::string_view text);

    // Whether it matches anywhere in the text.
    bool IsMatch(std::string_view text) const { return Find(text).has_value(); }
    std::optional<Match> Find(std::string_view text, size_t from = 0) const;
    std::vector<Match> FindAll(std::string_view text) const;
    // Replaces every match; "$1" in the replacement stands for a group.
    std::string Replace(std::string_view text, std::string_view replacement) const;
    std::vector<std::string> Split(std::string_view text) const;

private:
    void* code;
};
