// Long commands whose jobs are not built yet: each reads its arguments as it will, then says
// so through its own form of rejection.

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

}  // namespace app
