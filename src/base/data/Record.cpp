/*
 * Turns fields into and out of template text and JSON, and copies them, through untyped pointers.
 * Basic types go through the overloads of FromText, FromJson, ToJson and CopyOf, which a macro
 * wraps into their FieldTypeFor classes. Records, lists, boxes and maps find or make the place of
 * each part and hand it to that part's own FieldType, so nested types recurse down to one that
 * holds no others. Nothing is rolled back when a part throws: what was stored before it stays.
 */
#include "base/data/Record.h"

#include "base/data/Value.h"
#include "base/text/Parse.h"
#include "base/text/Strings.h"

#include <stdexcept>

namespace {

// Reads between `fewest` and all of the parts from blank-separated numbers. A lone number stands for every part.
void ParseParts(std::string_view text, size_t fewest, std::initializer_list<float*> parts) {
    const std::vector<std::string> numbers = SplitNonEmpty(text, ' ');
    // For a Vec3, "3" gives (3, 3, 3) and "1 2" gives (1, 2, 0), while empty text or four numbers
    // throw.
    if (numbers.size() != 1 && (numbers.size() < fewest || numbers.size() > parts.size()))
        throw std::runtime_error("\"" + std::string(text) + "\" is not a vector");
    size_t i = 0;
    for (float* part : parts) {
        *part = numbers.size() == 1 ? ParseFloat(numbers[0]) : i < numbers.size() ? ParseFloat(numbers[i]) : 0;
        ++i;
    }
}

void FromText(bool& into, std::string_view text) {
    into = ParseBool(text);
}
void FromText(int& into, std::string_view text) {
    into = ParseInt(text);
}
void FromText(int64_t& into, std::string_view text) {
    into = ParseInt64(text);
}
void FromText(float& into, std::string_view text) {
    into = ParseFloat(text);
}
void FromText(double& into, std::string_view text) {
    into = ParseDouble(text);
}
void FromText(std::string& into, std::string_view text) {
    into = text;
}
void FromText(Value& into, std::string_view text) {
    into = Value::Parse(text);
}
void FromText(Vec2& into, std::string_view text) {
    ParseParts(text, 2, {&into.X, &into.Y});
}
void FromText(Vec3& into, std::string_view text) {
    ParseParts(text, 2, {&into.X, &into.Y, &into.Z});
}

// Needs exactly two numbers: unlike in Vec2, a lone one is not spread over both parts.
void FromText(Vec2Int& into, std::string_view text) {
    const std::vector<int> numbers = ParseIntList(text, ' ');
    if (numbers.size() != 2) throw std::runtime_error("\"" + std::string(text) + "\" is not a cell");
    into = {numbers[0], numbers[1]};
}

void FromText(Color& into, std::string_view text) {
    const std::optional<Color> color = Color::Parse(text);
    if (!color) throw std::runtime_error("\"" + std::string(text) + "\" is not a colour");
    into = *color;
}

// Serves the basic types without an overload of their own below. For a vector or colour the plain
// function wins over the template.
template <class T>
void FromJson(T& into, const Value& value) {
    into = value.As<T>();
}

template <class T>
Value ToJson(const T& source) {
    return source;
}

// The vector and colour readers build a whole new value from these parts, so a missing part takes
// the fallback and does not keep what the field held. {"r": 1} reads as the colour (1, 0, 0, 1),
// since only alpha falls back to 1.
template <class T>
T Part(const Value& value, std::string_view key, T fallback = 0) {
    return value[key].Or(fallback).template As<T>();
}

void FromJson(Vec2& into, const Value& v) {
    into = {Part<float>(v, "x"), Part<float>(v, "y")};
}
void FromJson(Vec3& into, const Value& v) {
    into = {Part<float>(v, "x"), Part<float>(v, "y"), Part<float>(v, "z")};
}
void FromJson(Vec2Int& into, const Value& v) {
    into = {Part<int>(v, "x"), Part<int>(v, "y")};
}
void FromJson(Color& into, const Value& v) {
    into = {Part<float>(v, "r"), Part<float>(v, "g"), Part<float>(v, "b"), Part<float>(v, "a", 1)};
}

Value ToJson(const Vec2& v) {
    return Value::Object({{"x", v.X}, {"y", v.Y}});
}
Value ToJson(const Vec3& v) {
    return Value::Object({{"x", v.X}, {"y", v.Y}, {"z", v.Z}});
}
Value ToJson(const Vec2Int& v) {
    return Value::Object({{"x", v.X}, {"y", v.Y}});
}
Value ToJson(const Color& c) {
    return Value::Object({{"r", c.R}, {"g", c.G}, {"b", c.B}, {"a", c.A}});
}

template <class T>
T CopyOf(const T& source) {
    return source;
}
// A Value is cloned because FieldType::Copy promises a deep copy.
Value CopyOf(const Value& source) {
    return source.Clone();
}

// Blank text is an empty list, not a list of one empty item. Trimming makes "a, b" the items "a"
// and "b".
std::vector<std::string> ListItems(std::string_view text) {
    if (IsBlank(text)) return {};
    std::vector<std::string> items = Split(text, ',');
    for (std::string& item : items)
        item = Trim(item);
    return items;
}

void RequireObject(const Value& value) {
    if (!value.IsObject()) throw std::runtime_error("expected a JSON object");
}

} // namespace

