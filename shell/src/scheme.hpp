#pragma once
// Serving the stored page files to the web view under the program's own scheme.

#include <webkit2/webkit2.h>

#include "shell/config.hpp"

namespace shell {

// Registers the scheme on `context`; `app` must outlive it. Every HTML page goes out with the
// content security policy and its script hashes; a missing key is answered 404.
void serve_stored_files(WebKitWebContext* context, const AppContext& app);

// The content type sent for a key, by its extension.
[[nodiscard]] const char* content_type_for(std::string_view key);

}  // namespace shell
