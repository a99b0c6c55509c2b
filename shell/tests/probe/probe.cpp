// The real shell with the real back end, started as the program starts, plus a few commands
// for the shell's own tests: "eco" answers its arguments, "recusar" rejects with its `valor`,
// "emitir" sends `quantos` events `evento` from another thread and then answers from there.
// It also prints when the page, right after its first render, sends `definir_idioma`: the
// start-up benchmark reads that line.

#include <time.h>

#include <cstdio>
#include <string>
#include <thread>
#include <vector>

#include "app/comandos.hpp"
#include "shell/gtk_shell.hpp"

namespace {

long long monotonic_ns() {
    timespec ts{};
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return static_cast<long long>(ts.tv_sec) * 1'000'000'000LL + ts.tv_nsec;
}

const app::Json* argument(const app::Call& call, const char* key) {
    const auto* args = std::get_if<app::Json>(&call.arguments);
    if (!args || !args->is_object() || !args->contains(key)) return nullptr;
    return &(*args)[key];
}

void emit_from_worker(app::Call call) {
    const auto* event = argument(call, "evento");
    const auto* count = argument(call, "quantos");
    if (!event || !event->is_string() || !count || !count->is_number_unsigned()) {
        call.responder.reject_text("emitir takes {evento: text, quantos: integer}");
        return;
    }
    std::thread([call, name = event->get<std::string>(), n = count->get<unsigned>()] {
        for (unsigned i = 0; i < n; ++i) {
            const app::Json payload = {{"i", i}, {"texto", "aspas \" barra \\ </script> \u2028 ${x} ol\u00e1"}};
            call.app->emit(name, payload.dump());
        }
        call.responder.answer(std::to_string(n));
    }).detach();
}

bool probe_command(app::Call& call) {
    if (call.command == "definir_idioma") {
        std::printf("probe: definir_idioma at %lld\n", monotonic_ns());
        std::fflush(stdout);
        return false;  // the back end answers it
    }
    if (call.command == "eco") {
        const auto* args = std::get_if<app::Json>(&call.arguments);
        call.responder.answer(args ? args->dump() : "null");
        return true;
    }
    if (call.command == "recusar") {
        const auto* value = argument(call, "valor");
        call.responder.reject(value ? value->dump() : "null");
        return true;
    }
    if (call.command == "emitir") {
        emit_from_worker(call);
        return true;
    }
    return false;
}

// The shell as the program has it, with the test commands in front of the back end's.
class ProbeShell final : public app::Shell {
public:
    ProbeShell(int argc, char** argv) : inner_(argc, argv) {}
    void add_single_instance(app::SecondStartCallback cb) override { inner_.add_single_instance(std::move(cb)); }
    void add_dialogs() override { inner_.add_dialogs(); }
    void manage(std::shared_ptr<app::Estado> estado) override { inner_.manage(std::move(estado)); }
    void set_command_handler(app::CommandHandler handler) override {
        inner_.set_command_handler([handler = std::move(handler)](app::Call call) {
            if (probe_command(call)) return true;
            return handler(std::move(call));
        });
    }
    std::unique_ptr<app::ApplicationContext> generated_context() override { return inner_.generated_context(); }
    std::expected<app::BuildOutcome, std::string> build(std::unique_ptr<app::ApplicationContext> c) override {
        return inner_.build(std::move(c));
    }
    int run() override { return inner_.run(); }

private:
    shell::GtkShell inner_;
};

}  // namespace

int main(int argc, char** argv) {
    std::printf("probe: exec at %lld\n", monotonic_ns());
    std::fflush(stdout);
    int code = 0;
    {
        ProbeShell shell(argc, argv);
        code = app::run_app(shell, std::vector<std::string>(argv, argv + argc));
    }
    std::printf("probe: exit %d\n", code);
    return code;
}
