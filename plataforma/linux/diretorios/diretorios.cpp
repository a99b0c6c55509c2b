/*
 * Wraps folder descriptors in Folder and performs lookups, opens, listings and removals relative
 * to them, so each step names a single entry of a folder already open. Opens by name take the
 * device and inode seen earlier and fail with ENOENT when another folder turns up under that name.
 * open_folder_beneath refuses links and other file systems, using openat2 where the kernel has it
 * and checks by hand where it does not. The probes of generation, inline data and shared extents
 * go through an O_PATH handle first, so only a regular file is ever opened for reading. Tests
 * install FolderHooks whose fail function is consulted before certain real calls and can supply an
 * errno for them to fail with.
 */
#include "plataforma/diretorios.hpp"

#include <dirent.h>
#include <fcntl.h>
#include <linux/fiemap.h>
#include <linux/fs.h>
#include <linux/openat2.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <sys/statfs.h>
#include <sys/syscall.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <type_traits>
#include <utility>

namespace plataforma {

namespace {

// A release store paired with acquire loads lets a thread that sees the pointer also see the hooks
// object fully built.
std::atomic<const test_hooks::FolderHooks*> installed_hooks{nullptr};

// The errno a test wants this call to fail with, or 0.
int injected_failure(std::string_view call, std::string_view name) {
    const test_hooks::FolderHooks* hooks = installed_hooks.load(std::memory_order_acquire);
    // Yields 0 when no hooks are installed or they have no fail function. Any nonzero value is
    // reported in place of the real call.
    return hooks && hooks->fail ? hooks->fail(call, name) : 0;
}

// A NUL would end the C string early, so the call would act on a shorter name than asked. Such
// names are refused with EINVAL.
bool has_nul(std::string_view s) { return s.find('\0') != std::string_view::npos; }

IoError nul_in_path(std::string call, std::string_view path) {
    return IoError::from_errno(EINVAL, std::move(call), std::string(path));
}

EntryKind kind_of_mode(unsigned mode) {
    // Only the file-type bits are looked at. Sockets, FIFOs and device nodes all map to Special.
    switch (mode & S_IFMT) {
        case S_IFREG: return EntryKind::File;
        case S_IFDIR: return EntryKind::Directory;
        case S_IFLNK: return EntryKind::Symlink;
        default: return EntryKind::Special;
    }
}

}  // namespace

// The source ends with no descriptor and not working, so it closes nothing. The identity fields
// are copied as they are.
Folder::Folder(Folder&& other) noexcept
    : fd_(std::exchange(other.fd_, -1)), working_(std::exchange(other.working_, false)),
      device_(other.device_), inode_(other.inode_), birth_(other.birth_) {}

Folder& Folder::operator=(Folder&& other) noexcept {
    if (this != &other) {
        close();
        fd_ = std::exchange(other.fd_, -1);
        working_ = std::exchange(other.working_, false);
        device_ = other.device_;
        inode_ = other.inode_;
        birth_ = other.birth_;
    }
    return *this;
}

Folder Folder::working() {
    Folder f;
    // The working folder holds no descriptor. fd() gives AT_FDCWD, so each call resolves against
    // whatever the working folder is at that moment.
    f.working_ = true;
    return f;
}

int Folder::fd() const { return working_ ? AT_FDCWD : fd_; }

void Folder::close() noexcept {
    if (fd_ >= 0) (void)::close(fd_);
    fd_ = -1;
    // working_ is cleared as well, so a closed working Folder yields -1 rather than AT_FDCWD.
    working_ = false;
}

Result<EntryInfo> entry_info(const Folder& at, const std::string& n) {
    if (has_nul(n)) return std::unexpected(nul_in_path("statx", n));
    if (const int e = injected_failure("statx", n)) return std::unexpected(IoError::from_errno(e, "statx", n));
    struct statx sx {};
    // Only what the walk and its file probe need (asking for less lets network file systems
    // answer from cache), in one call so that a walk plans a file from this read alone.
    if (::statx(at.fd(), n.c_str(), AT_SYMLINK_NOFOLLOW | AT_NO_AUTOMOUNT, attributes_statx_mask() | STATX_INO | STATX_BTIME,
                &sx) != 0)
        return std::unexpected(last_error("statx", n));
    EntryInfo info;
    info.attributes = attributes_of(sx);
    info.kind = kind_of_mode(sx.stx_mode);
    info.size = sx.stx_size;
    info.device = makedev(sx.stx_dev_major, sx.stx_dev_minor);
    info.inode = sx.stx_ino;
    info.birth = identity_of(sx).birth;
    // mount_root_known tells "not a mount root" apart from a kernel that does not report the
    // attribute. mount_root is true only when the attribute is known.
    info.mount_root_known = (sx.stx_attributes_mask & STATX_ATTR_MOUNT_ROOT) != 0;
    info.mount_root = info.mount_root_known && (sx.stx_attributes & STATX_ATTR_MOUNT_ROOT);
    return info;
}

namespace {

// Wraps a freshly opened folder descriptor, checking it is the expected entry.
Result<Folder> adopt_checked(int fd, std::string_view name, std::uint64_t device, std::uint64_t inode) {
    struct stat st {};
    if (::fstat(fd, &st) != 0) {
        IoError e = last_error("fstat", std::string(name));
        (void)::close(fd);
        return std::unexpected(std::move(e));
    }
    // The Folder takes ownership before the identity check, so a mismatch also closes the
    // descriptor when `folder` goes out of scope.
    Folder folder(fd, st.st_dev, st.st_ino);
    // A mismatch is reported as ENOENT: an entry replaced between the earlier lookup and this open
    // counts as gone.
    if (st.st_dev != device || st.st_ino != inode)
        return std::unexpected(IoError::from_errno(ENOENT, "openat", std::string(name)));
    return folder;
}

}  // namespace

Result<Folder> open_folder(const Folder& at, const std::string& n, const EntryInfo& seen) {
    if (has_nul(n)) return std::unexpected(nul_in_path("openat", n));
    if (const int e = injected_failure("openat", n)) return std::unexpected(IoError::from_errno(e, "openat", n));
    // `seen` is expected to be the entry_info of the same name. O_NOFOLLOW makes a link now in its
    // place fail with ELOOP.
    const int fd = ::openat(at.fd(), n.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0) return std::unexpected(last_error("openat", n));
    return adopt_checked(fd, n, seen.device, seen.inode);
}

Result<Folder> open_parent_folder(const Folder& child, std::uint64_t device, std::uint64_t inode) {
    // `..` is never a link, so O_NOFOLLOW is not needed. The identity check confirms the folder
    // reached is the expected parent; if the child has been moved elsewhere, the result is ENOENT.
    const int fd = ::openat(child.fd(), "..", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return std::unexpected(last_error("openat", ".."));
    return adopt_checked(fd, "..", device, inode);
}

Result<std::vector<std::string>> list_folder(const Folder& folder) {
    // One large buffer keeps the number of getdents64 calls low on big folders.
    constexpr std::size_t kBuffer = 64 * 1024;
    // The buffer is left uninitialised; only the bytes getdents64 reports as filled are read.
    const auto buffer = std::make_unique_for_overwrite<char[]>(kBuffer);
    std::vector<std::string> names;
    for (bool first = true;; first = false) {
        // Each call continues from where the previous one on this descriptor stopped, and 0 marks
        // the end. A Folder already listed to its end therefore yields no names.
        const ssize_t got = ::getdents64(folder.fd(), buffer.get(), kBuffer);
        if (got < 0) {
            // Only a failure of the first call is an error. For example, if the third batch fails,
            // the names of the first two are returned.
            if (first) return std::unexpected(last_error("getdents64"));
            break;  // a later failure ends the listing with what was read
        }
        if (got == 0) break;
        for (ssize_t off = 0; off < got;) {
            const auto* d = reinterpret_cast<const struct dirent64*>(buffer.get() + off);
            // Records vary in length; d_reclen is the step to the next one.
            off += d->d_reclen;
            const char* n = d->d_name;
            // Skips exactly "." and "..". Names such as ".x" or "..." are kept.
            if (n[0] == '.' && (n[1] == '\0' || (n[1] == '.' && n[2] == '\0'))) continue;
            names.emplace_back(n);
        }
    }
    return names;
}

Result<std::string> resolve_path(std::string_view path) {
    if (has_nul(path)) return std::unexpected(nul_in_path("realpath", path));
    const std::string p(path);
    // With a null buffer, realpath allocates the result, and unique_ptr frees it.
    std::unique_ptr<char, decltype(&std::free)> resolved(::realpath(p.c_str(), nullptr), &std::free);
    if (!resolved) return std::unexpected(last_error("realpath", p));
    return std::string(resolved.get());
}

// Only the parent is resolved, so the last component stays as given even when it is a link or does
// not exist. For example, "a/b/link/" loses its trailing slash, "a/b" resolves to "/x/a/b", and
// the result is "/x/a/b/link".
Result<std::string> canonical_location(std::string_view path) {
    if (has_nul(path)) return std::unexpected(nul_in_path("realpath", path));
    if (path.empty()) return std::unexpected(IoError::from_errno(ENOENT, "realpath"));
    std::string_view p = path;
    while (p.size() > 1 && p.back() == '/') p.remove_suffix(1);
    if (p == "/") return std::string("/");
    const std::size_t slash = p.rfind('/');
    const std::string_view last = slash == std::string_view::npos ? p : p.substr(slash + 1);
    // "." or ".." cannot be appended literally to a resolved parent, so the whole path is resolved
    // instead.
    if (last == "." || last == "..") return resolve_path(p);
    // No slash gives the parent "." ("f" → "."). A slash at the start gives "/" ("/etc" → "/").
    const std::string_view parent = slash == std::string_view::npos ? std::string_view(".")
                                    : slash == 0                    ? std::string_view("/")
                                                                    : p.substr(0, slash);
    auto base = resolve_path(parent);
    if (!base) return base;
    // A separator is added only when the resolved parent lacks one, which happens for the root:
    // "/" plus "etc" gives "/etc".
    if (base->back() != '/') *base += '/';
    *base += last;
    return base;
}

namespace {

// A single entry name: no separator, no NUL (the C string would end there), not "." or "..".
bool single_name(const std::string& name) {
    // The two-character string_view includes the NUL, so find_first_of catches both the separator
    // and NUL.
    return !name.empty() && name != "." && name != ".." && name.find_first_of(std::string_view("/\0", 2)) == std::string::npos;
}

Result<void> remove_in(const Folder& folder, const std::string& name, int flags, const std::string& path) {
    // The name is checked before unlinkat is called. `path` serves only in the error.
    if (!single_name(name)) return std::unexpected(IoError::from_errno(EINVAL, "unlinkat", path));
    if (::unlinkat(folder.fd(), name.c_str(), flags) != 0) return std::unexpected(last_error("unlinkat", path));
    return {};
}

}  // namespace


namespace {

Result<Folder> adopt(int fd, const std::string& path) {
    // On failure the descriptor is closed, and the error keeps the OS code, or EIO when there is
    // none.
    auto id = identity_of_descriptor(fd);
    if (!id) {
        (void)::close(fd);
        return std::unexpected(IoError::from_errno(id.error().os_code().value_or(EIO), "statx", path));
    }
    return Folder(fd, *id);
}

// openat2 with the given resolve flags; ENOSYS where the kernel has none (or a test says so).
int open_resolved(const Folder& at, const std::string& name, std::uint64_t resolve) {
    if (const int e = injected_failure("openat2", name)) {
        // An injected failure sets errno just as the real call would. A test can thus return
        // ENOSYS to drive open_folder_beneath into its fallback.
        errno = e;
        return -1;
    }
    open_how how{};
    how.flags = O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC;
    how.resolve = resolve;
    return static_cast<int>(::syscall(SYS_openat2, at.fd(), name.c_str(), &how, sizeof how));
}

}  // namespace

Result<Folder> open_folder_path(const std::string& path) {
    if (has_nul(path)) return std::unexpected(nul_in_path("open", path));
    // An empty path opens the current folder.
    const std::string p = path.empty() ? "." : path;
    int fd = ::open(p.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    // A folder that cannot be read is still opened with O_PATH. It then serves as a base for *at
    // calls but cannot be listed, and fsync on it fails with EBADF, which sync_folder accepts.
    if (fd < 0 && errno == EACCES) fd = ::open(p.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return std::unexpected(last_error("open", p));
    return adopt(fd, p);
}

Result<Folder> open_folder_beneath(const Folder& at, const std::string& name, const std::string& path) {
    if (has_nul(name) || name.empty() || name == "." || name == ".." || name.find('/') != std::string::npos)
        return std::unexpected(IoError::from_errno(EINVAL, "openat2", path));
    // Any link on the way is refused, as are magic links like those under /proc, and crossing into
    // another mount fails with EXDEV.
    int fd = open_resolved(at, name, RESOLVE_NO_SYMLINKS | RESOLVE_NO_XDEV | RESOLVE_NO_MAGICLINKS);
    if (fd < 0 && errno == ENOSYS) {
        // No openat2: one name, never through a link, and the device compared by hand.
        fd = ::openat(at.fd(), name.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
        if (fd >= 0) {
            struct stat st {};
            if (::fstat(fd, &st) == 0 && st.st_dev != at.device()) {
                (void)::close(fd);
                fd = -1;
                errno = EXDEV;
            }
        }
    }
    if (fd < 0) {
        const int code = errno;
        // EXDEV becomes the MountPoint kind, so callers can tell a file system mounted there apart
        // from other failures.
        if (code == EXDEV) return std::unexpected(IoError::from_errno_as(code, ErrorKind::MountPoint, "openat2", path));
        return std::unexpected(IoError::from_errno(code, "openat2", path));
    }
    return adopt(fd, path);
}

Result<std::vector<FileIdentity>> folders_up_from(const std::string& path) {
    if (has_nul(path)) return std::unexpected(nul_in_path("open", path));
    // O_PATH is enough, because the walk only uses fstat and openat of "..", and nothing is read.
    int fd = ::open(path.empty() ? "." : path.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return std::unexpected(last_error("open", path));
    std::vector<FileIdentity> up;
    // ".." of the root is the root itself; the bound only guards against a file system that lies.
    for (int level = 0; level < 4096; ++level) {
        struct stat st {};
        if (::fstat(fd, &st) != 0) break;
        const FileIdentity here{st.st_dev, st.st_ino};
        // The walk stops when ".." gives the same identity as the folder before it, at the root.
        // The result runs from the path's folder up to the root, which comes last.
        if (!up.empty() && up.back() == here) break;
        up.push_back(here);
        const int above = ::openat(fd, "..", O_PATH | O_DIRECTORY | O_CLOEXEC);
        (void)::close(fd);
        fd = above;
        // A failed open ends the walk with the levels gathered so far; the failure is not
        // reported.
        if (fd < 0) break;
    }
    if (fd >= 0) (void)::close(fd);
    return up;
}

bool is_mount_root(const Folder& folder) {
    struct statx sx {};
    // This is false when statx fails or the kernel does not report the attribute, so false only
    // means "not known to be a mount root".
    return ::statx(folder.fd(), "", AT_EMPTY_PATH, STATX_BASIC_STATS, &sx) == 0 &&
           (sx.stx_attributes_mask & STATX_ATTR_MOUNT_ROOT) && (sx.stx_attributes & STATX_ATTR_MOUNT_ROOT);
}

namespace {

// The errno a test wants the sync of `folder` to fail with, asked by the folder's path.
int injected_sync_failure(const Folder& folder) {
    // The /proc lookup happens only while hooks are installed. The test's fail receives "fsync"
    // with the folder's current path, or an empty name if readlink failed.
    if (!installed_hooks.load(std::memory_order_acquire)) return 0;
    char path[PATH_MAX];
    const std::string link = "/proc/self/fd/" + std::to_string(folder.fd());
    // readlink does not add a terminating NUL, so exactly n bytes are used. A longer path is cut
    // at PATH_MAX.
    const ssize_t n = ::readlink(link.c_str(), path, sizeof path);
    return injected_failure("fsync", n > 0 ? std::string_view(path, static_cast<std::size_t>(n)) : "");
}

}  // namespace

Result<void> sync_folder(const Folder& folder) {
    if (const int e = injected_sync_failure(folder)) return std::unexpected(IoError::from_errno(e, "fsync"));
    if (::fsync(folder.fd()) == 0) return {};
    // EBADF: opened for lookups only; EINVAL: a file system that syncs no folders.
    if (errno == EBADF || errno == EINVAL) return {};
    return std::unexpected(last_error("fsync"));
}

Result<Folder> duplicate_folder(const Folder& folder) {
    // The copy is the lowest free number, with close-on-exec set, and the original identity is
    // carried over without a new stat.
    const int fd = ::fcntl(folder.fd(), F_DUPFD_CLOEXEC, 0);
    if (fd < 0) return std::unexpected(last_error("fcntl"));
    return Folder(fd, folder.identity());
}

// Every failure gives false, so false means "not known to be empty" rather than "has entries".
bool empty_folder_at(const Folder& folder, const std::string& name) {
    if (has_nul(name)) return false;
    const int fd = ::openat(folder.fd(), name.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0) return false;
    DIR* listing = ::fdopendir(fd);
    if (!listing) {
        (void)::close(fd);
        return false;
    }
    bool empty = true;
    // readdir returns null both at the end and on an error; only errno, cleared here first, tells
    // them apart.
    errno = 0;
    while (const dirent* entry = ::readdir(listing)) {
        const std::string_view n = entry->d_name;
        if (n != "." && n != "..") {
            empty = false;
            break;
        }
    }
    if (empty && errno != 0) empty = false;  // a listing that broke off tells nothing
    (void)::closedir(listing);
    return empty;
}

Result<void> remove_file_in(const Folder& folder, const std::string& name, const std::string& path) {
    return remove_in(folder, name, 0, path);
}

Result<void> remove_folder_in(const Folder& folder, const std::string& name, const std::string& path) {
    return remove_in(folder, name, AT_REMOVEDIR, path);
}

Result<std::uint64_t> file_system_type(const Folder& folder) {
    struct statfs sf {};
    // A working folder has no descriptor, so statfs of "." asks the file system of the current
    // working folder.
    if (folder.fd() == AT_FDCWD ? ::statfs(".", &sf) != 0 : ::fstatfs(folder.fd(), &sf) != 0)
        return std::unexpected(last_error("fstatfs"));
    // f_type is signed. Casting through the unsigned type of the same width keeps a magic value
    // with its top bit set from sign-extending into the upper 32 bits.
    return static_cast<std::uint64_t>(static_cast<std::make_unsigned_t<decltype(sf.f_type)>>(sf.f_type));
}

Result<std::uint64_t> files_in_use(const Folder& folder) {
    struct statfs sf {};
    if (folder.fd() == AT_FDCWD ? ::statfs(".", &sf) != 0 : ::fstatfs(folder.fd(), &sf) != 0)
        return std::unexpected(last_error("fstatfs"));
    // Total minus free inodes gives the count in use. When free exceeds total, 0 is returned
    // instead of a wrapped value.
    return sf.f_files > sf.f_ffree ? static_cast<std::uint64_t>(sf.f_files - sf.f_ffree) : 0;
}

Result<std::uint64_t> file_system_type_at(const Folder& at, const std::string& n) {
    if (has_nul(n)) return std::unexpected(nul_in_path("openat", n));
    // O_PATH opens nothing for reading, so no device or FIFO is touched; statfs then asks the
    // file system the entry itself lies on (a layered view answers for itself, not its layers).
    const int fd = ::openat(at.fd(), n.c_str(), O_PATH | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0) return std::unexpected(last_error("openat", n));
    struct statfs sf {};
    const bool ok = ::fstatfs(fd, &sf) == 0;
    // errno is saved before close() can change it.
    const int code = errno;
    (void)::close(fd);
    if (!ok) return std::unexpected(IoError::from_errno(code, "fstatfs", n));
    return static_cast<std::uint64_t>(static_cast<std::make_unsigned_t<decltype(sf.f_type)>>(sf.f_type));
}

namespace {

// The regular file `name` of `at` opened for reading through a handle that opens nothing first,
// so a device node or FIFO put in its place is never opened; -1 otherwise.
int open_regular_for_reading(const Folder& at, const std::string& n) {
    if (has_nul(n)) return -1;
    const int handle = ::openat(at.fd(), n.c_str(), O_PATH | O_NOFOLLOW | O_CLOEXEC);
    if (handle < 0) return -1;
    struct stat st {};
    // Only a regular file is opened. Opening /proc/self/fd/N reaches the same inode the handle
    // points to, even if the name has since been replaced.
    const bool regular = ::fstat(handle, &st) == 0 && S_ISREG(st.st_mode);
    const std::string by_handle = "/proc/self/fd/" + std::to_string(handle);
    const int fd = regular ? ::open(by_handle.c_str(), O_RDONLY | O_NOCTTY | O_NONBLOCK | O_CLOEXEC) : -1;
    (void)::close(handle);
    return fd;
}

}  // namespace

std::uint32_t generation_at(const Folder& at, const std::string& n) {
    const int fd = open_regular_for_reading(at, n);
    if (fd < 0) return 0;
    // 0 is returned both on failure and for a real generation of 0.
    const std::uint32_t generation = generation_of_descriptor(fd);
    (void)::close(fd);
    return generation;
}

bool inline_data_at(const Folder& at, const std::string& n) {
    const int fd = open_regular_for_reading(at, n);
    if (fd < 0) return false;
    int flags = 0;
    // A file system without FS_IOC_GETFLAGS makes the ioctl fail, which gives false.
    const bool inline_data = ::ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0 && (flags & FS_INLINE_DATA_FL) != 0;
    (void)::close(fd);
    return inline_data;
}

Result<bool> ext4_inline_data_feature(const Folder& folder) {
    // struct ext4_tune_sb_params of <linux/ext4.h>, which older headers lack: 232 bytes, the
    // superblock's compatible, incompatible and read-only feature words (native order) at
    // bytes 64, 68 and 72.
    constexpr std::size_t kParams = 232;
    constexpr std::size_t kIncompatAt = 68;
    constexpr std::uint32_t kInlineData = 0x8000;
    constexpr unsigned long kGetTuneSbParam = _IOR('f', 45, unsigned char[kParams]);
    static_assert(kGetTuneSbParam == 0x80E8662D);
    alignas(8) unsigned char params[kParams] = {};
    // The ioctl is issued on the folder's descriptor. A file system or kernel without it makes it
    // fail, and that failure is returned as an error.
    if (::ioctl(folder.fd(), kGetTuneSbParam, params) != 0) return std::unexpected(last_error("ioctl"));
    std::uint32_t incompat = 0;
    // memcpy reads the word from any offset without alignment concerns.
    std::memcpy(&incompat, params + kIncompatAt, sizeof incompat);
    return (incompat & kInlineData) != 0;
}

Result<bool> has_shared_extents_at(const Folder& at, const std::string& n, std::string_view path) {
    const std::string named(path);
    if (has_nul(n)) return std::unexpected(nul_in_path("openat", named));
    // Checked through a handle that opens nothing before the file is opened for reading, so a
    // device node put in the file's place is never opened.
    const int handle = ::openat(at.fd(), n.c_str(), O_PATH | O_NOFOLLOW | O_CLOEXEC);
    if (handle < 0) return std::unexpected(last_error("openat", named));
    struct stat st {};
    const bool regular = ::fstat(handle, &st) == 0 && S_ISREG(st.st_mode);
    const std::string by_handle = "/proc/self/fd/" + std::to_string(handle);
    const int fd = regular ? ::open(by_handle.c_str(), O_RDONLY | O_NOCTTY | O_NONBLOCK | O_CLOEXEC) : -1;
    // The open's errno is saved before close() can overwrite it.
    const int open_code = errno;
    (void)::close(handle);
    // This is checked before fd, so an entry that is not a regular file reports InvalidInput
    // rather than an open error.
    if (!regular) return std::unexpected(IoError::of_kind(ErrorKind::InvalidInput, "not a regular file"));
    if (fd < 0) return std::unexpected(IoError::from_errno(open_code, "open", named));

    constexpr std::uint32_t kBatch = 64;
    // Room for the fiemap header plus 64 extents. alignas makes the reinterpretation as a fiemap
    // properly aligned.
    alignas(struct fiemap) unsigned char buffer[sizeof(struct fiemap) + kBatch * sizeof(struct fiemap_extent)];
    auto* map = reinterpret_cast<struct fiemap*>(buffer);
    std::uint64_t from = 0;
    for (;;) {
        // The kernel reads fm_flags and reserved fields as input, so zeroing each round keeps them
        // 0 and clears the previous batch.
        std::memset(buffer, 0, sizeof buffer);
        map->fm_start = from;
        // The request runs from `from` to the largest offset FIEMAP allows.
        map->fm_length = FIEMAP_MAX_OFFSET - from;
        map->fm_extent_count = kBatch;
        if (::ioctl(fd, FS_IOC_FIEMAP, map) != 0) {
            IoError e = last_error("ioctl(FS_IOC_FIEMAP)", named);
            (void)::close(fd);
            return std::unexpected(std::move(e));
        }
        if (map->fm_mapped_extents == 0) break;
        const struct fiemap_extent* last = nullptr;
        for (std::uint32_t i = 0; i < map->fm_mapped_extents; ++i) {
            last = &map->fm_extents[i];
            // Any shared extent answers true at once, without mapping the rest of the file.
            if (last->fe_flags & FIEMAP_EXTENT_SHARED) {
                (void)::close(fd);
                return true;
            }
        }
        // The walk stops at an extent flagged last, or when fewer than 64 came back. Otherwise it
        // resumes at the end of the last extent: an extent at 1048576 with length 65536 gives the
        // next `from` of 1114112.
        if ((last->fe_flags & FIEMAP_EXTENT_LAST) || map->fm_mapped_extents < kBatch) break;
        from = last->fe_logical + last->fe_length;
    }
    (void)::close(fd);
    return false;
}

void test_hooks::install_folder_hooks(const FolderHooks* hooks) {
    installed_hooks.store(hooks, std::memory_order_release);
}

}  // namespace plataforma
