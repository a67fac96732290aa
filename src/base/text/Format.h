// Turning numbers and other values into text, always the en-US way.
//
//     Format("{0} / {1:N0}", name, 12345)     "Aria / 12,345"
//     ToText(0.256f, "P1")                    "25.6%"
//
// A placeholder is {index}, {index:pattern} or {index,width:pattern}; "{{" and "}}" are literal braces. Surplus
// arguments are ignored; a missing argument or a broken placeholder throws std::runtime_error.
// Number patterns are N, F, P, D and X with a digit count, or pictures such as "00", "0.0", "0.##", "#,0" and "#,###".
// They round halves away from zero. Without a pattern a real gets the shortest text that reads back the same.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

std::string ToText(int64_t number, std::string_view pattern = {});
std::string ToText(float number, std::string_view pattern = {});
std::string ToText(double number, std::string_view pattern = {});

// A truth value gives "True" or "False".
template <class T>
    requires std::is_integral_v<T>
std::string ToText(T number, std::string_view pattern = {}) {
    if constexpr (std::is_same_v<T, bool>)
        return number ? "True" : "False";
    else if constexpr (std::is_same_v<T, char>)
        return std::string(1, number);
    else
        return ToText(int64_t(number), pattern);
}

// One argument of Format: a text, an enumeration (shown by name), or anything that has a ToText.
// It only points at its value, so it must not outlive the call.
class FormatArg {
public:
    template <class T>
    FormatArg(const T& value) : value(&value), write(&Write<T>) {}

    std::string Text(std::string_view pattern = {}) const { return write(value, pattern); }

private:
    template <class T>
    static std::string Write(const void* pointer, std::string_view pattern) {
        const T& value = *static_cast<const T*>(pointer);
        if constexpr (std::is_convertible_v<const T&, std::string_view>)
            return std::string(value);
        else if constexpr (requires { EnumName(value); })
            return std::string(EnumName(value));
        else if constexpr (std::is_enum_v<T>)
            return ToText(int64_t(value), pattern);
        else if constexpr (requires { ToText(value, pattern); })
            return ToText(value, pattern);
        else
            return ToText(value);
    }

    const void* value;
    std::string (*write)(const void*, std::string_view);
};

std::string FormatArgs(std::string_view format, const FormatArg* args, size_t count);
// For arguments whose number is known only at run time.
std::string FormatList(std::string_view format, const std::vector<std::string>& args);

template <class... Args>
std::string Format(std::string_view format, const Args&... args) {
    const FormatArg list[] = {FormatArg(args)..., FormatArg("")};
    return FormatArgs(format, list, sizeof...(args));
}

// The items' texts with the separator between them.
template <class List>
std::string Join(std::string_view separator, const List& items) {
    std::string text;
    std::string_view before;
    for (const auto& item : items) {
        text.append(before).append(FormatArg(item).Text());
        before = separator;
    }
    return text;
}

[[noreturn]] void ThrowError(const std::string& message);

// Throws std::runtime_error with a formatted message.
template <class... Args>
[[noreturn]] void Fail(std::string_view format, const Args&... args) {
    ThrowError(Format(format, args...));
}
