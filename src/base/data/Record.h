#pragma once

#include "base/Macros.h"
#include "base/data/Enum.h"
#include "base/data/Shared.h"
#include "base/math/Color.h"
#include "base/math/Vector.h"

#include <cstdint>

class Value;

// One declaration of a type's fields serves template binding, copying, and saving as JSON:
//
//     struct WaveInfo { int Stage = 1; std::vector<std::string> Maps; };
//     RECORD(WaveInfo, Stage, Maps)
//
// It stands after the struct, in the same namespace, and lists inherited fields too. AS("key", Field) gives a field
// another name in JSON. A field may be a bool, int, int64_t, float, double, text, Value, enumeration, vector or colour;
// a record; a std::vector, map, std::optional or Shared of these; or any T with a `ParseField(T&, std::string_view)`.
#define RECORD(Type, ...)                                                                                              \
    template <class Self = Type>                                                                                       \
    const FieldList& FieldsOf(const Type*) {                                                                           \
        static const FieldList fields{FOR_EACH(FIELD_ENTRY, __VA_ARGS__)};                                             \
        return fields;                                                                                                 \
    }
#define AS(key, field) (FIELD_NAMED, key, field)

// An entry is a plain field name, or a parenthesised macro and its arguments.
#define FIELD_ENTRY(entry) FIELD_APPLY(FIELD_SECOND(FIELD_PROBE entry, (FIELD_PLAIN, entry), )),
#define FIELD_PROBE(...) , (__VA_ARGS__)
#define FIELD_SECOND(...) FIELD_SECOND_OF(__VA_ARGS__)
#define FIELD_SECOND_OF(first, second, ...) second
#define FIELD_APPLY(call) FIELD_CALL call
#define FIELD_CALL(macro, ...) macro(__VA_ARGS__)
#define FIELD_PLAIN(field) FIELD_NAMED(#field, field)
#define FIELD_NAMED(key, field)                                                                                        \
    Field {                                                                                                            \
        key, __builtin_offsetof(Self, field), &FieldTypeOf<decltype(Self::field)>                                      \
    }

class FieldType;

struct Field {
    const char* Name;
    size_t Offset;
    const FieldType* Type;
    bool IsOptional = false;

    void* In(void* record) const { return static_cast<char*>(record) + Offset; }
    const void* In(const void* record) const { return static_cast<const char*>(record) + Offset; }
};
using FieldList = std::vector<Field>;

// What can be done with a field without knowing its C++ type. Whatever a type cannot do throws.
class FieldType {
public:
    virtual void Parse(void* field, std::string_view text) const;
    virtual void Read(void* field, const Value& value) const;
    virtual Value Write(const void* field) const;
    // Deep: the copy shares no record with its source.
    virtual void Copy(void* to, const void* from) const = 0;
};

template <class T>
class FieldTypeFor;

template <class T>
inline constexpr FieldTypeFor<T> FieldTypeOf{};

template <class T>
concept Record = requires(const T* record) { FieldsOf(record); };

// Reads JSON into a record, a list of them or any other field type. Absent and null members keep what they held.
template <class T>
void ReadValue(const Value& value, T& into) {
    FieldTypeOf<T>.Read(&into, value);
}

template <class T>
T FromValue(const Value& value) {
    T result{};
    ReadValue(value, result);
    return result;
}

// The caller includes base/data/Value.h.
template <class T, class Result = Value>
Result ToValue(const T& source) {
    return static_cast<const std::conditional_t<sizeof(T) != 0, FieldType, T>&>(FieldTypeOf<T>).Write(&source);
}

// The rest of this file teaches FieldTypeOf the supported types.

template <class T>
class AssignedFieldType : public FieldType {
public:
    void Copy(void* to, const void* from) const override { *static_cast<T*>(to) = *static_cast<const T*>(from); }
};

template <class T>
class FieldTypeFor : public AssignedFieldType<T> {
public:
    void Parse(void* field, std::string_view text) const override { ParseField(*static_cast<T*>(field), text); }
};

#define DECLARE_BASIC_FIELD_TYPE(T)                                                                                    \
    template <>                                                                                                        \
    class FieldTypeFor<T> : public FieldType {                                                                         \
    public:                                                                                                            \
        void Parse(void* field, std::string_view text) const override;                                                 \
        void Read(void* field, const Value& value) const override;                                                     \
        Value Write(const void* field) const override;                                                                 \
        void Copy(void* to, const void* from) const override;                                                          \
    };
#define BASIC_FIELD_TYPES bool, int, int64_t, float, double, std::string, Vec2, Vec3, Vec2Int, Color, Value
FOR_EACH(DECLARE_BASIC_FIELD_TYPE, BASIC_FIELD_TYPES)
#undef DECLARE_BASIC_FIELD_TYPE

// A name in a template, a number in JSON.
template <class E>
    requires std::is_enum_v<E>
