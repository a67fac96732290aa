/*
 * Follows Value through its whole range of use: parsing and printing JSON, reading scalars as
 * other types, sharing and cloning contents, and converting maps. Copies refer to the same
 * contents, which is why a push through one is seen by another and why an array can come to hold
 * itself.
 */
#include "base/data/Value.h"
#include "base/data/OrderedMap.h"

#include <gmock/gmock.h>

using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

TEST(Value, KeepsOrderKindsAndWideIntegersThroughJson) {
    // The text must return unchanged, so 2.0 may not become 2, z stays before a, and 2^53 + 1 may
    // not pass through a double.
    const std::string json = R"({"z":9007199254740993,"a":[1.5,2.0,true,null],"m":{"한":"a\"\\\n\u0001"},"e":{}})";
    const Value value = Value::Parse(json);
    EXPECT_EQ(value.ToJson(), json);
    EXPECT_EQ(value["z"].AsInt64(), 9007199254740993);
    EXPECT_EQ(Value::Parse(value.ToIndentedJson()), value);
    // JSON has no NaN, so it is written as null; the invalid byte becomes the replacement
    // character.
    EXPECT_EQ(Value::Array({0.1f, 1e20, 0.0 / 0.0, "\xFF"}).ToJson(), "[0.1,1E+20,null,\"\uFFFD\"]");
}

TEST(Value, ReadsScalarsThroughTheirText) {
    EXPECT_EQ(Value("5").AsInt(), 5);
    EXPECT_EQ(Value(5.0).AsInt(), 5);
    EXPECT_EQ(Value(true).AsText(), "True");
    EXPECT_TRUE(Value("true").AsBool());
    // 1 << 31 is 2147483648, one above the largest int.
    for (const Value& bad : {Value(5.5), Value(int64_t(1) << 31), Value(""), Value(), Value::Array()})
        EXPECT_ANY_THROW(bad.AsInt()) << bad.ToJson();
    // The message must name the absent member, so that a failed read can be traced to its key.
    EXPECT_THAT([] { Value::Object()["gold"].AsInt(); }, ThrowsMessage<std::runtime_error>(HasSubstr("gold")));
    // Indexing null gives null again, so a chain of absent members reaches Or, which supplies 7.
    EXPECT_EQ(Value()["a"]["b"].Or(7).AsInt(), 7);
}

TEST(Value, CopiesShareContentsAndClonesDoNot) {
    Value root = Value::Object({{"list", std::vector{1, 2}}});
    const Value clone = root.Clone();
    root["list"].Push(3);
    EXPECT_THAT(root["list"].AsList<int>(), ElementsAre(1, 2, 3));
    EXPECT_EQ(clone["list"].Size(), 2);
    EXPECT_NE(clone, root);
    EXPECT_ANY_THROW(root.Add("list", 1));
    EXPECT_ANY_THROW(root["list"][3]);
    // The source lives inside the value being overwritten, so it must survive the release of
    // root's old contents.
    root = root["list"];
    EXPECT_EQ(root.Size(), 3);
}

TEST(Value, RefusesMalformedAndBottomlessJson) {
    // The last text opens 100,000 arrays; parsing must give up on the depth instead of exhausting
    // the stack.
    for (const std::string& json :
         {std::string(), std::string("{\"a\":"), std::string("1 2"), std::string(100'000, '[')})
        EXPECT_FALSE(Value::TryParse(json));
    const Value loop = Value::Array();
    // The array now contains itself, so a walk that did not limit its depth or notice the cycle
    // would never end.
    loop.Push(loop);
    EXPECT_ANY_THROW(loop.ToJson());
    EXPECT_ANY_THROW(loop.Clone());
    // Ends the cycle, so the array no longer holds itself when loop goes out of scope.
    loop.Clear();
}

TEST(Value, ConvertsMapsWithNumberKeys) {
    const OrderedMap<int, std::string> map{{7, "a"}, {3, "b"}};
    EXPECT_EQ(Value(map).ToJson(), R"({"7":"a","3":"b"})");
    // The extra parentheses keep the comma between the template arguments from splitting the
    // macro's argument.
    EXPECT_TRUE((Value(map).AsMap<int, std::string>() == map));
}

// Null reads as an empty array or object, but not where one must stand.
TEST(Value, ReadsNullAsEmptyUnlessAnArrayOrAnObjectMustStand) {
    EXPECT_TRUE(Value().Items().empty());
    EXPECT_TRUE(Value().Members().empty());
    EXPECT_THAT([] { Value().ArrayItems(); }, ThrowsMessage<std::runtime_error>(HasSubstr("array")));
    EXPECT_THAT([] { Value().ObjectMembers(); }, ThrowsMessage<std::runtime_error>(HasSubstr("object")));
    EXPECT_ANY_THROW(Value::Object().ArrayItems());
    EXPECT_ANY_THROW(Value::Array().ObjectMembers());
    EXPECT_EQ(Value::Array({1, 2}).ArrayItems().size(), 2);
    EXPECT_EQ(Value::Object({{"a", 1}}).ObjectMembers().size(), 1);
}
