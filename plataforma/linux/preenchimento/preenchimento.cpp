#include "plataforma/preenchimento.hpp"
#include "plataforma/sistema.hpp"

#include <fcntl.h>
#include <linux/fs.h>
#include <linux/types.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <sys/statfs.h>
#include <sys/statvfs.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <atomic>
#include <fstream>
#include <map>
#include <mutex>
#include <optional>
#include <cerrno>
#include <utility>

// From linux/ext4.h (5.13), which the system's headers may predate.
#ifndef EXT4_IOC_CHECKPOINT
#define EXT4_IOC_CHECKPOINT _IOW('f', 43, __u32)
#endif
#ifndef EXT4_IOC_CHECKPOINT_FLAG_ZEROOUT
#define EXT4_IOC_CHECKPOINT_FLAG_ZEROOUT 0x00000002
#endif

// XFS's reserved-blocks calls, from the xfsprogs headers, which need not be installed.
namespace {
struct XfsReservedBlocks {
    __u64 resblks;
    __u64 resblks_avail;
};
}  // namespace
#define VELMORA_XFS_SET_RESBLKS _IOWR('X', 114, XfsReservedBlocks)
#define VELMORA_XFS_GET_RESBLKS _IOR('X', 115, XfsReservedBlocks)
constexpr long kExt4Magic = 0xEF53;
constexpr long kXfsMagic = 0x58465342;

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

Result<SpaceFigures> space_of(const Folder& folder) {
    if (const test_hooks::FillHooks* hooks = installed_hooks.load(std::memory_order_acquire); hooks && hooks->space)
        return hooks->space();
    struct statvfs st {};
    if (::fstatvfs(folder.fd(), &st) != 0) return std::unexpected(last_error("fstatvfs"));
    const auto unit = static_cast<std::uint64_t>(st.f_frsize);
    return SpaceFigures{static_cast<std::uint64_t>(st.f_bfree) * unit, static_cast<std::uint64_t>(st.f_bavail) * unit};
}

