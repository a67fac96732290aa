// Everyday operations on UTF-8 text. Letter case is that of ASCII. (Join is in Format.h.)
#pragma once

#include <string>
#include <string_view>
#include <vector>

// Keeps empty pieces: "a,,b" gives three, and the empty text gives one.
std::vector<std::string> Split(std::string_view text, char separator);
std::vector<std::string> Split(std::string_view text, std::string_view separator);
std::vector<std::string> SplitNonEmpty(std::string_view text, char separator);
std::vector<std::string> SplitNonEmpty(std::string_view text, std::string_view separator);
// Splits at each of the given characters and keeps empty pieces.
std::vector<std::string> SplitAny(std::string_view text, std::string_view separators);

inline constexpr std::string_view WhiteSpace = " \t\r\n\v\f";

std::string Trim(std::string_view text, std::string_view characters = WhiteSpace);
std::string TrimStart(std::string_view text, std::string_view characters = WhiteSpace);
std::string TrimEnd(std::string_view text, std::string_view characters = WhiteSpace);
// Empty, or nothing but white space.
bool IsBlank(std::string_view text);

std::string ToLower(std::string_view text);
std::string ToUpper(std::string_view text);
bool EqualsIgnoreCase(std::string_view a, std::string_view b);

bool Contains(std::string_view text, std::string_view piece);
// Replaces every occurrence.
std::string Replace(std::string_view text, std::string_view from, std::string_view to);
std::string PadLeft(std::string_view text, int length, char filler = ' ');
std::string PadRight(std::string_view text, int length, char filler = ' ');

// Malformed bytes decode as U+FFFD.
std::u32string DecodeUtf8(std::string_view text);
std::string EncodeUtf8(std::u32string_view characters);
std::string EncodeUtf8(char32_t character);
bool IsValidUtf8(std::string_view text);
std::string_view WithoutByteOrderMark(std::string_view text);
bool ContainsHangul(std::string_view text);

// Limits on names and messages count UTF-16 units: one for a Hangul syllable, two for an emoji.
int Utf16Length(std::string_view text);
// The characters that lie wholly within a range of UTF-16 units; the range may reach past the end.
std::string Utf16Substring(std::string_view text, int start, int length = 1 << 30);
