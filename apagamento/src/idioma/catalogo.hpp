#pragma once
// The table of message bundles and how it is built; exposed for tests of broken texts.

#include <map>
#include <memory>
#include <span>
#include <string_view>

#include "fluent.hpp"

namespace apagamento {

struct LanguageSource {
    std::string_view code;
    std::string_view text;  // the language's built-in FTL text
};

// The nine built-in texts, in the order of the language table.
std::span<const LanguageSource> language_sources();

using LanguageBundles = std::map<std::string_view, std::unique_ptr<fluent::Bundle>, std::less<>>;

// Builds one bundle per source; throws LocalisationDefect for broken built-in data.
LanguageBundles build_bundles(std::span<const LanguageSource> sources);

// The process-wide table, built on first use; throws the same defect on every call when the
// build stopped.
const LanguageBundles& language_bundles();

// localize() against a given table.
std::string localize_in(const LanguageBundles& bundles, std::string_view code, std::string_view id,
                        const MessageArgs& args);

}  // namespace apagamento
