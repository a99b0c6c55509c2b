#include "fluxo.hpp"

#include <cstring>

#include "apagamento/sobrescrita.hpp"

namespace apagamento::fluxo {

namespace {

constexpr std::uint64_t G = kStreamIncrement;
constexpr std::uint64_t M1 = 0xBF58476D1CE4E5B9ULL;
constexpr std::uint64_t M2 = 0x94D049BB133111EBULL;

inline void store_le(std::uint8_t* d, std::uint64_t v) {
    if constexpr (__BYTE_ORDER__ != __ORDER_LITTLE_ENDIAN__) v = __builtin_bswap64(v);
    std::memcpy(d, &v, 8);
}

inline std::uint64_t load_le(const std::uint8_t* s) {
    std::uint64_t v;
    std::memcpy(&v, s, 8);
    if constexpr (__BYTE_ORDER__ != __ORDER_LITTLE_ENDIAN__) v = __builtin_bswap64(v);
    return v;
}

// The number of non-zero bytes of x, without a loop over the bytes.
inline unsigned nonzero_bytes(std::uint64_t x) {
    constexpr std::uint64_t L7 = 0x7F7F7F7F7F7F7F7FULL;
    const std::uint64_t high = (((x & L7) + L7) | x) & ~L7;  // top bit of each byte: byte != 0
    return static_cast<unsigned>(__builtin_popcountll(high));
}

inline std::uint64_t word(std::uint64_t key, std::uint64_t w) { return fill_pattern_word(key, w); }

// Four words in a vector register. Passed by reference only: a 32-byte vector by value
// would change the calling convention between the baseline and AVX2 builds.
typedef std::uint64_t v4u __attribute__((vector_size(32)));

[[gnu::always_inline]] inline void mix_vec(v4u& z) {
    z ^= z >> 30;
    z *= M1;
    z ^= z >> 27;
    z *= M2;
    z ^= z >> 31;
}

// Words come in blocks of this many: a clean block costs one test, and only a block with a
// difference is counted byte by byte.
constexpr std::size_t kBlockWords = 64;

// The AVX2 body. Two independent vectors per step keep the multipliers busy. (At the
// x86-64 baseline the same code is slower than plain scalar code: without a 64-bit vector
// multiply each product takes several instructions, so the portable build stays scalar.)
[[gnu::always_inline]] inline void fill_vec_body(std::uint8_t* out, std::size_t nwords, std::uint64_t key,
                                                std::uint64_t w0) {
    std::size_t i = 0;
    if constexpr (__BYTE_ORDER__ == __ORDER_LITTLE_ENDIAN__) {
        v4u wa = {w0, w0 + 1, w0 + 2, w0 + 3};
        v4u wb = wa + 4;
        for (; i + 8 <= nwords; i += 8) {
            v4u za = (wa ^ key) + G;
            v4u zb = (wb ^ key) + G;
            mix_vec(za);
            mix_vec(zb);
            std::memcpy(out + 8 * i, &za, 32);
            std::memcpy(out + 8 * i + 32, &zb, 32);
            wa += 8;
            wb += 8;
        }
    }
    for (; i < nwords; ++i) store_le(out + 8 * i, word(key, w0 + i));
}

[[gnu::always_inline]] inline std::uint64_t compare_vec_body(const std::uint8_t* data, std::size_t nwords,
                                                            std::uint64_t key, std::uint64_t w0) {
    std::uint64_t n = 0;
    std::size_t i = 0;
    if constexpr (__BYTE_ORDER__ == __ORDER_LITTLE_ENDIAN__) {
        for (; i + kBlockWords <= nwords; i += kBlockWords) {
            const std::uint64_t b0 = w0 + i;
            v4u wv = {b0, b0 + 1, b0 + 2, b0 + 3};
            v4u acc = {0, 0, 0, 0};
            for (std::size_t j = 0; j < kBlockWords; j += 4) {
                v4u z = (wv ^ key) + G;
                mix_vec(z);
                v4u d;
                std::memcpy(&d, data + 8 * (i + j), 32);
                acc |= d ^ z;
                wv += 4;
            }
            if (__builtin_expect((acc[0] | acc[1] | acc[2] | acc[3]) != 0, 0))
                n += compare_words_scalar(data + 8 * i, kBlockWords, key, b0);
        }
    }
    return n + compare_words_scalar(data + 8 * i, nwords - i, key, w0 + i);
}

}  // namespace

void fill_words_scalar(std::uint8_t* out, std::size_t nwords, std::uint64_t key, std::uint64_t w0) {
    for (std::size_t i = 0; i < nwords; ++i) store_le(out + 8 * i, word(key, w0 + i));
}

std::uint64_t compare_words_scalar(const std::uint8_t* data, std::size_t nwords, std::uint64_t key,
                                   std::uint64_t w0) {
    std::uint64_t n = 0;
    for (std::size_t i = 0; i < nwords; ++i) n += nonzero_bytes(load_le(data + 8 * i) ^ word(key, w0 + i));
    return n;
}

// Four independent words per step, so the multiplications overlap.
void fill_words_portable(std::uint8_t* out, std::size_t nwords, std::uint64_t key, std::uint64_t w0) {
    std::size_t i = 0;
    for (; i + 4 <= nwords; i += 4) {
        const std::uint64_t a = word(key, w0 + i), b = word(key, w0 + i + 1);
        const std::uint64_t c = word(key, w0 + i + 2), d = word(key, w0 + i + 3);
        store_le(out + 8 * i, a);
        store_le(out + 8 * i + 8, b);
        store_le(out + 8 * i + 16, c);
        store_le(out + 8 * i + 24, d);
    }
    for (; i < nwords; ++i) store_le(out + 8 * i, word(key, w0 + i));
}

std::uint64_t compare_words_portable(const std::uint8_t* data, std::size_t nwords, std::uint64_t key,
                                     std::uint64_t w0) {
    std::uint64_t n = 0;
    std::size_t i = 0;
    for (; i + kBlockWords <= nwords; i += kBlockWords) {
        std::uint64_t a = 0, b = 0;  // two chains, so the loads and mixes of two words overlap
        for (std::size_t j = i; j < i + kBlockWords; j += 2) {
            a |= load_le(data + 8 * j) ^ word(key, w0 + j);
            b |= load_le(data + 8 * j + 8) ^ word(key, w0 + j + 1);
        }
        if (__builtin_expect((a | b) != 0, 0)) n += compare_words_scalar(data + 8 * i, kBlockWords, key, w0 + i);
    }
    return n + compare_words_scalar(data + 8 * i, nwords - i, key, w0 + i);
}

#if defined(__x86_64__) || defined(__i386__)

__attribute__((target("avx2"))) void fill_words_avx2(std::uint8_t* out, std::size_t nwords, std::uint64_t key,
                                                     std::uint64_t w0) {
    fill_vec_body(out, nwords, key, w0);
}

__attribute__((target("avx2"))) std::uint64_t compare_words_avx2(const std::uint8_t* data, std::size_t nwords,
                                                                 std::uint64_t key, std::uint64_t w0) {
    return compare_vec_body(data, nwords, key, w0);
}

bool cpu_has_avx2() {
    static const bool has = [] {
        __builtin_cpu_init();
        return __builtin_cpu_supports("avx2") != 0;
    }();
    return has;
}

#else

void fill_words_avx2(std::uint8_t* out, std::size_t nwords, std::uint64_t key, std::uint64_t w0) {
    fill_words_portable(out, nwords, key, w0);
}

std::uint64_t compare_words_avx2(const std::uint8_t* data, std::size_t nwords, std::uint64_t key, std::uint64_t w0) {
    return compare_words_portable(data, nwords, key, w0);
}

bool cpu_has_avx2() { return false; }

#endif

void fill_words(std::uint8_t* out, std::size_t nwords, std::uint64_t key, std::uint64_t w0) {
    if (cpu_has_avx2()) fill_words_avx2(out, nwords, key, w0);
    else fill_words_portable(out, nwords, key, w0);
}

std::uint64_t compare_words(const std::uint8_t* data, std::size_t nwords, std::uint64_t key, std::uint64_t w0) {
    return cpu_has_avx2() ? compare_words_avx2(data, nwords, key, w0) : compare_words_portable(data, nwords, key, w0);
}

std::uint64_t count_bytes_not(const std::uint8_t* data, std::size_t len, std::uint8_t value) {
    const std::uint64_t pattern = 0x0101010101010101ULL * value;
    std::uint64_t n = 0;
    std::size_t i = 0;
    // Same shape as the stream compare: a clean block costs one test.
    for (; i + 8 * kBlockWords <= len; i += 8 * kBlockWords) {
        std::uint64_t acc = 0;
        for (std::size_t j = 0; j < 8 * kBlockWords; j += 8) acc |= load_le(data + i + j) ^ pattern;
        if (__builtin_expect(acc != 0, 0))
            for (std::size_t j = 0; j < 8 * kBlockWords; j += 8) n += nonzero_bytes(load_le(data + i + j) ^ pattern);
    }
    for (; i + 8 <= len; i += 8) n += nonzero_bytes(load_le(data + i) ^ pattern);
    for (; i < len; ++i) n += data[i] != value;
    return n;
}

}  // namespace apagamento::fluxo
