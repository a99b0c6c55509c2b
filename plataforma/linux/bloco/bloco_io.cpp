/*
 * Routes positioned reads and writes, and flushes of a block device, either to the system calls or
 * to a BlockIo that a test installed on the current thread. ScopedBlockIo installs one for its
 * lifetime and puts back the one before, so installs nest and other threads keep the system calls.
 * AlignedBuffer provides zero-filled memory aligned to kDirectIoAlignment for use with direct I/O.
 */
#include "plataforma/bloco_io.hpp"

#include <cerrno>
#include <cstring>
#include <new>
#include <unistd.h>
#include <utility>

namespace plataforma {

namespace {

// The set a test put in place on this thread; null means the system calls.
thread_local BlockIo* replaced_io = nullptr;

Result<std::size_t> system_write_at(const DeviceHandle& device, std::uint64_t offset, std::span<const std::byte> data) {
    for (;;) {
        // The count returned may be smaller than data.size(); writing the rest is left to the
        // caller. Only EINTR is retried.
        const ssize_t n = ::pwrite(device.fd(), data.data(), data.size(), static_cast<off_t>(offset));
        if (n >= 0) return static_cast<std::size_t>(n);
        if (errno != EINTR) return std::unexpected(last_error("pwrite", device.path()));
    }
}

Result<std::size_t> system_read_at(const DeviceHandle& device, std::uint64_t offset, std::span<std::byte> buffer) {
    for (;;) {
        // A return of 0 means nothing was read at that offset (end of the device); it is passed on
        // as a count, not as an error.
        const ssize_t n = ::pread(device.fd(), buffer.data(), buffer.size(), static_cast<off_t>(offset));
        if (n >= 0) return static_cast<std::size_t>(n);
        if (errno != EINTR) return std::unexpected(last_error("pread", device.path()));
    }
}

Result<void> system_flush(const DeviceHandle& device) {
    if (::fsync(device.fd()) != 0) return std::unexpected(last_error("fsync", device.path()));
    return {};
}

}  // namespace

Result<std::size_t> write_block_at(const DeviceHandle& device, std::uint64_t offset, std::span<const std::byte> data) {
    // The installed BlockIo gets the call unchanged and no system call is made.
    if (replaced_io) return replaced_io->write_at(device, offset, data);
    return system_write_at(device, offset, data);
}

Result<std::size_t> read_block_at(const DeviceHandle& device, std::uint64_t offset, std::span<std::byte> buffer) {
    if (replaced_io) return replaced_io->read_at(device, offset, buffer);
    return system_read_at(device, offset, buffer);
}

Result<void> flush_block_device(const DeviceHandle& device) {
    if (replaced_io) return replaced_io->flush(device);
    return system_flush(device);
}

// The pointer in place before is saved so the destructor can restore it. Scopes therefore have to
// end in the reverse order they began, as stack objects do.
ScopedBlockIo::ScopedBlockIo(BlockIo& io) : previous_(replaced_io) { replaced_io = &io; }

ScopedBlockIo::~ScopedBlockIo() { replaced_io = previous_; }

AlignedBuffer::AlignedBuffer(std::size_t size)
    : data_(static_cast<std::byte*>(::operator new(size == 0 ? 1 : size, std::align_val_t{kDirectIoAlignment}))),
      size_(size) {
    std::memset(data_, 0, size_);
}

AlignedBuffer::~AlignedBuffer() {
    if (data_) ::operator delete(data_, std::align_val_t{kDirectIoAlignment});
}

AlignedBuffer::AlignedBuffer(AlignedBuffer&& other) noexcept
    : data_(std::exchange(other.data_, nullptr)), size_(std::exchange(other.size_, 0)) {}

AlignedBuffer& AlignedBuffer::operator=(AlignedBuffer&& other) noexcept {
    if (this != &other) {
        // The old memory is released before the other's is taken. The moved-from buffer is left
        // null with size 0, which its destructor skips.
        if (data_) ::operator delete(data_, std::align_val_t{kDirectIoAlignment});
        data_ = std::exchange(other.data_, nullptr);
        size_ = std::exchange(other.size_, 0);
    }
    return *this;
}

}  // namespace plataforma
