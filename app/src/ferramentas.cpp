// The line of a system tool's output that the page is shown when the tool fails.

#include "app/comandos.hpp"

namespace app {

namespace {

std::vector<std::string_view> lines_of(std::string_view text) {
    std::vector<std::string_view> lines;
    for (;;) {
        const auto end = text.find('\n');
        std::string_view line = text.substr(0, end);
        if (end != std::string_view::npos && line.ends_with('\r')) line.remove_suffix(1);
        lines.push_back(line);
        if (end == std::string_view::npos) return lines;
        text.remove_prefix(end + 1);
    }
}

}  // namespace

std::optional<std::string> first_telling_line(std::string_view output) {
    const std::string text = lossy_utf8(output);
    for (const auto line : lines_of(text))
        if (!only_white_space(line)) return std::string(line);
    return std::nullopt;
}

std::optional<std::string> last_telling_line(std::string_view output) {
    const std::string text = lossy_utf8(output);
    const auto lines = lines_of(text);
    for (auto it = lines.rbegin(); it != lines.rend(); ++it)
        if (!only_white_space(*it)) return std::string(*it);
    return std::nullopt;
}

}  // namespace app