class FieldTypeFor<E> : public FieldTypeFor<int> {
    static_assert(sizeof(E) == sizeof(int));

public:
    void Parse(void* field, std::string_view text) const override {
        if constexpr (NamedEnum<E>)
            *static_cast<E*>(field) = ParseEnum<E>(text);
        else
            FieldTypeFor<int>::Parse(field, text);
    }
};

class RecordFieldType : public FieldType {
public:
    virtual const FieldList& Members() const = 0;

    // The members' values in the order declared, separated by blanks.
    void Parse(void* field, std::string_view text) const override;
    void Read(void* field, const Value& value) const override;
    Value Write(const void* field) const override;
    void Copy(void* to, const void* from) const override;
};

template <Record T>
class FieldTypeFor<T> : public RecordFieldType {
public:
    const FieldList& Members() const override { return FieldsOf(static_cast<const T*>(nullptr)); }
};

class ListFieldType : public FieldType {
public:
    virtual const FieldType& ItemType() const = 0;
    virtual size_t Count(const void* list) const = 0;
    virtual void Resize(void* list, size_t count) const = 0;
    virtual void* Item(const void* list, size_t index) const = 0;

    // Items separated by commas.
    void Parse(void* field, std::string_view text) const override;
    void Read(void* field, const Value& value) const override;
    Value Write(const void* field) const override;
    void Copy(void* to, const void* from) const override;
};

template <class T>
class FieldTypeFor<std::vector<T>> : public ListFieldType {
    using List = std::vector<T>;

public:
    const FieldType& ItemType() const override { return FieldTypeOf<T>; }
    size_t Count(const void* list) const override { return static_cast<const List*>(list)->size(); }
    void Resize(void* list, size_t count) const override { static_cast<List*>(list)->resize(count); }
    void* Item(const void* list, size_t index) const override {
        return const_cast<T*>(&(*static_cast<const List*>(list))[index]);
    }
};

// Its items have no address, so it is not a ListFieldType.
template <>
class FieldTypeFor<std::vector<bool>> : public AssignedFieldType<std::vector<bool>> {
public:
    void Parse(void* field, std::string_view text) const override;
    void Read(void* field, const Value& value) const override;
    Value Write(const void* field) const override;
};

// A value that may be absent: null in JSON.
class BoxFieldType : public FieldType {
public:
    virtual const FieldType& ContentType() const = 0;
    virtual const void* Content(const void* box) const = 0;
    // Makes the content when it is absent.
    virtual void* Open(void* box) const = 0;
    virtual void Clear(void* box) const = 0;

    void Parse(void* field, std::string_view text) const override;
    void Read(void* field, const Value& value) const override;
    Value Write(const void* field) const override;
    void Copy(void* to, const void* from) const override;
};

template <class Box, class T>
class BoxFieldTypeFor : public BoxFieldType {
public:
    const FieldType& ContentType() const override { return FieldTypeOf<T>; }
    const void* Content(const void* field) const override {
        const Box& box = *static_cast<const Box*>(field);
        return box ? &*box : nullptr;
    }
    void* Open(void* field) const override {
        Box& box = *static_cast<Box*>(field);
        if (box) return &*box;
        if constexpr (std::is_same_v<Box, Shared<T>>)
            return (box = MakeShared<T>()).Get();
        else
            return &box.emplace();
    }
    void Clear(void* field) const override { *static_cast<Box*>(field) = Box(); }
};

template <class T>
class FieldTypeFor<Shared<T>> : public BoxFieldTypeFor<Shared<T>, T> {};
template <class T>
class FieldTypeFor<std::optional<T>> : public BoxFieldTypeFor<std::optional<T>, T> {};

// An object in JSON; "key: value, key: value" in a template.
class MapFieldType : public FieldType {
public:
    struct Entry {
        const void* Key;
        const void* Item;
    };

    virtual const FieldType& KeyType() const = 0;
    virtual const FieldType& ItemType() const = 0;
    virtual std::vector<Entry> Entries(const void* map) const = 0;
    virtual void* Insert(void* map, std::string_view key) const = 0;
    virtual void Clear(void* map) const = 0;

    void Parse(void* field, std::string_view text) const override;
    void Read(void* field, const Value& value) const override;
    Value Write(const void* field) const override;
    void Copy(void* to, const void* from) const override;
};

template <class Map>
    requires requires { typename Map::mapped_type; }
class FieldTypeFor<Map> : public MapFieldType {
public:
    const FieldType& KeyType() const override { return FieldTypeOf<typename Map::key_type>; }
    const FieldType& ItemType() const override { return FieldTypeOf<typename Map::mapped_type>; }
    std::vector<Entry> Entries(const void* map) const override {
        std::vector<Entry> entries;
        for (const auto& [key, item] : *static_cast<const Map*>(map))
            entries.push_back({&key, &item});
        return entries;
    }
    void* Insert(void* map, std::string_view keyText) const override {
        typename Map::key_type key{};
        KeyType().Parse(&key, keyText);
        return &(*static_cast<Map*>(map))[key];
    }
    void Clear(void* map) const override { *static_cast<Map*>(map) = Map(); }
};
