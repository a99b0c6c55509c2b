#pragma once
// Small text helpers shared by the page's parts; not part of the module's interface.

#include <cstdint>
#include <string>
#include <string_view>

namespace apagamento::certificado_textos {

// Whether the text holds a character that is not Unicode White_Space (ill-formed bytes count).
[[nodiscard]] bool has_content(std::string_view text);

// `format_size`, isolated from 1000 bytes on (smaller amounts are a plain message).
[[nodiscard]] std::string size_text(std::uint64_t bytes);

// The text with a no-break space after each number (or isolated value) that a space follows,
// so that a number never ends a line away from its unit.
[[nodiscard]] std::string join_units(std::string_view text);

// `format_count` in the current language.
[[nodiscard]] std::string count_text(std::uint64_t n);

// Plain decimal digits, no grouping.
[[nodiscard]] std::string decimal(std::uint64_t n);

}  // namespace apagamento::certificado_textos