Result<void> checkpoint_journal(const Folder& folder, JournalAfter after) {
    __u32 flags = after == JournalAfter::Zeroed ? EXT4_IOC_CHECKPOINT_FLAG_ZEROOUT : 0;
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

Result<void> append_all(NewFile& file, std::span<const std::uint8_t> bytes, std::size_t& written) {
    written = 0;
    if (const int e = injected("write", file.name_, bytes); e != 0) {
        if (e != test_hooks::kPretend) return std::unexpected(IoError::from_errno(e, "write", file.name_));
        written = bytes.size();
        return {};
    }
    while (!bytes.empty()) {
        const ssize_t n = ::write(file.fd_, bytes.data(), bytes.size());
        if (n < 0) {
            if (errno == EINTR) continue;
            return std::unexpected(last_error("write", file.name_));
        }
        if (n == 0) return std::unexpected(IoError::of_kind(ErrorKind::WriteZero, "failed to write whole buffer"));
        written += static_cast<std::size_t>(n);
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

void start_writeback(const NewFile& file, std::uint64_t offset, std::uint64_t length) {
    if (injected("writeback", file.name_) != 0) return;
    (void)::sync_file_range(file.fd_, static_cast<off64_t>(offset), static_cast<off64_t>(length), SYNC_FILE_RANGE_WRITE);
}

bool entry_absent(const Folder& at, const std::string& name) {
    struct statx sx {};
    return ::statx(at.fd(), name.c_str(), AT_SYMLINK_NOFOLLOW | AT_NO_AUTOMOUNT, STATX_TYPE, &sx) != 0 && errno == ENOENT;
}

// ---- reserves kept from every file ------------------------------------------------------------

namespace {

// One file system's lowered reserve: how to put it back, and how many jobs hold it lowered, so
// that two wipes of one drive never take each other's 0 for the value to restore.
struct HeldReserve {
    std::size_t holders = 0;
    std::string ext4_setting;             // sysfs file of ext4's reserved clusters
    std::optional<int> xfs_root;          // a descriptor of the XFS mount's root
    std::uint64_t before = 0;
};

std::mutex reserves_lock;
std::map<std::uint64_t, HeldReserve> held_reserves;

std::optional<std::uint64_t> read_number(const std::string& file) {
    std::ifstream in(file);
    std::uint64_t value = 0;
    if (!(in >> value)) return std::nullopt;
    return value;
}

bool write_number(const std::string& file, std::uint64_t value) {
    std::ofstream out(file);
    out << value << '\n';
    out.flush();
    return static_cast<bool>(out);
}

// ext4's sysfs folder is named after the kernel's name of the device ("sda1", "loop3", "dm-0").
std::optional<std::string> ext4_setting(std::uint64_t device) {
    const auto block = block_device_by_number(live_system(), ::major(device), ::minor(device));
    if (!block) return std::nullopt;
    return "/sys/fs/ext4/" + block->name + "/reserved_clusters";
}

bool lower_ext4(HeldReserve& held, std::uint64_t device) {
    const auto setting = ext4_setting(device);
    if (!setting) return false;
    const auto before = read_number(*setting);
    if (!before) return false;
    if (*before != 0 && !write_number(*setting, 0)) return false;
    held.ext4_setting = *setting;
    held.before = *before;
    return true;
}

bool lower_xfs(HeldReserve& held, const Folder& root) {
    XfsReservedBlocks now{};
    if (::ioctl(root.fd(), VELMORA_XFS_GET_RESBLKS, &now) != 0) return false;
    const int kept = ::fcntl(root.fd(), F_DUPFD_CLOEXEC, 0);
    if (kept < 0) return false;
    XfsReservedBlocks none{};
    if (now.resblks != 0 && ::ioctl(kept, VELMORA_XFS_SET_RESBLKS, &none) != 0) {
        (void)::close(kept);
        return false;
    }
    held.xfs_root = kept;
    held.before = now.resblks;
    return true;
}

void put_back(HeldReserve& held) noexcept {
    if (!held.ext4_setting.empty()) (void)write_number(held.ext4_setting, held.before);
    if (held.xfs_root) {
        XfsReservedBlocks request{held.before, 0};
        (void)::ioctl(*held.xfs_root, VELMORA_XFS_SET_RESBLKS, &request);
        (void)::close(*held.xfs_root);
    }
}

}  // namespace

LoweredReserve LoweredReserve::lower(const Folder& root) {
    if (::geteuid() != 0 || root.device() == 0) return {};
    struct statfs fs {};
    if (::fstatfs(root.fd(), &fs) != 0) return {};
    std::lock_guard lock(reserves_lock);
    if (auto it = held_reserves.find(root.device()); it != held_reserves.end()) {
        ++it->second.holders;
        return LoweredReserve(root.device());
    }
    HeldReserve held;
    const bool lowered = (fs.f_type == kExt4Magic && lower_ext4(held, root.device())) ||
                         (fs.f_type == kXfsMagic && lower_xfs(held, root));
    if (!lowered) return {};
    held.holders = 1;
    held_reserves.emplace(root.device(), std::move(held));
    return LoweredReserve(root.device());
}

LoweredReserve& LoweredReserve::operator=(LoweredReserve&& other) noexcept {
    if (this != &other) {
        restore();
        device_ = std::exchange(other.device_, 0);
    }
    return *this;
}

void LoweredReserve::restore() noexcept {
    if (device_ == 0) return;
    std::lock_guard lock(reserves_lock);
    if (auto it = held_reserves.find(device_); it != held_reserves.end() && --it->second.holders == 0) {
        put_back(it->second);
        held_reserves.erase(it);
    }
    device_ = 0;
}

void test_hooks::install_fill_hooks(const FillHooks* hooks) { installed_hooks.store(hooks, std::memory_order_release); }

}  // namespace plataforma
