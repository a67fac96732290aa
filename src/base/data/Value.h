// One JSON value: null, a truth value, an integer, a real, a text, an array or an object.
// Arrays and objects are handles: copies of a Value share the same contents, and Clone makes an independent one.
// Objects keep insertion order. Scalars are read through their text, so 5 and "5" both give 5. Reading something as
// what it is not (null, 5.5 as an integer, an overflow) throws std::runtime_error.
//
//     Value request = Value::Object({{"stage", 3}, {"items", std::vector<int>{1, 2}}});
//     for (auto& [key, value] : reply["user"].Members()) ...
#pragma once

#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

template <class Key, class Mapped>
class OrderedMap;

class Value {
public:
    enum class Kind { Null, Bool, Integer, Real, Text, Array, Object };
    struct Member;

    // Parse, Clone and ToJson refuse anything nested deeper, which also catches a value that contains itself.
    static constexpr int MaxDepth = 64;

    Value() = default;
    Value(std::nullptr_t) {}
    Value(float number);
    Value(double number) : kind(Kind::Real), real(number) {}
    Value(const char* text) : kind(Kind::Text), text(text) {}
    Value(std::string text) : kind(Kind::Text), text(std::move(text)) {}
    Value(std::string_view text) : kind(Kind::Text), text(text) {}
    template <class T>
        requires std::is_integral_v<T>
    Value(T number) : kind(std::is_same_v<T, bool> ? Kind::Bool : Kind::Integer), integer(int64_t(number)) {}
    template <class T>
    Value(const std::optional<T>& maybe) : Value(maybe ? Value(*maybe) : Value()) {}
    template <class T>
    Value(const std::vector<T>& list) : Value(Array()) {
        for (const auto& item : list)
            Push(item);
    }
    // Integer keys are written as their digits.
    template <class Key, class Mapped>
    Value(const OrderedMap<Key, Mapped>& map) : Value(Object()) {
        for (const auto& [key, item] : map)
            Set(Value(key).AsText(), item);
    }

    Value(const Value& other);
    Value(Value&& other) noexcept;
    // Only a named Value can be assigned to, so that `object["key"] = 1` does not compile and do nothing: use Set.
    Value& operator=(Value other) & noexcept;
    ~Value();

    static Value Object();
    static Value Object(std::initializer_list<Member> members);
    static Value Array();
    static Value Array(std::initializer_list<Value> items);

    static Value Parse(std::string_view json);
    static std::optional<Value> TryParse(std::string_view json);
    std::string ToJson() const;
    std::string ToIndentedJson() const;
    Value Clone() const;

    Kind GetKind() const { return kind; }
    bool IsNull() const { return kind == Kind::Null; }
    bool IsBool() const { return kind == Kind::Bool; }
    bool IsInteger() const { return kind == Kind::Integer; }
    bool IsNumber() const { return kind == Kind::Integer || kind == Kind::Real; }
    bool IsText() const { return kind == Kind::Text; }
    bool IsArray() const { return kind == Kind::Array; }
    bool IsObject() const { return kind == Kind::Object; }

    int AsInt() const;
    int64_t AsInt64() const;
    float AsFloat() const;
    double AsDouble() const;
    bool AsBool() const;
    // A truth value reads "True" or "False"; an array or an object reads as its JSON.
    std::string AsText() const;

    // T is bool, int, int64_t, float, double, std::string or Value.
    template <class T>
    T As() const;
    template <class T>
    std::vector<T> AsList() const {
        std::vector<T> list;
        for (const Value& item : Items())
            list.push_back(item.As<T>());
        return list;
    }
    template <class Key, class Mapped>
    OrderedMap<Key, Mapped> AsMap() const;

    // This value, or the fallback when it is null or was missing: reply["count"].Or(0).AsInt().
    Value Or(const Value& fallback) const { return IsNull() ? fallback : *this; }

    // The number of members or items; 0 for null.
    int Size() const;
    bool IsEmpty() const { return Size() == 0; }
    void Clear() const;

    // Objects. Null reads as an object without members, and a missing member as null.
    bool Has(std::string_view key) const;
    Value operator[](std::string_view key) const;
    // Throws when the key is missing.
    Value At(std::string_view key) const;
    // Throws when the key is already there.
    const Value& Add(std::string_view key, Value value) const;
    const Value& Set(std::string_view key, Value value) const;
    bool Remove(std::string_view key) const;
    std::vector<std::string> Keys() const;
    // A snapshot, so the object may be changed inside the loop.
    const std::vector<Member> Members() const;
    // For a value that must be an object: null throws too.
    const std::vector<Member> ObjectMembers() const;

    // Arrays. Null reads as an array without items; an index out of range throws.
    Value operator[](int index) const;
    const Value& Push(Value item) const;
    void SetAt(int index, Value item) const;
    void RemoveAt(int index) const;
    // A snapshot, so the array may be changed inside the loop.
    const std::vector<Value> Items() const;
    // For a value that must be an array: null throws too.
    const std::vector<Value> ArrayItems() const;

    // Compares contents. Numbers compare by amount, and the order of an object's members does not matter.
    bool operator==(const Value& other) const;

private:
    struct Contents;

    Contents& Expect(Kind wanted) const;
    std::string Describe() const;
    template <class T>
    T Converted(std::optional<T> (*parse)(std::string_view), const char* wanted) const;
    Value Clone(int depth) const;

    Kind kind = Kind::Null;
    int64_t integer = 0;
    double real = 0;
    // For a missing member this holds its key, so that the error on reading it can name it.
    std::string text;
    Contents* contents = nullptr;
};

struct Value::Member {
    std::string Key;
    ::Value Value;
};

template <class T>
T Value::As() const {
    if constexpr (std::is_same_v<T, bool>)
        return AsBool();
    else if constexpr (std::is_same_v<T, int>)
        return AsInt();
    else if constexpr (std::is_same_v<T, int64_t>)
        return AsInt64();
    else if constexpr (std::is_same_v<T, float>)
        return AsFloat();
    else if constexpr (std::is_same_v<T, double>)
        return AsDouble();
    else if constexpr (std::is_same_v<T, std::string>)
        return AsText();
    else
        return *this;
}

template <class Key, class Mapped>
OrderedMap<Key, Mapped> Value::AsMap() const {
    OrderedMap<Key, Mapped> map;
    for (const Member& member : Members())
        map[Value(member.Key).As<Key>()] = member.Value.As<Mapped>();
    return map;
}

// As AsText, but null gives the empty text.
std::string ToText(const Value& value);
