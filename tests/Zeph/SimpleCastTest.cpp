#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "Zeph/LogTag.h"
#include "Zeph/SimpleCast.h"

namespace {

enum class FromOne { A = 1, B = 2 };

}  // namespace

template <>
struct Zeph::EnumTraits<FromOne> {
    static const EnumType& Type() {
        static const EnumType type{"FromOne", {{"A", 1}, {"B", 2}}};
        return type;
    }
};

namespace {

using Zeph::DateTime;
using Zeph::LogTag;
using Zeph::SimpleCast;
using Zeph::Value;

TEST(SimpleCastTest, EncodesEachKindAsCompactJson) {
    const std::vector<std::pair<Value, std::string>> cases = {
        {Value(true), "true"},
        {Value(2), "2"},
        {Value(2.0), "2"},
        {Value(2.0f), "2"},
        {Value(0.5f), "0.5"},
        {Value(0.1f), "0.10000000149011612"},  // the float's 64-bit widening
        {Value(int64_t{5'000'000'000}), "5000000000"},
        {Value(1e20), "100000000000000000000"},
        {Value(1e-7), "0.0000001"},
        {Value(std::nan("")), "null"},
        {Value("say \"hi\"\n"), R"("say \"hi\"\n")"},
        {Value("Ünïcødé"), "\"Ünïcødé\""},
        {Value(DateTime(0)), "\"0\""},
        {Value(LogTag::MSG), "\"MSG\""},
        {Value(FromOne::B), "2"},
        {Value(Value::List{1, nullptr, "x"}), R"([1,null,"x"])"},
        {Value(Value::Dict{{"b", 1}, {"a", nullptr}, {"b", 3}}), R"({"b":3,"a":null})"},
        {Value(), "null"},
    };
    for (auto& [value, json] : cases) EXPECT_EQ(SimpleCast::Json(value), json);
    EXPECT_FALSE(SimpleCast::ToNode(Value()).has_value());
}

TEST(SimpleCastTest, UntypedDecodingPicksTheKindFromTheText) {
    const std::vector<std::pair<std::string, Value>> cases = {
        {"2", Value(2)},
        {"2.0", Value(2)},
        {"0.5", Value(0.5f)},
        {"-0.5", Value(-0.5f)},
        {"5000000000", Value(int64_t{5'000'000'000})},
        {"3e9", Value(int64_t{3'000'000'000})},
        {"1E+20", Value(1e20)},
        {"true", Value(true)},
        {"\"x\"", Value("x")},
        {"null", Value()},
        {R"({"b":[1,"c"],"a":{}})", Value(Value::Dict{{"b", Value::List{1, "c"}}, {"a", Value::Dict{}}})},
    };
    for (auto& [json, value] : cases) EXPECT_EQ(SimpleCast::To(json), value) << json;
}

TEST(SimpleCastTest, TypedDecodingConvertsByTheNodesReadings) {
    EXPECT_EQ(SimpleCast::To<float>("2"), 2.0f);
    EXPECT_EQ(SimpleCast::To<int>("2.7"), 2);
    EXPECT_EQ(SimpleCast::To<int>("-2.7"), -2);
    EXPECT_EQ(SimpleCast::To<int>("\"2.7\""), 2);
    EXPECT_EQ(SimpleCast::To<int>("\"abc\""), 0);
    EXPECT_EQ(SimpleCast::To<bool>("0"), true) << "any number reads as true";
    EXPECT_EQ(SimpleCast::To<bool>("\"FALSE\""), false);
    EXPECT_EQ(SimpleCast::To<bool>("\"\""), false);
    EXPECT_EQ(SimpleCast::To<std::string>("2"), "2");
    EXPECT_EQ(SimpleCast::To<std::string>("true"), "True");
    EXPECT_EQ(SimpleCast::To<int64_t>("5000000000"), 5'000'000'000);
    EXPECT_EQ(SimpleCast::To<int>("null"), std::nullopt);
    EXPECT_EQ(SimpleCast::To<LogTag>("\"MSG\""), LogTag::MSG);
    EXPECT_EQ(SimpleCast::To<FromOne>("2"), FromOne::B);
    EXPECT_EQ(SimpleCast::To<DateTime>("\"637765920000000000\""), DateTime(637765920000000000));
    EXPECT_THROW(SimpleCast::To<LogTag>("\"Nope\""), std::invalid_argument);
    EXPECT_THROW(SimpleCast::To<DateTime>("\"soon\""), std::invalid_argument);
    EXPECT_EQ(SimpleCast::To<std::vector<int>>("[1,2.9,null]"), (std::vector<int>{1, 2, 0}));
    EXPECT_EQ((SimpleCast::To<std::map<int, std::string>>(R"({"5":"x"})")), (std::map<int, std::string>{{5, "x"}}));
    EXPECT_EQ(SimpleCast::To<std::optional<float>>("1"), std::optional<float>(1.0f));
}

TEST(SimpleCastTest, FloatsSurviveTheRoundTrip) {
    for (float f : {0.1f, 1.0f / 3.0f, -2.5f, 1e-8f, 3.4e38f, 16777217.0f, 3.0f}) {
        const std::string json = SimpleCast::Json(Value(f));
        EXPECT_EQ(SimpleCast::To<float>(json), f) << json;
        const Value untyped = SimpleCast::To(json);
        if (f != std::trunc(f)) {
            EXPECT_EQ(untyped, Value(f)) << json;
        } else if (std::fabs(f) < 2e9f) {
            EXPECT_EQ(untyped, Value(static_cast<int>(f))) << json;
        }
    }
}

TEST(SimpleCastTest, CompareAndStrictValues) {
    EXPECT_TRUE(SimpleCast::Compare(Value(1), Value(1.0)));
    EXPECT_FALSE(SimpleCast::Compare(Value(1), Value("1")));
    EXPECT_FALSE(SimpleCast::Compare(Value(Value::Dict{{"a", 1}, {"b", 2}}), Value(Value::Dict{{"b", 2}, {"a", 1}})));
    EXPECT_FALSE(SimpleCast::Compare(Value(), Value()));

    EXPECT_EQ(SimpleCast::GetValue<int>(Value()), 0);
    EXPECT_EQ(SimpleCast::GetValue<int>(Value(4)), 4);
    EXPECT_THROW(SimpleCast::GetValue<float>(Value(4)), Zeph::InvalidCast) << "a boxed int is not a float";
    EXPECT_THROW(SimpleCast::GetValue<FromOne>(Value(LogTag::NET)), Zeph::InvalidCast);
}

}  // namespace
