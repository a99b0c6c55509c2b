// The methods as data, and the content of a pass at any position of the target.

#include <array>
#include <cstring>

#include "apagamento/sobrescrita.hpp"
#include "fluxo.hpp"

namespace apagamento {

namespace {

using enum FillPattern;

// One entry per method: its name and its passes in order. The read-back always checks the
// last pass, so the random pass of the three-pass method comes last.
struct MethodEntry {
    EraseMethod method;
    std::string_view name;
    std::span<const FillPattern> passes;
};
constexpr std::array kAleatorio{aleatorio};
constexpr std::array kZeros{zeros};
constexpr std::array kTresPassagens{zeros, uns, aleatorio};
constexpr std::array kMethods{
    MethodEntry{EraseMethod::aleatorio, "aleatorio", kAleatorio},
    MethodEntry{EraseMethod::zeros, "zeros", kZeros},
    MethodEntry{EraseMethod::tres_passagens, "tres_passagens", kTresPassagens},
};

struct PatternEntry {
    FillPattern pattern;
    std::string_view name;
};
constexpr std::array kPatterns{
    PatternEntry{zeros, "zeros"},
    PatternEntry{uns, "uns"},
    PatternEntry{aleatorio, "aleatorio"},
};

const MethodEntry& entry(EraseMethod method) {
    for (const auto& e : kMethods)
        if (e.method == method) return e;
    return kMethods[0];  // unreachable for the declared values
}

std::uint8_t constant_byte(FillPattern pattern) { return pattern == uns ? 0xFF : 0x00; }

// Bytes first .. first + span.size() - 1 of a word, little-endian.
void put_word_bytes(std::uint64_t w, std::size_t first, std::span<std::uint8_t> out) {
    for (std::size_t b = 0; b < out.size(); ++b) out[b] = static_cast<std::uint8_t>(w >> (8 * (first + b)));
}

}  // namespace

std::span<const FillPattern> method_passes(EraseMethod method) { return entry(method).passes; }
std::uint64_t pass_count(EraseMethod method) { return entry(method).passes.size(); }
std::uint64_t last_pass_index(EraseMethod method) { return pass_count(method) - 1; }
FillPattern last_pass_pattern(EraseMethod method) { return entry(method).passes.back(); }

std::string_view to_name(EraseMethod method) { return entry(method).name; }

std::string_view to_name(FillPattern pattern) {
    for (const auto& e : kPatterns)
        if (e.pattern == pattern) return e.name;
    return {};
}

std::optional<EraseMethod> erase_method_from_name(std::string_view name) {
    for (const auto& e : kMethods)
        if (e.name == name) return e.method;
    return std::nullopt;
}

std::optional<FillPattern> fill_pattern_from_name(std::string_view name) {
    for (const auto& e : kPatterns)
        if (e.name == name) return e.pattern;
    return std::nullopt;
}

void fill_pass_block(std::uint64_t seed, FillPattern pattern, std::uint64_t pass, std::uint64_t position,
                     std::span<std::uint8_t> block) {
    if (pattern != aleatorio) {
        if (!block.empty()) std::memset(block.data(), constant_byte(pattern), block.size());
        return;
    }
    const std::uint64_t key = pass_key(seed, pass);
    std::uint64_t w = position / 8;
    // The engine's blocks start on a word; any other start takes the tail of its word first.
    if (const std::size_t skip = position % 8; skip != 0 && !block.empty()) {
        const std::size_t n = std::min<std::size_t>(8 - skip, block.size());
        put_word_bytes(fill_pattern_word(key, w), skip, block.first(n));
        block = block.subspan(n);
        ++w;
    }
    const std::size_t whole = block.size() / 8;
    fluxo::fill_words(block.data(), whole, key, w);
    put_word_bytes(fill_pattern_word(key, w + whole), 0, block.subspan(8 * whole));
}

void fill_pass_block(std::uint64_t seed, FillPattern pattern, std::uint64_t pass, std::uint64_t position,
                     std::span<std::byte> block) {
    fill_pass_block(seed, pattern, pass, position,
                    std::span<std::uint8_t>(reinterpret_cast<std::uint8_t*>(block.data()), block.size()));
}

// The count is taken word by word against the regenerated stream without storing it, which
// is what makes the read-back as fast as the fill; `scratch` is not needed for that.
std::uint64_t pattern_block_compare(std::uint64_t seed, FillPattern pattern, std::uint64_t pass, std::uint64_t position,
                                    std::span<const std::uint8_t> data, std::vector<std::uint8_t>& /*scratch*/) {
    if (pattern != aleatorio) return fluxo::count_bytes_not(data.data(), data.size(), constant_byte(pattern));
    const std::uint64_t key = pass_key(seed, pass);
    std::uint64_t w = position / 8;
    std::uint64_t n = 0;
    std::uint8_t expected[8];
    if (const std::size_t skip = position % 8; skip != 0 && !data.empty()) {
        const std::size_t len = std::min<std::size_t>(8 - skip, data.size());
        put_word_bytes(fill_pattern_word(key, w), skip, std::span(expected, len));
        for (std::size_t b = 0; b < len; ++b) n += data[b] != expected[b];
        data = data.subspan(len);
        ++w;
    }
    const std::size_t whole = data.size() / 8;
    n += fluxo::compare_words(data.data(), whole, key, w);
    const auto tail = data.subspan(8 * whole);
    put_word_bytes(fill_pattern_word(key, w + whole), 0, std::span(expected, tail.size()));
    for (std::size_t b = 0; b < tail.size(); ++b) n += tail[b] != expected[b];
    return n;
}

std::uint64_t pattern_block_compare(std::uint64_t seed, FillPattern pattern, std::uint64_t pass, std::uint64_t position,
                                    std::span<const std::byte> data, std::vector<std::uint8_t>& scratch) {
    return pattern_block_compare(
        seed, pattern, pass, position,
        std::span<const std::uint8_t>(reinterpret_cast<const std::uint8_t*>(data.data()), data.size()), scratch);
}

}  // namespace apagamento
