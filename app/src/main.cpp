// Velmora's entry point. The window and the back end are still being built; until they are,
// the program resolves its language as start-up will and says what it can do so far.
#include <cstdio>
#include <cstdlib>
#include <string>

#include "apagamento/idioma.hpp"

int main() {
    const char* requested = std::getenv("VELMORA_IDIOMA");
    if (!requested || !*requested) requested = std::getenv("LANGUAGE");
    if (!requested || !*requested) requested = std::getenv("LC_ALL");
    if (!requested || !*requested) requested = std::getenv("LC_MESSAGES");
    if (!requested || !*requested) requested = std::getenv("LANG");
    const auto code = apagamento::set_language(requested ? requested : "");
    std::printf("Velmora %s (%.*s)\n", VELMORA_VERSION, static_cast<int>(code.size()), code.data());
    std::printf("%s\n", apagamento::localize_plain("cert-titulo").c_str());
    std::printf("The window is not built yet: this build holds the engine's messages in nine languages.\n");
    return 0;
}
