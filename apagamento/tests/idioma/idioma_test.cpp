/*
 * Tests the localisation layer against the real catalogue and against small inline texts. It
 * covers turning a free-form language tag into one of nine codes, message lookup with fallback,
 * plural variants, digit grouping and size formatting, bidi isolation, turning I/O errors into
 * messages, rejecting broken texts and the Fluent syntax the runtime accepts. set_language changes
 * shared state that localize_plain, format_size, isolate_bidi, isolate_words and io_error_message
 * read, which is why the fixture resets it around each test. build_bundles and localize_in take
 * explicit sources and an explicit platform, so those tests do not depend on the catalogue or the
 * host.
 */
#include "apagamento/idioma.hpp"

#include <gtest/gtest.h>

#include <cerrno>

#include "catalogo.hpp"

using namespace apagamento;

namespace {
// Every test starts and ends in the reference language.
class Idioma : public ::testing::Test {
protected:
    void SetUp() override { set_language("pt-BR"); }
    void TearDown() override { set_language("pt-BR"); }
};
// U+202F, narrow no-break space, is the separator French grouping is expected to use.
const std::string NNBSP = "\u202F";
}  // namespace

// The cases fix the matching rules. Surrounding whitespace, including U+00A0 and U+3000, is
// trimmed, case is ignored and "_" counts as "-". Empty or unparseable input gives pt-BR.
// Portuguese with region PT, AO or TL gives pt-PT, and other Portuguese forms give pt-BR. An
// unknown language such as "jp" or "zh" gives en.
TEST(ResolveLanguage, MatchesAnyTagToOneOfTheNineCodes) {
    const std::pair<const char*, const char*> cases[] = {
        {"", "pt-BR"},       {"   ", "pt-BR"},       {"-x", "pt-BR"},    {"pt", "pt-BR"},
        {"pt-BR", "pt-BR"},  {"pt_PT", "pt-PT"},     {" PT-ao ", "pt-PT"}, {"pt-TL", "pt-PT"},
        {"pt-", "pt-BR"},    {"pt-Latn-PT", "pt-BR"}, {"pt-pt-x", "pt-PT"}, {"EN-us", "en"},
        {"fr_CA", "fr"},     {"es-419", "es"},       {"jp", "en"},       {"english", "en"},
        {"zh-CN", "en"},     {"\u00A0de-AT\u3000", "de"}, {"ja", "ja"},  {"ar-EG", "ar"},
        {"it", "it"},        {"pt-MZ.UTF-8", "pt-BR"},
    };
    // The input is printed inside quotes so that a failing whitespace-only case is visible.
    for (const auto& [in, want] : cases) EXPECT_EQ(resolve_language(in), want) << '"' << in << '"';
}

TEST_F(Idioma, SetLanguageStoresTheResolvedCode) {
    // Unlike an empty tag, an unknown language resolves to en rather than to the reference, and
    // set_language returns what it stored.
    EXPECT_EQ(set_language("xx"), "en");
    EXPECT_EQ(current_language(), "en");
    EXPECT_EQ(set_language("pt_PT.UTF-8"), "pt-BR");  // ".UTF-8" makes the region three long
}

TEST_F(Idioma, LookupFallsBackToTheReferenceThenToTheIdentifier) {
    // An identifier missing even from the reference comes back as the identifier itself.
    EXPECT_EQ(localize("pt-BR", "nao-existe-tal-frase"), "nao-existe-tal-frase");
    // Here an unknown code is not resolved to en: localize falls back to the pt-BR bundle instead.
    EXPECT_EQ(localize("xx", "menu-contexto"), "Apagar de vez com o Velmora");
    // localize_plain reads the current language, which the fixture has set to pt-BR.
    EXPECT_EQ(localize_plain("menu-contexto"), "Apagar de vez com o Velmora");
    // A missing argument leaves the runtime's placeholder and reports nothing.
    EXPECT_EQ(localize("pt-BR", "cert-codigo"), "código {$codigo}");
    // MessageArgs maps names to either a string or a double, as the counted cases below show.
    EXPECT_EQ(localize("pt-BR", "cert-codigo", {{"codigo", std::string("AB12")}}), "código AB12");
}

