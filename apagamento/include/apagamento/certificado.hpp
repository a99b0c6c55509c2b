#pragma once
// Job records, the certificate data with its verification code, and the certificate page.
//
// Every erase job that ends leaves one `JobReport`. A certificate joins it with a
// `CertificateHeader` and the issue time into one compact JSON text (`certificate_data_text`),
// seals it (`verification_code`: "<" written as \u003c, SHA-256, first 10 bytes as
// XXXX-XXXX-XXXX-XXXX-XXXX) and embeds it in a self-contained HTML page (`build_certificate`).
// Anyone holding the page can hash the data element again and compare the code.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "apagamento/disco.hpp"
#include "apagamento/json.hpp"
#include "apagamento/sobrescrita.hpp"
#include "apagamento/windows.hpp"

namespace apagamento {

// ---- Job records. Field order is the order of the JSON keys; field names are the keys. ----

struct FileFailure {
    std::string caminho;  // the item as the plan holds it
    std::string motivo;   // already formatted in the language current when the job ran
};

struct FilesResult {
    EraseMethod metodo{};
    bool conferido = false;
    std::vector<std::string> escolhidos;  // the paths the plan was made from
    std::uint64_t arquivos = 0;
    std::uint64_t bytes = 0;
    std::uint64_t pastas = 0;
    std::uint64_t atalhos = 0;
    std::uint64_t fluxos = 0;
    std::uint64_t divergencias = 0;
    std::vector<FileFailure> falhas;  // in the order met
    std::uint64_t recusados = 0;
    bool cancelado = false;
    std::uint64_t inicio = 0;  // Unix seconds (UTC)
    std::uint64_t fim = 0;
    double segundos = 0.0;  // monotonic duration
    std::uint64_t incertos = 0;  // erased files planned uncertain: the drive may keep old copies
};

struct FreeSpaceResult {
    std::string unidade;
    EraseMethod metodo{};
    std::uint64_t livre = 0;
    std::uint64_t coberto = 0;
    std::uint64_t pequenos = 0;
    std::uint64_t passagens = 0;
    bool cancelado = false;
    std::optional<std::string> falha;  // why filling stopped early; absent when nothing failed
    bool limpou = false;
    std::uint64_t inicio = 0;
    std::uint64_t fim = 0;
    double segundos = 0.0;
    // Bytes the full drive still reported free: kept by the file system for itself, out of
    // every file's reach, and so not overwritten.
    std::uint64_t fora_do_alcance = 0;
};

// The erased disk as it was first listed.
struct DiskSummary {
    std::string modelo;
    std::string serie;
    std::string tipo;        // as listed: "HD", "SSD", "Pendrive", "Cartão de memória", ...
    std::string barramento;  // as listed: "SATA", "USB", "Cartão", "Outro", ...
    std::uint64_t bytes = 0;
    bool ssd = false;
};

[[nodiscard]] DiskSummary summarize_disk(const DiskInfo& disk);

// The four kinds of job, each named by its JSON tag `tipo`.
struct FilesJob {  // "arquivos"
    FilesResult resultado;
};
struct RecycleBinJob {  // "lixeira"
    FilesResult resultado;
};
struct FreeSpaceJob {  // "espaco_livre"
    FreeSpaceResult resultado;
};
struct DiskJob {  // "disco"
    DiskSummary disco;
    DiskResult resultado;
    bool preparado = false;  // re-partitioned and formatted afterwards
    bool tabela = false;     // a partition table was written afterwards (also when formatting failed)
};
using JobReport = std::variant<FilesJob, RecycleBinJob, FreeSpaceJob, DiskJob>;

[[nodiscard]] std::string_view job_kind(const JobReport& report);

// Who, where, which version and which time zone; built for each certificate.
struct CertificateHeader {
    std::optional<std::string> empresa;  // used exactly as sent: absent is null, empty is ""
    std::optional<std::string> tecnico;
    std::optional<std::string> cliente;
    std::string computador;  // "" when unknown
    std::string versao;
    std::int32_t fuso_minutos = 0;  // east positive: UTC-3 is -180
};

// ---- JSON: the same writers serve the certificate data and the command answers. ----
// (A `DiskResult` is written by `write_json` of disco.hpp.)

// Key "resultado" and the `FilesResult` object, inside the object being written.
void write_files_result(json::Writer& w, const FilesResult& r);
// Key "falhas" and its array ([] when empty).
void write_failures(json::Writer& w, const std::vector<FileFailure>& falhas);
// Key "resultado" and the `FreeSpaceResult` object.
void write_free_space_result(json::Writer& w, const FreeSpaceResult& r);
// The `JobReport` object, its tag first.
void write_job_report(json::Writer& w, const JobReport& report);

// The compact JSON of {"produto","cabecalho","trabalho","emitido"}; a path that is not valid
// UTF-8 is written with U+FFFD. Never reports an error.
[[nodiscard]] std::string certificate_data_text(const JobReport& report, const CertificateHeader& header,
                                                std::uint64_t emitido);

struct SealedData {
    std::string sealed;  // the data text with every "<" as \u003c: what the page embeds
    std::string code;    // XXXX-XXXX-XXXX-XXXX-XXXX over the sealed text's bytes
};
[[nodiscard]] SealedData verification_code(std::string_view data_text);

// ---- The page. ----

struct Certificate {
    std::string page;
    std::string code;
};
// The whole page in the current language. Never fails.
[[nodiscard]] Certificate build_certificate(const JobReport& report, const CertificateHeader& header,
                                            std::uint64_t emitido);

// "&", "<", ">" and '"' as entities; nothing else.
[[nodiscard]] std::string html_escape(std::string_view text);
// Date and hour:minute at `offset_minutes` from UTC, in the current language's date form, isolated.
[[nodiscard]] std::string format_local_datetime(std::uint64_t unix_seconds, std::int32_t offset_minutes);
// "59 s", "1 min", "1 h 02 min" in the current language, isolated.
[[nodiscard]] std::string format_duration(double seconds);
// A row of the "who" table; nothing when the value is absent or only white space.
[[nodiscard]] std::optional<std::string> header_row(std::string_view label_id, const std::optional<std::string>& value);
// Appends a row of a facts table: the label message and the value, both escaped.
void detail_row(std::string& page, std::string_view label_id, std::string_view value);
// `cert-fim-valor`: the end's date-time and the duration.
[[nodiscard]] std::string end_time_text(std::uint64_t fim, double segundos, const CertificateHeader& header);
// A path shown left to right inside right-to-left text: <bdi dir="ltr">…</bdi>.
[[nodiscard]] std::string ltr_bdi(std::string_view path);

// The inline stylesheet of the page.
[[nodiscard]] std::string_view certificate_stylesheet();

// Build settings: the program's version text and the maker's web domain shown in the footer.
[[nodiscard]] std::string_view program_version();
[[nodiscard]] std::string_view maker_domain();

}  // namespace apagamento
