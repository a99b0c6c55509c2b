// Methods and their names, random names and seeds, UTF-16 names, and renames before deletion.

#include <gtest/gtest.h>

#include <sys/stat.h>

#include "ajuda.hpp"
#include "apagamento/sobrescrita.hpp"

namespace {

using apagamento::EraseMethod;
using apagamento::FillPattern;
namespace fs = std::filesystem;

// For each method, pass_count, last_pass_index and last_pass_pattern must agree with its pass
// list. Its name must also map back to the same method.
TEST(Methods, PassesNamesAndTheReadBackPass) {
    struct Case {
        EraseMethod method;
        std::string_view name;
        std::vector<FillPattern> passes;
    };
    for (const Case& c : {Case{EraseMethod::aleatorio, "aleatorio", {FillPattern::aleatorio}},
                          Case{EraseMethod::zeros, "zeros", {FillPattern::zeros}},
                          Case{EraseMethod::tres_passagens, "tres_passagens",
                               {FillPattern::zeros, FillPattern::uns, FillPattern::aleatorio}}}) {
        SCOPED_TRACE(c.name);
        const auto passes = apagamento::method_passes(c.method);
        EXPECT_EQ(std::vector<FillPattern>(passes.begin(), passes.end()), c.passes);
        EXPECT_EQ(apagamento::pass_count(c.method), c.passes.size());
        EXPECT_EQ(apagamento::last_pass_index(c.method), c.passes.size() - 1);
        EXPECT_EQ(apagamento::last_pass_pattern(c.method), c.passes.back());
        EXPECT_EQ(apagamento::to_name(c.method), c.name);
        EXPECT_EQ(apagamento::erase_method_from_name(c.name), c.method);
    }
    for (const FillPattern p : {FillPattern::zeros, FillPattern::uns, FillPattern::aleatorio})
        EXPECT_EQ(apagamento::fill_pattern_from_name(apagamento::to_name(p)), p);
    EXPECT_EQ(apagamento::to_name(FillPattern::uns), "uns");
    // Names match exactly: "Zeros" with a capital is not read as zeros, and an empty name gives
    // nullopt.
    EXPECT_EQ(apagamento::erase_method_from_name("Zeros"), std::nullopt);
    EXPECT_EQ(apagamento::fill_pattern_from_name(""), std::nullopt);
}

// Holds when every character of s is in kRandomNameAlphabet, and also for an empty s, so size
// checks go with it.
bool in_alphabet(const std::string& s) {
    return s.find_first_not_of(apagamento::kRandomNameAlphabet) == std::string::npos;
}

TEST(RandomName, LengthIsClampedAndCharactersComeFromTheAlphabet) {
    // Asking for 0 characters gives 1 and asking for 100 gives 64, so lengths are clamped to the
    // range 1..64.
    for (const auto& [n, len] : std::vector<std::pair<std::size_t, std::size_t>>{{0, 1}, {1, 1}, {8, 8}, {64, 64}, {100, 64}}) {
        const std::string name = apagamento::random_name(n);
        EXPECT_EQ(name.size(), len) << "n = " << n;
        EXPECT_TRUE(in_alphabet(name)) << name;
    }
    // With the system source, two 16-character draws coincide only by a very unlikely collision.
    EXPECT_NE(apagamento::random_name(16), apagamento::random_name(16));
}

TEST(RandomName, ByteMapsToAlphabetModulo36) {
    plataforma::test_hooks::FileHooks hooks;
    hooks.random_source = [](std::span<std::uint8_t> b) {
        // Each byte is taken modulo 36. So 0 and 36 both give '0', 35 gives 'z' and 10 gives 'a'.
        const std::uint8_t values[] = {0, 35, 36, 255, 10};
        for (std::size_t i = 0; i < b.size(); ++i) b[i] = values[i % 5];
        return true;
    };
    // The guard takes the hooks off when it leaves scope, so later tests use the real random
    // source again.
    teste::HooksInstalled installed(hooks);
    EXPECT_EQ(apagamento::random_name(5), "0z03a");  // 255 mod 36 = 3
}

// Without a system random source names and seeds still come, from the clock.
TEST(RandomName, ClockFallbackWhenTheRandomSourceFails) {
    plataforma::test_hooks::FileHooks hooks;
    // The source reports failure. The name must still have its full 40 characters, all from the
    // alphabet, and the run seed must still be nonzero.
    hooks.random_source = [](std::span<std::uint8_t>) { return false; };
    teste::HooksInstalled installed(hooks);
    const std::string name = apagamento::random_name(40);
    EXPECT_EQ(name.size(), 40u);
    EXPECT_TRUE(in_alphabet(name));
    EXPECT_NE(apagamento::run_seed(), 0u);
}

TEST(WideToString, StopsAtZeroOrMaxAndReplacesLoneSurrogates) {
    struct Case {
        const char* what;
        std::u16string units;
        std::size_t max;
        std::string expected;
    };
    // 296 units with no zero among them: with max equal to the length, the whole string is
    // converted.
    const std::u16string many(296, u'x');
    for (const Case& c : {
             Case{"296 units without a zero", many, 296, std::string(296, 'x')},
             Case{"cut at max", u"abcdef", 3, "abc"},
             Case{"up to the first zero", std::u16string(u"ab\0cd", 5), 296, "ab"},
             Case{"lone high surrogate", std::u16string{u'a', 0xD800, u'b'}, 296, "a\xEF\xBF\xBD" "b"},
             Case{"lone low surrogate", std::u16string{0xDC00}, 296, "\xEF\xBF\xBD"},
             Case{"pair", std::u16string{0xD83D, 0xDE00}, 296, "\xF0\x9F\x98\x80"},
             Case{"pair split by max", std::u16string{0xD83D, 0xDE00}, 1, "\xEF\xBF\xBD"},
             Case{"two-byte and three-byte forms", u"\u00e9\u20ac", 296, "\xC3\xA9\xE2\x82\xAC"},
         }) {
        EXPECT_EQ(apagamento::wide_to_string(c.units, c.max), c.expected) << c.what;
    }
}

TEST(RenameRandom, LengthsFollowTheNameClampedTo8Through40) {
    using L = std::vector<std::size_t>;
    // The first length follows the name's character count clamped to 8..40, so "a.txt" (5) gives
    // 8, 50 gives 40 and 19 stays 19. Two further renames of 12 and 8 follow.
    EXPECT_EQ(apagamento::rename_lengths("a.txt"), (L{8, 12, 8}));
    EXPECT_EQ(apagamento::rename_lengths(std::string(50, 'n')), (L{40, 12, 8}));
    EXPECT_EQ(apagamento::rename_lengths("relatorio-final.pdf"), (L{19, 12, 8}));
    EXPECT_EQ(apagamento::rename_lengths(""), (L{8, 12, 8}));
    // Characters, not bytes: ten "é" are ten characters; a stray byte counts as one.
    std::string accented;
    for (int i = 0; i < 10; ++i) accented += "\xC3\xA9";
    EXPECT_EQ(apagamento::rename_lengths(accented), (L{10, 12, 8}));
    // Eight ASCII letters plus two bytes that start no valid sequence count as 10 characters.
    EXPECT_EQ(apagamento::rename_lengths("abcdefgh\xFF\xFE"), (L{10, 12, 8}));
}

TEST(RenameRandom, FileAndFolderEndUnderARandomNameInTheSameFolder) {
    teste::TempDir dir;
    teste::write_file(dir / "a.txt", {1, 2, 3});
    fs::create_directory(dir / "pasta");
    teste::write_file(dir / "pasta" / "dentro", {4});
    // "pasta/" ends in a slash, yet the folder is still renamed inside dir rather than below it.
    for (const char* item : {"a.txt", "pasta/"}) {
        SCOPED_TRACE(item);
        const auto renamed = apagamento::rename_random(dir.path().string() + "/" + item);
        ASSERT_TRUE(renamed.has_value()) << renamed.error().text();
        EXPECT_EQ(renamed->parent_path(), dir.path());
        const std::string name = renamed->filename().string();
        // An 8-character name shows that the item went through all three renames.
        EXPECT_EQ(name.size(), 8u);  // the last of the three lengths
        EXPECT_TRUE(in_alphabet(name)) << name;
    }
    // Two entries remain, so the renames neither lost an item nor left an extra entry.
    EXPECT_EQ(std::distance(fs::directory_iterator(dir.path()), fs::directory_iterator()), 2);
    EXPECT_FALSE(fs::exists(dir / "a.txt"));
    EXPECT_FALSE(fs::exists(dir / "pasta"));
}

// Names drawn in a known order: every byte of the k-th draw is k, so the draws are
// "00000000", "111111111111", "22222222".
struct NumberedDraws {
    int draw = 0;
    plataforma::test_hooks::FileHooks hooks;
    NumberedDraws() {
        // The hook refers to this object by pointer, so a NumberedDraws must outlive any
        // HooksInstalled made from its hooks. Each call fills all the bytes asked for with the
        // call's number.
        hooks.random_source = [this](std::span<std::uint8_t> b) {
            std::fill(b.begin(), b.end(), static_cast<std::uint8_t>(draw++));
            return true;
        };
    }
};

TEST(RenameRandom, ExistingCandidateIsSkippedSoOnlyTwoRenamesHappen) {
    teste::TempDir dir;
    teste::write_file(dir / "a.txt", {9});
    // "00000000" already exists, so the first draw is skipped. a.txt goes first to "111111111111"
    // and then to "22222222": three draws and only two renames, and the existing file keeps its
    // byte.
    teste::write_file(dir / "00000000", {7});
    NumberedDraws draws;
    teste::HooksInstalled installed(draws.hooks);
    const auto renamed = apagamento::rename_random(dir / "a.txt");
    ASSERT_TRUE(renamed.has_value()) << renamed.error().text();
    EXPECT_EQ(*renamed, dir / "22222222");
    EXPECT_EQ(teste::read_file(dir / "22222222"), (std::vector<std::uint8_t>{9}));
    EXPECT_EQ(teste::read_file(dir / "00000000"), (std::vector<std::uint8_t>{7}));
    EXPECT_EQ(draws.draw, 3);
}

// A dangling link has no metadata to read through, so the candidate looks free; the rename
// must still refuse to replace the entry, and the item keeps its name.
TEST(RenameRandom, NeverReplacesAnEntry) {
    teste::TempDir dir;
    teste::write_file(dir / "a.txt", {9});
    fs::create_symlink(dir / "nowhere", dir / "00000000");
    NumberedDraws draws;
    teste::HooksInstalled installed(draws.hooks);
    const auto renamed = apagamento::rename_random(dir / "a.txt");
    // The rename fails outright with EEXIST rather than replacing the link. The link is still
    // there and a.txt keeps its name and content.
    ASSERT_FALSE(renamed.has_value());
    EXPECT_EQ(renamed.error().os_code(), EEXIST);
    EXPECT_TRUE(fs::is_symlink(dir / "00000000"));
    EXPECT_EQ(teste::read_file(dir / "a.txt"), (std::vector<std::uint8_t>{9}));
}

}  // namespace
