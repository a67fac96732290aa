#include "lengths/FunctionLengths.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <utility>

namespace Lengths {
namespace {

bool IsWordChar(char c) {
    return std::isalnum(static_cast<unsigned char>(c)) || c == '_';
}

template <size_t N>
bool IsOneOf(std::string_view word, const std::array<std::string_view, N>& words) {
    return std::ranges::find(words, word) != words.end();
}

// The source with its comments, literals and preprocessor lines made spaces, newlines kept, so that every brace left is
// a brace of the code. A literal leaves a '$' where it began.
struct Blanked {
    std::string Code;
    std::vector<char> IsData; // by line, from 1: between a "clang-format off" comment and its "clang-format on"
};

class Blanker {
public:
    explicit Blanker(std::string_view source) : in(source), out(source) {
        lineStarts.push_back(0);
        for (size_t at = 0; at < in.size(); ++at)
            if (in[at] == '\n') lineStarts.push_back(at + 1);
    }

    Blanked Run() {
        while (at < in.size())
            Step();
        return {std::move(out), DataLines()};
    }

private:
    std::string_view in;
    std::string out;
    size_t at = 0;
    bool atLineStart = true;
    std::vector<size_t> lineStarts;
    std::vector<std::pair<int, bool>> formatMarks; // line, and whether it turns formatting off

    void Step() {
        const char c = in[at];
        if (c == ' ' || c == '\t' || c == '\r' || c == '\n') {
            if (c == '\n') atLineStart = true;
            ++at;
            return;
        }
        if (std::exchange(atLineStart, false) && c == '#') return Directive();
        if (in.substr(at, 2) == "//") return Comment(in.find('\n', at), 0);
        if (in.substr(at, 2) == "/*") return Comment(in.find("*/", at + 2), 2);
        if (c == '"' || c == '\'') return Literal(at);
        if (std::isdigit(static_cast<unsigned char>(c))) return Number();
        if (IsWordChar(c)) return Word();
        ++at;
    }

    int LineOf(size_t offset) const {
        return static_cast<int>(std::ranges::upper_bound(lineStarts, offset) - lineStarts.begin());
    }

    void Blank(size_t from, size_t to, bool isLiteral) {
        for (size_t i = from; i < to; ++i)
            if (out[i] != '\n') out[i] = ' ';
        if (isLiteral) out[from] = '$';
        at = to;
    }

    // A line of the preprocessor, with the lines that its backslashes continue.
    void Directive() {
        size_t end = at;
        do {
            end = std::min(in.find('\n', end + 1), in.size());
        } while (end < in.size() && end > 0 && (in[end - 1] == '\\' || (in[end - 1] == '\r' && in[end - 2] == '\\')));
        Blank(at, end, false);
    }

    void Comment(size_t end, size_t closing) {
        end = end == std::string_view::npos ? in.size() : end + closing;
        const std::string_view text = in.substr(at, end - at);
        if (text.find("clang-format off") != std::string_view::npos) formatMarks.emplace_back(LineOf(at), true);
        if (text.find("clang-format on") != std::string_view::npos) formatMarks.emplace_back(LineOf(at), false);
        Blank(at, end, false);
    }

    // A string or a character, from its quote; one left open ends with its line.
    void Literal(size_t from) {
        const char quote = in[at];
        size_t end = at + 1;
        while (end < in.size() && in[end] != quote && in[end] != '\n')
            end += in[end] == '\\' ? 2 : 1;
        Blank(from, std::min(end + 1, in.size()), true);
    }

    // A number may hold digit separators, which are not characters' quotes.
    void Number() {
        for (++at; at < in.size(); ++at) {
            const char c = in[at];
            if (c == '\'' && at + 1 < in.size() && IsWordChar(in[at + 1]))
                out[at] = '0';
            else if ((c == '+' || c == '-') && std::string_view("eEpP").find(in[at - 1]) != std::string_view::npos)
                continue;
            else if (!IsWordChar(c) && c != '.')
                break;
        }
    }

