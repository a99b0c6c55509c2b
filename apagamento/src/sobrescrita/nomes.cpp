// Seeds, random names, renames before deletion, and UTF-16 names as text.

#include <algorithm>
#include <array>

#include "apagamento/json.hpp"
#include "apagamento/sobrescrita.hpp"
#include "plataforma/arquivos.hpp"

namespace apagamento {

namespace {

constexpr std::size_t kNameMax = 64;

// Characters of a name read as text, each stray byte counting as one replacement character.
std::size_t character_count(std::string_view s) {
    std::size_t n = 0;
    for (std::size_t i = 0; i < s.size(); ++n) i += std::max<std::size_t>(json::utf8_sequence(s, i), 1);
    return n;
}

std::uint64_t clock_seed() {
    return plataforma::realtime_nanoseconds() ^ (static_cast<std::uint64_t>(plataforma::process_id()) << 32);
}

// A path without trailing separators, so "a/b/" names the folder b inside a.
std::filesystem::path without_trailing_separator(std::filesystem::path p) {
    while (!p.empty() && p.filename().empty() && p.has_relative_path()) p = p.parent_path();
    return p;
}

}  // namespace

std::uint64_t run_seed() {
    std::array<std::uint8_t, 8> bytes{};
    if (plataforma::random_bytes(bytes)) {
        std::uint64_t seed = 0;
        for (std::size_t i = 0; i < bytes.size(); ++i) seed |= static_cast<std::uint64_t>(bytes[i]) << (8 * i);
        return seed;
    }
    return clock_seed();
}

std::string random_name(std::size_t n) {
    const std::size_t k = n == 0 ? 1 : std::min(n, kNameMax);
    std::array<std::uint8_t, kNameMax> bytes{};
    const std::span<std::uint8_t> used(bytes.data(), k);
    if (!plataforma::random_bytes(used)) fill_pass_block(run_seed(), FillPattern::aleatorio, 0, 0, used);
    std::string name(k, '0');
    // 256 is not a multiple of 36: "0" to "3" come slightly more often; names need no more.
    for (std::size_t i = 0; i < k; ++i) name[i] = kRandomNameAlphabet[used[i] % kRandomNameAlphabet.size()];
    return name;
}

std::string wide_to_string(std::span<const char16_t> units, std::size_t max) {
    const std::size_t limit = std::min(max, units.size());
    std::size_t end = 0;
    while (end < limit && units[end] != 0) ++end;
    std::string out;
    out.reserve(end);
    for (std::size_t i = 0; i < end; ++i) {
        const char16_t u = units[i];
        if (u >= 0xD800 && u <= 0xDBFF && i + 1 < end && units[i + 1] >= 0xDC00 && units[i + 1] <= 0xDFFF) {
            json::append_utf8(out, 0x10000 + ((static_cast<char32_t>(u) - 0xD800) << 10) + (units[i + 1] - 0xDC00));
            ++i;
        } else if (u >= 0xD800 && u <= 0xDFFF) {
            json::append_utf8(out, 0xFFFD);
        } else {
            json::append_utf8(out, u);
        }
    }
    return out;
}

std::vector<std::size_t> rename_lengths(std::string_view name) {
    const std::size_t first = name.empty() ? 8 : std::clamp<std::size_t>(character_count(name), 8, 40);
    return {first, 12, 8};
}

plataforma::Result<std::filesystem::path> rename_random(const std::filesystem::path& path) {
    std::filesystem::path current = without_trailing_separator(path);
    const std::filesystem::path parent = current.parent_path();
    for (const std::size_t length : rename_lengths(current.filename().native())) {
        // operator/ joins with "/" and leaves a bare name when there is no parent.
        std::filesystem::path candidate = parent / random_name(length);
        if (plataforma::exists_following_links(candidate)) continue;  // skipped, not retried
        if (auto renamed = plataforma::rename_no_replace(current, candidate); !renamed)
            return std::unexpected(renamed.error());
        current = std::move(candidate);
    }
    return current;
}

plataforma::Result<std::string> rename_random_at(int folder, const std::string& name, const std::string& path) {
    std::string current = name;
    for (const std::size_t length : rename_lengths(current)) {
        std::string candidate = random_name(length);
        if (plataforma::exists_following_links_at(folder, candidate)) continue;  // skipped, not retried
        if (auto renamed = plataforma::rename_no_replace_at(folder, current, candidate, path); !renamed)
            return std::unexpected(renamed.error());
        current = std::move(candidate);
    }
    return current;
}

}  // namespace apagamento
