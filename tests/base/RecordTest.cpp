/*
 * Declares an enum and two nested records through the macros, then sends them from JSON text
 * through Value to typed members and back.
 */
#include "base/data/Record.h"

#include "base/data/OrderedMap.h"
#include "base/data/Value.h"

#include <gtest/gtest.h>

namespace {

// The trailing underscore of default_ is not part of its text name.
ENUM(Element, none = -1, fire, default_ = 7)

struct Item {
    int64_t Id = 0;
    Element Kind = Element::none;
};
RECORD(Item, AS("id", Id), Kind)

struct Bag {
    int Size = 20;
    std::vector<Shared<Item>> Items;
    OrderedMap<int, std::string> Notes;
    std::optional<Vec2> Place;
};
RECORD(Bag, Size, Items, Notes, Place)

TEST(Record, RoundTripsAndKeepsDefaultsForMissingMembers) {
    // The id is 2^53 + 1, which a double cannot hold. Size is absent and stays 20, Other is
    // dropped, and Notes keeps 5 before 2.
    const Bag bag = FromValue<Bag>(
        Value::Parse(R"({"Items":[{"id":9007199254740993,"Kind":0},null],"Notes":{"5":"a","2":"b"},"Other":1})"));
    EXPECT_EQ(ToValue(bag).ToJson(),
              R"({"Size":20,"Items":[{"id":9007199254740993,"Kind":0},null],"Notes":{"5":"a","2":"b"},"Place":null})");
}

TEST(Record, RefusesMistypedMembers) {
    // In turn: an array for a record, a fraction for an int, a number for an Item, and a key that
    // is no number.
    for (const char* json : {"[]", R"({"Size":1.5})", R"({"Items":[3]})", R"({"Notes":{"x":"a"}})"})
        EXPECT_ANY_THROW(FromValue<Bag>(Value::Parse(json))) << json;
}

TEST(Enum, NamesGoBothWays) {
    EXPECT_EQ(EnumName(Element::fire), "fire");
    EXPECT_EQ(EnumName(Element(3)), "3");
    EXPECT_EQ(ParseEnum<Element>("default"), Element::default_);
    EXPECT_EQ(ParseEnum<Element>("-1"), Element::none);
    EXPECT_FALSE(TryParseEnum<Element>("Fire"));
}

} // namespace
