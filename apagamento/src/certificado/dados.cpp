// The JSON forms of the job records and the certificate data. Keys are written in the records'
// field order and none is ever left out: absent optional values are null.

#include "apagamento/certificado.hpp"

namespace apagamento {

namespace {

// Written as the "disco" key of a disk job's object, ahead of its "resultado", with the six
// summary fields in their record order.
void write_disk_summary(json::Writer& w, const DiskSummary& d) {
    w.key("disco").begin_object();
    w.field("modelo", d.modelo).field("serie", d.serie).field("tipo", d.tipo).field("barramento", d.barramento);
    w.field("bytes", d.bytes).field("ssd", d.ssd);
    w.end_object();
}

void write_header(json::Writer& w, const CertificateHeader& h) {
    w.key("cabecalho").begin_object();
    w.field("empresa", h.empresa).field("tecnico", h.tecnico).field("cliente", h.cliente);
    w.field("computador", h.computador).field("versao", h.versao).field("fuso_minutos", h.fuso_minutos);
    w.end_object();
}

}  // namespace

// Keeps only model, serial, type, bus, size and the SSD flag of the listed disk; its number, id,
// drives and block reason do not reach the certificate.
DiskSummary summarize_disk(const DiskInfo& disk) {
    return {disk.modelo, disk.serie, disk.tipo, disk.barramento, disk.bytes, disk.ssd};
}

// The name is picked by the variant's index, so this array must list one name per JobReport
// alternative in the alternatives' order; an alternative added without a name here would index
// past the array.
std::string_view job_kind(const JobReport& report) {
    static constexpr std::string_view kinds[] = {"arquivos", "lixeira", "espaco_livre", "disco"};
    return kinds[report.index()];
}

// An empty list still writes "falhas": [], since keys are never left out.
void write_failures(json::Writer& w, const std::vector<FileFailure>& falhas) {
    w.key("falhas").begin_array();
    for (const FileFailure& f : falhas) w.begin_object().field("caminho", f.caminho).field("motivo", f.motivo).end_object();
    w.end_array();
}

// Used for both the files job and the recycle-bin job, which share FilesResult; each of its fields
// is written, in record order.
void write_files_result(json::Writer& w, const FilesResult& r) {
    w.key("resultado").begin_object();
    w.field("metodo", to_name(r.metodo)).field("conferido", r.conferido);
    w.key("escolhidos").begin_array();
    for (const std::string& path : r.escolhidos) w.string(path);
    w.end_array();
    w.field("arquivos", r.arquivos).field("bytes", r.bytes).field("pastas", r.pastas).field("atalhos", r.atalhos);
    w.field("fluxos", r.fluxos).field("divergencias", r.divergencias);
    write_failures(w, r.falhas);
    w.field("recusados", r.recusados).field("cancelado", r.cancelado);
    w.field("inicio", r.inicio).field("fim", r.fim).field("segundos", r.segundos);
    w.field("incertos", r.incertos);
    w.end_object();
}

void write_free_space_result(json::Writer& w, const FreeSpaceResult& r) {
    w.key("resultado").begin_object();
    w.field("unidade", r.unidade).field("metodo", to_name(r.metodo));
    w.field("livre", r.livre).field("coberto", r.coberto).field("pequenos", r.pequenos).field("passagens", r.passagens);
    w.field("cancelado", r.cancelado).field("falha", r.falha).field("limpou", r.limpou);
    w.field("inicio", r.inicio).field("fim", r.fim).field("segundos", r.segundos);
    w.field("fora_do_alcance", r.fora_do_alcance);
    w.end_object();
}

// "tipo" always comes first, then exactly one branch runs, because the variant holds one
// alternative. A disk job writes "disco", "resultado", "preparado" and "tabela" into this same
// object.
void write_job_report(json::Writer& w, const JobReport& report) {
    w.begin_object().field("tipo", job_kind(report));
    if (const auto* files = std::get_if<FilesJob>(&report)) {
        write_files_result(w, files->resultado);
    } else if (const auto* bin = std::get_if<RecycleBinJob>(&report)) {
        write_files_result(w, bin->resultado);
    } else if (const auto* space = std::get_if<FreeSpaceJob>(&report)) {
        write_free_space_result(w, space->resultado);
    } else if (const auto* disk = std::get_if<DiskJob>(&report)) {
        write_disk_summary(w, disk->disco);
        w.key("resultado");
        write_json(w, disk->resultado);
        w.field("preparado", disk->preparado).field("tabela", disk->tabela);
    }
    w.end_object();
}

// The text has the shape
// {"produto":"Velmora","cabecalho":{…},"trabalho":{"tipo":…,…},"emitido":N}, with "emitido" last.
// This is the text verification_code seals.
std::string certificate_data_text(const JobReport& report, const CertificateHeader& header, std::uint64_t emitido) {
    json::Writer w;
    w.begin_object().field("produto", "Velmora");
    write_header(w, header);
    w.key("trabalho");
    write_job_report(w, report);
    w.field("emitido", emitido).end_object();
    return std::move(w).finish();
}

}  // namespace apagamento
