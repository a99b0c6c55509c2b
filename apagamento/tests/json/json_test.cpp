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

// Each ill-formed piece (its maximal subpart) becomes one U+FFFD, as browsers decode; the
// writer writes a text that is not UTF-8 in that form, so what it writes is always valid.
TEST(JsonText, InvalidUtf8IsWrittenWithReplacementCharacters) {
    constexpr std::string_view r = "\xEF\xBF\xBD";
    const std::string R(r);
    const struct {
        std::string bytes;
        std::string shown;
        std::size_t first;  // utf8_sequence at 0
    } cases[] = {
        {"plain", "plain", 1},
        {"\xC3\xA9", "\xC3\xA9", 2},
        {"\xF0\x9F\x98\x80", "\xF0\x9F\x98\x80", 4},
        {"\xC3", R, 0},
        {"\xFF", R, 0},
        {"\xC3\x28", R + "(", 0},
        {"a\xFF" "b\xE2\x82", "a" + R + "b" + R, 1},  // a cut-off sequence is one piece
        {"\xC0\xAF", R + R, 0},                      // overlong "/": two stray bytes
        {"\xED\xA0\x80", R + R + R, 0},              // a surrogate
        {"\xF4\x90\x80\x80", R + R + R + R, 0},      // beyond U+10FFFF
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.bytes);
        EXPECT_EQ(valid_utf8(c.bytes), c.bytes == c.shown);
        EXPECT_EQ(lossy_utf8(c.bytes), c.shown);
        EXPECT_EQ(utf8_sequence(c.bytes, 0), c.first);
        Writer w;
        w.begin_object().field("caminho", c.bytes).end_object();
        EXPECT_EQ(std::move(w).finish(), R"({"caminho":")" + c.shown + R"("})");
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
    EXPECT_EQ(std::move(w).finish(), R"({"a":1,"b":null,"c":[1,-2,true,[]],"d":{},"e":0.0})");
}

// A writer that spills hands out, piece by piece, the very text a whole writer holds.
TEST(JsonWriter, SpilledPiecesMakeTheSameText) {
    const auto write = [](Writer& w) {
        w.begin_object().key("list").begin_array();
        for (int i = 0; i < 20000; ++i) w.begin_object().field("n", std::uint64_t(i)).field("s", "a\"b\xff").end_object();
        w.end_array().field("end", true).end_object();
    };
    Writer whole;
    write(whole);
    std::string joined;
    int pieces = 0;
    Writer spilled([&](std::string_view piece) {
        joined += piece;
        ++pieces;
    });
    write(spilled);
    spilled.flush();
    EXPECT_EQ(joined, std::move(whole).finish());
    EXPECT_GT(pieces, 4);
}
