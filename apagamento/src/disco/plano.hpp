#pragma once
// The size arithmetic of a whole-disk overwrite, kept apart from the I/O so it can be checked
// on disks of any size without one: chunk lengths, the read-back offsets and their read sizes.

#include <cstddef>
#include <cstdint>
#include <vector>

#include "apagamento/disco.hpp"

namespace apagamento::disco_plano {

inline constexpr std::uint64_t kChunk = 1'048'576;  // largest transfer, and the read-back block
inline constexpr std::uint64_t kPiece = 65'536;     // a refused chunk is retried in pieces this big
inline constexpr std::size_t kMaxErrorPositions = 100;
// Up to this length (1002 blocks) sampling would read as much as reading everything.
inline constexpr std::uint64_t kWholeReadLimit = 1'050'673'152;
inline constexpr std::uint64_t kSpreadPoints = 1000;

// The sector size the overwrite works with: never below 512.
[[nodiscard]] constexpr std::uint64_t effective_sector(std::uint64_t sector_size) {
    return sector_size < 512 ? 512 : sector_size;
}

[[nodiscard]] constexpr std::uint64_t round_down(std::uint64_t v, std::uint64_t unit) { return v - v % unit; }

// Bytes of the next transfer at `done`: at most one chunk, whole sectors only, so a tail
// shorter than a sector gives 0 and is never touched.
[[nodiscard]] constexpr std::uint64_t transfer_length(std::uint64_t length, std::uint64_t done, std::uint64_t sector) {
    if (done >= length) return 0;
    const std::uint64_t rest = length - done;
    return round_down(rest < kChunk ? rest : kChunk, sector);
}

// The offsets read back and the bytes read at each. A whole read-back is described without
// listing its offsets (a 2 TB disk has two million of them); a sampled one holds at most 1002.
class ReadBackPlan {
public:
    ReadBackPlan(VerifyMode mode, std::uint64_t length, std::uint64_t sector);

    [[nodiscard]] std::size_t size() const { return whole_ ? whole_count_ : samples_.size(); }
    [[nodiscard]] std::uint64_t offset(std::size_t i) const { return whole_ ? i * kChunk : samples_[i]; }
    [[nodiscard]] std::uint64_t read_size(std::size_t i) const { return transfer_length(length_, offset(i), sector_); }
    // The sum of every read size: the read-back's progress total.
    [[nodiscard]] std::uint64_t total() const { return total_; }

private:
    bool whole_ = true;
    std::uint64_t length_ = 0;
    std::uint64_t sector_ = 512;
    std::size_t whole_count_ = 0;
    std::vector<std::uint64_t> samples_;
    std::uint64_t total_ = 0;
};

// The sampled offsets of a disk longer than the whole-read limit: 0, a thousand points spread
// evenly, and the block that holds the last byte, each rounded down to a block, no repeats.
[[nodiscard]] std::vector<std::uint64_t> sample_offsets(std::uint64_t length);

}  // namespace apagamento::disco_plano
