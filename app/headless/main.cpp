// velmora-headless: the real back end without a window, spoken to in JSON lines on standard
// input and output. Integration tests drive it, and a person can try every command with it.

#include <iostream>
#include <string>
#include <vector>

#include "app/comandos.hpp"
#include "app/headless.hpp"

int main(int argc, char** argv) {
    std::ios::sync_with_stdio(false);
    app::HeadlessShell shell(std::cin, std::cout);
    app::app_main(shell, std::vector<std::string>(argv, argv + argc));
}
