#pragma once
// An in-memory disk put under the engine through the block I/O seam: it can refuse chosen
// 64 KiB pieces, refuse only whole-chunk writes, take nothing, silently drop writes, fail
// chosen reads or the flush, and transfer less than asked. Every call is logged and can run
// a hook (to raise the cancel flag or move a test clock).

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <functional>
#include <limits>
#include <set>
#include <vector>

#include "plataforma/bloco_io.hpp"

namespace disco_teste {

inline constexpr std::uint64_t kPieceSize = 65'536;

struct Call {
    enum Kind { Write, Read, Flush } kind;
    std::uint64_t offset = 0;
    std::uint64_t size = 0;
};

class FakeDisk final : public plataforma::BlockIo {
public:
    explicit FakeDisk(std::uint64_t length, std::uint8_t fill = 0xAB) : content(length, fill) {}

    std::vector<std::uint8_t> content;
    std::set<std::uint64_t> refused_pieces;       // offsets of pieces whose every write fails (EIO)
    std::set<std::uint64_t> zero_pieces;          // offsets of pieces whose writes take nothing
    std::set<std::uint64_t> refused_chunks;       // offsets where only writes longer than a piece fail
    std::set<std::uint64_t> dropped_pieces;       // writes "succeed" here but nothing is kept
    std::set<std::uint64_t> failing_reads;        // read offsets that fail (EIO)
    bool flush_fails = false;
    std::size_t max_transfer = std::numeric_limits<std::size_t>::max();
    std::function<void(const Call&)> after_call;  // runs after every call
    std::vector<Call> calls;

    [[nodiscard]] std::size_t count(Call::Kind kind) const {
        std::size_t n = 0;
        for (const Call& c : calls) n += c.kind == kind;
        return n;
    }

    plataforma::Result<std::size_t> write_at(const plataforma::DeviceHandle&, std::uint64_t offset,
                                             std::span<const std::byte> data) override {
        auto result = do_write(offset, data);
        log({Call::Write, offset, data.size()});
        return result;
    }

    plataforma::Result<std::size_t> read_at(const plataforma::DeviceHandle&, std::uint64_t offset,
                                            std::span<std::byte> buffer) override {
        auto result = do_read(offset, buffer);
        log({Call::Read, offset, buffer.size()});
        return result;
    }

    plataforma::Result<void> flush(const plataforma::DeviceHandle&) override {
        log({Call::Flush, 0, 0});
        if (flush_fails) return std::unexpected(plataforma::IoError::from_errno(EIO, "fsync"));
        return {};
    }

private:
    void log(const Call& c) {
        calls.push_back(c);
        if (after_call) after_call(c);
    }

    static bool touches(const std::set<std::uint64_t>& pieces, std::uint64_t offset, std::uint64_t size) {
        const auto it = pieces.lower_bound(offset - offset % kPieceSize);
        return it != pieces.end() && *it < offset + size;
    }

    plataforma::Result<std::size_t> do_write(std::uint64_t offset, std::span<const std::byte> data) {
        if (offset >= content.size()) return std::unexpected(plataforma::IoError::from_errno(ENOSPC, "pwrite"));
        const std::uint64_t n = std::min<std::uint64_t>({data.size(), content.size() - offset, max_transfer});
        if (touches(refused_pieces, offset, n) || (data.size() > kPieceSize && refused_chunks.count(offset)))
            return std::unexpected(plataforma::IoError::from_errno(EIO, "pwrite"));
        if (touches(zero_pieces, offset, n)) return 0;
        // Piece by piece, keeping nothing of the dropped ones.
        for (std::uint64_t at = 0; at < n;) {
            const std::uint64_t here = offset + at;
            const std::uint64_t len = std::min(n - at, kPieceSize - here % kPieceSize);
            if (!dropped_pieces.count(here - here % kPieceSize))
                std::memcpy(content.data() + here, data.data() + at, len);
            at += len;
        }
        return n;
    }

    plataforma::Result<std::size_t> do_read(std::uint64_t offset, std::span<std::byte> buffer) {
        if (failing_reads.count(offset)) return std::unexpected(plataforma::IoError::from_errno(EIO, "pread"));
        if (offset >= content.size()) return 0;
        const std::uint64_t n = std::min<std::uint64_t>({buffer.size(), content.size() - offset, max_transfer});
        std::memcpy(buffer.data(), content.data() + offset, n);
        return n;
    }
};

}  // namespace disco_teste
