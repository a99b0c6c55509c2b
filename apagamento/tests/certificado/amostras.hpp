#pragma once
// Sample jobs and headers shared by the certificate tests, and a guard for the current language.

#include <cstdint>
#include <string>
#include <string_view>

#include "apagamento/certificado.hpp"
#include "apagamento/idioma.hpp"

namespace apagamento::teste {

// 2023-11-14 22:13:20 UTC.
inline constexpr std::uint64_t kEmitido = 1'700'000'000;

// Sets the current language for one test and puts pt-BR back afterwards.
class LanguageGuard {
public:
    explicit LanguageGuard(std::string_view code) { set_language(code); }
    ~LanguageGuard() { set_language("pt-BR"); }
    LanguageGuard(const LanguageGuard&) = delete;
    LanguageGuard& operator=(const LanguageGuard&) = delete;
};

inline CertificateHeader sample_header() {
    CertificateHeader h;
    h.empresa = "Oficina A<B & \"C\"";
    h.tecnico = "Joana D'Arc";
    h.cliente = "Cliente Ltda.";
    h.computador = "ESTACAO-07";
    h.versao = "0.1.1";
    h.fuso_minutos = -180;
    return h;
}

// No company, technician or customer, and no computer name.
inline CertificateHeader bare_header() {
    CertificateHeader h;
    h.versao = "0.1.1";
    h.fuso_minutos = -180;
    return h;
}

// A finished files job with a failure, streams and refusals; clean except for the failure.
inline FilesResult sample_files() {
    FilesResult r;
    r.metodo = EraseMethod::tres_passagens;
    r.conferido = true;
    r.escolhidos = {"/home/ana/Documentos/contrato <final>.pdf", "/home/ana/Fotos", "/home/ana/notas & \"rascunhos\".txt"};
    r.arquivos = 12;
    r.bytes = 48'213'504;
    r.pastas = 3;
    r.atalhos = 1;
    r.fluxos = 2;
    r.divergencias = 0;
    r.falhas = {{"/home/ana/Fotos/aberta<1>.jpg", "O arquivo está aberto em outro programa."}};
    r.recusados = 4;
    r.cancelado = false;
    r.inicio = 1'699'999'000;
    r.fim = 1'699'999'125;
    r.segundos = 125.25;
    return r;
}

// A clean Recycle Bin job: nothing failed, no streams, shortcuts or refusals.
inline FilesResult sample_recycle_bin() {
    FilesResult r;
    r.metodo = EraseMethod::aleatorio;
    r.conferido = false;
    r.escolhidos = {"/home/ana/.local/share/Trash/files/velho.txt"};
    r.arquivos = 1;
    r.bytes = 512;
    r.inicio = 1'699'999'900;
    r.fim = 1'699'999'900;
    r.segundos = 0.0;
    return r;
}

// A free-space wipe that stopped when the drive refused a write.
inline FreeSpaceResult sample_free_space() {
    FreeSpaceResult r;
    r.unidade = "/media/ana/PEN";
    r.metodo = EraseMethod::zeros;
    r.livre = 15'728'640'000;
    r.coberto = 15'700'000'000;
    r.pequenos = 4000;
    r.passagens = 1;
    r.cancelado = false;
    r.falha = "Erro de entrada/saída (os error 5)";
    r.limpou = true;
    r.inicio = 1'699'990'000;
    r.fim = 1'699'993'725;
    r.segundos = 3725.0;
    return r;
}

inline PassRecord pass(FillPattern p, std::uint64_t bytes, double seconds, std::uint64_t erros) {
    PassRecord r;
    r.padrao = p;
    r.bytes = bytes;
    r.segundos = seconds;
    r.erros = erros;
    return r;
}

// A three-pass disk erase whose passes all covered the disk and whose read-back found nothing.
inline DiskJob clean_disk() {
    DiskJob job;
    job.disco = {"Kingston DataTraveler 3.0", "60A44C413A8AF0B1", "Pendrive", "USB", 32'015'679'488, true};
    DiskResult& r = job.resultado;
    r.metodo = EraseMethod::tres_passagens;
    r.conferencia = VerifyMode::completa;
    r.tamanho = 32'015'679'488;
    r.passagens = {pass(FillPattern::zeros, r.tamanho, 1800.5, 0), pass(FillPattern::uns, r.tamanho, 1799.4, 0),
                   pass(FillPattern::aleatorio, r.tamanho, 59.5, 0)};
    r.conferidos = r.tamanho;
    r.divergencias = 0;
    r.erros_de_leitura = 0;
    r.cancelado = false;
    r.inicio = 1'699'980'000;
    r.fim = 1'699'985'700;
    r.segundos = 5700.0;
    job.preparado = true;
    return job;
}

// A sampled one-pass disk erase with refused pieces and failed reads (not a clean end).
inline DiskJob damaged_disk() {
    DiskJob job;
    job.disco = {"ST1000DM010-2EP102", "  ", "Disco", "Outro", 1'000'204'886'016, false};
    DiskResult& r = job.resultado;
    r.metodo = EraseMethod::aleatorio;
    r.conferencia = VerifyMode::amostras;
    r.tamanho = 1'000'204'886'016;
    r.passagens = {pass(FillPattern::aleatorio, r.tamanho, 7265.25, 44)};
    r.conferidos = 1'047'527'424;
    r.divergencias = 3;
    r.erros_de_leitura = 1;
    for (std::uint64_t i = 0; i < 45; ++i) r.posicoes_com_erro.push_back(1'048'576 * (1000 + i) + 65'536 * (i % 16));
    r.cancelado = false;
    r.inicio = 1'699'970'000;
    r.fim = 1'699'977'300;
    r.segundos = 7300.0;
    job.preparado = false;
    return job;
}

inline std::size_t occurrences(std::string_view text, std::string_view what) {
    std::size_t n = 0;
    for (std::size_t at = text.find(what); at != std::string_view::npos; at = text.find(what, at + what.size())) ++n;
    return n;
}

}  // namespace apagamento::teste