    // A word, which may be the prefix of a literal.
    void Word() {
        const size_t from = at;
        while (at < in.size() && IsWordChar(in[at]))
            ++at;
        if (at == in.size() || (in[at] != '"' && in[at] != '\'')) return;
        const std::string_view word = in.substr(from, at - from);
        if (in[at] == '"' && IsOneOf(word, std::array<std::string_view, 5>{"R", "LR", "uR", "UR", "u8R"}))
            RawString(from);
        else if (IsOneOf(word, std::array<std::string_view, 4>{"L", "u", "U", "u8"}))
            Literal(from);
    }

    void RawString(size_t from) {
        const size_t open = std::min(in.find('(', at), in.size());
        const std::string closing = ")" + std::string(in.substr(at + 1, open - at - 1)) + "\"";
        const size_t end = in.find(closing, open);
        Blank(from, end == std::string_view::npos ? in.size() : end + closing.size(), true);
    }

    std::vector<char> DataLines() const {
        std::vector<char> isData(lineStarts.size() + 2, 0);
        int offFrom = 0;
        for (const auto& [line, isOff] : formatMarks) {
            if (isOff && !offFrom) offFrom = line;
            if (!isOff && offFrom) std::fill(isData.begin() + offFrom, isData.begin() + line + 1, 1);
            if (!isOff) offFrom = 0;
        }
        if (offFrom) std::fill(isData.begin() + offFrom, isData.end(), 1);
        return isData;
    }
};

struct Token {
    std::string_view Text;
    int Line;
};

std::vector<Token> Tokenize(std::string_view code) {
    constexpr std::array<std::string_view, 19> Pairs = {"::", "->", "&&", "||", "==", "!=", "<=", ">=", "<<", "++",
                                                        "--", "+=", "-=", "*=", "/=", "%=", "&=", "|=", "^="};
    std::vector<Token> tokens;
    int line = 1;
    for (size_t at = 0; at < code.size();) {
        const char c = code[at];
        size_t length = 1;
        if (c == '\n') ++line;
        if (std::isspace(static_cast<unsigned char>(c))) {
            ++at;
            continue;
        }
        if (IsWordChar(c))
            while (at + length < code.size() && IsWordChar(code[at + length]))
                ++length;
        else if (IsOneOf(code.substr(at, 2), Pairs))
            length = 2;
        tokens.push_back({code.substr(at, length), line});
        at += length;
    }
    return tokens;
}

enum class Kind { Scope, Class, Data };

// A brace that the reading is inside, other than a function's.
struct Open {
    Kind Kind;
    std::string Name; // of a class
    size_t StatementStart;
};

// Reads the tokens at the level of declarations, where a brace opens a namespace, a class, data or a function; a
// function's body is passed over whole.
class Reader {
public:
    Reader(std::vector<Token> tokens, std::vector<char> isData)
        : tokens(std::move(tokens)), isData(std::move(isData)) {}

    std::vector<Function> Run() {
        opens.push_back({Kind::Scope, "", 0});
        for (size_t i = 0; i < tokens.size(); ++i)
            Read(i);
        return std::move(functions);
    }

private:
    std::vector<Token> tokens;
    std::vector<char> isData;
    std::vector<Open> opens;
    std::vector<Function> functions;

    std::string_view At(size_t i) const { return i < tokens.size() ? tokens[i].Text : std::string_view(); }
    bool IsWord(size_t i) const { return !At(i).empty() && IsWordChar(At(i)[0]); }

    void Read(size_t& i) {
        Open& open = opens.back();
        const std::string_view token = At(i);
        if (token == ";" || (token == "," && open.Kind == Kind::Data))
            open.StatementStart = i + 1;
        else if (open.Kind == Kind::Class && At(i + 1) == ":" &&
                 IsOneOf(token, std::array<std::string_view, 3>{"public", "protected", "private"}))
            open.StatementStart = i + 2;
        else if (token == "{")
            OpenBrace(i);
        else if (token == "}")
            CloseBrace(i);
    }

    void OpenBrace(size_t& i) {
        const size_t start = opens.back().StatementStart;
        if (std::string name = FunctionName(start, i); !name.empty()) {
            i = Measure(std::move(name), i);
            opens.back().StatementStart = i + 1;
            return;
        }
        if (Has(start, i, "namespace") || (At(i - 1) == "$" && Has(start, i, "extern")))
            opens.push_back({Kind::Scope, "", i + 1});
        else if (Has(start, i, "enum"))
            opens.push_back({Kind::Data, "", i + 1});
        else if (const size_t key = ClassKey(start, i); key < i)
            opens.push_back({Kind::Class, ClassName(key, i), i + 1});
        else
            opens.push_back({Kind::Data, "", i + 1});
    }

