/*
 * Keeps scalars in the Value itself, and arrays and objects in a counted Contents on the heap that
 * copies share. Scalars that need converting go through Converted, which parses the value's text.
 * Work on containers goes through Expect, which checks the kind before it hands out the contents.
 * Those methods are const because they change the shared contents and not the handle, so a change
 * through one copy shows in the others.
 */
#include "base/data/Value.h"

#include <atomic>

#include "base/data/Lists.h"
#include "base/data/OrderedMap.h"
#include "base/text/Format.h"
#include "base/text/Parse.h"
#include "base/text/Strings.h"

// Either Members or Items is in use, by kind, and the other stays empty. The count starts at 1 for
// the handle that allocates it.
struct Value::Contents {
    std::atomic<int> Handles = 1;
    OrderedMap<std::string, Value> Members;
    std::vector<Value> Items;
};

// Going through the text keeps 0.1f from becoming 0.10000000149.
Value::Value(float number) : Value(TryParseDouble(ToText(number)).value_or(number)) {}

Value::Value(const Value& other)
    : kind(other.kind), integer(other.integer), real(other.real), text(other.text), contents(other.contents) {
    if (contents) ++contents->Handles;
}

// The source becomes null as it loses its contents: left as an array without contents, it would
// make Expect follow a null pointer.
Value::Value(Value&& other) noexcept
    : kind(std::exchange(other.kind, Kind::Null)), integer(other.integer), real(other.real),
      text(std::move(other.text)), contents(std::exchange(other.contents, nullptr)) {}

// The parameter is already a separate handle, so assigning a value to itself works. The swap
// leaves the old contents in it, and its destructor gives them up.
Value& Value::operator=(Value other) & noexcept {
    kind = other.kind;
    integer = other.integer;
    real = other.real;
    text.swap(other.text);
    std::swap(contents, other.contents);
    return *this;
}

Value::~Value() {
    if (contents && --contents->Handles == 0) delete contents;
}

Value Value::Object() {
    Value object;
    object.kind = Kind::Object;
    object.contents = new Contents;
    return object;
}

Value Value::Object(std::initializer_list<Member> members) {
    Value object = Object();
    for (const Member& member : members)
        object.Add(member.Key, member.Value);
    return object;
}

Value Value::Array() {
    Value array = Object();
    array.kind = Kind::Array;
    return array;
}

Value Value::Array(std::initializer_list<Value> items) {
    Value array = Array();
    array.contents->Items = items;
    return array;
}

Value Value::Clone() const {
    return Clone(0);
}

Value Value::Clone(int depth) const {
    if (!contents) return *this;
    // Scalars have returned above, so 64 containers inside one another pass (depths 0 to 63) and
    // the 65th throws.
    if (depth >= MaxDepth) Fail("a value is nested too deeply");
    Value copy = IsArray() ? Array() : Object();
    for (const Value& item : contents->Items)
        copy.Push(item.Clone(depth + 1));
    for (const auto& [key, member] : contents->Members)
        copy.Add(key, member.Clone(depth + 1));
    return copy;
}

std::string Value::Describe() const {
    constexpr int ShownLength = 60;
    // For a key it did not find, operator[] returns a null with that key as its text.
    if (IsNull() && !text.empty()) return Format("nothing under \"{0}\"", text);
    return Utf16Substring(ToJson(), 0, ShownLength);
}

template <class T>
T Value::Converted(std::optional<T> (*parse)(std::string_view), const char* wanted) const {
    // Null and containers skip AsText, whose own failure or long JSON would get in the way of the
    // message below.
    std::optional<T> result = IsNull() || contents ? std::nullopt : parse(AsText());
    if (!result) Fail("expected {0} but found {1}", wanted, Describe());
    return *result;
}

int Value::AsInt() const {
    // As an int, 3000000000 turns into -1294967296, so the comparison fails and the number goes to
    // Converted instead of being returned cut short.
    return IsInteger() && integer == int(integer) ? int(integer) : Converted(TryParseInt, "a 32-bit integer");
}

int64_t Value::AsInt64() const {
    return IsInteger() ? integer : Converted(TryParseInt64, "an integer");
}

float Value::AsFloat() const {
    return Converted(TryParseFloat, "a number");
}

double Value::AsDouble() const {
    return Converted(TryParseDouble, "a number");
}

