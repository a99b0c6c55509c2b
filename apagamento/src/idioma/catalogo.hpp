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
    std::string_view text;          // the language's built-in FTL text, in Windows' words
    std::string_view linux_text{};  // the Linux wording of those of its messages that name Windows
};

// The nine built-in texts, in the order of the language table.
std::span<const LanguageSource> language_sources();

using BundleMap = std::map<std::string_view, std::unique_ptr<fluent::Bundle>, std::less<>>;

struct LanguageBundles {
    BundleMap base;   // every message, as written for Windows
    BundleMap linux_wording;  // per language, the messages whose Linux wording differs
};

// Builds the bundles of every source; throws LocalisationDefect for broken built-in data,
// among it a Linux message that has no message of the same identifier in its language's text.
LanguageBundles build_bundles(std::span<const LanguageSource> sources);

// The process-wide table, built on first use; throws the same defect on every call when the
// build stopped.
const LanguageBundles& language_bundles();

// localize() against a given table.
std::string localize_in(const LanguageBundles& bundles, std::string_view code, std::string_view id,
                        const MessageArgs& args, Platform platform = kThisPlatform);

}  // namespace apagamento
