// Velmora's entry point: the back end started in the WebKitGTK window.

#include <string>
#include <vector>

#include "app/comandos.hpp"
#include "shell/gtk_shell.hpp"

int main(int argc, char** argv) {
    shell::GtkShell shell(argc, argv);
    app::app_main(shell, std::vector<std::string>(argv, argv + argc));
}
