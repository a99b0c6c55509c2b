// The short commands that run on the main thread: about, cancel, drives, language, opening
// addresses and folders, the file manager's menu entries and the elevated restart.

#include <cerrno>

#include "apagamento/idioma.hpp"
#include "apagamento/windows.hpp"
#include "app/comandos.hpp"
#include "plataforma/processo.hpp"

#ifndef VELMORA_SITE_ADDRESSES
#error "VELMORA_SITE_ADDRESSES: the five web addresses of the maker, a build setting"
#endif

namespace app {

namespace json = apagamento::json;

namespace {

// The program that opens an address, a folder or a file the way the desktop does.
constexpr const char* kOpener = "xdg-open";

// What a command answers when the system has no counterpart for it.
std::string not_supported_text() { return plataforma::IoError::from_errno(EOPNOTSUPP).text(); }

std::shared_ptr<Estado> state_of(const Call& call) { return call.app->managed_state(); }

std::filesystem::path certificates_folder() { return app_data_folder() / "certificados"; }

// Opens `target` with the desktop's opener, not waiting for it; the rejection text when it
// cannot be started.
std::optional<std::string> open_with_desktop(const std::string& target) {
    if (auto started = plataforma::start_program(kOpener, {target}); !started) return apagamento::io_error_message(started.error());
    return std::nullopt;
}

}  // namespace

const std::array<std::string_view, 5>& site_addresses() {
    static const std::array<std::string_view, 5> addresses = {VELMORA_SITE_ADDRESSES};
    return addresses;
}

void sobre(Call& call) {
    const auto estado = state_of(call);
    const bool admin = plataforma::running_as_admin();
    const bool menu = context_menu_installed();
    const std::string certificados = certificates_folder().string();
    std::vector<std::string> abertos;
    {
        auto paths = estado->launch_paths.lock();
        if (!paths.broken()) abertos = std::exchange(*paths, {});
    }
    json::Writer w;
    w.begin_object()
        .field("url", site_addresses()[0])
        .field("versao", kVersao)
        .field("admin", admin)
        .field("windows", false)
        .field("menu", menu)
        .field("certificados", certificados)
        .key("abertos")
        .begin_array();
    for (const auto& path : abertos) w.string(path);
    w.end_array().end_object();
    call.responder.answer(std::move(w).finish());
}

void cancelar(Call& call) {
    state_of(call)->cancel_flag->store(true);
    call.responder.answer("null");
}

void ver_unidades(Call& call) {
    const auto volumes = apagamento::list_volumes();
    json::Writer w;
    apagamento::write_json(w, volumes);
    call.responder.answer(std::move(w).finish());
}

void definir_idioma(Call& call) {
    const auto codigo = read_text(call, "codigo");
    if (!codigo) return call.responder.reject_text(codigo.error());
    const auto code = apagamento::set_language(*codigo);
    relabel_context_menu();
    call.responder.answer(json::quote(code));
}

void abrir_link(Call& call) {
    const auto url = read_text(call, "url");
    if (!url) return call.responder.reject_text(url.error());
    bool allowed = false;
    for (const auto address : site_addresses()) {
        const std::string_view u = *url;
        if (u == address || (u.starts_with(address) && u.size() > address.size() &&
                             (u[address.size()] == '/' || u[address.size()] == '#'))) {
            allowed = true;
            break;
        }
    }
    if (!allowed) return call.responder.reject_text(apagamento::localize_plain("erro-endereco"));
    if (auto failure = open_with_desktop(*url)) return call.responder.reject_text(*failure);
    call.responder.answer("null");
}

void abrir_recuperacao(Call& call) {
    // The system's recovery settings page has no counterpart here.
    call.responder.reject_text(not_supported_text());
}

void abrir_certificados(Call& call) {
    const std::string folder = certificates_folder().string();
    if (auto made = plataforma::create_folders(folder, 0700); !made) return call.responder.reject_text(apagamento::io_error_message(made.error()));
    if (auto failure = open_with_desktop(folder)) return call.responder.reject_text(*failure);
    call.responder.answer("null");
}

void reabrir_como_admin(Call& call) {
    const auto program = plataforma::own_program_path();
    if (!program) return call.responder.reject_text(apagamento::io_error_message(program.error()));
    // pkexec runs the program itself, so the password dialog names it; polkit's action for it
    // is found by its path.
    std::vector<std::string> argv = {*program};
    for (auto& argument : elevated_copy_arguments()) argv.push_back(std::move(argument));
    const auto elevated = plataforma::start_elevated(argv);
    if (!elevated || *elevated != plataforma::Elevation::Started)
        return call.responder.reject_text(apagamento::localize_plain("erro-admin-recusado"));
    call.app->request_exit(0);
    call.responder.answer("null");
}

}  // namespace app
