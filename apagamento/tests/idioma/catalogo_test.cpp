// The nine built-in texts: same identifiers in the same order, same arguments, the plural keys
// of each language, the header and group comments, CR LF line ends; and their Linux wording,
// which replaces exactly the messages that name something of Windows.
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <set>
#include <thread>

#include "apagamento/idioma.hpp"
#include "catalogo.hpp"

using namespace apagamento;

namespace {

struct Shape {
    std::set<std::string> variables;
    std::vector<std::string> keys;  // select keys in written order, "*" before the default
};

void collect(const fluent::Pattern& p, Shape& s);
void collect(const fluent::Expression& e, Shape& s) {
    if (const auto* v = std::get_if<fluent::VariableReference>(&e.node)) s.variables.insert(v->name);
    if (const auto* pl = std::get_if<fluent::Placeable>(&e.node)) collect(*pl->expression, s);
    if (const auto* sel = std::get_if<fluent::SelectExpression>(&e.node)) {
        collect(*sel->selector, s);
        for (const auto& v : sel->variants) {
            const auto* id = std::get_if<std::string>(&v.key);
            s.keys.push_back((v.is_default ? "*" : "") + (id ? *id : std::get<fluent::NumberLiteral>(v.key).source));
            collect(v.value, s);
        }
    }
}
void collect(const fluent::Pattern& p, Shape& s) {
    for (const auto& el : p)
        if (const auto* pl = std::get_if<fluent::Placeable>(&el)) collect(*pl->expression, s);
}

std::vector<std::string> expected_keys(std::string_view code) {
    if (code == "pt-BR" || code == "pt-PT" || code == "fr") return {"1", "*other"};
    if (code == "ja") return {"*other"};
    if (code == "ar") return {"one", "two", "few", "*other"};
    return {"one", "*other"};
}

}  // namespace

TEST(Catalogue, EveryLanguageHasTheSameMessagesArgumentsAndItsPluralKeys) {
    const auto& bundles = language_bundles().base;
    ASSERT_EQ(bundles.size(), 9u);
    const auto& ref = *bundles.at("pt-BR");
    ASSERT_EQ(ref.message_ids().size(), 147u);
    for (const auto code : kLanguageCodes) {
        SCOPED_TRACE(std::string(code));
        const auto& b = *bundles.at(code);
        EXPECT_EQ(b.message_ids(), ref.message_ids());
        for (const auto& id : ref.message_ids()) {
            const auto* m = b.message(id);
            ASSERT_TRUE(m && m->value) << id;  // defined in the language itself, no fallback
            Shape want, got;
            collect(*ref.message(id)->value, want);
            collect(*m->value, got);
            if (want.keys.empty()) {
                EXPECT_EQ(got.variables, want.variables) << id;
                EXPECT_TRUE(got.keys.empty()) << id;
            } else {
                EXPECT_EQ(got.keys, expected_keys(code)) << id;
                // Arabic spells one and two out, so only the selector and qtd must be there.
                EXPECT_TRUE(got.variables.contains("n")) << id;
                EXPECT_EQ(got.variables, want.variables) << id;
            }
        }
    }
}

// The number of group comments; the lines end in CR LF and the text opens with two comments.
std::size_t groups_of_text(std::string_view t) {
    EXPECT_FALSE(t.empty());
    std::size_t lf = 0, crlf = 0, groups = 0;
    for (std::size_t i = 0; i < t.size(); ++i)
        if (t[i] == '\n') {
            ++lf;
            if (i > 0 && t[i - 1] == '\r') ++crlf;
            if (t.substr(i + 1, 3) == "## ") ++groups;
        }
    EXPECT_EQ(lf, crlf) << "every line ends in CR LF";
    EXPECT_TRUE(t.ends_with("\r\n"));
    EXPECT_TRUE(t.starts_with("# "));
    const auto second = t.find("\r\n") + 2;
    EXPECT_EQ(t.substr(second, 2), "# ");
    return groups;
}

TEST(Catalogue, TextsHaveTheirFixedForm) {
    for (const auto& src : language_sources()) {
        SCOPED_TRACE(std::string(src.code));
        EXPECT_EQ(groups_of_text(src.text), 9u);
        EXPECT_EQ(src.text.find("cli-"), std::string_view::npos);
        EXPECT_EQ(groups_of_text(src.linux_text), 4u);
    }
}

TEST(Catalogue, LinuxWordingKeepsTheIdentifiersAndArgumentsOfTheText) {
    const auto& bundles = language_bundles();
    const auto& ref = *bundles.linux_wording.at("pt-BR");
    ASSERT_FALSE(ref.message_ids().empty());
    for (const auto code : kLanguageCodes) {
        SCOPED_TRACE(std::string(code));
        const auto& own = *bundles.linux_wording.at(code);
        // Every language rewords what pt-BR rewords; a language may reword more, where its own
        // Windows word differs from the desktops' (pt-BR's "Lixeira" is both).
        for (const auto& id : ref.message_ids()) EXPECT_TRUE(own.message(id)) << id;
        const auto& base_ids = bundles.base.at(code)->message_ids();
        auto after = base_ids.begin();
        for (const auto& id : own.message_ids()) {
            // in the text's own order
            after = std::find(after, base_ids.end(), id);
            EXPECT_NE(after, base_ids.end()) << id << " out of order";
            if (after != base_ids.end()) ++after;
            const auto* base = bundles.base.at(code)->message(id);
            ASSERT_TRUE(base && base->value) << id;
            Shape want, got;
            collect(*base->value, want);
            collect(*own.message(id)->value, got);
            EXPECT_EQ(got.variables, want.variables) << id;
            EXPECT_EQ(got.keys, want.keys) << id;
        }
    }
}

