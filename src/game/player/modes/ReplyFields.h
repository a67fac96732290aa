// Says which field each key of a reply's object goes to. A flag is set by 1 alone, a list is replaced whole (a record
// that a login fills again, after linking an account, holds what the server sent once), and a value of the wrong form
// throws, a null in place of a list too, leaving the field as it was.
#pragma once

#include "base/data/Value.h"

class ReplyField {
public:
    template <class T>
    ReplyField(std::string_view key, T& field)
        : key(key), field(&field), store([](void* to, const Value& value) { Store(*static_cast<T*>(to), value); }) {}

private:
    friend class ReplyFields;

    static void Store(bool& flag, const Value& value) { flag = value.AsInt() == 1; }
    template <class T>
    static void Store(T& field, const Value& value) {
        field = value.As<T>();
    }
    template <class T>
    static void Store(std::vector<T>& list, const Value& value) {
        std::vector<T> items;
        for (const Value& item : value.ArrayItems())
            items.push_back(item.As<T>());
        list = std::move(items);
    }

    std::string_view key;
    void* field;
    void (*store)(void* field, const Value& value);
};

class ReplyFields {
public:
    ReplyFields(std::initializer_list<ReplyField> fields) : fields(fields) {}
    explicit ReplyFields(std::vector<ReplyField> fields) : fields(std::move(fields)) {}

    // False for a key that is not listed.
    bool Apply(std::string_view key, const Value& value) const;
    // In the object's order, passing over other keys.
    void ApplyAll(const Value& object) const;

private:
    std::vector<ReplyField> fields;
};