bool Value::AsBool() const {
    return Converted(TryParseBool, "true or false");
}

std::string Value::AsText() const {
    switch (kind) {
    case Kind::Null: Fail("expected a text but found {0}", Describe());
    case Kind::Bool: return ToText(integer != 0);
    case Kind::Integer: return ToText(integer);
    case Kind::Real: return ToText(real);
    case Kind::Text: return text;
    default: return ToJson();
    }
}

std::string ToText(const Value& value) {
    return value.IsNull() ? "" : value.AsText();
}

Value::Contents& Value::Expect(Kind wanted) const {
    if (kind != wanted) Fail("expected an {0} but found {1}", wanted == Kind::Array ? "array" : "object", Describe());
    return *contents;
}

int Value::Size() const {
    if (IsNull()) return 0;
    return IsObject() ? Count(contents->Members) : Count(Expect(Kind::Array).Items);
}

void Value::Clear() const {
    if (IsObject())
        contents->Members.clear();
    else
        Expect(Kind::Array).Items.clear();
}

bool Value::Has(std::string_view key) const {
    // A member stored as null counts as present here, though operator[] treats it as missing.
    return IsObject() && contents->Members.contains(key);
}

Value Value::operator[](std::string_view key) const {
    const Value* member = IsNull() ? nullptr : Expect(Kind::Object).Members.TryGet(key);
    // A member stored as null is replaced too, so that its error can name the key. With "a"
    // missing, value["a"]["b"] gives a null that remembers "b".
    if (member && !member->IsNull()) return *member;
    Value missing;
    missing.text = key;
    return missing;
}

Value Value::At(std::string_view key) const {
    return Expect(Kind::Object).Members.at(key);
}

const Value& Value::Add(std::string_view key, Value value) const {
    Expect(Kind::Object).Members.Add(key, std::move(value));
    return *this;
}

const Value& Value::Set(std::string_view key, Value value) const {
    Expect(Kind::Object).Members[key] = std::move(value);
    return *this;
}

bool Value::Remove(std::string_view key) const {
    return !IsNull() && Expect(Kind::Object).Members.erase(key);
}

std::vector<std::string> Value::Keys() const {
    return IsNull() ? std::vector<std::string>() : Expect(Kind::Object).Members.Keys();
}

const std::vector<Value::Member> Value::ObjectMembers() const {
    Expect(Kind::Object);
    return Members();
}

const std::vector<Value::Member> Value::Members() const {
    std::vector<Member> members;
    if (IsNull()) return members;
    members.reserve(Expect(Kind::Object).Members.size());
    // Copies handles: a nested array or object in the snapshot still shares its contents with the
    // original.
    for (const auto& [key, value] : contents->Members)
        members.push_back({key, value});
    return members;
}

Value Value::operator[](int index) const {
    return ::At(Expect(Kind::Array).Items, index);
}

const Value& Value::Push(Value item) const {
    Expect(Kind::Array).Items.push_back(std::move(item));
    return *this;
}

void Value::SetAt(int index, Value item) const {
    ::At(Expect(Kind::Array).Items, index) = std::move(item);
}

void Value::RemoveAt(int index) const {
    ::RemoveAt(Expect(Kind::Array).Items, index);
}

const std::vector<Value> Value::Items() const {
    return IsNull() ? std::vector<Value>() : Expect(Kind::Array).Items;
}

const std::vector<Value> Value::ArrayItems() const {
    return Expect(Kind::Array).Items;
}

bool Value::operator==(const Value& other) const {
    // An integer and a real meet here, so 5 equals 5.0. Two integers have the same kind and are
    // compared exactly below.
    if (kind != other.kind) return IsNumber() && other.IsNumber() && AsDouble() == other.AsDouble();
    // Nulls are equal whatever key their text remembers.
    if (!contents) return IsNull() || (integer == other.integer && real == other.real && text == other.text);
    if (contents == other.contents) return true;
    if (IsArray()) return contents->Items == other.contents->Items;
    // Has comes first because operator[] gives null for a missing key: {"a": null} would otherwise
    // equal {"b": null}. The sizes are compared afterwards to find members that only the other
    // object has.
    for (const auto& [key, member] : contents->Members)
        if (!other.Has(key) || other[key] != member) return false;
    return Size() == other.Size();
}