TEST_F(Idioma, CountedMessagesPickTheLanguagesPluralVariant) {
    // n selects the plural variant, while qtd is the already formatted number placed in the text,
    // so selection never depends on how the digits are shown.
    struct Case { const char* code; double n; const char* qtd; const char* want; };
    const Case cases[] = {
        {"pt-BR", 0, "0", "0 bytes"}, {"pt-BR", 1, "1", "1 byte"}, {"pt-BR", 999, "999", "999 bytes"},
        {"pt-PT", 0, "0", "0 bytes"}, {"fr", 0, "0", "0 octet"},  // fr: the plural form is the text's own
    };
    for (const auto& c : cases) {
        const auto got = localize(c.code, "un-bytes", {{"n", c.n}, {"qtd", std::string(c.qtd)}});
        // The French wording is not fixed here, so the zero case is compared with n = 2: both must
        // select the same non-singular variant.
        if (std::string(c.code) == "fr") {
            // Whatever the word, 0 must not take the singular variant in French.
            EXPECT_EQ(got, localize("fr", "un-bytes", {{"n", 2.0}, {"qtd", std::string("0")}}));
        } else {
            EXPECT_EQ(got, c.want) << c.code << " " << c.n;
        }
    }
    // Same qtd, different n: the texts can differ only because n chose the variant.
    EXPECT_NE(localize("fr", "un-bytes", {{"n", 1.0}, {"qtd", std::string("1")}}),
              localize("fr", "un-bytes", {{"n", 2.0}, {"qtd", std::string("1")}}));
}

TEST_F(Idioma, ArabicSpellsOneAndTwoOutAndIsolatesTheCount) {
    auto ar = [](double n, const char* qtd) {
        return localize("ar", "un-bytes", {{"n", n}, {"qtd", std::string(qtd)}});
    };
    // For 1 and 2 the Arabic variants carry no ASCII digit, so the qtd argument is not inserted
    // there.
    for (double n : {1.0, 2.0}) {
        const auto text = ar(n, n == 1 ? "1" : "2");
        EXPECT_EQ(text.find_first_of("0123456789"), std::string::npos) << text;
    }
    // From 3 up, the count appears wrapped in U+2068 FIRST STRONG ISOLATE and U+2069 POP
    // DIRECTIONAL ISOLATE.
    EXPECT_NE(ar(3, "3").find("\u2068" "3" "\u2069"), std::string::npos);
    EXPECT_NE(ar(11, "11").find("\u2068" "11" "\u2069"), std::string::npos);
}

// format_count takes the code explicitly and does not read the current language, hence a plain
// TEST.
TEST(FormatCount, GroupsDigitsWithTheLanguagesSeparator) {
    struct Case { const char* code; std::uint64_t v; std::string want; };
    // pt-BR and de group with ".", en, ja and ar with ",", and fr with U+202F. Below 1000 nothing
    // is grouped, "xx" gets the reference's ".", and the largest uint64 shows all twenty digits
    // grouped.
    const Case cases[] = {
        {"pt-BR", 0, "0"},          {"en", 999, "999"},     {"pt-BR", 1000, "1.000"},
        {"en", 1000, "1,000"},      {"fr", 1000, "1" + NNBSP + "000"},
        {"de", 1234567, "1.234.567"}, {"ja", 1234567, "1,234,567"}, {"ar", 1000000, "1,000,000"},
        {"xx", 1000, "1.000"},
        {"pt-BR", 18446744073709551615ULL, "18.446.744.073.709.551.615"},
    };
    for (const auto& c : cases) EXPECT_EQ(format_count(c.code, c.v), c.want) << c.code << " " << c.v;
}