void FieldType::Parse(void*, std::string_view) const {
    throw std::runtime_error("this field cannot be written as text");
}

// Reached by types that are supported only through ParseField: they can be set from a template,
// but not loaded or saved.
void FieldType::Read(void*, const Value&) const {
    throw std::logic_error("this field cannot be read from JSON");
}

Value FieldType::Write(const void*) const {
    throw std::logic_error("this field cannot be written as JSON");
}

// Overload resolution on T picks the helpers, so they must be declared above. A type added to
// BASIC_FIELD_TYPES needs its own FromText, which has no template to fall back on.
#define DEFINE_BASIC_FIELD_TYPE(T)                                                                                     \
    void FieldTypeFor<T>::Parse(void* field, std::string_view text) const {                                            \
        FromText(*static_cast<T*>(field), text);                                                                       \
    }                                                                                                                  \
    void FieldTypeFor<T>::Read(void* field, const Value& value) const {                                                \
        FromJson(*static_cast<T*>(field), value);                                                                      \
    }                                                                                                                  \
    Value FieldTypeFor<T>::Write(const void* field) const {                                                            \
        return ToJson(*static_cast<const T*>(field));                                                                  \
    }                                                                                                                  \
    void FieldTypeFor<T>::Copy(void* to, const void* from) const {                                                     \
        *static_cast<T*>(to) = CopyOf(*static_cast<const T*>(from));                                                   \
    }
FOR_EACH(DEFINE_BASIC_FIELD_TYPE, BASIC_FIELD_TYPES)

void RecordFieldType::Parse(void* field, std::string_view text) const {
    // Values go to members by position, and members beyond the last value keep what they held.
    // Since blanks separate the values, a member gets a single word: a Vec2 member given "3"
    // becomes (3, 3).
    const std::vector<std::string> values = SplitNonEmpty(text, ' ');
    const FieldList& members = Members();
    if (values.size() > members.size()) throw std::runtime_error("too many values in \"" + std::string(text) + "\"");
    for (size_t i = 0; i < values.size(); ++i)
        members[i].Type->Parse(members[i].In(field), values[i]);
}

void RecordFieldType::Read(void* field, const Value& value) const {
    RequireObject(value);
    // Skipping nulls lets JSON be laid over defaults. A nested record is merged in the same way,
    // whereas a list, box or map that is given is replaced.
    for (const Field& member : Members())
        if (const Value given = value[member.Name]; !given.IsNull()) member.Type->Read(member.In(field), given);
}

Value RecordFieldType::Write(const void* field) const {
    const Value object = Value::Object();
    for (const Field& member : Members())
        object.Add(member.Name, member.Type->Write(member.In(field)));
    return object;
}

void RecordFieldType::Copy(void* to, const void* from) const {
    for (const Field& member : Members())
        member.Type->Copy(member.In(to), member.In(from));
}

void ListFieldType::Parse(void* field, std::string_view text) const {
    const std::vector<std::string> items = ListItems(text);
    // Shrinking to nothing first makes every item start from its default. Otherwise old items
    // would survive the second Resize, and a record among them would keep the members that its
    // text does not give.
    Resize(field, 0);
    Resize(field, items.size());
    for (size_t i = 0; i < items.size(); ++i)
        ItemType().Parse(Item(field, i), items[i]);
}