    void CloseBrace(size_t i) {
        if (opens.size() == 1) {
            opens.back().StatementStart = i + 1;
            return;
        }
        const bool wasData = opens.back().Kind == Kind::Data;
        opens.pop_back();
        // After data the statement goes on: "int a[] = {1, 2};", or a constructor's initialisers.
        if (!wasData) opens.back().StatementStart = i + 1;
    }

    // Records the function whose body opens at `open`, and returns where its body closes.
    size_t Measure(std::string name, size_t open) {
        size_t close = open;
        for (int depth = 0; close + 1 < tokens.size(); ++close) {
            depth += At(close) == "{" ? 1 : At(close) == "}" ? -1 : 0;
            if (depth == 0) break;
        }
        const int first = tokens[open].Line, last = tokens[close].Line;
        const int data = static_cast<int>(std::count(isData.begin() + first, isData.begin() + last + 1, 1));
        for (auto scope = opens.rbegin(); scope != opens.rend(); ++scope)
            if (scope->Kind == Kind::Class && !scope->Name.empty()) name = scope->Name + "::" + name;
        functions.push_back({std::move(name), first, last - first + 1 - data});
        return close;
    }

    static constexpr size_t None = static_cast<size_t>(-1);

    static bool Opens(std::string_view token) { return token == "(" || token == "[" || token == "{"; }
    static bool Closes(std::string_view token) { return token == ")" || token == "]" || token == "}"; }

    // The opener of the bracket that closes at `close`, looking no further back than `start`; or `None`.
    size_t MatchBack(size_t start, size_t close) const {
        int depth = 0;
        for (size_t i = close + 1; i-- > start;) {
            depth += Closes(At(i)) ? 1 : Opens(At(i)) ? -1 : 0;
            if (depth == 0) return i;
        }
        return None;
    }

    // The closer of the bracket that opens at `open`, or `end`.
    size_t MatchForward(size_t open, size_t end) const {
        int depth = 0;
        for (size_t i = open; i < end; ++i) {
            depth += Opens(At(i)) ? 1 : Closes(At(i)) ? -1 : 0;
            if (depth == 0) return i;
        }
        return end;
    }

    // Walks back from `end` over what may stand between a function's parameters and its body; returns where it stops.
    size_t SkipQualifiers(size_t start, size_t end) const {
        constexpr std::array<std::string_view, 11> Qualifiers = {"const",   "volatile",  "override",  "final",
                                                                 "mutable", "constexpr", "consteval", "static",
                                                                 "&",       "&&",        "noexcept"};
        while (end > start) {
            if (IsOneOf(At(end - 1), Qualifiers)) {
                --end;
                continue;
            }
            const size_t open = At(end - 1) == ")" ? MatchBack(start, end - 1) : None;
            if (open == None || open == start || (At(open - 1) != "noexcept" && At(open - 1) != "throw")) break;
            end = open - 1;
        }
        return end;
    }

    // The indices of a statement's tokens outside its brackets and template headers.
    std::vector<size_t> Outermost(size_t start, size_t end) const {
        std::vector<size_t> outermost;
        for (size_t i = start; i < end; ++i) {
            if (At(i) == "template" && At(i + 1) == "<") {
                for (int angles = 0; ++i < end;) {
                    if (Opens(At(i)))
                        i = MatchForward(i, end);
                    else if (At(i) == "<")
                        ++angles;
                    else if (At(i) == ">" && --angles == 0)
                        break;
                }
                continue;
            }
            outermost.push_back(i);
            if (Opens(At(i))) i = MatchForward(i, end);
        }
        return outermost;
    }

    bool Has(size_t start, size_t end, std::string_view word) const {
        return std::ranges::any_of(Outermost(start, end), [&](size_t i) { return At(i) == word; });
    }

    size_t ClassKey(size_t start, size_t end) const {
        for (size_t i : Outermost(start, end))
            if (IsOneOf(At(i), std::array<std::string_view, 3>{"class", "struct", "union"})) return i;
        return end;
    }

