#include "base/text/Encoding.h"

#include <charconv>
#include <optional>

#include "base/math/Random.h"
#include "base/text/Format.h"
#include "base/text/Strings.h"

namespace {

constexpr std::string_view Base64Alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

bool IsLetterOrDigit(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
}

std::string HexPair(uint8_t byte) {
    constexpr std::string_view Digits = "0123456789abcdef";
    return {Digits[byte >> 4], Digits[byte & 15]};
}

std::optional<char> ReadHexPair(std::string_view pair) {
    uint8_t byte = 0;
    if (pair.size() != 2 || std::from_chars(pair.begin(), pair.end(), byte, 16).ptr != pair.end()) return std::nullopt;
    return char(byte);
}

} // namespace

std::string ToBase64(std::string_view bytes) {
    std::string text;
    uint32_t pending = 0;
    int bits = 0;
    for (uint8_t byte : bytes) {
        pending = pending << 8 | byte;
        for (bits += 8; bits >= 6; bits -= 6)
            text += Base64Alphabet[pending >> (bits - 6) & 63];
    }
    if (bits > 0) text += Base64Alphabet[pending << (6 - bits) & 63];
    return text.append((4 - text.size() % 4) % 4, '=');
}

std::string FromBase64(std::string_view text) {
    std::string padded(text);
    std::erase_if(padded, [](char c) { return WhiteSpace.find(c) != WhiteSpace.npos; });
    const std::string digits = TrimEnd(padded, "=");
    if (padded.size() % 4 != 0 || padded.size() - digits.size() > 2) Fail("the text is not Base64");

    std::string bytes;
    uint32_t pending = 0;
    int bits = 0;
    for (char digit : digits) {
        const size_t sextet = Base64Alphabet.find(digit);
        if (sextet == Base64Alphabet.npos) Fail("the text is not Base64");
        pending = pending << 6 | uint32_t(sextet);
        for (bits += 6; bits >= 8; bits -= 8)
            bytes += char(pending >> (bits - 8));
    }
    return bytes;
}

std::string ToHex(std::string_view bytes) {
    std::string text;
    for (char byte : bytes)
        text += HexPair(byte);
    return text;
}

std::string FromHex(std::string_view text) {
    std::string bytes;
    for (size_t i = 0; i < text.size(); i += 2) {
        const std::optional<char> byte = ReadHexPair(text.substr(i, 2));
        if (!byte) Fail("the text is not hexadecimal");
        bytes += *byte;
    }
    return bytes;
}

std::string UrlEncode(std::string_view text) {
    std::string encoded;
    for (char c : text) {
        if (IsLetterOrDigit(c) || Contains("-_.!*()", {&c, 1}))
            encoded += c;
        else
            encoded += c == ' ' ? "+" : "%" + HexPair(c);
    }
    return encoded;
}

std::string UrlDecode(std::string_view text) {
    std::string decoded;
    for (size_t i = 0; i < text.size(); ++i) {
        const std::optional<char> escaped = text[i] == '%' ? ReadHexPair(text.substr(i + 1, 2)) : std::nullopt;
        decoded += escaped.value_or(text[i] == '+' ? ' ' : text[i]);
        if (escaped) i += 2;
    }
    return decoded;
}

std::string EscapeUrlComponent(std::string_view text) {
    std::string escaped;
    for (char c : text) {
        if (IsLetterOrDigit(c) || Contains("-_.~", {&c, 1}))
            escaped += c;
        else
            escaped += "%" + ToUpper(HexPair(c));
    }
    return escaped;
}

std::string NewGuid() {
    RandomGenerator generator = RandomGenerator::Fresh();
    std::string guid = "xxxxxxxx-xxxx-4xxx-yxxx-xxxxxxxxxxxx";
    for (char& c : guid) {
        if (c == 'x') c = HexPair(generator.Range(0, 16))[1];
        if (c == 'y') c = HexPair(generator.Range(8, 12))[1];
    }
    return guid;
}
