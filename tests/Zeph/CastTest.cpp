/*
 * Pins how Zeph::Cast turns a Dynamic, which can hold a plain Value or a JSON token, into bools,
 * numbers, texts, dates and tokens, and how CastValue reads and writes key paths in the one value
 * it holds. Many cases turn on three distinctions: a missing value against a null token, a plain
 * list against an array token, and a shared token against a new one. The exception type is part of
 * the contract, so the tests name it.
 */
#include <gtest/gtest.h>

#include "Zeph/Cast.h"
#include "Zeph/CastValue.h"
#include "Zeph/LogTag.h"

namespace {

using Zeph::Cast;
using Zeph::CastValue;
using Zeph::Dynamic;
using Zeph::JToken;
using Zeph::LogTag;
using Zeph::Value;

Dynamic None() { return Value(); }
Dynamic Token(const std::string& json) { return JToken::Parse(json); }

TEST(CastTest, ParsersFallBackToTheDefaultOnlyForTheMissingValue) {
    // An unknown word is a present value, so it reads as false and the default of true plays no
    // part.
    EXPECT_FALSE(Cast::Bool(Value("yes"), true));
    EXPECT_TRUE(Cast::Bool(None(), true));
    EXPECT_TRUE(Cast::Bool(Value("  TRUE \t"), false));
    // The explicit length of 5 keeps the zero byte in the text; it must be ignored, as surrounding
    // blanks are.
    EXPECT_TRUE(Cast::Bool(Value(std::string("true\0", 5)), false));
    EXPECT_TRUE(Cast::Bool(Token("true"), false));
    EXPECT_FALSE(Cast::Bool(Token("null"), true)) << "a null token is a value";

    // The fraction is cut towards zero: -2.7 gives -2, where rounding down would give -3.
    EXPECT_EQ(Cast::Int(Value("2.7"), 0), 2);
    EXPECT_EQ(Cast::Int(Value("-2.7"), 0), -2);
    // Text that is no number gives 0; the default 9 is kept for the missing value in the next
    // line.
    EXPECT_EQ(Cast::Int(Value("abc"), 9), 0);
    EXPECT_EQ(Cast::Int(None(), 9), 9);
    EXPECT_EQ(Cast::Int(Value(" 1,000.5 "), 0), 1000);
    EXPECT_EQ(Cast::Int(Value("1e3"), 0), 1000);
    EXPECT_EQ(Cast::Int(Value("Infinity"), 0), INT32_MIN);
    // 16777217 is 2^24 + 1, the first whole number a 32-bit float cannot hold, so it comes back as
    // 2^24.
    EXPECT_EQ(Cast::Int(Value(16777217), 0), 16777216) << "through a 32-bit float";
    EXPECT_EQ(Cast::Float(Token("\"0.25\""), 0), 0.25f);
    EXPECT_EQ(Cast::Float(Value(true), 3), 0.0f);
}

TEST(CastTest, TextsOfEachKind) {
    EXPECT_EQ(Cast::String(None()), "null");
    EXPECT_EQ(Cast::String(JToken()), "null");
    // Tags inside a list are written as quoted JSON texts, while a tag on its own, below, gives
    // its bare name.
    EXPECT_EQ(Cast::String(Value(Value::List{LogTag::NET, LogTag::MSG})), R"(["NET","MSG"])");
    EXPECT_EQ(Cast::String(std::vector<Value>{1, "a"}), R"([1,"a"])");
    EXPECT_EQ(Cast::String(Value(LogTag::AUTH)), "AUTH");
    EXPECT_EQ(Cast::String(Token(R"("quoted")")), "quoted");
    EXPECT_EQ(Cast::String(Token(R"({"a":[1,2]})")), R"({"a":[1,2]})");
    EXPECT_EQ(Cast::String(Value(5)), "5");
    // The text form carries the date only: the 13:05 is dropped.
    EXPECT_EQ(Cast::String(Value(Zeph::DateTime::FromDate(2022, 1, 1, 13, 5))), "Saturday, 01 January 2022");
    // Json keeps the quotes of a text that String leaves out.
    EXPECT_EQ(Cast::Json(Value("a")), "\"a\"");
    EXPECT_EQ(Cast::DateTime("2022-02-25 15:00:00"), Zeph::DateTime::FromDate(2022, 2, 25, 15));
    EXPECT_EQ(Cast::DateTime("2022-02-25"), Zeph::DateTime::FromDate(2022, 2, 25));
    EXPECT_THROW(Cast::DateTime("25/02/2022"), std::invalid_argument);
}

TEST(CastTest, ObjectAndArrayTokens) {
    const JToken def(Zeph::Node::object({{"default", true}}));
    EXPECT_TRUE(Cast::JObject(None(), def).SameAs(def));
    // For JObject a null token counts as missing and yields the default, unlike in Cast::Bool,
    // where it is a value.
    EXPECT_TRUE(Cast::JObject(Token("null"), def).SameAs(def));
    const Dynamic object = Token(R"({"a":1,"b":"x"})");
    EXPECT_TRUE(Cast::JObject(object).SameAs(std::get<JToken>(object))) << "the token itself, not a copy";
    EXPECT_EQ(*Cast::JObject(Value(R"({"k":2})")).Get(), Zeph::Node::parse(R"({"k":2})"));
    // The exception tells the cases apart: text that parses to something other than an object
    // throws invalid_argument, a plain number InvalidCast.
    EXPECT_THROW(Cast::JObject(Value("[1]")), std::invalid_argument);
    EXPECT_THROW(Cast::JObject(Value(5)), Zeph::InvalidCast);

    // A plain int is wrapped into an array of one, but the bool and the int64_t below are refused.
    EXPECT_EQ(Zeph::JsonNode::Compact(*Cast::JArray(Value(5)).Get()), "[5]");
    // An object token gives its property values in order and loses the keys.
    EXPECT_EQ(Zeph::JsonNode::Compact(*Cast::JArray(object).Get()), R"([1,"x"])");
    EXPECT_EQ(Zeph::JsonNode::Compact(*Cast::JArray(Value(Value::List{LogTag::PACK, 2})).Get()), R"(["PACK",2])");
    EXPECT_THROW(Cast::JArray(Value(true)), Zeph::InvalidCast);
    EXPECT_THROW(Cast::JArray(Value(int64_t{1})), Zeph::InvalidCast);
    EXPECT_THROW(Cast::ToJArray(Value::List{Value::Dict{}}), Zeph::InvalidCast);
    // Elements are converted one by one with the same cut as Cast::Int, so 2.5 becomes 2.
    EXPECT_EQ(Cast::Array<int>(Value("[1,2.5]")), (std::vector<int>{1, 2}));
    EXPECT_EQ(Cast::List<int>(None(), {7}), std::vector<int>{7});
    // IsArray is about plain lists: an array token answers false, even though JArray deals in such
    // tokens.
    EXPECT_TRUE(Cast::IsArray(Value(Value::List{})));
    EXPECT_FALSE(Cast::IsArray(Token("[]")));
    EXPECT_TRUE(Cast::IsDictionary(Value(Value::Dict{})));
}

TEST(CastValueTest, FactoriesAndNull) {
    EXPECT_TRUE(CastValue::Factory().IsNull());
    EXPECT_TRUE(CastValue::Factory(Value()).IsNull());
    EXPECT_EQ(CastValue::Factory(Value("x")).AsString("d"), "x");
    EXPECT_EQ(CastValue::Factory(Value()).AsString("d"), "d");
    // Several arguments are gathered into one list, whereas a single one is held as it is.
    EXPECT_EQ(CastValue::Factory(1, "a").AsString(""), R"([1,"a"])");
    const CastValue one = CastValue::FactoryArray(Value("x"));
    EXPECT_TRUE(one.IsArray());
    EXPECT_FALSE(one.IsNull());
    EXPECT_FALSE(CastValue(Token("[]")).IsNull()) << "an empty array token is a value";
    EXPECT_TRUE(CastValue::Factory(Value(5)).IsEqual(Value("5")));
    EXPECT_TRUE(CastValue::Factory().IsEqual(Value("")));
    EXPECT_EQ(CastValue(Value("MSG")).AsEnum<LogTag>(), LogTag::MSG);
    EXPECT_THROW(CastValue(Value("Nope")).AsEnum<LogTag>(), std::invalid_argument);
}

TEST(CastValueTest, KeyPathsReadWriteAndRemove) {
    CastValue v;
    // The last argument is the value and those before it are keys. The null holder becomes an
    // object and the missing "a" is created on the way.
    v.Set("a", "b", 1);
    EXPECT_TRUE(v.IsJObject());
    EXPECT_EQ(v.AsJson(""), R"({"a":{"b":1}})");
    EXPECT_EQ(v.Get("a", "b").AsInt(0), 1);
    // A missing key reads as null, also when the path already breaks off at its first step;
    // reading creates nothing.
    EXPECT_TRUE(v.Get("a", "c").IsNull());
    EXPECT_TRUE(v.Get("x", "y").IsNull());
    v.UnSet("a", "b");
    EXPECT_EQ(v.AsJson(""), R"({"a":{}})");

    // A path through a value that is no object.
    v.Set("n", 5);
    EXPECT_THROW(v.Get("n", "deeper"), Zeph::InvalidCast);
    EXPECT_THROW(v.Set("n", "deeper", 1), Zeph::InvalidCast);

    // SetGet hands out a part of this one's tree.
    CastValue child = v.SetGet("c");
    // The child refers to the same nodes as its parent, so this write must show in v without
    // setting "c" again.
    child.Set("d", LogTag::NET);
    EXPECT_EQ(v.AsJson(""), R"({"a":{},"n":5,"c":{"d":"NET"}})");
    EXPECT_EQ(v.AsKeys(), (std::vector<std::string>{"a", "n", "c"}));
    v.Get("c").Set("e", 2.5f);
    EXPECT_EQ(v.Get("c", "e").AsFloat(0), 2.5f) << "a found token is shared";

    // A text holding an object is read, and replaced by its parse on writing.
    CastValue text(Value(R"({"k":"v"})"));
    EXPECT_EQ(text.GetJToken("k").Get()->get<std::string>(), "v");
    text.UnSet("k");
    EXPECT_EQ(text.AsJson(""), R"("{\"k\":\"v\"}")") << "removing from a text works on a temporary object";
    text.Set("k2", true);
    EXPECT_EQ(text.AsJson(""), R"({"k":"v","k2":true})");
    EXPECT_THROW(text.Set(), std::invalid_argument);
}

TEST(CastValueTest, IndexesOfArraysAndPropertiesNamedByNumbers) {
    CastValue object(Token(R"({"x":1})"));
    // What an index means depends on the token: on an object it names the property "0", on an
    // array, below, it is a position.
    object.Set(0, "zero");
    EXPECT_EQ(object.AsJson(""), R"({"x":1,"0":"zero"})");

    CastValue array(Token(R"(["a","b"])"));
    array.Set(0, "z");
    EXPECT_EQ(array.AsJson(""), R"(["z","b"])");
    EXPECT_EQ(array.Get(1).AsString(""), "b");
    EXPECT_THROW(array.Get("k"), Zeph::InvalidCast);
    // A position past the end throws, whereas a missing key of an object reads as null.
    EXPECT_THROW(array.Get(5), std::out_of_range);

    CastValue plain = CastValue::FactoryArray(Value(1), Value(2));
    EXPECT_EQ(plain.Get(1).AsInt(0), 2);
    plain.Set(0, 9);
    EXPECT_FALSE(plain.IsArray()) << "a plain array becomes a new token";
    EXPECT_EQ(plain.AsJson(""), "[9,2]");
}

}  // namespace
