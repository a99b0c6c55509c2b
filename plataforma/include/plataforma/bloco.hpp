#pragma once
// Block devices: an owned descriptor of an open device, the open itself, and the few ioctls
// that answer the questions the engine asks of a device (size, sector size, which device it
// is) or that change its state (partition re-read, exclusive claim, dismount).
// Positioned reads and writes live in bloco_io.hpp.

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>

#include "plataforma/erro.hpp"

namespace plataforma {

// Owns one open device descriptor; closing happens exactly once, on destruction or close().
// Move-only, so a handle in a list is closed by whoever holds the list.
class DeviceHandle {
public:
    DeviceHandle() = default;
    DeviceHandle(int fd, std::string path) : fd_(fd), path_(std::move(path)) {}
    DeviceHandle(DeviceHandle&& other) noexcept;
    DeviceHandle& operator=(DeviceHandle&& other) noexcept;
    DeviceHandle(const DeviceHandle&) = delete;
    DeviceHandle& operator=(const DeviceHandle&) = delete;
    ~DeviceHandle() { close(); }

    [[nodiscard]] int fd() const { return fd_; }
    [[nodiscard]] bool is_open() const { return fd_ >= 0; }
    // The path it was opened by (kept for re-opening and for error texts).
    [[nodiscard]] const std::string& path() const { return path_; }
    // Closes now; the result of close(2) is ignored on purpose: a device descriptor holds no
    // buffered data of ours, and nothing useful can be done when closing it fails.
    void close() noexcept;

private:
    int fd_ = -1;
    std::string path_;
};

// What the device is opened for. `Query` opens without read or write intent (O_NONBLOCK, so
// a card reader without a card still opens) and serves only for ioctls.
enum class BlockAccess { Query, Read, Write, ReadWrite };

// How it is opened beyond the access.
enum class BlockSharing {
    Shared,     // others may keep it open and mounted
    Exclusive,  // O_EXCL: fails while the device is mounted or claimed, and keeps it claimed
};
enum class BlockCaching {
    Cached,
    Direct,  // O_DIRECT | O_DSYNC: transfers bypass the page cache and reach the device before
             // the call returns; buffers, offsets and sizes must then be sector-aligned
};

// open(2) of a device node. Links are followed: /dev/mapper and /dev/disk names are links by
// design.
[[nodiscard]] Result<DeviceHandle> open_block_device(std::string_view path, BlockAccess access,
                                                     BlockSharing sharing = BlockSharing::Shared,
                                                     BlockCaching caching = BlockCaching::Cached);

// The same device opened again through /proc/self/fd with the handle's own access and caching
// and the given sharing; an exclusive re-open tells whether anyone has the device mounted or
// claimed.
[[nodiscard]] Result<DeviceHandle> reopen_block_device(const DeviceHandle& handle, BlockSharing sharing);

// The device number behind a handle (fstat st_rdev); NotFound-kind error when it is not a
// block device.
struct DeviceNumber {
    std::uint32_t major = 0;
    std::uint32_t minor = 0;
    friend bool operator==(const DeviceNumber&, const DeviceNumber&) = default;
};
[[nodiscard]] Result<DeviceNumber> block_device_number(const DeviceHandle& handle);

// BLKGETSIZE64: the device's length in bytes.
[[nodiscard]] Result<std::uint64_t> block_device_size(const DeviceHandle& handle);

// BLKSSZGET: the logical sector size in bytes.
[[nodiscard]] Result<std::uint32_t> block_logical_sector_size(const DeviceHandle& handle);

// BLKRRPART: asks the kernel to read the partition table again (the disk's properties refresh).
[[nodiscard]] Result<void> reread_partitions(const DeviceHandle& handle);

}  // namespace plataforma
