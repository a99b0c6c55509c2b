#include "plataforma/preenchimento.hpp"

#include <fcntl.h>
#include <linux/fs.h>
#include <linux/types.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <utility>

// From linux/ext4.h (5.13), which the system's headers may predate.
#ifndef EXT4_IOC_CHECKPOINT
#define EXT4_IOC_CHECKPOINT _IOW('f', 43, __u32)
#endif

namespace plataforma {

namespace {

std::atomic<const test_hooks::FillHooks*> installed_hooks{nullptr};

// The errno a test wants this call to fail with, kPretend, or 0.
int injected(std::string_view call, std::string_view name, std::span<const std::uint8_t> bytes = {}) {
    const test_hooks::FillHooks* hooks = installed_hooks.load(std::memory_order_acquire);
    return hooks && hooks->before ? hooks->before(call, name, bytes) : 0;
}

bool has_nul(std::string_view s) { return s.find('\0') != std::string_view::npos; }

constexpr int kFolderFlags = O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC;

Result<Folder> adopt_folder(int fd, const std::string& path) {
    struct stat st {};
    if (::fstat(fd, &st) != 0) {
        IoError e = last_error("fstat", path);
        (void)::close(fd);
        return std::unexpected(std::move(e));
    }
    return Folder(fd, st.st_dev, st.st_ino);
}

// Whether the open folder is the root of a mount: the kernel says so (Linux 5.8 and later),
// else its parent lies on another device or is the folder itself ("/").
Result<bool> is_mount_root(int fd, const std::string& path) {
    struct statx sx {};
    if (::statx(fd, "", AT_EMPTY_PATH, STATX_INO, &sx) != 0) return std::unexpected(last_error("statx", path));
    if (sx.stx_attributes_mask & STATX_ATTR_MOUNT_ROOT) return (sx.stx_attributes & STATX_ATTR_MOUNT_ROOT) != 0;
    struct statx up {};
    if (::statx(fd, "..", AT_SYMLINK_NOFOLLOW, STATX_INO, &up) != 0) return std::unexpected(last_error("statx", path));
    return up.stx_dev_major != sx.stx_dev_major || up.stx_dev_minor != sx.stx_dev_minor || up.stx_ino == sx.stx_ino;
}

}  // namespace

Result<Folder> open_mount_root(const std::string& mount_point) {
    if (has_nul(mount_point)) return std::unexpected(IoError::from_errno(EINVAL, "open", mount_point));
    const int fd = ::open(mount_point.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return std::unexpected(last_error("open", mount_point));
    auto folder = adopt_folder(fd, mount_point);
    if (!folder) return folder;
    const auto root = is_mount_root(folder->fd(), mount_point);
    if (!root) return std::unexpected(root.error());
    if (!*root) return std::unexpected(IoError::from_errno(ENODEV, "statx", mount_point));
    return folder;
}

Result<Folder> create_folder_at(const Folder& at, const std::string& name, const std::string& path) {
    if (has_nul(name)) return std::unexpected(IoError::from_errno(EINVAL, "mkdirat", path));
    if (const int e = injected("mkdirat", name); e > 0) return std::unexpected(IoError::from_errno(e, "mkdirat", path));
    if (::mkdirat(at.fd(), name.c_str(), 0700) != 0) return std::unexpected(last_error("mkdirat", path));
    const int fd = ::openat(at.fd(), name.c_str(), kFolderFlags);
    if (fd < 0) return std::unexpected(last_error("openat", path));
    return adopt_folder(fd, path);
}

Result<std::uint64_t> allocation_unit(const Folder& folder) {
    struct statvfs st {};
    if (::fstatvfs(folder.fd(), &st) != 0) return std::unexpected(last_error("fstatvfs"));
    return static_cast<std::uint64_t>(st.f_frsize);
}

Result<void> ask_no_compression(const Folder& folder) {
    int flags = 0;
    if (::ioctl(folder.fd(), FS_IOC_GETFLAGS, &flags) != 0) return std::unexpected(last_error("ioctl(FS_IOC_GETFLAGS)"));
    const int wanted = (flags | FS_NOCOMP_FL) & ~FS_COMPR_FL;
    if (wanted == flags) return {};
    if (::ioctl(folder.fd(), FS_IOC_SETFLAGS, &wanted) != 0) return std::unexpected(last_error("ioctl(FS_IOC_SETFLAGS)"));
    return {};
}

Result<void> checkpoint_journal(const Folder& folder) {
    __u32 flags = 0;
    if (::ioctl(folder.fd(), EXT4_IOC_CHECKPOINT, &flags) != 0) return std::unexpected(last_error("ioctl(EXT4_IOC_CHECKPOINT)"));
    return {};
}

NewFile::NewFile(NewFile&& other) noexcept : fd_(std::exchange(other.fd_, -1)), name_(std::move(other.name_)) {}

NewFile& NewFile::operator=(NewFile&& other) noexcept {
    if (this != &other) {
        close();
        fd_ = std::exchange(other.fd_, -1);
        name_ = std::move(other.name_);
    }
    return *this;
}

void NewFile::close() noexcept {
    if (fd_ >= 0) (void)::close(fd_);
    fd_ = -1;
}

Result<NewFile> create_new_file_at(const Folder& at, const std::string& name, const std::string& path) {
    if (has_nul(name)) return std::unexpected(IoError::from_errno(EINVAL, "openat", path));
    if (const int e = injected("openat", name); e > 0) return std::unexpected(IoError::from_errno(e, "openat", path));
    const int fd = ::openat(at.fd(), name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd < 0) return std::unexpected(last_error("openat", path));
    return NewFile(fd, name);
}

Result<void> append_all(NewFile& file, std::span<const std::uint8_t> bytes) {
    if (const int e = injected("write", file.name_, bytes); e != 0) {
        if (e == test_hooks::kPretend) return {};
        return std::unexpected(IoError::from_errno(e, "write", file.name_));
    }
    while (!bytes.empty()) {
        const ssize_t n = ::write(file.fd_, bytes.data(), bytes.size());
        if (n < 0) {
            if (errno == EINTR) continue;
            return std::unexpected(last_error("write", file.name_));
        }
        if (n == 0) return std::unexpected(IoError::of_kind(ErrorKind::WriteZero, "failed to write whole buffer"));
        bytes = bytes.subspan(static_cast<std::size_t>(n));
    }
    return {};
}

Result<void> flush_new_file(NewFile& file) {
    if (const int e = injected("fsync", file.name_); e != 0) {
        if (e == test_hooks::kPretend) return {};
        return std::unexpected(IoError::from_errno(e, "fsync", file.name_));
    }
    if (::fsync(file.fd_) != 0) return std::unexpected(last_error("fsync", file.name_));
    return {};
}

bool entry_absent(const Folder& at, const std::string& name) {
    struct statx sx {};
    return ::statx(at.fd(), name.c_str(), AT_SYMLINK_NOFOLLOW | AT_NO_AUTOMOUNT, STATX_TYPE, &sx) != 0 && errno == ENOENT;
}

void test_hooks::install_fill_hooks(const FillHooks* hooks) { installed_hooks.store(hooks, std::memory_order_release); }

}  // namespace plataforma
