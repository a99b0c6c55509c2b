/*
 * Builds the read-back plan of a whole-disk overwrite. Only sample mode on a disk past
 * kWholeReadLimit gets a sampled plan, which lists the offsets from sample_offsets and sums each
 * one's read_size. Every other case stores just the block count and a total of whole sectors per
 * block.
 */
#include "plano.hpp"

namespace apagamento::disco_plano {

std::vector<std::uint64_t> sample_offsets(std::uint64_t length) {
    std::vector<std::uint64_t> offsets;
    offsets.reserve(kSpreadPoints + 2);
    offsets.push_back(0);
    // The step is taken once and then multiplied, so the points fall where the certificate's
    // "1000 points" say, whatever rounding a direct L*m/1001 would give.
    const std::uint64_t step = length / (kSpreadPoints + 1);
    // step * m stays below length, because step is length / 1001 and m is at most 1000.
    for (std::uint64_t m = 1; m <= kSpreadPoints; ++m) offsets.push_back(round_down(step * m, kChunk));
    offsets.push_back(round_down(length - 1, kChunk));
    std::vector<std::uint64_t> unique;
    unique.reserve(offsets.size());
    for (std::uint64_t o : offsets)
        if (unique.empty() || unique.back() != o) unique.push_back(o);
    return unique;
}

ReadBackPlan::ReadBackPlan(VerifyMode mode, std::uint64_t length, std::uint64_t sector)
    : length_(length), sector_(effective_sector(sector)) {
    if (mode == VerifyMode::amostras && length > kWholeReadLimit) {
        whole_ = false;
        samples_ = sample_offsets(length);
        for (std::size_t i = 0; i < samples_.size(); ++i) total_ += read_size(i);
        return;
    }
    const std::uint64_t full_blocks = length / kChunk;
    const std::uint64_t tail = length % kChunk;
    whole_count_ = static_cast<std::size_t>(full_blocks + (tail ? 1 : 0));
    // A tail shorter than one sector adds nothing to the total.
    total_ = full_blocks * round_down(kChunk, sector_) + round_down(tail, sector_);
}

}  // namespace apagamento::disco_plano