TEST_F(Idioma, FormatSizeUsesDecimalUnitsAndTheExactRoundingRules) {
    // Units step by 1000, and the decimal comma follows pt-BR. A zero decimal is dropped, as 1000
    // -> "1 KB". A tie can round down: 1250 is 1.25 KB and shows "1,2 KB", while 1050 shows "1,1
    // KB". 150500 is 150.5 KB and shows "150 KB" with no decimal. 999999 stays in KB as "1000 KB",
    // and TB is the largest unit, so the uint64 maximum reads "18446744 TB".
    const std::pair<std::uint64_t, const char*> cases[] = {
        {0, "0 bytes"},          {1, "1 byte"},            {999, "999 bytes"},
        {1000, "1 KB"},          {1050, "1,1 KB"},         {2050, "2 KB"},
        {1500, "1,5 KB"},        {1250, "1,2 KB"},         {999999, "1000 KB"},
        {1960000, "2 MB"},       {150500, "150 KB"},       {12340000000, "12,3 GB"},
        {1000000000000, "1 TB"}, {18446744073709551615ULL, "18446744 TB"},
    };
    for (const auto& [bytes, want] : cases) EXPECT_EQ(format_size(bytes), want) << bytes;
    // The decimal separator follows the current language: "." for en, "," for de.
    set_language("en");
    EXPECT_EQ(format_size(1500), "1.5 KB");
    EXPECT_EQ(format_size(1000), "1 KB");
    set_language("de");
    EXPECT_EQ(format_size(1500), "1,5 KB");
}

TEST_F(Idioma, IsolationOnlyInArabic) {
    // Outside Arabic both isolation functions return their input unchanged.
    EXPECT_EQ(isolate_bidi("C:"), "C:");
    set_language("ar");
    // isolate_bidi wraps even empty text in U+2066 LEFT-TO-RIGHT ISOLATE … U+2069, while
    // isolate_words uses U+2068 FIRST STRONG ISOLATE.
    EXPECT_EQ(isolate_bidi(""), "\u2066\u2069");
    EXPECT_EQ(isolate_bidi("1,5 KB"), "\u2066" "1,5 KB" "\u2069");
    EXPECT_EQ(isolate_words("\u0633"), "\u2068" "\u0633" "\u2069");
    set_language("ja");
    EXPECT_EQ(isolate_bidi(""), "");
    EXPECT_EQ(isolate_words("1 h"), "1 h");
}

TEST_F(Idioma, IoErrorsBecomeMessagesByKindNeverByNumber) {
    using plataforma::ErrorKind;
    using plataforma::IoError;
    struct Case { IoError error; const char* id; };
    // Different errno values that mean the same thing to the user share one message. from_errno_as
    // overrides the kind, so EAGAIN marked InUse reads as a file open elsewhere.
    const Case cases[] = {
        {IoError::from_errno(ENOENT), "erro-nao-existe"},
        {IoError::from_errno(ENOTDIR), "erro-nao-existe"},
        {IoError::from_errno(EBUSY), "erro-aberto"},
        {IoError::from_errno(ETXTBSY), "erro-aberto"},
        {IoError::from_errno_as(EAGAIN, ErrorKind::InUse), "erro-aberto"},
        // No Windows code ever reaches here: a refusal is the program's lack of permission.
        {IoError::from_errno(EACCES), "erro-sem-permissao"},
        {IoError::from_errno(EPERM), "erro-sem-permissao"},
        {IoError::from_errno(ENOSPC), "erro-disco-cheio"},
        {IoError::of_kind(ErrorKind::NotFound), "erro-nao-existe"},
        {IoError::of_kind(ErrorKind::PermissionDenied), "erro-sem-permissao"},
        {IoError::of_kind(ErrorKind::StorageFull, "cheio"), "erro-disco-cheio"},
    };
    // The expectation is built with localize_plain, so these cases follow the catalogue text
    // rather than fixed strings.
    for (const auto& c : cases) EXPECT_EQ(io_error_message(c.error), localize_plain(c.id)) << c.id;
    // The errors people meet otherwise: a message of their own, the system's words only as a
    // detail after it. Numbers that Windows gives a meaning keep their own meaning here.
    const auto with_detail = [](const char* id, const std::string& detail) {
        // The expected text nests the kind's own message and the system's description inside
        // "erro-com-detalhe".
        return localize(current_language(), "erro-com-detalhe", {{"erro", localize_plain(id)}, {"detalhe", detail}});
    };
    // Each errno maps to its own message id, or to "erro-sistema" when none fits. In every case
    // plataforma::system_message supplies the detail.
    const std::pair<int, const char*> system[] = {
        {EIO, "erro-entrada-saida"},       {EROFS, "erro-somente-leitura"},  {EOPNOTSUPP, "erro-nao-suportado"},
        {EINVAL, "erro-argumento-invalido"}, {ENXIO, "erro-sem-dispositivo"}, {EDQUOT, "erro-cota"},
        {EPIPE, "erro-sistema"},           {ENOTEMPTY, "erro-sistema"},      {EHOSTDOWN, "erro-sistema"},
    };
    for (const auto& [code, id] : system)
        EXPECT_EQ(io_error_message(IoError::from_errno(code)), with_detail(id, plataforma::system_message(code))) << id;
    // UnexpectedEof carries no text, so only the message appears, with no detail.
    EXPECT_EQ(io_error_message(IoError::of_kind(ErrorKind::UnexpectedEof)), localize_plain("erro-entrada-saida"));
    EXPECT_EQ(io_error_message(IoError::of_kind(ErrorKind::InvalidInput, "not a regular file")),
              with_detail("erro-argumento-invalido", "not a regular file"));
    // For ErrorKind::Other, the error's own text is the whole message.
    EXPECT_EQ(io_error_message(IoError::of_kind(ErrorKind::Other, "fim do disco")), "fim do disco");
    // "In use" of the program's own is not a file open in another program.
    EXPECT_EQ(io_error_message(IoError::of_kind(ErrorKind::InUse, "montado dentro")), "montado dentro");
}

