// Values fixed when the program is built (see the module's line in apagamento/CMakeLists.txt).

#include "apagamento/certificado.hpp"

#ifndef VELMORA_VERSION
#error "VELMORA_VERSION must be set by the build"
#endif
#ifndef VELMORA_MAKER_DOMAIN
#error "VELMORA_MAKER_DOMAIN must be set by the build"
#endif

namespace apagamento {

std::string_view program_version() { return VELMORA_VERSION; }

std::string_view maker_domain() { return VELMORA_MAKER_DOMAIN; }

}  // namespace apagamento
