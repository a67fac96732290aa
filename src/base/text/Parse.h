// Strict reading of numbers from text. White space around the number and a sign are allowed; anything else, an empty
// text or an overflow is a failure. The Parse functions throw std::runtime_error, the TryParse functions give nothing.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

std::optional<int> TryParseInt(std::string_view text);
std::optional<int64_t> TryParseInt64(std::string_view text);
std::optional<float> TryParseFloat(std::string_view text);
std::optional<double> TryParseDouble(std::string_view text);
// "true" or "false" in any letter case.
std::optional<bool> TryParseBool(std::string_view text);

int ParseInt(std::string_view text);
int64_t ParseInt64(std::string_view text);
float ParseFloat(std::string_view text);
double ParseDouble(std::string_view text);
bool ParseBool(std::string_view text);

// "1;2;3" with ';'. The empty text gives an empty list.
std::vector<int> ParseIntList(std::string_view text, char separator);
std::vector<float> ParseFloatList(std::string_view text, char separator);
