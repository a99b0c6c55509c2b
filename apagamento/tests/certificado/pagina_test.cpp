// The certificate page: structure per kind, clean-end rules, limits, escaping, isolation, and
// the stored pages compared byte for byte.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "amostras.hpp"

namespace apagamento {
namespace {

using teste::kEmitido;
using teste::LanguageGuard;
using teste::occurrences;

std::string page_of(const JobReport& job, const CertificateHeader& header = teste::sample_header()) {
    return build_certificate(job, header, kEmitido).page;
}

std::string data_element(const std::string& page) {
    const std::string open = "<script type=\"application/json\" id=\"velmora-dados\">";
    const std::size_t from = page.find(open) + open.size();
    return page.substr(from, page.find("</script>", from) - from);
}

bool has(const std::string& page, std::string_view piece) { return page.find(piece) != std::string::npos; }

TEST(CertificatePage, HeadCarriesLanguageDirectionAndCode) {
    for (const std::string_view lang : kLanguageCodes) {
        LanguageGuard guard(lang);
        const Certificate cert = build_certificate(FilesJob{teste::sample_files()}, teste::sample_header(), kEmitido);
        const std::string dir = lang == "ar" ? "rtl" : "ltr";
        EXPECT_TRUE(cert.page.starts_with("<!doctype html><html lang=\"" + std::string(lang) + "\" dir=\"" + dir +
                                          "\"><head><meta charset=\"utf-8\"><meta name=\"velmora-codigo\" content=\"" +
                                          cert.code + "\"><title>"))
            << lang;
        EXPECT_TRUE(cert.page.ends_with("</script></body></html>"));
        EXPECT_EQ(verification_code(data_element(cert.page)).code, cert.code);
        // Every translation of the code line names the code and a checking command that exists
        // here; both are emphasised.
        EXPECT_TRUE(has(cert.page, "<b>" + cert.code + "</b>")) << lang;
        EXPECT_TRUE(has(cert.page, "<code>sha256sum</code>")) << lang;
        EXPECT_FALSE(has(cert.page, "velmora conferir")) << lang;
    }
}

TEST(CertificatePage, TheCodeSealsTheEmbeddedData) {
    const Certificate cert = build_certificate(FilesJob{teste::sample_files()}, teste::sample_header(), kEmitido);
    const std::string data = data_element(cert.page);
    EXPECT_EQ(data, verification_code(certificate_data_text(FilesJob{teste::sample_files()}, teste::sample_header(), kEmitido)).sealed);
    // Hashing the element again must give the same code (the element is already sealed, so
    // sealing it once more changes nothing).
    EXPECT_EQ(verification_code(data).sealed, data);
    EXPECT_EQ(verification_code(data).code, cert.code);
}

TEST(CertificatePage, SubLineAndWhoTable) {
    struct Case {
        std::optional<std::string> empresa, tecnico, cliente;
        std::string computador;
        std::size_t sub_parts;
        std::size_t who_rows;  // 0: no table at all
    };
    const Case cases[] = {
        {std::nullopt, std::nullopt, "Cliente", "PC", 3, 1},
        {"   ", std::nullopt, std::nullopt, "", 2, 0},
        {"", "", "", " \t", 2, 0},
        {"E", "T", "C", "PC", 3, 3},
    };
    for (const Case& c : cases) {
        CertificateHeader h = teste::bare_header();
        h.empresa = c.empresa;
        h.tecnico = c.tecnico;
        h.cliente = c.cliente;
        h.computador = c.computador;
        const std::string page = page_of(RecycleBinJob{teste::sample_recycle_bin()}, h);
        const std::size_t sub = page.find("<p class=\"sub\">");
        const std::string sub_line = page.substr(sub, page.find("</p>", sub) - sub);
        EXPECT_EQ(occurrences(sub_line, " \u00B7 ") + 1, c.sub_parts) << c.computador;
        EXPECT_EQ(has(page, "<table class=\"kv quem\">"), c.who_rows > 0);
        EXPECT_EQ(occurrences(page, "<td><bdi>"), c.who_rows);
    }
}

TEST(CertificatePage, ChosenListAndFailuresStopAt200) {
    FilesResult r = teste::sample_files();
    r.escolhidos.clear();
    r.falhas.clear();
    for (int i = 0; i < 250; ++i) {
        r.escolhidos.push_back("/dados/arquivo-" + std::to_string(i));
        r.falhas.push_back({"/dados/falhou-" + std::to_string(i), "motivo"});
    }
    const std::string page = page_of(FilesJob{r});
    EXPECT_EQ(occurrences(page, "<li><bdi dir=\"ltr\">/dados/arquivo-"), 200u);
    EXPECT_TRUE(has(page, "<bdi dir=\"ltr\">/dados/arquivo-199</bdi></li><li>e mais 50</li></ul></section>"));
    EXPECT_EQ(occurrences(page, "<tr><td><bdi dir=\"ltr\">/dados/falhou-"), 200u);
    EXPECT_FALSE(has(page, "/dados/falhou-200<"));
    EXPECT_TRUE(has(page, "/dados/falhou-199</bdi></td><td>motivo</td></tr></table></section>"));
}

TEST(CertificatePage, RecycleBinShowsFailuresButNoChosenList) {
    FilesResult r = teste::sample_files();
    const std::string page = page_of(RecycleBinJob{r});
    EXPECT_FALSE(has(page, "<ul class=\"lista\">"));
    EXPECT_TRUE(has(page, "<table class=\"falhas\">"));
    EXPECT_TRUE(has(page, "<p class=\"frase\">Lixeira esvaziada de vez</p>"));
}

TEST(CertificatePage, CleanEndOfFilesAndFreeSpaceJobs) {
    const auto status = [](const JobReport& job) { return has(page_of(job), "<section class=\"res ok\">") ? "ok" : "pend"; };
    FilesResult files = teste::sample_recycle_bin();
    EXPECT_STREQ(status(FilesJob{files}), "ok");
    files.divergencias = 1;
    EXPECT_STREQ(status(FilesJob{files}), "pend");
    files.divergencias = 0;
    files.cancelado = true;
    EXPECT_STREQ(status(RecycleBinJob{files}), "pend");
    EXPECT_STREQ(status(FilesJob{teste::sample_files()}), "pend");  // one failure

    FreeSpaceResult space = teste::sample_free_space();
    space.falha.reset();
    EXPECT_STREQ(status(FreeSpaceJob{space}), "ok");
    space.limpou = false;
    const std::string page = page_of(FreeSpaceJob{space});
    EXPECT_TRUE(has(page, "<section class=\"res pend\">"));
    EXPECT_TRUE(has(page, "<tr><th>Arquivos temporários apagados no fim</th><td>não: apague a pasta Velmora-limpeza"));
    EXPECT_STREQ(status(FreeSpaceJob{teste::sample_free_space()}), "pend");  // stopped early
}

// What the file system kept from the fill is said, and such a wipe is not a clean one; no
// small-files row claims a phase that wrote nothing.
TEST(CertificatePage, FreeSpaceOutOfReachAndNoSmallFiles) {
    FreeSpaceResult space = teste::sample_free_space();
    space.falha.reset();
    space.fora_do_alcance = 20480;
    space.pequenos = 0;
    const std::string page = page_of(FreeSpaceJob{space});
    EXPECT_TRUE(has(page, "<section class=\"res pend\">"));
    EXPECT_TRUE(has(page, "<p class=\"aviso\">20,5\u00a0KB que o sistema de arquivos guarda para si não puderam ser sobrescritos"))
        << page;
    EXPECT_FALSE(has(page, "Arquivos pequenos"));
    space.fora_do_alcance = 0;
    space.pequenos = 12;
    const std::string clean = page_of(FreeSpaceJob{space});
    EXPECT_TRUE(has(clean, "<section class=\"res ok\">"));
    EXPECT_FALSE(has(clean, "guarda para si"));
    EXPECT_TRUE(has(clean, "Arquivos pequenos"));
}

// Files the drive may keep old copies of are counted, and the job is not "erased for good".
TEST(CertificatePage, UncertainFilesAreCountedAndQualifyTheResult) {
    FilesResult files = teste::sample_recycle_bin();
    files.incertos = 3;
    for (const JobReport& job : {JobReport{FilesJob{files}}, JobReport{RecycleBinJob{files}}}) {
        const std::string page = page_of(job);
        EXPECT_TRUE(has(page, "<section class=\"res pend\"><div class=\"estado\">Concluído com pendências</div>"
                              "<p class=\"frase\">Arquivos gravados por cima e removidos; a unidade pode guardar cópias "
                              "antigas de alguns deles</p>"))
            << page;
        EXPECT_FALSE(has(page, "de vez</p>"));
        EXPECT_TRUE(has(page, "<tr><th>Arquivos de que a unidade pode guardar cópias antigas</th><td>3</td></tr>"));
    }
    files.incertos = 0;
    EXPECT_FALSE(has(page_of(FilesJob{files}), "cópias antigas"));
}

TEST(CertificatePage, CleanEndOfDiskJobs) {
    struct Case {
        const char* what;
        void (*change)(DiskResult&);
        bool ok;
    };
    const Case cases[] = {
        {"as erased", [](DiskResult&) {}, true},
        {"nothing read back", [](DiskResult& r) { r.conferidos = 0; }, false},
        {"cancelled", [](DiskResult& r) { r.cancelado = true; }, false},
        {"two passes of three", [](DiskResult& r) { r.passagens.pop_back(); }, false},
        {"a pass short of the disk", [](DiskResult& r) { r.passagens[1].bytes -= 512; }, false},
        {"a refused piece", [](DiskResult& r) { r.passagens[2].erros = 1; }, false},
        {"a failed read", [](DiskResult& r) { r.erros_de_leitura = 1; }, false},
        {"a differing byte", [](DiskResult& r) { r.divergencias = 1; }, false},
        {"one pass of a one-pass method",
         [](DiskResult& r) {
             r.metodo = EraseMethod::zeros;
             r.passagens.resize(1);
         },
         true},
    };
    for (const Case& c : cases) {
        DiskJob job = teste::clean_disk();
        c.change(job.resultado);
        EXPECT_EQ(has(page_of(job), "<section class=\"res ok\">"), c.ok) << c.what;
    }
}

// What the disk was left with says what the preparation did, up to the step that failed.
TEST(CertificatePage, DiskAfterwardsSaysHowFarThePreparationGot) {
    const auto after = [](bool preparado, bool tabela) {
        DiskJob job = teste::clean_disk();
        job.preparado = preparado;
        job.tabela = tabela;
        return page_of(job);
    };
    const auto row = [](std::string_view id) {
        return "<tr><th>" + html_escape(apagamento::localize_plain("cert-depois")) + "</th><td>" + html_escape(apagamento::localize_plain(id)) + "</td></tr>";
    };
    EXPECT_TRUE(has(after(true, true), row("cert-depois-preparado")));
    EXPECT_TRUE(has(after(false, true), row("cert-depois-so-tabela")));
    EXPECT_TRUE(has(after(false, false), row("cert-depois-sem-particoes")));
    EXPECT_NE(apagamento::localize_plain("cert-depois-so-tabela"), apagamento::localize_plain("cert-depois-sem-particoes"));
}

TEST(CertificatePage, DiskWarningsListTheFirst30Positions) {
    const DiskJob job = teste::damaged_disk();
    const std::string page = page_of(job);
    std::string listed;
    for (std::size_t i = 0; i < 30; ++i)
        listed += (i > 0 ? ", " : "") + format_count("pt-BR", job.resultado.posicoes_com_erro[i]);
    EXPECT_TRUE(has(page, "<p class=\"aviso\">Posições (em bytes) com problema: " + listed + ". O disco"));
    EXPECT_FALSE(has(page, format_count("pt-BR", job.resultado.posicoes_com_erro[30])));
    EXPECT_TRUE(has(page, "<tr><th>Trechos que não leram na conferência</th><td>1</td></tr>"));
    EXPECT_FALSE(has(page, "Número de série"));  // a serial of spaces is not shown
}

TEST(CertificatePage, MarkupInNamesIsEscapedOnThePageAndSealedInTheData) {
    CertificateHeader h = teste::sample_header();
    h.empresa = "A<B & \"C\"";
    FilesResult r = teste::sample_files();
    const Certificate cert = build_certificate(FilesJob{r}, h, kEmitido);
    EXPECT_TRUE(has(cert.page, "<td><bdi>A&lt;B &amp; &quot;C&quot;</bdi></td>"));
    EXPECT_TRUE(has(cert.page, "<bdi dir=\"ltr\">/home/ana/Documentos/contrato &lt;final&gt;.pdf</bdi>"));
    const std::string data = data_element(cert.page);
    EXPECT_TRUE(has(data, R"("empresa":"A\u003cB & \"C\"")"));
    EXPECT_TRUE(has(data, R"(contrato \u003cfinal>.pdf)"));
    EXPECT_EQ(data.find('<'), std::string::npos);
}

TEST(CertificatePage, AnIllFormedPathIsShownAndSealedWithReplacementCharacters) {
    FilesResult r = teste::sample_files();
    r.escolhidos.push_back("/dados/nome\xFF");
    const Certificate cert = build_certificate(FilesJob{r}, teste::sample_header(), kEmitido);
    EXPECT_TRUE(has(cert.page, "<bdi dir=\"ltr\">/dados/nome\uFFFD</bdi>"));
    const std::string data = data_element(cert.page);
    EXPECT_TRUE(has(data, "\"/dados/nome\uFFFD\""));
    EXPECT_EQ(cert.code, verification_code(certificate_data_text(FilesJob{r}, teste::sample_header(), kEmitido)).code);
}

TEST(CertificatePage, ArabicIsolatesDatesDurationsSizesDriveAndPositions) {
    LanguageGuard guard("ar");
    const auto isolated = [](std::string_view text) { return "\u2066" + std::string(text) + "\u2069"; };
    FreeSpaceResult space = teste::sample_free_space();
    space.coberto = 999;
    const std::string space_page = page_of(FreeSpaceJob{space});
    EXPECT_TRUE(has(space_page, "<td>" + isolated("/media/ana/PEN") + "</td>"));
    // A number keeps its unit on its line: a no-break space after the digits or the isolate.
    EXPECT_TRUE(has(space_page, "<td>" + isolated("15.7\u00a0GB") + "</td>"));
    EXPECT_TRUE(has(space_page, "<td>\u2068999\u2069\u00a0بايت</td>"));  // below 1000: not isolated
    EXPECT_TRUE(has(space_page, isolated("14/11/2023 19:13")));

    const DiskJob disk = teste::damaged_disk();
    const std::string disk_page = page_of(disk);
    EXPECT_TRUE(has(disk_page, "<td>" + format_duration(7265.25) + "</td>"));
    EXPECT_TRUE(format_duration(7265.25).starts_with("\u2068"));
    std::string positions;
    for (std::size_t i = 0; i < 30; ++i)
        positions += (i > 0 ? ", " : "") + format_count("ar", disk.resultado.posicoes_com_erro[i]);
    EXPECT_TRUE(has(disk_page, isolated(positions)));
}

// ---- Stored pages ----------------------------------------------------------------------------

struct GoldenCase {
    std::string_view file;
    std::string_view lang;
    JobReport (*job)();
    CertificateHeader (*header)();
};

const GoldenCase kGolden[] = {
    {"arquivos.pt-BR.html", "pt-BR", [] { return JobReport{FilesJob{teste::sample_files()}}; }, teste::sample_header},
    {"lixeira.pt-BR.html", "pt-BR", [] { return JobReport{RecycleBinJob{teste::sample_recycle_bin()}}; }, teste::bare_header},
    {"espaco_livre.pt-BR.html", "pt-BR", [] { return JobReport{FreeSpaceJob{teste::sample_free_space()}}; },
     teste::sample_header},
    {"disco.pt-BR.html", "pt-BR", [] { return JobReport{teste::clean_disk()}; }, teste::sample_header},
    {"disco.ar.html", "ar", [] { return JobReport{teste::damaged_disk()}; }, teste::sample_header},
};

// The stored pages carry the default maker's domain; a build with another one compares with it.
constexpr std::string_view kStoredDomain = "orvane.com";

std::string with_stored_domain(std::string page) {
    const std::string built = " \u00B7 " + std::string(maker_domain()) + "</p></footer>";
    const std::size_t at = page.rfind(built);
    if (at != std::string::npos) page.replace(at, built.size(), " \u00B7 " + std::string(kStoredDomain) + "</p></footer>");
    return page;
}

TEST(CertificatePage, StoredPagesByteForByte) {
    const char* root = std::getenv("VELMORA_TEST_DATA");
    ASSERT_NE(root, nullptr) << "VELMORA_TEST_DATA names the engine's source folder";
    const std::filesystem::path folder = std::filesystem::path(root) / "tests" / "certificado" / "golden";
    const char* update = std::getenv("VELMORA_UPDATE_GOLDEN");
    const bool updating = update && std::string_view(update) == "1";
    for (const GoldenCase& c : kGolden) {
        LanguageGuard guard(c.lang);
        const std::string page = with_stored_domain(build_certificate(c.job(), c.header(), kEmitido).page);
        const std::filesystem::path path = folder / c.file;
        if (updating) {
            std::ofstream(path, std::ios::binary) << page;
            continue;
        }
        std::ifstream in(path, std::ios::binary);
        ASSERT_TRUE(in) << path << " is missing; run with VELMORA_UPDATE_GOLDEN=1 to write it";
        std::stringstream stored;
        stored << in.rdbuf();
        EXPECT_EQ(page, stored.str()) << c.file;
    }
}

}  // namespace
}  // namespace apagamento