TEST_F(Idioma, SystemErrorsReadInEveryLanguageWithoutNestedBrackets) {
    using plataforma::IoError;
    // Each of the nine languages is checked over a mix of errno values, both with and without a
    // detail.
    for (const auto* code : {"pt-BR", "pt-PT", "en", "es", "fr", "de", "it", "ja", "ar"}) {
        set_language(code);
        for (int errno_value : {EINVAL, EOPNOTSUPP, EIO, EROFS, EBUSY, ENOSPC, ENOENT, EACCES, ENOTEMPTY}) {
            const auto text = io_error_message(IoError::from_errno(errno_value));
            EXPECT_EQ(text.find("os error"), std::string::npos) << code << ": " << text;
            // Neither an ASCII parenthesis nor a full-width one may appear, so the detail is never
            // wrapped in brackets.
            EXPECT_EQ(text.find('('), std::string::npos) << code << ": " << text;
            EXPECT_EQ(text.find("\xef\xbc\x88"), std::string::npos) << code << ": " << text;  // （
        }
    }
}

TEST(BrokenTexts, StopTheBuildWithTheirMessage) {
    const std::string good = "a = b\r\n";
    // A LanguageSource carries a code, the main text and an optional Linux text. What
    // build_bundles throws must begin with the given prefix, which names the folder or file at
    // fault.
    struct Case { LanguageSource src; std::string prefix; };
    const Case cases[] = {
        {{"pt-BR", "a = { $n ->\n [1] x\n}\n"}, "erro em locales/pt-BR: "},   // no default variant
        {{"en", "a = b\nb c\n"}, "erro em locales/en: "},
        {{"en", "a = b\na = c\n"}, "frases repetidas no .ftl"},
        {{"en", "a = {\n"}, "erro em locales/en: "},
        {{"en", good, "a = {\n"}, "erro em locales/en/apagamento-linux.ftl: "},
        {{"en", good, "a = x\r\nz = y\r\n"}, "frase do Linux sem par em locales/en: z"},
        {{"en", good, "a = x\r\na = y\r\n"}, "frases repetidas no .ftl"},
    };
    for (const auto& c : cases) {
        // Each bad source is paired with a well-formed de source, so the defect can only come from
        // the case under test.
        const LanguageSource sources[] = {{"de", good}, c.src};
        try {
            (void)build_bundles(sources);
            // Reaching this line means build_bundles accepted the bad texts.
            ADD_FAILURE() << "no defect for " << c.src.text;
        } catch (const LocalisationDefect& e) {
            // rfind(prefix, 0) == 0 checks that the message starts with the prefix.
            EXPECT_EQ(std::string(e.what()).rfind(c.prefix, 0), 0u) << e.what();
        }
    }
}

