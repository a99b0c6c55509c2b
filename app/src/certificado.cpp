// The certificate command: renders a finished job's certificate, writes it into the
// certificates folder and opens it; answers the file's path and whether it was opened.

#include <algorithm>

#include "apagamento/idioma.hpp"
#include "app/comandos.hpp"
#include "plataforma/arquivos.hpp"
#include "plataforma/processo.hpp"

namespace app {

namespace {

// COMPUTERNAME where it is set (empty when it is not text), else the machine's host name.
std::string computer_name() {
    if (auto name = plataforma::environment_variable("COMPUTERNAME"))
        return apagamento::json::valid_utf8(*name) ? *name : std::string();
    const auto host = plataforma::host_name();
    return host && apagamento::json::valid_utf8(*host) ? *host : std::string();
}

}  // namespace

void certificado(Call& call) {
    auto estado = call.app->managed_state();
    const auto trabalho = read_u32(call, "trabalho");
    if (!trabalho) return call.responder.reject_text(trabalho.error());
    auto empresa = read_optional_text(call, "empresa");
    if (!empresa) return call.responder.reject_text(empresa.error());
    auto tecnico = read_optional_text(call, "tecnico");
    if (!tecnico) return call.responder.reject_text(tecnico.error());
    auto cliente = read_optional_text(call, "cliente");
    if (!cliente) return call.responder.reject_text(cliente.error());
    const auto fuso = read_i32(call, "fusoMinutos");
    if (!fuso) return call.responder.reject_text(fuso.error());

    // Held until the answer: a job that ends meanwhile waits to be filed. A failure while it
    // is held leaves the list broken, and every later certificate says so.
    auto jobs = estado->finished_jobs.lock();
    if (jobs.broken()) return call.responder.reject_text("poisoned lock: another task failed inside");
    const auto job = std::find_if(jobs->begin(), jobs->end(), [&](const FinishedJob& j) { return j.number == *trabalho; });
    if (job == jobs->end()) return call.responder.reject_text(apagamento::localize_plain("erro-trabalho-sumiu"));

    apagamento::CertificateHeader header;
    header.empresa = std::move(*empresa);
    header.tecnico = std::move(*tecnico);
    header.cliente = std::move(*cliente);
    header.computador = computer_name();
    header.versao = std::string(kVersao);
    header.fuso_minutos = *fuso;
    const std::uint64_t emitido = plataforma::realtime_nanoseconds() / 1'000'000'000u;

    const auto certificate = apagamento::build_certificate(job->report, header, emitido);

    // Certificates name the user's jobs and machine: only the user may read them.
    const auto folder = app_data_folder() / "certificados";
    if (auto made = plataforma::create_folders(folder.string(), 0700); !made)
        return call.responder.reject_text(apagamento::io_error_message(made.error()));
    std::string code = certificate.code;
    std::erase(code, '-');
    const auto path = folder / ("certificado-" + code + "-" + std::to_string(emitido) + ".html");
    if (auto written = plataforma::write_whole_file(path.string(), certificate.page, 0600); !written)
        return call.responder.reject_text(apagamento::io_error_message(written.error()));
    // The file is written either way; the answer says whether the desktop's opener could be
    // started, so the page never says it opened a certificate it could not.
    const bool aberto = plataforma::start_program("xdg-open", {path.string()}).has_value();
    apagamento::json::Writer w;
    w.begin_object().field("caminho", apagamento::json::lossy_utf8(path.string())).field("aberto", aberto).end_object();
    call.responder.answer(std::move(w).finish());
}

}  // namespace app
