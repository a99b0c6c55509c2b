// The command dispatcher: one table of the 17 names, how each runs, and what runs it.

#include <cstring>
#include <exception>

#include "app/comandos.hpp"
#include "app/runtime.hpp"

namespace app {

namespace {

enum class Runs { MainThread, Task };

// Whether the command's rejections are error objects rather than texts.
enum class Rejects { Text, CommandError };

struct Command {
    std::string_view name;
    Runs runs;
    void (*body)(Call&);
    Rejects rejects = Rejects::Text;
};

// By length first, then byte by byte: only these lengths hold names.
constexpr Command kCommands[] = {
    {"sobre", Runs::MainThread, sobre},
    {"apagar", Runs::Task, apagar, Rejects::CommandError},
    {"lixeira", Runs::Task, lixeira},
    {"planejar", Runs::Task, planejar},
    {"cancelar", Runs::MainThread, cancelar},
    {"ver_discos", Runs::Task, ver_discos},
    {"abrir_link", Runs::MainThread, abrir_link},
    {"certificado", Runs::MainThread, certificado},
    {"ver_unidades", Runs::MainThread, ver_unidades},
    {"otimizar_ssd", Runs::Task, otimizar_ssd, Rejects::CommandError},
    {"apagar_disco", Runs::Task, apagar_disco, Rejects::CommandError},
    {"limpar_espaco", Runs::Task, limpar_espaco, Rejects::CommandError},
    {"menu_contexto", Runs::MainThread, menu_contexto},
    {"definir_idioma", Runs::MainThread, definir_idioma},
    {"abrir_recuperacao", Runs::MainThread, abrir_recuperacao},
    {"abrir_certificados", Runs::MainThread, abrir_certificados},
    {"reabrir_como_admin", Runs::MainThread, reabrir_como_admin},
};

const Command* find_command(std::string_view name) {
    for (const auto& c : kCommands) {
        if (c.name.size() == name.size() && std::memcmp(c.name.data(), name.data(), name.size()) == 0) return &c;
    }
    return nullptr;
}

// A command that throws past its own handling has failed abnormally: its call is still
// settled, so the page never waits for ever, with the run time's kind of description.
void run_guarded(const Command& command, Call& call) {
    try {
        command.body(call);
    } catch (...) {
        std::string text = Runtime::panic_description("command " + std::string(command.name), std::current_exception());
        if (command.rejects == Rejects::CommandError) reject_with(call.responder, CommandError::interno(std::move(text)));
        else call.responder.reject_text(text);
    }
}

}  // namespace

bool invoke_handler(Call call) {
    const Command* command = find_command(call.command);
    if (!command) return false;
    if (command->runs == Runs::MainThread) {
        run_guarded(*command, call);
        return true;
    }
    // Handed over whole: the main thread returns at once and never waits for a job.
    runtime().spawn([command, call = std::move(call)]() mutable { run_guarded(*command, call); });
    return true;
}

}  // namespace app
