#pragma once
// The keyed stream over whole words, in three builds: the plain scalar reference, a portable
// one (interleaved scalar chains, block-wise compare) and an AVX2 one chosen at run time. All
// three give the same bytes; the tests hold them to the reference, the benchmarks measure them.
//
// Each writes or checks `nwords` words, word i being fill_pattern_word(key, w0 + i) stored
// little-endian at out + 8i (indices wrap around like every other u64).

#include <cstddef>
#include <cstdint>

namespace apagamento::fluxo {

void fill_words_scalar(std::uint8_t* out, std::size_t nwords, std::uint64_t key, std::uint64_t w0);
void fill_words_portable(std::uint8_t* out, std::size_t nwords, std::uint64_t key, std::uint64_t w0);
void fill_words_avx2(std::uint8_t* out, std::size_t nwords, std::uint64_t key, std::uint64_t w0);

// Number of bytes of data[0 .. 8 * nwords) that differ from the stream.
std::uint64_t compare_words_scalar(const std::uint8_t* data, std::size_t nwords, std::uint64_t key, std::uint64_t w0);
std::uint64_t compare_words_portable(const std::uint8_t* data, std::size_t nwords, std::uint64_t key, std::uint64_t w0);
std::uint64_t compare_words_avx2(const std::uint8_t* data, std::size_t nwords, std::uint64_t key, std::uint64_t w0);

// Number of bytes of data[0 .. len) that differ from `value`.
std::uint64_t count_bytes_not(const std::uint8_t* data, std::size_t len, std::uint8_t value);

// Whether this processor runs the AVX2 builds (always false off x86-64).
bool cpu_has_avx2();

// The fastest build this processor runs.
void fill_words(std::uint8_t* out, std::size_t nwords, std::uint64_t key, std::uint64_t w0);
std::uint64_t compare_words(const std::uint8_t* data, std::size_t nwords, std::uint64_t key, std::uint64_t w0);

}  // namespace apagamento::fluxo
