// The stored page files: the table made at build time from ui/dist, read back exactly.

#include "shell/assets.hpp"

#include <brotli/encode.h>
#include <gtest/gtest.h>
#include <openssl/evp.h>
#include <openssl/sha.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>

namespace fs = std::filesystem;

namespace {

// The build supplies this macro as the directory the table was made from.
const fs::path kPageDir = VELMORA_SHELL_PAGE_DIR;

// A missing file reads as an empty vector, which then fails the comparison instead of throwing.
std::vector<std::uint8_t> file_bytes(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Builds a CSP hash source of the form 'sha256-<base64>'. The 32 digest bytes encode to 44 base64
// characters, plus 9 for the quotes and prefix gives 53, the length checked below. EVP_EncodeBlock
// adds a terminating NUL, so the 64-byte buffer has room to spare.
std::string hash_source(const std::vector<std::uint8_t>& data) {
    unsigned char digest[SHA256_DIGEST_LENGTH];
    SHA256(data.data(), data.size(), digest);
    unsigned char b64[64];
    const int n = EVP_EncodeBlock(b64, digest, SHA256_DIGEST_LENGTH);
    return "'sha256-" + std::string(reinterpret_cast<char*>(b64), static_cast<std::size_t>(n)) + "'";
}

std::string brotli(std::string_view text) {
    // The output buffer starts at the largest possible compressed size; `size` goes in as the
    // capacity and comes back as the bytes actually written.
    std::string out(BrotliEncoderMaxCompressedSize(text.size()) + 16, '\0');
    std::size_t size = out.size();
    BrotliEncoderCompress(5, 22, BROTLI_MODE_GENERIC, text.size(), reinterpret_cast<const std::uint8_t*>(text.data()),
                          &size, reinterpret_cast<std::uint8_t*>(out.data()));
    out.resize(size);
    return out;
}

// The pointers alias the strings, so each string must outlive every StoredAssets built from it.
const std::uint8_t* bytes_of(const std::string& s) { return reinterpret_cast<const std::uint8_t*>(s.data()); }

}  // namespace

TEST(StoredFiles, EveryFileOfThePageBuildIsStoredUnderItsPathAndReadsBackExactly) {
    const auto& assets = shell::stored_front_end_files();
    // The page document names every other file by a content hash: the same document means the
    // same build of the page.
    if (assets.read("/index.html").value_or(std::vector<std::uint8_t>{}) != file_bytes(kPageDir / "index.html"))
        GTEST_SKIP() << "ui/dist was rebuilt after this build stored it; build again to compare";
    std::set<std::string> on_disk;
    for (const auto& item : fs::recursive_directory_iterator(kPageDir))
        if (item.is_regular_file()) on_disk.insert("/" + fs::relative(item.path(), kPageDir).generic_string());
    std::set<std::string> stored;
    for (const auto& file : assets.files()) stored.insert(std::string(file.key_view()));
    ASSERT_EQ(stored, on_disk) << "the table was made from another build of the page";

    for (const auto& key : stored) {
        auto content = assets.read(key);
        ASSERT_TRUE(content.has_value()) << key;
        // substr(1) drops the leading "/"; appending a rooted path with operator/ would replace
        // kPageDir instead of extending it.
        EXPECT_EQ(*content, file_bytes(kPageDir / key.substr(1))) << key;
    }
}

TEST(StoredFiles, OnlyExactKeysAreFound) {
    const auto& assets = shell::stored_front_end_files();
    ASSERT_TRUE(assets.read("/index.html").has_value());

    // Some asset with a letter in its name, its first letter's case turned over.
    std::string asset_key;
    for (const auto& file : assets.files())
        if (file.key_view().starts_with("/assets/")) asset_key = std::string(file.key_view());
    ASSERT_FALSE(asset_key.empty());
    std::string flipped = asset_key;
    // Starting 8 characters in skips the "/assets/" prefix, so the letter changed is in the file
    // name itself.
    auto letter = std::find_if(flipped.begin() + 8, flipped.end(), [](char c) { return std::isalpha(c) != 0; });
    ASSERT_NE(letter, flipped.end());
    *letter = std::isupper(*letter) ? static_cast<char>(std::tolower(*letter)) : static_cast<char>(std::toupper(*letter));

    // Covers case changes, a missing or extra slash, a prefix of a name, the bare directory, and
    // the empty key. "/" is not found because mapping the root to the start page happens in the
    // scheme handler, not in read.
    for (std::string_view key : {std::string_view("/Index.html"), std::string_view("/INDEX.HTML"),
                                 std::string_view("index.html"), std::string_view("/index.html/"),
                                 std::string_view("/index.htm"), std::string_view("/assets/"),
                                 std::string_view("/assets"), std::string_view("/"), std::string_view(""),
                                 std::string_view(flipped)}) {
        auto content = assets.read(key);
        ASSERT_FALSE(content.has_value()) << "found " << key;
        EXPECT_EQ(content.error(), shell::ReadError::NotFound) << key;
    }
}

TEST(StoredFiles, TwoReadsGiveEqualBytesInSeparateBuffers) {
    const auto& assets = shell::stored_front_end_files();
    auto first = assets.read("/index.html");
    auto second = assets.read("/index.html");
    ASSERT_TRUE(first && second);
    EXPECT_EQ(*first, *second);
    // Different buffer addresses show that each read returns its own copy.
    EXPECT_NE(first->data(), second->data());
    (*first)[0] ^= 0xFF;  // a reader may change its copy without touching the next read
    EXPECT_EQ(*assets.read("/index.html"), *second);
}

TEST(StoredFiles, ThePagesPolicyCarriesTheHashOfEveryScriptFileAsServed) {
    const auto& assets = shell::stored_front_end_files();
    std::vector<std::string> expected;
    for (const auto& file : assets.files()) {
        if (!file.key_view().ends_with(".js")) continue;
        auto content = assets.read(file.key_view());
        ASSERT_TRUE(content.has_value());
        expected.push_back(hash_source(*content));
    }
    ASSERT_FALSE(expected.empty());
    // Sorting the expected hashes makes the order-sensitive comparison below match the listed
    // order.
    std::sort(expected.begin(), expected.end());

    std::vector<std::string> listed;
    for (const auto& h : assets.page_policy_hashes("/index.html")) {
        EXPECT_EQ(h.kind, shell::PolicyHashKind::Script);
        EXPECT_EQ(h.text.size(), 53u);
        listed.emplace_back(h.text);
    }
    EXPECT_EQ(listed, expected);  // one per script file, in byte order
    // A key that is not a page, here a stylesheet, gets no hashes.
    EXPECT_TRUE(assets.page_policy_hashes("/assets/any.css").empty());
}

TEST(StoredFiles, LookupIsByteExactAndBrokenStreamsAreReportedNotServed) {
    const std::string upper = brotli("upper"), lower = brotli("lower"), other = brotli("other");
    const std::string good = brotli("a text that compresses into one stream");
    const std::string truncated = good.substr(0, good.size() - 2);
    const std::string trailing = good + "x";
    const shell::StoredAsset files[] = {
        {"/A", 2, bytes_of(upper), upper.size()},
        {"/a", 2, bytes_of(lower), lower.size()},
        {"/b", 2, bytes_of(other), other.size()},
        {"/cut", 4, bytes_of(truncated), truncated.size()},
        {"/tail", 5, bytes_of(trailing), trailing.size()},
    };
    // A table built by hand with no policy data, so lookup and decompression are tested apart from
    // the page build.
    const shell::StoredAssets assets(files, {});

    const auto text = [&](std::string_view key) {
        auto bytes = assets.read(key);
        return bytes ? std::string(bytes->begin(), bytes->end()) : std::string("<none>");
    };
    EXPECT_EQ(text("/A"), "upper");
    EXPECT_EQ(text("/a"), "lower");
    EXPECT_EQ(text("/b"), "other");
    // "/B" is missing even though "/b" exists, so lookups do not ignore case.
    EXPECT_EQ(text("/B"), "<none>");
    // Dropping the last two bytes leaves an unfinished stream, which read reports as Corrupt.
    EXPECT_EQ(assets.read("/cut").error(), shell::ReadError::Corrupt);
    // An extra byte after a complete stream is also Corrupt, so the stream has to end exactly
    // where the stored data ends.
    EXPECT_EQ(assets.read("/tail").error(), shell::ReadError::Corrupt);
}