TEST(FluentRuntime, ParsesTheSyntaxTheTextsMayUse) {
    const LanguageSource sources[] = {{"en", R"(# comment
## group
-brand = Velmora
multi =
    first line
      indented
    last { $x }
quoted = { "{" }literal{ "}" } \u escapes: { "\u00E9" }
ref = see { multi } and { -brand }
num = { $n ->
    [0] none
    [one] one thing
   *[other] { $n } things
 }
str = { $kind ->
    [a] is a
   *[b] not a
 }
onlyattr =
    .label = text
)"}};
    const auto bundles = build_bundles(sources);
    // l runs localize_in on the "en" bundle with no arguments unless some are given.
    auto l = [&](const char* id, MessageArgs a = {}) { return localize_in(bundles, "en", id, a); };
    EXPECT_EQ(l("multi", {{"x", std::string("X")}}), "first line\n  indented\nlast X");
    EXPECT_EQ(l("quoted"), "{literal} \\u escapes: \u00E9");
    EXPECT_EQ(l("ref", {{"x", std::string("X")}}), "see first line\n  indented\nlast X and Velmora");
    EXPECT_EQ(l("num", {{"n", 0.0}}), "none");
    EXPECT_EQ(l("num", {{"n", 1.0}}), "one thing");
    EXPECT_EQ(l("num", {{"n", 2.5}}), "2.5 things");
    EXPECT_EQ(l("num"), "{$n} things");  // no selector value: the default variant
    EXPECT_EQ(l("str", {{"kind", std::string("a")}}), "is a");
    EXPECT_EQ(l("str", {{"kind", std::string("z")}}), "not a");
    EXPECT_EQ(l("onlyattr"), "onlyattr");  // attributes alone are not a usable message
    EXPECT_EQ(l("brand"), "brand");        // terms are not messages
}

TEST(LinuxWording, ReplacesAMessageInItsOwnLanguageOnly) {
    const LanguageSource sources[] = {
        {"pt-BR", "a = A\r\nb = B { $x }\r\nc = C\r\n", "a = A no Linux\r\nb = B { $x } no Linux\r\n"},
        {"en", "a = A en\r\nc = C en\r\n", "c = C en on Linux\r\n"},
    };
    // The third field is the Linux text. It may only replace ids that the same language's main
    // text defines, as the "sem par" case above requires.
    const auto bundles = build_bundles(sources);
    const MessageArgs x = {{"x", std::string("X")}};
    struct Case { const char* code; const char* id; Platform platform; const char* want; };
    // Lookup order shown by the cases: the language's Linux text, then its plain text, then
    // pt-BR's Linux text, then pt-BR's plain text, then the id itself.
    const Case cases[] = {
        {"pt-BR", "a", Platform::Linux, "A no Linux"},
        {"pt-BR", "a", Platform::Windows, "A"},
        {"pt-BR", "b", Platform::Linux, "B X no Linux"},
        {"en", "a", Platform::Linux, "A en"},          // the language's own text before pt-BR's Linux one
        {"en", "b", Platform::Linux, "B X no Linux"},  // missing in the language: pt-BR, Linux wording
        {"en", "b", Platform::Windows, "B X"},
        {"en", "c", Platform::Linux, "C en on Linux"},
        {"en", "c", Platform::Windows, "C en"},
        {"en", "zz", Platform::Linux, "zz"},
    };
    // The platform is passed explicitly, so both wordings are tested on any host.
    for (const auto& c : cases)
        EXPECT_EQ(localize_in(bundles, c.code, c.id, x, c.platform), c.want) << c.code << " " << c.id;
}
