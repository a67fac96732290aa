#include "base/text/Strings.h"

#include <algorithm>

namespace {

constexpr char32_t Malformed = 0xFFFFFFFF, ReplacementCharacter = 0xFFFD, LastCharacter = 0x10FFFF;

// Takes one character off the front of a text that is not empty. A malformed sequence costs one byte.
char32_t TakeCharacter(std::string_view& text) {
    constexpr char32_t SmallestWithFollowers[] = {0, 0x80, 0x800, 0x10000};
    const uint8_t lead = text[0];
    text.remove_prefix(1);
    if (lead < 0x80) return lead;
    const size_t followers = lead >= 0xF0 ? 3 : lead >= 0xE0 ? 2 : 1;
    if (lead < 0xC0 || lead >= 0xF8 || text.size() < followers) return Malformed;

    char32_t character = lead & (0x3F >> followers);
    for (uint8_t byte : text.substr(0, followers)) {
        if ((byte & 0xC0) != 0x80) return Malformed;
        character = character << 6 | (byte & 0x3F);
    }
    const bool isSurrogate = character >= 0xD800 && character <= 0xDFFF;
    if (character < SmallestWithFollowers[followers] || character > LastCharacter || isSurrogate) return Malformed;
    text.remove_prefix(followers);
    return character;
}

int Utf16Units(char32_t character) {
    return character > 0xFFFF ? 2 : 1;
}

bool IsHangul(char32_t c) {
    return (c >= 0xAC00 && c <= 0xD7A3) || (c >= 0x1100 && c <= 0x11FF) || (c >= 0x3131 && c <= 0x318E);
}

std::string ShiftLetters(std::string_view text, char fromA, char toA) {
    std::string shifted(text);
    for (char& c : shifted)
        if (c >= fromA && c <= fromA + ('z' - 'a')) c += toA - fromA;
    return shifted;
}

template <class FindSeparator>
std::vector<std::string> Cut(std::string_view text, size_t separatorLength, FindSeparator find) {
    std::vector<std::string> pieces;
    for (size_t end; separatorLength > 0 && (end = find(text)) != text.npos; text.remove_prefix(end + separatorLength))
        pieces.emplace_back(text.substr(0, end));
    pieces.emplace_back(text);
    return pieces;
}

std::string Padding(std::string_view text, int length, char filler) {
    return std::string(std::max(length - Utf16Length(text), 0), filler);
}

} // namespace

std::vector<std::string> Split(std::string_view text, char separator) {
    return Split(text, std::string_view(&separator, 1));
}

std::vector<std::string> Split(std::string_view text, std::string_view separator) {
    return Cut(text, separator.size(), [&](std::string_view rest) { return rest.find(separator); });
}

std::vector<std::string> SplitNonEmpty(std::string_view text, char separator) {
    return SplitNonEmpty(text, std::string_view(&separator, 1));
}

std::vector<std::string> SplitNonEmpty(std::string_view text, std::string_view separator) {
    std::vector<std::string> pieces = Split(text, separator);
    std::erase(pieces, "");
    return pieces;
}

std::vector<std::string> SplitAny(std::string_view text, std::string_view separators) {
    return Cut(text, 1, [&](std::string_view rest) { return rest.find_first_of(separators); });
}

std::string Trim(std::string_view text, std::string_view characters) {
    return TrimStart(TrimEnd(text, characters), characters);
}

std::string TrimStart(std::string_view text, std::string_view characters) {
    return std::string(text.substr(std::min(text.find_first_not_of(characters), text.size())));
}

std::string TrimEnd(std::string_view text, std::string_view characters) {
    return std::string(text.substr(0, text.find_last_not_of(characters) + 1));
}

bool IsBlank(std::string_view text) {
    return text.find_first_not_of(WhiteSpace) == text.npos;
}

std::string ToLower(std::string_view text) {
    return ShiftLetters(text, 'A', 'a');
}

std::string ToUpper(std::string_view text) {
    return ShiftLetters(text, 'a', 'A');
}

bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
    return a.size() == b.size() && ToLower(a) == ToLower(b);
}

bool Contains(std::string_view text, std::string_view piece) {
    return text.find(piece) != text.npos;
}

std::string Replace(std::string_view text, std::string_view from, std::string_view to) {
    std::string replaced;
    for (size_t at; !from.empty() && (at = text.find(from)) != text.npos; text.remove_prefix(at + from.size()))
        replaced.append(text.substr(0, at)).append(to);
    return replaced.append(text);
}

std::string PadLeft(std::string_view text, int length, char filler) {
    return Padding(text, length, filler).append(text);
}

std::string PadRight(std::string_view text, int length, char filler) {
    return std::string(text) + Padding(text, length, filler);
}

std::u32string DecodeUtf8(std::string_view text) {
    std::u32string characters;
    while (!text.empty()) {
        const char32_t character = TakeCharacter(text);
        characters += character == Malformed ? ReplacementCharacter : character;
    }
    return characters;
}

std::string EncodeUtf8(std::u32string_view characters) {
    std::string text;
    for (char32_t character : characters)
        text += EncodeUtf8(character);
    return text;
}

std::string EncodeUtf8(char32_t character) {
    if (character < 0x80) return std::string(1, char(character));
    if (character > LastCharacter) character = ReplacementCharacter;
    const int followers = character < 0x800 ? 1 : character < 0x10000 ? 2 : 3;
    std::string text(1, char(0xFF80 >> followers | character >> 6 * followers));
    for (int i = followers - 1; i >= 0; --i)
        text += char(0x80 | (character >> 6 * i & 0x3F));
    return text;
}

bool IsValidUtf8(std::string_view text) {
    while (!text.empty())
        if (TakeCharacter(text) == Malformed) return false;
    return true;
}

std::string_view WithoutByteOrderMark(std::string_view text) {
    constexpr std::string_view Mark = "\xEF\xBB\xBF";
    return text.starts_with(Mark) ? text.substr(Mark.size()) : text;
}

bool ContainsHangul(std::string_view text) {
    while (!text.empty())
        if (IsHangul(TakeCharacter(text))) return true;
    return false;
}

int Utf16Length(std::string_view text) {
    int length = 0;
    for (char32_t character : DecodeUtf8(text))
        length += Utf16Units(character);
    return length;
}

std::string Utf16Substring(std::string_view text, int start, int length) {
    std::string piece;
    int64_t position = 0;
    for (char32_t character : DecodeUtf8(text)) {
        const int64_t next = position + Utf16Units(character);
        if (position >= start && next - start <= length) piece += EncodeUtf8(character);
        position = next;
    }
    return piece;
}
