// Certificate data (key order, value forms, null rules) and its verification code.

#include <gtest/gtest.h>

#include <openssl/evp.h>

#include <cstdio>
#include <regex>
#include <tuple>

#include "amostras.hpp"

namespace apagamento {
namespace {

using teste::kEmitido;

// The code computed straight from bytes, without sealing.
std::string code_of_bytes(std::string_view bytes) {
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    EVP_Digest(bytes.data(), bytes.size(), digest, &length, EVP_sha256(), nullptr);
    char hex[3];
    std::string code;
    for (int i = 0; i < 10; ++i) {
        if (i > 0 && i % 2 == 0) code += '-';
        std::snprintf(hex, sizeof hex, "%02X", digest[i]);
        code += hex;
    }
    return code;
}

constexpr std::string_view kEmptyTextCode = "E3B0-C442-98FC-1C14-9AFB";  // SHA-256 of ""

TEST(CertificateData, FilesJobWholeText) {
    FilesResult r;
    r.metodo = EraseMethod::zeros;
    r.conferido = true;
    r.escolhidos = {"/a/b.txt"};
    r.arquivos = 1;
    r.bytes = 10;
    r.falhas = {{"/a/c<1>", "aberto \"x\""}};
    r.inicio = 5;
    r.fim = 80;
    r.segundos = 75.0;
    const std::string text = certificate_data_text(FilesJob{r}, teste::bare_header(), kEmitido);
    EXPECT_EQ(text,
              R"({"produto":"Velmora","cabecalho":{"empresa":null,"tecnico":null,"cliente":null,"computador":"",)"
              R"("versao":"0.1.1","fuso_minutos":-180},"trabalho":{"tipo":"arquivos","resultado":{"metodo":"zeros",)"
              R"("conferido":true,"escolhidos":["/a/b.txt"],"arquivos":1,"bytes":10,"pastas":0,"atalhos":0,"fluxos":0,)"
              R"("divergencias":0,"falhas":[{"caminho":"/a/c<1>","motivo":"aberto \"x\""}],"recusados":0,)"
              R"("cancelado":false,"inicio":5,"fim":80,"segundos":75.0,"incertos":0}},"emitido":1700000000})");
}

TEST(CertificateData, HeaderNullsEmptiesAndOffsets) {
    struct Case {
        std::optional<std::string> name;
        std::int32_t offset;
        std::string_view expected;
    };
    const Case cases[] = {
        {std::nullopt, -180, R"("empresa":null,"tecnico":null,"cliente":null,"computador":"","versao":"0.1.1","fuso_minutos":-180})"},
        {"", 330, R"("empresa":"","tecnico":"","cliente":"","computador":"","versao":"0.1.1","fuso_minutos":330})"},
        {"  x/y ", 0, R"("empresa":"  x/y ","tecnico":"  x/y ","cliente":"  x/y ","computador":"","versao":"0.1.1","fuso_minutos":0})"},
    };
    for (const Case& c : cases) {
        CertificateHeader h = teste::bare_header();
        h.empresa = h.tecnico = h.cliente = c.name;
        h.fuso_minutos = c.offset;
        const std::string text = certificate_data_text(RecycleBinJob{}, h, kEmitido);
        EXPECT_NE(text.find(std::string(R"("cabecalho":{)") + std::string(c.expected)), std::string::npos) << text;
    }
}

TEST(CertificateData, FreeSpaceCancelledWithoutFailure) {
    FreeSpaceResult r = teste::sample_free_space();
    r.cancelado = true;
    r.falha.reset();
    r.segundos = 0.0;
    const std::string text = certificate_data_text(FreeSpaceJob{r}, teste::bare_header(), kEmitido);
    EXPECT_NE(text.find(R"("trabalho":{"tipo":"espaco_livre","resultado":{"unidade":"/media/ana/PEN","metodo":"zeros",)"
                        R"("livre":15728640000,"coberto":15700000000,"pequenos":4000,"passagens":1,"cancelado":true,)"
                        R"("falha":null,"limpou":true,"inicio":1699990000,"fim":1699993725,"segundos":0.0,"fora_do_alcance":0}},)"),
              std::string::npos)
        << text;
}

TEST(CertificateData, DiskJobWholeRecord) {
    DiskJob job = teste::damaged_disk();
    job.resultado.posicoes_com_erro = {0, 65536};
    job.resultado.passagens[0].segundos = 1.5e-7;
    const std::string text = certificate_data_text(job, teste::bare_header(), kEmitido);
    EXPECT_NE(text.find(R"("trabalho":{"tipo":"disco","disco":{"modelo":"ST1000DM010-2EP102","serie":"  ","tipo":"Disco",)"
                        R"("barramento":"Outro","bytes":1000204886016,"ssd":false},"resultado":{"metodo":"aleatorio",)"
                        R"("conferencia":"amostras","tamanho":1000204886016,"passagens":[{"padrao":"aleatorio",)"
                        R"("bytes":1000204886016,"segundos":1.5e-7,"erros":44}],"conferidos":1047527424,"divergencias":3,)"
                        R"("erros_de_leitura":1,"posicoes_com_erro":[0,65536],"cancelado":false,"inicio":1699970000,)"
                        R"("fim":1699977300,"segundos":7300.0},"preparado":false,"tabela":false},"emitido":1700000000})"),
              std::string::npos)
        << text;
}

