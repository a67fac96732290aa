#pragma once

#include <string>
#include <string_view>
#include <vector>

// One command of a script and its arguments. Blanks part the words, double quotes join them (with \", \\ and \n
// inside), and a word that begins with # starts a comment.
class ScriptLine {
public:
    // Throws on an unclosed quote.
    ScriptLine(std::string_view text, int number);

    int Number() const { return number; }
    bool IsEmpty() const { return words.empty(); }
    const std::string& Name() const { return words.at(0).Text; }

    // The arguments count from 0. Reading one that is not there, or as what it is not, throws.
    int Count() const { return static_cast<int>(words.size()) - 1; }
    const std::string& Text(int index) const { return At(index).Text; }
    bool IsQuoted(int index) const { return At(index).Quoted; }
    float Float(int index) const;
    int Int(int index) const;
    // The line as it was written from that argument on, as for JSON.
    std::string Rest(int index) const { return source.substr(At(index).Start); }

private:
    struct Word {
        std::string Text;
        size_t Start = 0;
        bool Quoted = false;
    };

    Word ReadWord(size_t& at) const;
    const Word& At(int index) const;

    std::string source;
    std::vector<Word> words;
    int number;
};
