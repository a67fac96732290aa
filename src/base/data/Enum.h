#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Declares an enumeration that knows its members' names, at namespace scope:
//
//     ENUM(BossMode, elite, double_mode, world, miracle, none = 4)
//
// An explicit value must be a decimal literal. A member whose name is a C++ keyword ends in an underscore
// (`default_`), which is not part of its name as text.
#define ENUM(Name, ...)                                                                                                \
    enum class Name : int { __VA_ARGS__ };                                                                             \
    [[maybe_unused]] constexpr const char* EnumDeclaration(Name) {                                                     \
        return #__VA_ARGS__;                                                                                           \
    }

template <class E>
concept NamedEnum = requires(E value) { EnumDeclaration(value); };

// The members of one enumeration, in the order declared.
class EnumTable {
public:
    struct Member {
        std::string_view Name;
        int Number;
    };

    explicit EnumTable(std::string_view declaration);

    template <NamedEnum E>
    static const EnumTable& Of() {
        static const EnumTable table(EnumDeclaration(E{}));
        return table;
    }

    const std::vector<Member>& Members() const { return members; }
    std::string NameOf(int number) const;
    std::optional<int> TryParse(std::string_view text) const;
    int Parse(std::string_view text) const;

private:
    std::vector<Member> members;
};

// The member's name, or the number as text when no member has it.
template <NamedEnum E>
std::string EnumName(E value) {
    return EnumTable::Of<E>().NameOf(static_cast<int>(value));
}

// Reads a member's exact name, or a number.
template <NamedEnum E>
std::optional<E> TryParseEnum(std::string_view text) {
    const std::optional<int> number = EnumTable::Of<E>().TryParse(text);
    return number ? std::optional(static_cast<E>(*number)) : std::nullopt;
}

// As TryParseEnum, but throws on anything else.
template <NamedEnum E>
E ParseEnum(std::string_view text) {
    return static_cast<E>(EnumTable::Of<E>().Parse(text));
}

template <NamedEnum E>
std::vector<E> EnumValues() {
    std::vector<E> values;
    for (const EnumTable::Member& member : EnumTable::Of<E>().Members())
        values.push_back(static_cast<E>(member.Number));
    return values;
}
