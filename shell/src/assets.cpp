#include "shell/assets.hpp"

#include <brotli/decode.h>

#include <algorithm>
#include <memory>

namespace shell {

const StoredAsset* StoredAssets::find(std::string_view key) const {
    const auto it = std::lower_bound(files_.begin(), files_.end(), key,
                                     [](const StoredAsset& a, std::string_view k) { return a.key_view() < k; });
    if (it == files_.end() || it->key_view() != key) return nullptr;
    return &*it;
}

std::expected<std::vector<std::uint8_t>, ReadError> StoredAssets::read(std::string_view key) const {
    const StoredAsset* asset = find(key);
    if (!asset) return std::unexpected(ReadError::NotFound);
    return decompress_stream({asset->data, asset->data_size});
}

std::span<const PolicyHash> StoredAssets::page_policy_hashes(std::string_view key) const {
    if (!key.ends_with(".html")) return {};
    return hashes_;
}

std::expected<std::vector<std::uint8_t>, ReadError> decompress_stream(std::span<const std::uint8_t> stream) {
    std::unique_ptr<BrotliDecoderState, decltype(&BrotliDecoderDestroyInstance)> decoder(
        BrotliDecoderCreateInstance(nullptr, nullptr, nullptr), &BrotliDecoderDestroyInstance);
    if (!decoder) return std::unexpected(ReadError::Corrupt);

    std::vector<std::uint8_t> out;
    // Text shrinks about fourfold; the buffer grows when that guess is short.
    out.resize(std::max<std::size_t>(stream.size() * 4, 4096));
    std::size_t in_left = stream.size();
    const std::uint8_t* in = stream.data();
    std::size_t written = 0;
    for (;;) {
        std::size_t out_left = out.size() - written;
        std::uint8_t* next_out = out.data() + written;
        const auto result = BrotliDecoderDecompressStream(decoder.get(), &in_left, &in, &out_left, &next_out, nullptr);
        written = out.size() - out_left;
        if (result == BROTLI_DECODER_RESULT_SUCCESS) break;
        if (result == BROTLI_DECODER_RESULT_NEEDS_MORE_OUTPUT) {
            out.resize(out.size() * 2);
            continue;
        }
        // An error, or the input ended before the stream did.
        return std::unexpected(ReadError::Corrupt);
    }
    // Bytes after the end of the stream mean the record is not one stream.
    if (in_left != 0) return std::unexpected(ReadError::Corrupt);
    out.resize(written);
    return out;
}

}  // namespace shell
