/*
 * Cuts the text of a skeleton file into lines of words and hands those words out one by one. Each
 * line carries its file and number, so an error found long after the split can still name its
 * place. A WordReader only moves forward, and it reports failures through its line.
 */
#include "engine/animation/SkeletonLine.h"

#include <algorithm>
#include <charconv>
#include <optional>
#include <stdexcept>

namespace {

constexpr std::string_view Blanks = " \t\r";

// A comment begins with a "#" that stands alone, which leaves "#rrggbb" for colours.
std::vector<std::string> WordsOf(std::string_view text) {
    std::vector<std::string> words;
    for (size_t start = text.find_first_not_of(Blanks); start < text.size();) {
        // A comma ends a word even without blanks around it: "3,4" becomes "3", "," and "4". The
        // last word has no delimiter after it, hence the clamp to the text's size.
        const size_t end = text[start] == ',' ? start + 1 : std::min(text.find_first_of(" \t\r,", start), text.size());
        const std::string_view word = text.substr(start, end - start);
        if (word == "#") break;
        words.emplace_back(word);
        start = text.find_first_not_of(Blanks, end);
    }
    return words;
}

// The whole word must be used up, so "12px" is no number. from_chars ignores the locale and takes
// "-5" but not "+5".
std::optional<float> NumberIn(std::string_view word) {
    float number = 0;
    const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), number);
    if (error != std::errc() || end != word.data() + word.size()) return std::nullopt;
    return number;
}

} // namespace

std::vector<SkeletonLine> SkeletonLine::Split(std::string_view text, std::string_view file) {
    std::vector<SkeletonLine> lines;
    for (int number = 1; !text.empty(); ++number) {
        const std::string_view line = text.substr(0, text.find('\n'));
        // Removes the newline too. The last line may lack one, and removing more than is left
        // would be undefined.
        text.remove_prefix(std::min(line.size() + 1, text.size()));
        std::vector<std::string> words = WordsOf(line);
        // Skipped lines still raise the number, so places match the file as an editor shows it.
        if (words.empty()) continue;
        const bool indented = Blanks.find(line.front()) != std::string_view::npos;
        lines.push_back({std::string(file) + ":" + std::to_string(number), std::move(words), indented});
    }
    return lines;
}

void SkeletonLine::Fail(std::string_view problem) const {
    throw std::runtime_error(Place + ": " + std::string(problem));
}

bool WordReader::AtNumber() const {
    return !AtEnd() && NumberIn(Line.Words[next]).has_value();
}

bool WordReader::Accept(std::string_view word) {
    if (AtEnd() || Line.Words[next] != word) return false;
    ++next;
    return true;
}

// The reference points into the line itself and stays good only as long as the line does.
const std::string& WordReader::Word() {
    if (AtEnd()) Line.Fail("the line ends too early");
    return Line.Words[next++];
}

float WordReader::Number() {
    const std::string& word = Word();
    const std::optional<float> number = NumberIn(word);
    if (!number) Line.Fail("\"" + word + "\" is not a number");
    return *number;
}

void WordReader::ExpectEnd() const {
    if (!AtEnd()) Line.Fail("unexpected \"" + Line.Words[next] + "\"");
}
