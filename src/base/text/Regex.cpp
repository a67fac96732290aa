#include "base/text/Regex.h"

#define PCRE2_CODE_UNIT_WIDTH 8
#include <memory>
#include <pcre2.h>

#include "base/text/Format.h"

namespace {

PCRE2_SPTR Units(std::string_view text) {
    return reinterpret_cast<PCRE2_SPTR>(text.empty() ? "" : text.data());
}

std::string ErrorText(int error) {
    PCRE2_UCHAR message[256];
    pcre2_get_error_message(error, message, sizeof message);
    return reinterpret_cast<const char*>(message);
}

size_t NextCharacter(std::string_view text, size_t position) {
    do
        ++position;
    while (position < text.size() && (text[position] & 0xC0) == 0x80);
    return position;
}

void AppendReplacement(std::string& text, std::string_view replacement, const Regex::Match& match) {
    for (size_t i = 0; i < replacement.size(); ++i) {
        const char next = i + 1 < replacement.size() ? replacement[i + 1] : '\0';
        const bool namesGroup =
            replacement[i] == '$' && next >= '0' && next <= '9' && size_t(next - '0') < match.Groups.size();
        if (namesGroup)
            text += match.Groups[replacement[++i] - '0'];
        else
            text += replacement[i];
    }
}

} // namespace

Regex::Regex(std::string_view pattern, int options) {
    const uint32_t flags = PCRE2_UTF | PCRE2_UCP | PCRE2_MATCH_INVALID_UTF |
                           (options & IgnoreCase ? PCRE2_CASELESS : 0) | (options & Multiline ? PCRE2_MULTILINE : 0) |
                           (options & DotMatchesNewline ? PCRE2_DOTALL : 0);
    int error = 0;
    size_t offset = 0;
    code = pcre2_compile(Units(pattern), pattern.size(), flags, &error, &offset, nullptr);
    if (!code) Fail("bad pattern \"{0}\" at {1}: {2}", pattern, offset, ErrorText(error));
}

Regex::~Regex() {
    pcre2_code_free(static_cast<pcre2_code*>(code));
}

std::string Regex::Escape(std::string_view text) {
    constexpr std::string_view Special = R"(\^$.|?*+()[]{}-# )";
    std::string pattern;
    for (char c : text) {
        if (Special.find(c) != Special.npos) pattern += '\\';
        pattern += c;
    }
    return pattern;
}

std::optional<Regex::Match> Regex::Find(std::string_view text, size_t from) const {
    if (from > text.size()) return std::nullopt;
    const auto* compiled = static_cast<const pcre2_code*>(code);
    const std::unique_ptr<pcre2_match_data, void (*)(pcre2_match_data*)> data(
        pcre2_match_data_create_from_pattern(compiled, nullptr), pcre2_match_data_free);
    const int matched = pcre2_match(compiled, Units(text), text.size(), from, 0, data.get(), nullptr);
    if (matched == PCRE2_ERROR_NOMATCH) return std::nullopt;
    if (matched < 0) Fail("matching failed: {0}", ErrorText(matched));

    const size_t* offsets = pcre2_get_ovector_pointer(data.get());
    Match match{offsets[0], offsets[1], std::vector<std::string>(pcre2_get_ovector_count(data.get()))};
    for (int group = 0; group < matched; ++group) {
        const size_t start = offsets[2 * group], end = offsets[2 * group + 1];
        if (start != PCRE2_UNSET) match.Groups[group] = text.substr(start, end - start);
    }
    return match;
}

std::vector<Regex::Match> Regex::FindAll(std::string_view text) const {
    std::vector<Match> matches;
    size_t from = 0;
    while (std::optional<Match> match = Find(text, from)) {
        from = match->End > match->Start ? match->End : NextCharacter(text, match->End);
        matches.push_back(std::move(*match));
    }
    return matches;
}

std::string Regex::Replace(std::string_view text, std::string_view replacement) const {
    std::string replaced;
    size_t copied = 0;
    for (const Match& match : FindAll(text)) {
        replaced += text.substr(copied, match.Start - copied);
        AppendReplacement(replaced, replacement, match);
        copied = match.End;
    }
    return replaced.append(text.substr(copied));
}

std::vector<std::string> Regex::Split(std::string_view text) const {
    std::vector<std::string> pieces;
    size_t start = 0;
    for (const Match& match : FindAll(text)) {
        pieces.emplace_back(text.substr(start, match.Start - start));
        start = match.End;
    }
    pieces.emplace_back(text.substr(start));
    return pieces;
}
