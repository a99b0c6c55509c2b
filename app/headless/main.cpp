// velmora-headless: the real back end without a window, spoken to in JSON lines on standard
// input and output. Integration tests drive it, and a person can try every command with it.
//
//   --disco-de-teste DEVICE   (repeatable) the disk list presents DEVICE, a loop device, as an
//                             erasable USB stick, so the whole-disk erase runs end to end on it.
//                             A test option of this driver only: the program has none like it.

#include <iostream>
#include <string>
#include <vector>

#include "apagamento/windows.hpp"
#include "app/comandos.hpp"
#include "app/headless.hpp"

int main(int argc, char** argv) {
    std::ios::sync_with_stdio(false);
    std::vector<std::string> arguments;
    std::vector<std::string> test_disks;
    for (int i = 0; i < argc; ++i) {
        const std::string a = argv[i];
        if (a == "--disco-de-teste" && i + 1 < argc) test_disks.push_back(argv[++i]);
        else arguments.push_back(a);
    }
    apagamento::set_test_disks(std::move(test_disks));
    app::HeadlessShell shell(std::cin, std::cout);
    app::app_main(shell, arguments);
}
