#pragma once
// Positioned, synchronous transfers on an open block device, and the flush of its caches.
// Each call names its byte offset (the descriptor's file position is never used) and has
// completed when it returns. On a handle opened for direct I/O every transfer must be whole
// sectors, at a sector-aligned offset, from a buffer aligned to kDirectIoAlignment.
//
// Tests put a device that refuses chosen ranges under the engine through BlockIo.

#include <cstddef>
#include <cstdint>
#include <span>

#include "plataforma/bloco.hpp"
#include "plataforma/erro.hpp"

namespace plataforma {

// Enough for the logical sector size of any device, so one buffer serves every disk.
inline constexpr std::size_t kDirectIoAlignment = 4096;

// One pwrite(2): the bytes the device took, possibly fewer than given, 0 when it took
// nothing. An interrupted call is repeated.
[[nodiscard]] Result<std::size_t> write_block_at(const DeviceHandle& device, std::uint64_t offset,
                                                 std::span<const std::byte> data);

// One pread(2): the bytes read, possibly fewer than asked, 0 at the end of the device.
// An interrupted call is repeated.
[[nodiscard]] Result<std::size_t> read_block_at(const DeviceHandle& device, std::uint64_t offset,
                                                std::span<std::byte> buffer);

// fsync(2): on a block device this also flushes the device's own write cache.
[[nodiscard]] Result<void> flush_block_device(const DeviceHandle& device);

// The three operations above as a replaceable set. The system's implementation is used unless
// a ScopedBlockIo has put another in place on the calling thread.
class BlockIo {
public:
    virtual ~BlockIo() = default;
    [[nodiscard]] virtual Result<std::size_t> write_at(const DeviceHandle& device, std::uint64_t offset,
                                                       std::span<const std::byte> data) = 0;
    [[nodiscard]] virtual Result<std::size_t> read_at(const DeviceHandle& device, std::uint64_t offset,
                                                      std::span<std::byte> buffer) = 0;
    [[nodiscard]] virtual Result<void> flush(const DeviceHandle& device) = 0;
};

// While it lives, write_block_at, read_block_at and flush_block_device on this thread go to
// `io` instead of the system. Scopes nest; each restores what was in place before it.
class ScopedBlockIo {
public:
    explicit ScopedBlockIo(BlockIo& io);
    ~ScopedBlockIo();
    ScopedBlockIo(const ScopedBlockIo&) = delete;
    ScopedBlockIo& operator=(const ScopedBlockIo&) = delete;

private:
    BlockIo* previous_;
};

// A zero-filled buffer whose address is a multiple of kDirectIoAlignment. Move-only.
class AlignedBuffer {
public:
    explicit AlignedBuffer(std::size_t size);
    ~AlignedBuffer();
    AlignedBuffer(AlignedBuffer&& other) noexcept;
    AlignedBuffer& operator=(AlignedBuffer&& other) noexcept;
    AlignedBuffer(const AlignedBuffer&) = delete;
    AlignedBuffer& operator=(const AlignedBuffer&) = delete;

    [[nodiscard]] std::span<std::byte> bytes() { return {data_, size_}; }
    [[nodiscard]] std::span<const std::byte> bytes() const { return {data_, size_}; }
    [[nodiscard]] std::size_t size() const { return size_; }

private:
    std::byte* data_ = nullptr;
    std::size_t size_ = 0;
};

}  // namespace plataforma
