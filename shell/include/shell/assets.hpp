#pragma once
// The page's files, stored inside the program: each one Brotli stream under its URL path
// ("/index.html", "/assets/<name>"), with the policy hash sources of the page's scripts. The
// table is made at build time from the page build's output and never changes; every read
// decompresses into a new buffer, so no decompressed copy stays in memory.

#include <cstddef>
#include <cstdint>
#include <expected>
#include <span>
#include <string_view>
#include <vector>

namespace shell {

// Four machine words, in this order: key address and length, stream address and length.
// Keys carry no terminator; keys and streams lie in read-only data.
struct StoredAsset {
    const char* key;
    std::size_t key_size;
    const std::uint8_t* data;
    std::size_t data_size;

    [[nodiscard]] constexpr std::string_view key_view() const { return {key, key_size}; }
};

enum class PolicyHashKind { Script, Style };

// A hash source such as "'sha256-…'", for the directive its kind names.
struct PolicyHash {
    PolicyHashKind kind;
    std::string_view text;
};

enum class ReadError {
    NotFound,  // no file has exactly this key
    Corrupt,   // the stored stream does not decompress
};

class StoredAssets {
public:
    // `files` sorted by key in byte order.
    constexpr StoredAssets(std::span<const StoredAsset> files, std::span<const PolicyHash> page_wide_hashes)
        : files_(files), hashes_(page_wide_hashes) {}

    // Exact, byte-for-byte lookup (case included); null when absent.
    [[nodiscard]] const StoredAsset* find(std::string_view key) const;
    // The file's content, decompressed into a buffer of its own.
    [[nodiscard]] std::expected<std::vector<std::uint8_t>, ReadError> read(std::string_view key) const;
    // The hash sources that go with the policy of an HTML page: the page-wide list (no page
    // carries hashes of its own).
    [[nodiscard]] std::span<const PolicyHash> page_policy_hashes(std::string_view key) const;

    [[nodiscard]] std::span<const StoredAsset> files() const { return files_; }

private:
    std::span<const StoredAsset> files_;
    std::span<const PolicyHash> hashes_;
};

// Decompresses one whole Brotli stream; Corrupt when it is broken, truncated or followed by
// anything.
[[nodiscard]] std::expected<std::vector<std::uint8_t>, ReadError> decompress_stream(std::span<const std::uint8_t> stream);

// The program's own table, generated at build time from the page build's output.
[[nodiscard]] const StoredAssets& stored_front_end_files();

}  // namespace shell
