// Value texts of the certificate page: escaping, local date-times, durations and rows.

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "amostras.hpp"

namespace apagamento {
namespace {

using teste::LanguageGuard;

constexpr std::string_view kLri = "\u2066", kPdi = "\u2069";

TEST(HtmlEscape, OnlyTheFourMarkupCharactersInOrder) {
    EXPECT_EQ(html_escape("a&b<c>d\"e'f"), "a&amp;b&lt;c&gt;d&quot;e'f");
    EXPECT_EQ(html_escape("&lt;"), "&amp;lt;");  // "&" goes first, so entities are not kept
    EXPECT_EQ(html_escape("sem marcação"), "sem marcação");
}

TEST(LocalDateTime, FormsOffsetsAndCalendarEdges) {
    struct Case {
        std::string_view lang;
        std::uint64_t t;
        std::int32_t offset;
        std::string_view expected;
    };
    const Case cases[] = {
        // The issue time of the examples, at UTC-3, in the four date forms.
        {"en", teste::kEmitido, -180, "11/14/2023 19:13"},
        {"pt-BR", teste::kEmitido, -180, "14/11/2023 19:13"},
        {"de", teste::kEmitido, -180, "14.11.2023 19:13"},
        {"ja", teste::kEmitido, -180, "2023/11/14 19:13"},
        {"fr", teste::kEmitido, 0, "14/11/2023 22:13"},
        // +5:30 crosses midnight and changes the date.
        {"pt-BR", teste::kEmitido, 330, "15/11/2023 03:43"},
        {"pt-BR", 0, -1, "31/12/1969 23:59"},
        {"pt-BR", 951'782'400, 0, "29/02/2000 00:00"},
        {"pt-BR", 253'402'300'799, 0, "31/12/9999 23:59"},
        // The extremes of both inputs: no overflow, the proleptic calendar carries on.
        {"pt-BR", 0, std::numeric_limits<std::int32_t>::min(), "08/12/-2114 21:52"},
        {"pt-BR", std::numeric_limits<std::uint64_t>::max(), 0, "09/11/584554051223 07:00"},
    };
    for (const Case& c : cases) {
        LanguageGuard lang(c.lang);
        EXPECT_EQ(format_local_datetime(c.t, c.offset), c.expected) << c.lang << " " << c.t << " " << c.offset;
    }
}

TEST(LocalDateTime, IsolatedInArabic) {
    LanguageGuard lang("ar");
    EXPECT_EQ(format_local_datetime(teste::kEmitido, -180), std::string(kLri) + "14/11/2023 19:13" + std::string(kPdi));
}

TEST(Duration, RoundsHalvesAwayAndPicksTheUnit) {
    struct Case {
        double seconds;
        std::string_view expected;  // pt-BR; a number keeps its unit on its line
    };
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    const Case cases[] = {
        {59.4, "59\u00a0s"},
        {59.5, "1\u00a0min"},
        {3600, "1\u00a0h 00\u00a0min"},
        {3725, "1\u00a0h 02\u00a0min"},
        {0.0, "0\u00a0s"},
        {0.5, "1\u00a0s"},
        {119.5, "2\u00a0min"},
        {3599.4, "59\u00a0min"},
        {-5, "0\u00a0s"},
        {nan, "0\u00a0s"},
        // Beyond the u64 range the count saturates: 18446744073709551615 s.
        {1e300, "5124095576030431\u00a0h 00\u00a0min"},
        {inf, "5124095576030431\u00a0h 00\u00a0min"},
    };
    for (const Case& c : cases) EXPECT_EQ(format_duration(c.seconds), c.expected) << c.seconds;
}

TEST(Duration, OtherLanguagesAndArabicIsolation) {
    {
        LanguageGuard lang("de");
        EXPECT_EQ(format_duration(3725), "1\u00a0Std. 02\u00a0Min.");
    }
    // Arabic unit words, each number isolated and kept on its unit's line, the whole isolated by
    // its first strong letter (a left-to-right isolate would put the words in the wrong order).
    LanguageGuard lang("ar");
    EXPECT_EQ(format_duration(59.4), "\u2068\u206859\u2069\u00a0ثانية\u2069");
    EXPECT_EQ(format_duration(600), "\u2068\u206810\u2069\u00a0دقيقة\u2069");
    EXPECT_EQ(format_duration(3725), "\u2068\u20681\u2069\u00a0ساعة و\u206802\u2069\u00a0دقيقة\u2069");
}

TEST(HeaderRow, NothingForAbsentOrBlankValues) {
    EXPECT_EQ(header_row("cert-empresa", std::nullopt), std::nullopt);
    EXPECT_EQ(header_row("cert-empresa", ""), std::nullopt);
    EXPECT_EQ(header_row("cert-empresa", " \t "), std::nullopt);
    EXPECT_EQ(header_row("cert-empresa", "\u00A0\u3000\u2003"), std::nullopt);  // Unicode White_Space
    // The value is escaped but not trimmed.
    EXPECT_EQ(header_row("cert-cliente", " A<B "), "<tr><th>Cliente</th><td><bdi> A&lt;B </bdi></td></tr>");
}

TEST(DetailRow, EscapesLabelAndValue) {
    std::string page = "x";
    detail_row(page, "cert-disco", "A&B \"C\"");
    EXPECT_EQ(page, "x<tr><th>Disco</th><td>A&amp;B &quot;C&quot;</td></tr>");
}

TEST(EndTime, DateAndDurationInOneMessage) {
    const CertificateHeader header = teste::sample_header();
    EXPECT_EQ(end_time_text(teste::kEmitido, 75.0, header), "14/11/2023 19:13 (1\u00a0min)");
}

TEST(LtrBdi, EscapesAndShowsIllFormedBytesAsReplacementCharacters) {
    struct Case {
        std::string_view path;
        std::string_view shown;
    };
    const Case cases[] = {
        {"/tmp/a<b>&\"c\"", "/tmp/a&lt;b&gt;&amp;&quot;c&quot;"},
        {"/tmp/ação", "/tmp/ação"},
        {"/x\xFF\xFEy", "/x\uFFFD\uFFFDy"},
        {"/x\xE2\x82", "/x\uFFFD"},              // truncated sequence: one replacement
        {"/x\xED\xA0\x80", "/x\uFFFD\uFFFD\uFFFD"},  // an encoded surrogate
        {"/x\xC0\xAF", "/x\uFFFD\uFFFD"},            // overlong
    };
    for (const Case& c : cases)
        EXPECT_EQ(ltr_bdi(c.path), "<bdi dir=\"ltr\">" + std::string(c.shown) + "</bdi>") << c.path;
}

TEST(Stylesheet, OneLineOfTheFixedLength) {
    const std::string_view css = certificate_stylesheet();
    EXPECT_EQ(css.size(), 1727u);
    EXPECT_EQ(css.find('\n'), std::string_view::npos);
    EXPECT_TRUE(css.starts_with("html[lang=ar] body{"));
    EXPECT_TRUE(css.ends_with("@media print{body{margin:0}.res{break-inside:avoid}}"));
}

}  // namespace
}  // namespace apagamento
