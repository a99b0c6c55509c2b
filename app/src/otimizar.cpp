// The SSD retrim: the system's fstrim on one listed drive, its failure told in its own words.

#include <algorithm>

#include "apagamento/idioma.hpp"
#include "app/comandos.hpp"
#include "app/runtime.hpp"

namespace app {

using plataforma::ProgramRun;
using plataforma::Result;

Result<ProgramRun> ssd_retrim_task(const std::string& letra) { return plataforma::run_program("fstrim", {"-v", letra}); }

void otimizar_ssd(Call& call) {
    const auto letra = read_text(call, "letra");
    if (!letra) return call.responder.reject_text(letra.error());
    if (!plataforma::running_as_admin()) return reject_with(call.responder, CommandError::precisa_admin());
    // Only a listed drive, byte for byte: any other text would reach the tool as an option or
    // as a folder it was never meant to trim.
    const auto drives = apagamento::logical_drive_letters();
    if (std::find(drives.begin(), drives.end(), *letra) == drives.end())
        return reject_with(call.responder, CommandError::abrir(apagamento::localize_plain("erro-unidade-invalida")));

    runtime().spawn_blocking<Result<ProgramRun>>(
        [letra = *letra] { return ssd_retrim_task(letra); },
        [responder = call.responder](JobOutcome<Result<ProgramRun>> outcome) {
            if (!outcome) return reject_with(responder, CommandError::interno(outcome.error()));
            const Result<ProgramRun>& run = *outcome;
            if (!run) return reject_with(responder, CommandError::abrir(apagamento::io_error_message(run.error())));
            if (run->exit_code == 0) return responder.answer("null");
            // fstrim says why on standard error; standard output holds only its report.
            auto line = first_telling_line(run->err);
            if (!line) line = first_telling_line(run->out);
            reject_with(responder, CommandError::abrir(line ? *line : apagamento::localize_plain("erro-nao-otimizou")));
        });
}

}  // namespace app