void ListFieldType::Read(void* field, const Value& value) const {
    const std::vector<Value> items = value.Items();
    Resize(field, 0);
    Resize(field, items.size());
    // A null item still takes its place, with the default value: [1, null, 3] reads into a list of
    // ints as 1, 0, 3.
    for (size_t i = 0; i < items.size(); ++i)
        if (!items[i].IsNull()) ItemType().Read(Item(field, i), items[i]);
}

Value ListFieldType::Write(const void* field) const {
    const Value array = Value::Array();
    for (size_t i = 0; i < Count(field); ++i)
        array.Push(ItemType().Write(Item(field, i)));
    return array;
}

void ListFieldType::Copy(void* to, const void* from) const {
    // Old items may stay here, as each is overwritten by its own type's Copy.
    Resize(to, Count(from));
    for (size_t i = 0; i < Count(from); ++i)
        ItemType().Copy(Item(to, i), Item(from, i));
}

void FieldTypeFor<std::vector<bool>>::Parse(void* field, std::string_view text) const {
    auto& list = *static_cast<std::vector<bool>*>(field);
    list.clear();
    for (const std::string& item : ListItems(text))
        list.push_back(ParseBool(item));
}

void FieldTypeFor<std::vector<bool>>::Read(void* field, const Value& value) const {
    *static_cast<std::vector<bool>*>(field) = value.AsList<bool>();
}

Value FieldTypeFor<std::vector<bool>>::Write(const void* field) const {
    return *static_cast<const std::vector<bool>*>(field);
}

// Does not clear first: content that is already there is parsed into, and blank text still makes
// content.
void BoxFieldType::Parse(void* field, std::string_view text) const {
    ContentType().Parse(Open(field), text);
}

void BoxFieldType::Read(void* field, const Value& value) const {
    // Fresh content means that members missing from the JSON get their defaults, not their former
    // values. A null leaves the box empty, but records, lists and maps skip nulls before they get
    // here.
    Clear(field);
    if (!value.IsNull()) ContentType().Read(Open(field), value);
}

Value BoxFieldType::Write(const void* field) const {
    return Content(field) ? ContentType().Write(Content(field)) : Value();
}

void BoxFieldType::Copy(void* to, const void* from) const {
    // Without this, Open would return the existing content, and the copy would be written into an
    // object that other Shared holders may see. The two fields must be distinct, since `to` is
    // emptied before `from` is read.
    Clear(to);
    if (Content(from)) ContentType().Copy(Open(to), Content(from));
}

void MapFieldType::Parse(void* field, std::string_view text) const {
    Clear(field);
    for (const std::string& entry : ListItems(text)) {
        // Only the first colon divides, so "a: b: c" has the key "a" and the value "b: c". A value
        // cannot contain a comma, which ends the entry.
        const size_t colon = entry.find(':');
        if (colon == std::string::npos) throw std::runtime_error("\"" + entry + "\" is not \"key: value\"");
        // Insert returns the existing item for a repeated key, so "a: 1, a: 2" leaves 2.
        ItemType().Parse(Insert(field, Trim(entry.substr(0, colon))), Trim(entry.substr(colon + 1)));
    }
}

void MapFieldType::Read(void* field, const Value& value) const {
    // Checked before clearing, so that JSON of the wrong kind leaves the map as it was.
    RequireObject(value);
    Clear(field);
    // A null item adds no key at all, unlike in a list, where it holds a place.
    for (const auto& [key, item] : value.Members())
        if (!item.IsNull()) ItemType().Read(Insert(field, key), item);
}

Value MapFieldType::Write(const void* field) const {
    const Value object = Value::Object();
    // JSON keys are texts, so the key is written by its own type and then turned into text.
    for (const Entry& entry : Entries(field))
        object.Add(KeyType().Write(entry.Key).AsText(), ItemType().Write(entry.Item));
    return object;
}

void MapFieldType::Copy(void* to, const void* from) const {
    Clear(to);
    // Insert takes keys only as text, so each one is written and parsed again. A key type must
    // therefore parse what it writes, or the copy fails or changes its keys.
    for (const Entry& entry : Entries(from))
        ItemType().Copy(Insert(to, KeyType().Write(entry.Key).AsText()), entry.Item);
}
