// Ways of writing bytes as text. Bytes travel in std::string; malformed input throws std::runtime_error.
#pragma once

#include <string>
#include <string_view>

std::string ToBase64(std::string_view bytes);
// Ignores white space.
std::string FromBase64(std::string_view text);

// Lower case.
std::string ToHex(std::string_view bytes);
std::string FromHex(std::string_view text);

// As in a web form: a blank is "+", and all but letters, digits and -_.!*() is "%xx".
std::string UrlEncode(std::string_view text);
// Leaves a "%" that starts no escape as it is.
std::string UrlDecode(std::string_view text);
// For one piece of an address: all but letters, digits and -_.~ is "%XX".
std::string EscapeUrlComponent(std::string_view text);

// A random identifier such as "0f8fad5b-d9cb-469f-a165-70867728950e".
std::string NewGuid();
