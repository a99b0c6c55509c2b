// Long commands whose jobs are not built yet: each reads its arguments as it will, then says
// so through its own form of rejection. `ver_discos` answers already.

#include "apagamento/windows.hpp"
#include "app/comandos.hpp"
#include "app/runtime.hpp"

namespace app {

namespace {

constexpr std::string_view kNotBuilt = "not built yet";

}  // namespace

void limpar_espaco(Call& call) {
    (void)call.app->managed_state();
    if (auto letra = read_text(call, "letra"); !letra) return call.responder.reject_text(letra.error());
    if (auto metodo = read_erase_method(call, "metodo"); !metodo) return call.responder.reject_text(metodo.error());
    reject_with(call.responder, CommandError::abrir(std::string(kNotBuilt)));
}

void otimizar_ssd(Call& call) {
    if (auto letra = read_text(call, "letra"); !letra) return call.responder.reject_text(letra.error());
    reject_with(call.responder, CommandError::abrir(std::string(kNotBuilt)));
}

void apagar_disco(Call& call) {
    (void)call.app->managed_state();
    if (auto numero = read_u32(call, "numero"); !numero) return call.responder.reject_text(numero.error());
    if (auto id = read_text(call, "id"); !id) return call.responder.reject_text(id.error());
    if (auto metodo = read_erase_method(call, "metodo"); !metodo) return call.responder.reject_text(metodo.error());
    if (auto mode = read_verify_mode(call, "conferencia"); !mode) return call.responder.reject_text(mode.error());
    if (auto prepare = read_bool(call, "prepararDepois"); !prepare) return call.responder.reject_text(prepare.error());
    reject_with(call.responder, CommandError::abrir(std::string(kNotBuilt)));
}

void ver_discos(Call& call) {
    runtime().spawn_blocking<std::vector<apagamento::DiskInfo>>(
        [] { return apagamento::list_disks(); },
        [responder = call.responder](JobOutcome<std::vector<apagamento::DiskInfo>> disks) {
            if (!disks) return responder.reject_text(disks.error());
            for (auto& d : *disks) {
                d.modelo = lossy_utf8(d.modelo);
                d.serie = lossy_utf8(d.serie);
                for (auto& l : d.letras) l = lossy_utf8(l);
            }
            apagamento::json::Writer w;
            apagamento::write_json(w, *disks);
            responder.answer(std::move(w).finish().value_or("[]"));
        });
}

}  // namespace app