// Every variable any message takes, so that a dropped placeable shows as a missing "Q".
const MessageArgs kEveryArgument = {
    {"n", 7.0},   {"qtd", std::string("Q")},    {"h", std::string("Q")},       {"min", std::string("Q")},
    {"s", std::string("Q")},       {"tamanho", std::string("Q")}, {"bytes", std::string("Q")},
    {"pontos", std::string("Q")},  {"erro", std::string("Q")},    {"codigo", std::string("Q")},
    {"data", std::string("Q")},    {"duracao", std::string("Q")}, {"nome", std::string("Q")},
    {"posicoes", std::string("Q")}};

TEST(Catalogue, OnLinuxNoTextNamesAWindowsFacilityAndWindowsKeepsItsOwn) {
    // Words that only mean something on Windows, in the forms the nine texts write them.
    static constexpr std::string_view kWindowsWords[] = {
        "Windows", "Explorer", "Explorador", "Esplora", "エクスプローラー", "مستكشف", "diskpart",
        "VHD", "BitLocker", "velmora conferir", "Microsoft", "Recycle Bin", "Reciclagem", "Papelera de reciclaje",
        "سلة المحذوفات",
        // Windows' shortcuts: here links, mount points and special files are links.
        "atalho", "Atalho", "shortcut", "Shortcut", "acceso directo", "accesos directos", "Accesos directos",
        "raccourci", "Raccourci", "Verknüpfung", "collegament", "Collegament", "ショートカット", "اختصار"};
    const auto& ids = language_bundles().base.at("pt-BR")->message_ids();
    for (const auto code : kLanguageCodes)
        for (const auto& id : ids) {
            const auto text = localize_on(Platform::Linux, code, id, kEveryArgument);
            for (const auto word : kWindowsWords)
                EXPECT_EQ(text.find(word), std::string::npos) << code << " " << id << ": " << text;
        }
    EXPECT_EQ(localize_on(Platform::Windows, "pt-BR", "recusa-sistema"),
              "É uma pasta do Windows. Apagar estragaria o sistema.");
    EXPECT_EQ(localize_on(Platform::Windows, "pt-BR", "cert-rodape-codigo", {{"codigo", std::string("C")}}),
              "Código de conferência: C (SHA-256 dos dados abaixo). Confira com velmora conferir e o arquivo "
              "deste certificado.");
    EXPECT_EQ(localize_on(Platform::Windows, "en", "cert-feito-lixeira"), "Recycle Bin emptied for good");
    EXPECT_EQ(localize_on(Platform::Linux, "en", "cert-feito-lixeira"), "Trash emptied for good");
    EXPECT_EQ(localize_on(Platform::Windows, "en", "cert-atalhos"), "Shortcuts removed (the target was not touched)");
    EXPECT_EQ(localize_on(Platform::Linux, "en", "cert-atalhos"), "Links removed (the target was not touched)");
    EXPECT_EQ(localize("pt-BR", "recusa-sistema"), localize_on(kThisPlatform, "pt-BR", "recusa-sistema"));
}

TEST(Catalogue, ReferenceWordingAndArabicIsolation) {
    EXPECT_EQ(localize("pt-BR", "menu-contexto"), "Apagar de vez com o Velmora");
    const auto raiz = localize("pt-BR", "recusa-raiz");
    EXPECT_NE(raiz.find("\"Disco inteiro\""), std::string::npos);
    EXPECT_NE(raiz.find("\"Espaço livre\""), std::string::npos);
    // Every Arabic placeable carries its own isolation marks, in both wordings.
    const auto& ar = *language_bundles().base.at("ar");
    for (const auto platform : {Platform::Windows, Platform::Linux})
        for (const auto& id : ar.message_ids()) {
            const auto text = localize_on(platform, "ar", id, kEveryArgument);
            for (std::size_t p = text.find('Q'); p != std::string::npos; p = text.find('Q', p + 1))
                EXPECT_TRUE(p >= 3 && text.substr(p - 3, 3) == "\u2068" && text.substr(p + 1, 3) == "\u2069") << id;
        }
}

TEST(Catalogue, ManyThreadsLocaliseWhileTheLanguageChanges) {
    std::atomic<bool> stop{false};
    std::thread switcher([&] {
        for (int i = 0; !stop; ++i) set_language(kLanguageCodes[i % 9]);
    });
    std::vector<std::thread> readers;
    std::atomic<int> bad{0};
    for (int t = 0; t < 8; ++t)
        readers.emplace_back([&] {
            for (int i = 0; i < 2000; ++i) {
                const auto size = format_size(static_cast<std::uint64_t>(i));
                const auto label = localize_plain("menu-contexto");
                if (size.empty() || label.empty() || label == "menu-contexto") ++bad;
            }
        });
    for (auto& r : readers) r.join();
    stop = true;
    switcher.join();
    set_language("pt-BR");
    EXPECT_EQ(bad.load(), 0);
}