    // The class's name as written after its key, qualified or not; "" for a class without one.
    std::string ClassName(size_t key, size_t end) const {
        size_t i = key + 1;
        for (; i < end && (Opens(At(i)) || At(i) == "alignas"); ++i)
            if (Opens(At(i))) i = MatchForward(i, end);
        std::string name;
        for (; i < end && ((IsWord(i) && At(i) != "final") || At(i) == "::"); ++i)
            name += At(i);
        return name;
    }

    // Where the parameters end when something stands between them and the body: a trailing return type, or a
    // constructor's initialisers (whose own braces open no body). `end` when nothing does.
    size_t Cut(size_t start, size_t end, bool& isConstructor) const {
        for (size_t i : Outermost(start, end)) {
            if (At(i) == "->") return i;
            const size_t before = SkipQualifiers(start, i);
            if (At(i) == ":" && before > start && At(before - 1) == ")") {
                isConstructor = true;
                return i;
            }
        }
        return end;
    }

    // The name of the function whose body the brace at `brace` opens, or "" if it opens something else.
    std::string FunctionName(size_t start, size_t brace) const {
        bool isConstructor = false;
        const size_t cut = Cut(start, brace, isConstructor);
        if (isConstructor && At(brace - 1) != ")" && At(brace - 1) != "}") return "";
        const size_t end = SkipQualifiers(start, cut);
        if (end == start) return "";
        if (At(end - 1) == "]") return IsLambda(start, MatchBack(start, end - 1)) ? "lambda" : "";
        if (At(end - 1) != ")") return "";
        const size_t open = MatchBack(start, end - 1);
        if (open == None || open == start) return "";
        if (At(open - 1) == "]") return "lambda";
        const std::string name = NameBefore(start, open);
        return IsMacro(name) && end - open > 2 ? name + Spelled(open, end) : name;
    }

    // A definition that a macro writes, as TEST(Suite, Name) or a server function's, is named with its arguments.
    static bool IsMacro(std::string_view name) {
        return name.size() > 1 && std::ranges::all_of(name, [](char c) {
                   return std::isupper(static_cast<unsigned char>(c)) || c == '_';
               });
    }

    std::string Spelled(size_t from, size_t end) const {
        std::string spelled;
        for (size_t i = from; i < end; ++i)
            spelled += std::string(At(i)) + (At(i) == "," ? " " : "");
        return spelled;
    }

    // Whether the bracket at `open` begins a lambda rather than an index.
    bool IsLambda(size_t start, size_t open) const {
        if (open == None) return false;
        if (open == start || At(open - 1) == "return") return true;
        return !IsWord(open - 1) && At(open - 1) != ")" && At(open - 1) != "]" && At(open - 1) != "$";
    }

    // The name before the parameters that open at `open`, qualified as written; "" if that is no function's name.
    std::string NameBefore(size_t start, size_t open) const {
        constexpr std::array<std::string_view, 14> NotNames = {
            "if",      "for",     "while",    "switch", "catch",  "decltype", "sizeof",
            "alignof", "alignas", "noexcept", "throw",  "return", "typeid",   "static_assert"};
        size_t first = open - 1;
        std::string name;
        for (size_t i = open; i-- > start && open - i <= 4;)
            if (At(i) == "operator") {
                first = i;
                break;
            }
        if (At(first) == "operator")
            for (size_t i = first; i < open; ++i)
                name += std::string(At(i)) + (IsWord(i) && IsWord(i + 1) ? " " : "");
        else if (IsWord(first) && !std::isdigit(static_cast<unsigned char>(At(first)[0])) &&
                 !IsOneOf(At(first), NotNames))
            name = At(first);
        else
            return "";
        while (true) {
            if (first > start && At(first - 1) == "~") name = "~" + name, --first;
            if (first < start + 2 || At(first - 1) != "::" || !IsWord(first - 2)) return name;
            name = std::string(At(first - 2)) + "::" + name;
            first -= 2;
        }
    }
};

} // namespace

std::vector<Function> FunctionsIn(std::string_view source) {
    Blanked blanked = Blanker(source).Run();
    return Reader(Tokenize(blanked.Code), std::move(blanked.IsData)).Run();
}

} // namespace Lengths