TEST(CertificateData, EmptyListsAndNonFiniteSeconds) {
    FilesResult r;
    r.segundos = std::numeric_limits<double>::infinity();
    const std::string text = certificate_data_text(FilesJob{r}, teste::bare_header(), kEmitido);
    EXPECT_NE(text.find(R"("escolhidos":[],)"), std::string::npos);
    EXPECT_NE(text.find(R"("falhas":[],)"), std::string::npos);
    EXPECT_NE(text.find(R"("segundos":null,"incertos":0})"), std::string::npos);
}

// A file name that is not UTF-8 is in the data as it is shown (U+FFFD), and the seal covers it.
TEST(CertificateData, AnIllFormedPathIsInTheDataWithReplacementCharacters) {
    for (const bool in_failures : {false, true}) {
        FilesResult r = teste::sample_files();
        if (in_failures) r.falhas[0].caminho = "/x\xFF\xC3\x28";
        else r.escolhidos.push_back("/x\xFF\xC3\x28");
        const std::string data = certificate_data_text(FilesJob{r}, teste::sample_header(), kEmitido);
        EXPECT_TRUE(json::valid_utf8(data));
        EXPECT_NE(data.find("\"/x\uFFFD\uFFFD(\""), std::string::npos) << data;
        EXPECT_NE(data.find("\"emitido\""), std::string::npos);
        const SealedData sealed = verification_code(data);
        EXPECT_NE(sealed.code, kEmptyTextCode);
        EXPECT_EQ(sealed.code, code_of_bytes(sealed.sealed));
    }
}

TEST(VerificationCode, SealsLessThanAndHashesTheSealedText) {
    // Known SHA-256 vector: "abc" starts ba7816bf8f01cfea4141.
    EXPECT_EQ(verification_code("abc").code, "BA78-16BF-8F01-CFEA-4141");
    const SealedData sealed = verification_code(R"({"a":"A<B>&C"})");
    EXPECT_EQ(sealed.sealed, R"({"a":"A\u003cB>&C"})");
    // The hash covers the sealed bytes, never the text before sealing.
    EXPECT_EQ(sealed.code, code_of_bytes(sealed.sealed));
    EXPECT_NE(sealed.code, code_of_bytes(R"({"a":"A<B>&C"})"));
}

TEST(VerificationCode, CompanyWithMarkupQuotesAndBackslash) {
    CertificateHeader h = teste::bare_header();
    h.empresa = "A<B> & \"C\" \\";
    const SealedData sealed = verification_code(certificate_data_text(RecycleBinJob{}, h, kEmitido));
    // The writer escapes the quote and backslash first; the seal's own backslash is not escaped again.
    EXPECT_NE(sealed.sealed.find(R"("empresa":"A\u003cB> & \"C\" \\")"), std::string::npos) << sealed.sealed;
    EXPECT_EQ(sealed.sealed.find('<'), std::string::npos);
}

TEST(VerificationCode, AlwaysFiveGroupsOfFourUpperCaseHexDigits) {
    const std::regex form("^[0-9A-F]{4}(-[0-9A-F]{4}){4}$");
    for (const std::string_view text : {"", "<", "{}", "ação", "\x01\x02"}) {
        const std::string code = verification_code(text).code;
        EXPECT_EQ(code.size(), 24u);
        EXPECT_TRUE(std::regex_match(code, form)) << code;
    }
}

TEST(VerificationCode, IssuesInDifferentSecondsDiffer) {
    const JobReport job = FilesJob{teste::sample_files()};
    const CertificateHeader h = teste::sample_header();
    const std::string first = verification_code(certificate_data_text(job, h, kEmitido)).code;
    EXPECT_EQ(first, verification_code(certificate_data_text(job, h, kEmitido)).code);
    EXPECT_NE(first, verification_code(certificate_data_text(job, h, kEmitido + 1)).code);
}

TEST(AnswerWriters, FilesResultInsideAnAnswer) {
    json::Writer w;
    w.begin_object().field("trabalho", std::uint32_t{7});
    write_files_result(w, FilesResult{});
    w.end_object();
    EXPECT_EQ(std::move(w).finish(), R"({"trabalho":7,"resultado":{"metodo":"aleatorio","conferido":false,"escolhidos":[],"arquivos":0,)"
                     R"("bytes":0,"pastas":0,"atalhos":0,"fluxos":0,"divergencias":0,"falhas":[],"recusados":0,)"
                     R"("cancelado":false,"inicio":0,"fim":0,"segundos":0.0,"incertos":0}})");
}

TEST(CertificateData, DiskSummaryTakesTheListedDisksFields) {
    DiskInfo info;
    info.modelo = "M";
    info.serie = "S";
    info.barramento = "USB";
    info.tipo = "Pendrive";
    info.ssd = true;
    info.bytes = 42;
    const DiskSummary d = summarize_disk(info);
    EXPECT_EQ(std::tie(d.modelo, d.serie, d.tipo, d.barramento, d.bytes, d.ssd),
              std::make_tuple(std::string("M"), std::string("S"), std::string("Pendrive"), std::string("USB"),
                              std::uint64_t{42}, true));
}

}  // namespace
}  // namespace apagamento
