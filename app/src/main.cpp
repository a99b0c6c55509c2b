// Velmora's entry point: the back end started in the WebKitGTK window.

#include <string>
#include <vector>

#include "app/comandos.hpp"
#include "shell/gtk_shell.hpp"

int main(int argc, char** argv) {
    // An elevated copy's display and language, before GTK or the language look at them.
    auto arguments = app::take_handed_variables(std::vector<std::string>(argv, argv + argc));
    std::vector<char*> words;
    for (auto& argument : arguments) words.push_back(argument.data());
    words.push_back(nullptr);
    shell::GtkShell shell(static_cast<int>(arguments.size()), words.data());
    app::app_main(shell, arguments);
}
