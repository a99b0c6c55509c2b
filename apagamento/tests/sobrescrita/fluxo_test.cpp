// The keyed stream: known bytes, positions counted from the target's start, the three builds
// byte-exact with the scalar reference, and exact counts from the compare.

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "apagamento/sobrescrita.hpp"
#include "fluxo.hpp"

namespace {

using apagamento::FillPattern;
using Bytes = std::vector<std::uint8_t>;

Bytes fill(std::uint64_t seed, FillPattern pattern, std::uint64_t pass, std::uint64_t position, std::size_t len) {
    Bytes b(len);
    apagamento::fill_pass_block(seed, pattern, pass, position, b);
    return b;
}

// Pins exact stream bytes for seed 0, so any change to how the key or the words are made shows at
// once. The zeros and uns patterns give constant bytes whatever the seed, pass or position.
TEST(KeyedStream, KnownBytes) {
    EXPECT_EQ(fill(0, FillPattern::aleatorio, 0, 0, 16),
              (Bytes{0x6F, 0x7E, 0x19, 0x4D, 0x2F, 0xDD, 0x06, 0xA7, 0x0E, 0xB5, 0x92, 0xC8, 0xA8, 0xFD, 0xB4, 0x08}));
    // Pass 2 of the same seed starts with bytes other than pass 0's, so the pass number enters the
    // key and not only the seed.
    EXPECT_EQ(fill(0, FillPattern::aleatorio, 2, 0, 8), (Bytes{0x1C, 0x35, 0x35, 0x21, 0xB9, 0x51, 0x27, 0xEE}));
    EXPECT_EQ(fill(9, FillPattern::zeros, 0, 0, 5), Bytes(5, 0x00));
    EXPECT_EQ(fill(9, FillPattern::uns, 1, 8, 5), Bytes(5, 0xFF));
}

TEST(KeyedStream, BlockAtOneMebibyteBeginsWithWord131072) {
    const std::uint64_t seed = 0xDEADBEEFCAFEF00DULL;
    // The word index is the byte position over 8: 1 << 20 = 1048576 bytes gives word 131072 of
    // pass 0's key.
    const std::uint64_t w = apagamento::fill_pattern_word(apagamento::pass_key(seed, 0), 131072);
    Bytes expected(8);
    // The stream is little-endian. Byte b of the block is bits 8b to 8b+7 of the word, so the
    // word's lowest byte comes first.
    for (int b = 0; b < 8; ++b) expected[b] = static_cast<std::uint8_t>(w >> (8 * b));
    EXPECT_EQ(fill(seed, FillPattern::aleatorio, 0, 1 << 20, 8), expected);
}

// Any block is the same bytes as the matching slice of one long fill from position 0: the
// buffer never restarts the stream, and a block ending inside a word gets its first bytes.
TEST(KeyedStream, BlocksAreSlicesOfOneStream) {
    const std::uint64_t seed = 42;
    const Bytes whole = fill(seed, FillPattern::aleatorio, 1, 0, 5000);
    struct Case {
        std::size_t position, length;
    };
    // The cases cover an empty block, lengths ending inside a word (1, 7, 9, 13) and starts off a
    // word boundary (3, 4093). Blocks ending at 5000 (4096+904, 4093+907) reach the end of whole.
    for (const Case c : {Case{0, 0}, Case{0, 1}, Case{0, 7}, Case{8, 9}, Case{64, 4095}, Case{4096, 904},
                         Case{3, 1}, Case{3, 13}, Case{4093, 907}}) {
        SCOPED_TRACE(testing::Message() << "position " << c.position << " length " << c.length);
        const Bytes block = fill(seed, FillPattern::aleatorio, 1, c.position, c.length);
        EXPECT_EQ(block, Bytes(whole.begin() + c.position, whole.begin() + c.position + c.length));
        Bytes scratch;
        // pattern_block_compare counts bytes that differ from the stream at the same seed, pass
        // and position, so a slice of that stream must give 0, the empty slice included.
        EXPECT_EQ(apagamento::pattern_block_compare(seed, FillPattern::aleatorio, 1, c.position,
                                                    std::span<const std::uint8_t>(block), scratch),
                  0u);
    }
}

// The portable and AVX2 builds against the plain reference, including word indices that wrap
// around and the bytes just past the end (which must stay untouched).
TEST(KeyedStream, EveryBuildMatchesTheReference) {
    using Fill = void (*)(std::uint8_t*, std::size_t, std::uint64_t, std::uint64_t);
    using Compare = std::uint64_t (*)(const std::uint8_t*, std::size_t, std::uint64_t, std::uint64_t);
    // Each build takes a raw pointer, a count of 8-byte words, a pass key and the index of the
    // first word.
    struct Build {
        const char* name;
        Fill fill;
        Compare compare;
    };
    std::vector<Build> builds{{"portable", apagamento::fluxo::fill_words_portable,
                               apagamento::fluxo::compare_words_portable}};
    // The AVX2 build is run only where cpu_has_avx2 reports support, so on other processors only
    // the portable build is compared with the scalar one.
    if (apagamento::fluxo::cpu_has_avx2())
        builds.push_back({"avx2", apagamento::fluxo::fill_words_avx2, apagamento::fluxo::compare_words_avx2});
    else
        std::printf("note: this processor has no AVX2; only the portable build is checked\n");

    // Every buffer is sized for the largest word count plus 16 spare bytes, all set to 0xA5. A
    // build that writes past nwords words changes those bytes, and the whole-buffer ASSERT_EQ
    // fails.
    constexpr std::size_t kMaxWords = 1000;
    // The counts sit on either side of 8, 64 and 128 words. The last start, ~0 - 2, makes the word
    // index pass the largest 64-bit value within any block of 3 or more words.
    for (const std::uint64_t seed : {0ULL, 0xDEADBEEFCAFEF00DULL, ~0ULL})
        for (const std::size_t nwords : {0, 1, 3, 7, 8, 9, 63, 64, 65, 129, 1000})
            for (const std::uint64_t w0 : {0ULL, 131072ULL * 5 + 3, ~0ULL - 2}) {
                const std::uint64_t key = apagamento::pass_key(seed, 2);
                Bytes ref(8 * kMaxWords + 16, 0xA5);
                apagamento::fluxo::fill_words_scalar(ref.data(), nwords, key, w0);
                for (const Build& b : builds) {
                    SCOPED_TRACE(testing::Message() << b.name << " words " << nwords << " from " << w0);
                    Bytes out(ref.size(), 0xA5);
                    b.fill(out.data(), nwords, key, w0);
                    ASSERT_EQ(out, ref);
                    ASSERT_EQ(b.compare(ref.data(), nwords, key, w0), 0u);
                    if (nwords >= 5) {
                        // One bit, one whole word and a top bit: 1 + 8 + 1 differing bytes.
                        Bytes bad = ref;
                        // For nwords >= 5 the three changes never overlap. With 5 words, byte 0
                        // and bytes 16..23 (word 2) lie apart from byte 39, the last byte of word
                        // 4, whose top bit is flipped.
                        bad[0] ^= 1;
                        for (int k = 0; k < 8; ++k) bad[16 + k] ^= 0xFF;
                        bad[8 * (nwords - 1) + 7] ^= 0x80;
                        EXPECT_EQ(b.compare(bad.data(), nwords, key, w0), 10u);
                        EXPECT_EQ(apagamento::fluxo::compare_words_scalar(bad.data(), nwords, key, w0), 10u);
                    }
                }
            }
}

TEST(KeyedStream, CompareCountsDifferingBytesForEveryPattern) {
    const std::uint64_t seed = 7;
    for (const FillPattern pattern : {FillPattern::zeros, FillPattern::uns, FillPattern::aleatorio}) {
        // The lengths are chosen so that 13 ends inside a word and (1 << 20) + 5 runs past one
        // mebibyte. Each starts at position 8, which is word 1.
        for (const std::size_t len : {std::size_t{13}, std::size_t{4096}, std::size_t{(1 << 20) + 5}}) {
            SCOPED_TRACE(testing::Message() << apagamento::to_name(pattern) << " length " << len);
            Bytes data = fill(seed, pattern, 2, 8, len);
            Bytes scratch;
            EXPECT_EQ(apagamento::pattern_block_compare(seed, pattern, 2, 8, std::span<const std::uint8_t>(data), scratch), 0u);
            // The four bytes touched are distinct for every length here. For 13 they are 0, 6, 12
            // and 4. Adding 1 still changes a byte of 0xFF, which wraps to 0x00, so the count is
            // exactly 4.
            for (const std::size_t at : {std::size_t{0}, len / 2, len - 1}) data[at] ^= 0x10;
            data[len / 3] = static_cast<std::uint8_t>(data[len / 3] + 1);
            EXPECT_EQ(apagamento::pattern_block_compare(seed, pattern, 2, 8, std::span<const std::uint8_t>(data), scratch),
                      4u);
        }
    }
}

TEST(KeyedStream, DifferentPassesAndSeedsGiveDifferentContent) {
    const Bytes a = fill(1, FillPattern::aleatorio, 0, 0, 4096);
    Bytes scratch;
    // Different streams agree on about one byte in 256, some 16 of 4096. More than 4000
    // differences leaves room for chance matches.
    EXPECT_GT(apagamento::pattern_block_compare(1, FillPattern::aleatorio, 2, 0, std::span<const std::uint8_t>(a), scratch), 4000u);
    EXPECT_GT(apagamento::pattern_block_compare(2, FillPattern::aleatorio, 0, 0, std::span<const std::uint8_t>(a), scratch), 4000u);
}

}  // namespace
