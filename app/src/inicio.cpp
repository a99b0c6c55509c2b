// Start-up in its fixed order, and the second start.

#include <algorithm>
#include <cstdio>
#include <exception>

#include "apagamento/idioma.hpp"
#include "apagamento/json.hpp"
#include "app/comandos.hpp"
#include "plataforma/processo.hpp"

namespace app {

namespace {

// "pt_PT.UTF-8@euro" -> "pt_PT": the locale name without its codeset and modifier.
std::string locale_language(std::string_view value) {
    const auto end = value.find_first_of(".@");
    return std::string(value.substr(0, end));
}

// What the elevated copy is handed: its display and its language, nothing else.
constexpr std::string_view kHandedVariables[] = {"DISPLAY",  "XAUTHORITY",  "WAYLAND_DISPLAY", "VELMORA_IDIOMA",
                                                 "LANGUAGE", "LC_ALL",      "LC_MESSAGES",     "LANG"};

bool handed_variable(std::string_view name) {
    return std::find(std::begin(kHandedVariables), std::end(kHandedVariables), name) != std::end(kHandedVariables);
}

}  // namespace

std::vector<std::string> elevated_copy_arguments() {
    // The user's runtime folder is not handed over (root would make files there the user
    // cannot remove): a Wayland display named inside it goes by its full path instead. The new
    // copy gets no other arguments.
    std::vector<std::string> arguments;
    for (const auto name : kHandedVariables) {
        auto value = plataforma::environment_variable(name);
        if (!value) continue;
        if (name == "WAYLAND_DISPLAY") {
            if (value->empty()) continue;
            const auto runtime = plataforma::environment_variable("XDG_RUNTIME_DIR");
            if (!value->starts_with('/') && runtime && !runtime->empty()) *value = *runtime + "/" + *value;
        }
        arguments.emplace_back(kHandedVariableOption);
        arguments.push_back(std::string(name) + "=" + *value);
    }
    return arguments;
}

std::vector<std::string> take_handed_variables(std::vector<std::string> arguments) {
    std::size_t at = 1;
    while (at + 1 < arguments.size() && arguments[at] == kHandedVariableOption) {
        const std::string& pair = arguments[at + 1];
        const auto equals = pair.find('=');
        if (equals == std::string::npos || !handed_variable(std::string_view(pair).substr(0, equals))) break;
        (void)plataforma::set_environment_variable(pair.substr(0, equals), pair.substr(equals + 1));
        at += 2;
    }
    if (at > 1) arguments.erase(arguments.begin() + 1, arguments.begin() + static_cast<std::ptrdiff_t>(at));
    return arguments;
}

std::string requested_language_tag() {
    if (auto own = plataforma::environment_variable("VELMORA_IDIOMA");
        own && apagamento::json::valid_utf8(*own) && !only_white_space(*own))
        return *own;
    // The user's preferred languages: LANGUAGE is a list, the first entry counts; the
    // others name one locale each.
    if (auto list = plataforma::environment_variable("LANGUAGE")) {
        std::string_view rest = *list;
        while (!rest.empty()) {
            const auto colon = rest.find(':');
            const std::string_view entry = rest.substr(0, colon);
            rest = colon == std::string_view::npos ? std::string_view{} : rest.substr(colon + 1);
            if (!entry.empty()) return locale_language(entry);
        }
    }
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        if (auto value = plataforma::environment_variable(name); value && !value->empty()) return locale_language(*value);
    }
    return {};
}

int run_app(Shell& shell, const std::vector<std::string>& arguments) {
    // 1. The interface language, before any other thread of the program exists.
    (void)apagamento::set_language(apagamento::resolve_language(requested_language_tag()));

    // 2 and 3. The command line (given by the caller) and the shared state.
    auto estado = std::make_shared<Estado>();
    *estado->launch_paths.lock() = parse_apagar_args(arguments);

    // 4. The shell's services, the state and the handler.
    shell.add_single_instance(on_second_instance);
    shell.add_dialogs();
    shell.manage(estado);
    shell.set_command_handler(invoke_handler);

    // 5. The application context, on a thread of its own with an 8 MiB stack.
    std::unique_ptr<ApplicationContext> context;
    bool context_failed = false;
    std::string context_failure;
    const auto started = plataforma::run_on_thread_with_stack(8u * 1024 * 1024, "velmora-contexto", [&] {
        try {
            context = shell.generated_context();
        } catch (const std::exception& e) {
            context_failed = true;
            context_failure = e.what();
        } catch (...) {
            context_failed = true;
        }
    });
    if (!started) {
        std::fprintf(stderr, "unable to create thread with 8MiB stack: %s\n", started.error().text().c_str());
        return 101;
    }
    if (context_failed) {
        std::fprintf(stderr, "the generated context failed during its creation%s%s\n",
                     context_failure.empty() ? "" : ": ", context_failure.c_str());
        return 101;
    }

    // 6. The application; a second start ends here, handed over to the running copy.
    const auto built = shell.build(std::move(context));
    if (!built) {
        std::fprintf(stderr, "erro ao iniciar o Velmora: %s\n", built.error().c_str());
        return 101;
    }
    if (*built == BuildOutcome::SecondStart) return 0;

    // 7. The event loop, for the life of the process.
    return shell.run();
}

void app_main(Shell& shell, const std::vector<std::string>& arguments) {
    // Nothing of the program runs after the loop: no destructor, and a job still running is
    // stopped wherever it is.
    plataforma::end_process(run_app(shell, arguments));
}

void on_second_instance(AppHandle& app, const std::vector<std::string>& arguments, const std::string& working_folder) {
    std::vector<std::string> paths = parse_apagar_args(arguments);
    // A relative path names a file of the second start's working folder; the running copy's
    // own folder would name another one. An empty path stays empty: made absolute it would
    // name the working folder itself.
    for (auto& path : paths) {
        if (!path.empty() && path.front() != '/' && !working_folder.empty()) {
            path = working_folder + (working_folder.back() == '/' ? "" : "/") + path;
        }
    }
    if (!paths.empty()) app.emit(kEventOpen, open_paths_json(paths));
    if (auto window = app.window("main")) {
        window->unminimize();
        window->set_focus();
    }
}

}  // namespace app
