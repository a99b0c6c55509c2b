#pragma once
// Localisation: the nine languages, the current language, message lookup with fallback,
// size and count texts, bidirectional isolation and the texts of I/O errors.
// Every function here may be called from any thread.

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "plataforma/erro.hpp"

namespace apagamento {

// A language code is always one of these nine static strings; pass it around as a view.
using LanguageCode = std::string_view;

inline constexpr std::string_view kLanguageCodes[] = {"pt-BR", "pt-PT", "en", "es", "fr",
                                                      "de",    "it",    "ja", "ar"};

// The system whose facilities the texts name. The built-in texts are written for Windows; on
// Linux the messages that name a Windows facility (Explorer, "Restaurar o PC", diskpart...)
// take their Linux wording, with the same identifier and arguments.
enum class Platform { Windows, Linux };
#ifdef _WIN32
inline constexpr Platform kThisPlatform = Platform::Windows;
#else
inline constexpr Platform kThisPlatform = Platform::Linux;
#endif

// A named message argument: a text, or a number (numbers only select plural variants).
using ArgValue = std::variant<std::string, double>;
using MessageArgs = std::vector<std::pair<std::string, ArgValue>>;

// Matches any requested language tag to one of the nine codes. Never fails.
[[nodiscard]] LanguageCode resolve_language(std::string_view requested);

// Resolves, stores as the current language and returns the code.
LanguageCode set_language(std::string_view requested);

// The current language ("pt-BR" until something stores another).
[[nodiscard]] LanguageCode current_language();

// The message `id` in the language `code`, in this platform's wording, falling back to pt-BR,
// then to the identifier.
[[nodiscard]] std::string localize(std::string_view code, std::string_view id, const MessageArgs& args = {});

// `localize` in the wording of the given platform.
[[nodiscard]] std::string localize_on(Platform platform, std::string_view code, std::string_view id,
                                      const MessageArgs& args = {});

// `localize` in the current language, without arguments.
[[nodiscard]] std::string localize_plain(std::string_view id);

// Decimal digits grouped by three with the language's separator.
[[nodiscard]] std::string format_count(std::string_view code, std::uint64_t value);

// A byte count in decimal units (bytes, KB, MB, GB, TB), in the current language.
[[nodiscard]] std::string format_size(std::uint64_t bytes);

// In Arabic, the text wrapped in a left-to-right isolate; unchanged in every other language.
[[nodiscard]] std::string isolate_bidi(std::string text);

// In Arabic, the text wrapped in a first-strong isolate, for a value written in the language's own
// words (a duration); unchanged in every other language.
[[nodiscard]] std::string isolate_words(std::string text);

// The text of an I/O error in the current language: a message of its own for every error people
// meet, the system's words at most as a detail after it, never in brackets.
[[nodiscard]] std::string io_error_message(const plataforma::IoError& error);

// The message `id` in the current language followed by `detail` (words of the system or of a
// tool, not translated); the message alone when the detail is empty.
[[nodiscard]] std::string message_with_detail(std::string_view id, std::string detail);

// Thrown by the first lookup when the built-in texts are broken (a defect of the program);
// every later lookup throws the same again.
struct LocalisationDefect : std::runtime_error {
    using std::runtime_error::runtime_error;
};

}  // namespace apagamento
