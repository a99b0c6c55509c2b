#include "apagamento/json.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using namespace apagamento::json;

TEST(JsonNumber, ShortestRoundTripWithThePlainOrExponentRule) {
    const std::pair<double, const char*> cases[] = {
        {0.0, "0.0"},          {3.0, "3.0"},         {12.75, "12.75"},       {0.00042, "0.00042"},
        {1.5e-7, "1.5e-7"},    {2e16, "2e+16"},      {75.0, "75.0"},         {0.00001, "0.00001"},
        {0.000001, "1e-6"},    {9999999999999998.0, "9999999999999998.0"}, {1e16, "1e+16"},
        {-180.5, "-180.5"},    {0.1 + 0.2, "0.30000000000000004"},      {1234.5e20, "1.2345e+23"},
        {std::numeric_limits<double>::infinity(), "null"}, {std::nan(""), "null"},
    };
    for (const auto& [v, want] : cases) EXPECT_EQ(number(v), want) << v;
}

TEST(JsonText, EscapesOnlyQuotesBackslashesAndControls) {
    EXPECT_EQ(quote("a\"b\\c/d<é>&"), "\"a\\\"b\\\\c/d<é>&\"");
    EXPECT_EQ(quote("\b\t\n\f\r\x01\x1f"), "\"\\b\\t\\n\\f\\r\\u0001\\u001f\"");
}

TEST(JsonText, InvalidUtf8FailsTheWholeWriting) {
    const std::pair<std::string, bool> cases[] = {
        {"plain", true},        {"\xC3\xA9", true},    {"\xF0\x9F\x98\x80", true},
        {"\xC3", false},        {"\xFF", false},       {"\xC0\xAF", false},  // overlong "/"
        {"\xED\xA0\x80", false},  // a surrogate
        {"\xF4\x90\x80\x80", false},  // beyond U+10FFFF
    };
    for (const auto& [s, ok] : cases) {
        EXPECT_EQ(valid_utf8(s), ok) << s;
        Writer w;
        w.begin_object().field("caminho", s).end_object();
        EXPECT_EQ(std::move(w).finish().has_value(), ok);
    }
}

TEST(JsonWriter, KeysInOrderNullsAndNesting) {
    Writer w;
    w.begin_object()
        .field("a", std::uint64_t{1})
        .field("b", std::optional<std::string>{})
        .key("c").begin_array().u64(1).i64(-2).boolean(true).begin_array().end_array().end_array()
        .key("d").begin_object().end_object()
        .field("e", 0.0)
        .end_object();
    EXPECT_EQ(*std::move(w).finish(), R"({"a":1,"b":null,"c":[1,-2,true,[]],"d":{},"e":0.0})");
}
