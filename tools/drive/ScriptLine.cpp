/*
 * Splits a script line into unquoted words once, at construction, and keeps the trimmed source
 * beside them, so that Rest can return text with its quotes and escapes intact.
 */
#include "drive/ScriptLine.h"

#include "base/text/Format.h"
#include "base/text/Parse.h"
#include "base/text/Strings.h"

ScriptLine::ScriptLine(std::string_view text, int number) : source(Trim(text)), number(number) {
    size_t at = 0;
    // A # counts only where a word begins: a#b stays one word, and so does a quoted "#b".
    while (at < source.size() && source[at] != '#') {
        words.push_back(ReadWord(at));
        at = source.find_first_not_of(WhiteSpace, at);
    }
    source = TrimEnd(source.substr(0, at));
}

ScriptLine::Word ScriptLine::ReadWord(size_t& at) const {
    // Only a quote at the very start marks the word as quoted; a"b c" is the unquoted word ab c.
    Word word{.Start = at, .Quoted = source[at] == '"'};
    bool inQuotes = false;
    for (; at < source.size() && (inQuotes || WhiteSpace.find(source[at]) == std::string_view::npos); ++at) {
        if (source[at] == '"')
            inQuotes = !inQuotes;
        else if (inQuotes && source[at] == '\\' && at + 1 < source.size())
            word.Text += source[++at] == 'n' ? '\n' : source[at];
        else
            word.Text += source[at];
    }
    if (inQuotes) Fail("a quote is not closed");
    return word;
}

const ScriptLine::Word& ScriptLine::At(int index) const {
    if (index >= Count()) Fail("an argument is missing");
    return words[index + 1];
}

float ScriptLine::Float(int index) const {
    return ParseFloat(Text(index));
}

int ScriptLine::Int(int index) const {
    return ParseInt(Text(index));
}
