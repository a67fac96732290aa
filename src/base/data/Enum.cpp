/*
 * Builds an enumeration's table from the text of its declaration and translates between names and
 * numbers with it. The constructor numbers the members as the compiler does, and the lookups then
 * search them in declared order.
 */
#include "base/data/Enum.h"

#include <charconv>
#include <stdexcept>

namespace {

std::string_view WithoutBlanks(std::string_view text) {
    while (text.starts_with(' '))
        text.remove_prefix(1);
    while (text.ends_with(' '))
        text.remove_suffix(1);
    return text;
}

std::optional<int> ReadNumber(std::string_view text) {
    int number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    return error == std::errc() && end == text.data() + text.size() ? std::optional(number) : std::nullopt;
}

} // namespace

EnumTable::EnumTable(std::string_view declaration) {
    // For "a, b = 4, c" the numbers are 0, 4 and 5: an explicit value resets the count, which goes
    // on from there. A trailing comma leaves only blanks and ends the loop.
    for (int next = 0; !WithoutBlanks(declaration).empty(); ++next) {
        const std::string_view member = declaration.substr(0, declaration.find(','));
        // The last member has no comma behind it, so the extra 1 must not reach past the end.
        declaration.remove_prefix(std::min(member.size() + 1, declaration.size()));

        const size_t equals = member.find('=');
        std::string_view name = WithoutBlanks(member.substr(0, equals));
        if (name.ends_with('_')) name.remove_suffix(1);
        if (equals != std::string_view::npos) {
            const std::optional<int> number = ReadNumber(WithoutBlanks(member.substr(equals + 1)));
            if (!number) throw std::logic_error("ENUM values must be decimal literals: " + std::string(member));
            next = *number;
        }
        // The name is a view into the declaration, whose text must therefore outlive the table, as
        // the literal from ENUM does.
        members.push_back({name, next});
    }
}

std::string EnumTable::NameOf(int number) const {
    for (const Member& member : members)
        if (member.Number == number) return std::string(member.Name);
    return std::to_string(number);
}

std::optional<int> EnumTable::TryParse(std::string_view text) const {
    text = WithoutBlanks(text);
    for (const Member& member : members)
        if (member.Name == text) return member.Number;
    // The number need not belong to a member: "9" gives 9 even if none has it. "4x" gives nothing,
    // as ReadNumber must use up the whole text.
    return ReadNumber(text);
}

int EnumTable::Parse(std::string_view text) const {
    if (const std::optional<int> number = TryParse(text)) return *number;
    std::string names;
    for (const Member& member : members)
        (names += ' ') += member.Name;
    throw std::invalid_argument("\"" + std::string(text) + "\" is none of:" + names);
}
