/*
 * Opens block devices by path, or anew from a handle already held, and queries them through their
 * descriptor. The access, sharing and caching choices become open flags in one helper. Every open
 * goes through a second helper, which retries interrupted opens and stores a name in the handle
 * for later error messages. DeviceHandle owns its descriptor: moves hand it over and leave -1
 * behind. The queries (device number, size, sector size, partition re-read) each take an open
 * handle and report failures with the handle's stored path.
 */
#include "plataforma/bloco.hpp"

#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <cerrno>
#include <string>
#include <utility>

namespace plataforma {

// The source is left at -1, so its own close or destructor cannot close the descriptor now held
// here.
DeviceHandle::DeviceHandle(DeviceHandle&& other) noexcept
    : fd_(std::exchange(other.fd_, -1)), path_(std::move(other.path_)) {}

DeviceHandle& DeviceHandle::operator=(DeviceHandle&& other) noexcept {
    if (this != &other) {
        // The descriptor held before is closed first. The self check stops a self-move from
        // closing the descriptor it is about to keep.
        close();
        fd_ = std::exchange(other.fd_, -1);
        path_ = std::move(other.path_);
    }
    return *this;
}

void DeviceHandle::close() noexcept {
    if (fd_ >= 0) {
        (void)::close(fd_);
        // Reset to -1 so that a second call, or the destructor afterwards, does not close a number
        // the process may already have reused.
        fd_ = -1;
    }
}

namespace {

int open_flags(BlockAccess access, BlockSharing sharing, BlockCaching caching) {
    int flags = O_CLOEXEC;
    switch (access) {
        // Query opens read-only and non-blocking, so the open itself does not wait on the device.
        case BlockAccess::Query: flags |= O_RDONLY | O_NONBLOCK; break;
        case BlockAccess::Read: flags |= O_RDONLY; break;
        case BlockAccess::Write: flags |= O_WRONLY; break;
        case BlockAccess::ReadWrite: flags |= O_RDWR; break;
    }
    // Without O_CREAT, O_EXCL on a block device makes the open fail with EBUSY while the device is
    // in use.
    if (sharing == BlockSharing::Exclusive) flags |= O_EXCL;
    // Direct bypasses the page cache and makes each write return only once its data is on the
    // device. The buffers passed then need alignment.
    if (caching == BlockCaching::Direct) flags |= O_DIRECT | O_DSYNC;
    return flags;
}

// keep_as is the name stored in the handle and used in errors, which need not be the path opened.
// reopen_block_device opens a /proc path but keeps the original name.
Result<DeviceHandle> open_path(const std::string& path, int flags, std::string keep_as) {
    int fd;
    do {
        fd = ::open(path.c_str(), flags);
    } while (fd < 0 && errno == EINTR);
    if (fd < 0) return std::unexpected(last_error("open", keep_as));
    return DeviceHandle(fd, std::move(keep_as));
}

}  // namespace

Result<DeviceHandle> open_block_device(std::string_view path, BlockAccess access, BlockSharing sharing,
                                       BlockCaching caching) {
    std::string p(path);
    return open_path(p, open_flags(access, sharing, caching), p);
}

Result<DeviceHandle> reopen_block_device(const DeviceHandle& handle, BlockSharing sharing) {
    if (!handle.is_open()) return std::unexpected(IoError::from_errno(EBADF, "open", handle.path()));
    int current = ::fcntl(handle.fd(), F_GETFL);
    if (current < 0) return std::unexpected(last_error("fcntl(F_GETFL)", handle.path()));
    // Only the listed bits carry over from the current open. O_CLOEXEC is a descriptor flag that
    // F_GETFL does not report, so it is added back explicitly, and exclusivity comes from
    // `sharing` alone.
    int flags = (current & (O_ACCMODE | O_NONBLOCK | O_DIRECT | O_DSYNC)) | O_CLOEXEC;
    if (sharing == BlockSharing::Exclusive) flags |= O_EXCL;
    // Through /proc/self/fd the very device behind the handle is opened, even when the node's
    // name has since been given to another device.
    std::string via = "/proc/self/fd/" + std::to_string(handle.fd());
    return open_path(via, flags, handle.path());
}

Result<DeviceNumber> block_device_number(const DeviceHandle& handle) {
    struct stat st {};
    if (::fstat(handle.fd(), &st) != 0) return std::unexpected(last_error("fstat", handle.path()));
    // A descriptor that is not a block device, such as a regular file, is reported as NotFound.
    if (!S_ISBLK(st.st_mode))
        return std::unexpected(IoError::of_kind(ErrorKind::NotFound, "not a block device"));
    return DeviceNumber{major(st.st_rdev), minor(st.st_rdev)};
}

Result<std::uint64_t> block_device_size(const DeviceHandle& handle) {
    std::uint64_t size = 0;
    if (::ioctl(handle.fd(), BLKGETSIZE64, &size) != 0)
        return std::unexpected(last_error("ioctl(BLKGETSIZE64)", handle.path()));
    return size;
}

Result<std::uint32_t> block_logical_sector_size(const DeviceHandle& handle) {
    int size = 0;
    if (::ioctl(handle.fd(), BLKSSZGET, &size) != 0)
        return std::unexpected(last_error("ioctl(BLKSSZGET)", handle.path()));
    // BLKSSZGET fills an int, which is widened to the unsigned result.
    return static_cast<std::uint32_t>(size);
}

Result<void> reread_partitions(const DeviceHandle& handle) {
    if (::ioctl(handle.fd(), BLKRRPART) != 0) return std::unexpected(last_error("ioctl(BLKRRPART)", handle.path()));
    return {};
}

}  // namespace plataforma
