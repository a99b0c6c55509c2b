#include "plataforma/arquivos.hpp"

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <ctime>
#include <fcntl.h>
#include <linux/fs.h>
#include <mutex>
#include <sys/ioctl.h>
#include <sys/random.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

namespace plataforma {

namespace {

std::atomic<const test_hooks::FileHooks*> g_hooks{nullptr};

const test_hooks::FileHooks* hooks() { return g_hooks.load(std::memory_order_acquire); }

// A lease break is announced by SIGIO, whose default action ends the process. Nothing here
// needs the notice (the other opener waits for our release or the kernel's timeout), so the
// signal is ignored unless someone already installed a handler of their own.
void ignore_lease_break_signal() {
    static std::once_flag once;
    std::call_once(once, [] {
        struct sigaction current {};
        if (sigaction(SIGIO, nullptr, &current) == 0 && current.sa_handler == SIG_DFL) {
            struct sigaction ignore {};
            ignore.sa_handler = SIG_IGN;
            sigemptyset(&ignore.sa_mask);
            (void)sigaction(SIGIO, &ignore, nullptr);
        }
    });
}

// Errors of F_SETLEASE that mean "no lease can be had here", not "someone else has the file":
// file systems without lease support (FUSE, NFS, leases disabled) answer EINVAL; a caller that
// may write the file but does not own it (and lacks CAP_LEASE) gets EACCES or EPERM.
bool lease_unavailable(int code) { return code == EINVAL || code == EACCES || code == EPERM || code == ENOSYS; }

Result<void> take_write_lease(int fd, const std::filesystem::path& path) {
    ignore_lease_break_signal();
    if (::fcntl(fd, F_SETSIG, 0) != 0) return std::unexpected(last_error("fcntl(F_SETSIG)", path.string()));
    if (::fcntl(fd, F_SETLEASE, F_WRLCK) == 0) return {};
    const int code = errno;
    // EAGAIN: another open descriptor exists — the sharing violation of an exclusive open.
    if (code == EAGAIN || code == EWOULDBLOCK || code == EBUSY)
        return std::unexpected(IoError::from_errno_as(code, ErrorKind::InUse, "fcntl(F_SETLEASE)", path.string()));
    return std::unexpected(IoError::from_errno(code, "fcntl(F_SETLEASE)", path.string()));
}

}  // namespace

// ---------------------------------------------------------------------------------------
// ExclusiveFile

ExclusiveFile::~ExclusiveFile() { close_now(); }

ExclusiveFile::ExclusiveFile(ExclusiveFile&& other) noexcept : fd_(other.fd_), leased_(other.leased_) {
    other.fd_ = -1;
    other.leased_ = false;
}

ExclusiveFile& ExclusiveFile::operator=(ExclusiveFile&& other) noexcept {
    if (this != &other) {
        close_now();
        fd_ = other.fd_;
        leased_ = other.leased_;
        other.fd_ = -1;
        other.leased_ = false;
    }
    return *this;
}

void ExclusiveFile::close_now() {
    if (fd_ < 0) return;
    // Release the lease first so a waiting opener is let go before the descriptor disappears.
    if (leased_) (void)::fcntl(fd_, F_SETLEASE, F_UNLCK);
    (void)::close(fd_);
    fd_ = -1;
    leased_ = false;
}

namespace {

// Whether the open descriptor is the root of a mounted file system (unknown before Linux 5.8: no).
bool mount_root(int fd) {
    struct statx sx {};
    return ::statx(fd, "", AT_EMPTY_PATH | AT_SYMLINK_NOFOLLOW, STATX_BASIC_STATS, &sx) == 0 &&
           (sx.stx_attributes_mask & STATX_ATTR_MOUNT_ROOT) && (sx.stx_attributes & STATX_ATTR_MOUNT_ROOT);
}

// Nothing when the descriptor is the expected item; else why not.
std::optional<IoError> not_expected(int fd, std::optional<FileIdentity> expected, const std::string& path) {
    if (!expected) return std::nullopt;
    const auto now = identity_of_descriptor(fd);
    if (!now) return now.error();
    if (*now == *expected) return std::nullopt;
    return IoError::from_errno_as(mount_root(fd) ? EBUSY : ESTALE,
                                  mount_root(fd) ? ErrorKind::MountPoint : ErrorKind::Changed, "open", path);
}

}  // namespace

Result<ExclusiveFile> open_exclusive(const std::filesystem::path& path) {
    return open_exclusive_at(AT_FDCWD, path.string(), path.string());
}

Result<ExclusiveFile> open_exclusive_at(int folder, const std::string& name, const std::string& path,
                                        std::optional<FileIdentity> expected) {
    // The C string would end at the NUL and name another entry.
    if (name.find('\0') != std::string::npos) return std::unexpected(IoError::from_errno(EINVAL, "open", path));
    // First a handle that opens nothing (O_PATH): a device node or FIFO put in the file's place
    // is never opened for writing, and O_NOFOLLOW keeps a link from reaching its target.
    const int handle = ::openat(folder, name.c_str(), O_PATH | O_NOFOLLOW | O_CLOEXEC);
    if (handle < 0) return std::unexpected(last_error("open", path));
    struct stat seen {};
    const bool stated = ::fstat(handle, &seen) == 0;
    const int stat_code = errno;
    if (!stated) {
        (void)::close(handle);
        return std::unexpected(IoError::from_errno(stat_code, "fstat", path));
    }
    if (auto other = not_expected(handle, expected, path)) {
        (void)::close(handle);
        return std::unexpected(std::move(*other));
    }
    if (S_ISLNK(seen.st_mode) || S_ISDIR(seen.st_mode)) {
        (void)::close(handle);
        return std::unexpected(IoError::from_errno(S_ISLNK(seen.st_mode) ? ELOOP : EISDIR, "open", path));
    }
    if (!S_ISREG(seen.st_mode)) {
        (void)::close(handle);
        return std::unexpected(IoError::of_kind(ErrorKind::InvalidInput, "not a regular file"));
    }
    // A second name (a hard link put in the file's place) would leave the data reachable, and
    // the file may be someone else's: only a file with this one name is written.
    if (seen.st_nlink != 1) {
        (void)::close(handle);
        return std::unexpected(IoError::of_kind(ErrorKind::InvalidInput, "file has more than one name"));
    }
    // The /proc link names that very inode, whatever happened to the name meanwhile.
    // O_NONBLOCK: an open that would wait for someone else's lease fails at once.
    const std::string by_handle = "/proc/self/fd/" + std::to_string(handle);
    const int fd = ::open(by_handle.c_str(), O_RDWR | O_DSYNC | O_CLOEXEC | O_NONBLOCK);
    const int open_code = errno;
    (void)::close(handle);  // before the lease, which must see no other opener
    if (fd < 0) {
        if (open_code == EWOULDBLOCK)  // another process holds a lease on the file
            return std::unexpected(IoError::from_errno_as(open_code, ErrorKind::InUse, "open", path));
        return std::unexpected(IoError::from_errno(open_code, "open", path));
    }
    ExclusiveFile file(fd);

    struct stat st {};
    if (::fstat(fd, &st) != 0) return std::unexpected(last_error("fstat", path));
    if (!S_ISREG(st.st_mode) || st.st_dev != seen.st_dev || st.st_ino != seen.st_ino)
        return std::unexpected(IoError::of_kind(ErrorKind::InvalidInput, "not a regular file"));
    if (st.st_nlink != 1)
        return std::unexpected(IoError::of_kind(ErrorKind::InvalidInput, "file has more than one name"));
    // The handle cannot be asked for the inode's generation; the opened file can, before anything
    // is written: an inode number reused by a new file shows here.
    if (expected && expected->generation != 0) {
        const std::uint32_t generation = generation_of_descriptor(fd);
        if (generation != 0 && generation != expected->generation)
            return std::unexpected(IoError::from_errno_as(ESTALE, ErrorKind::Changed, "open", path));
    }
    const int flags = ::fcntl(fd, F_GETFL);
    if (flags < 0 || ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK) != 0)
        return std::unexpected(last_error("fcntl(F_SETFL)", path));

    if (auto lease = take_write_lease(fd, path); !lease) {
        const auto code = lease.error().os_code();
        if (lease.error().kind() == ErrorKind::InUse || !code || !lease_unavailable(*code))
            return std::unexpected(lease.error());
        return file;  // no lease to be had here: the open alone holds the file
    }
    file.leased_ = true;
    return file;
}

Result<std::uint64_t> file_size(const ExclusiveFile& file) {
    struct stat st {};
    if (::fstat(file.descriptor(), &st) != 0) return std::unexpected(last_error("fstat"));
    return static_cast<std::uint64_t>(st.st_size);
}

Result<std::uint64_t> block_size(const ExclusiveFile& file) {
    struct stat st {};
    if (::fstat(file.descriptor(), &st) != 0) return std::unexpected(last_error("fstat"));
    return static_cast<std::uint64_t>(st.st_blksize);
}

Result<void> write_all_at(ExclusiveFile& file, std::uint64_t offset, std::span<const std::uint8_t> bytes) {
    const std::uint64_t start = offset;
    while (!bytes.empty()) {
        const ssize_t n = ::pwrite(file.descriptor(), bytes.data(), bytes.size(), static_cast<off_t>(offset));
        if (n < 0) {
            if (errno == EINTR) continue;
            return std::unexpected(last_error("pwrite"));
        }
        if (n == 0) return std::unexpected(IoError::of_kind(ErrorKind::WriteZero, "failed to write whole buffer"));
        bytes = bytes.subspan(static_cast<std::size_t>(n));
        offset += static_cast<std::uint64_t>(n);
    }
    if (const auto* h = hooks(); h && h->after_write) h->after_write(file, start, offset - start);
    return {};
}

Result<void> read_exact_at(ExclusiveFile& file, std::uint64_t offset, std::span<std::uint8_t> bytes) {
    while (!bytes.empty()) {
        const ssize_t n = ::pread(file.descriptor(), bytes.data(), bytes.size(), static_cast<off_t>(offset));
        if (n < 0) {
            if (errno == EINTR) continue;
            return std::unexpected(last_error("pread"));
        }
        if (n == 0) return std::unexpected(IoError::of_kind(ErrorKind::UnexpectedEof, "failed to fill whole buffer"));
        bytes = bytes.subspan(static_cast<std::size_t>(n));
        offset += static_cast<std::uint64_t>(n);
    }
    return {};
}

Result<void> flush_file(ExclusiveFile& file) {
    // fsync, not fdatasync: the size changes (growth to the written length, truncation) must
    // reach the medium too.
    if (::fsync(file.descriptor()) != 0) return std::unexpected(last_error("fsync"));
    if (const auto* h = hooks(); h && h->after_flush) h->after_flush(file);
    return {};
}

Result<void> truncate_file(ExclusiveFile& file, std::uint64_t length) {
    if (::ftruncate(file.descriptor(), static_cast<off_t>(length)) != 0)
        return std::unexpected(last_error("ftruncate"));
    return {};
}

Result<void> drop_cached_pages(ExclusiveFile& file) {
    // Pages written with O_DSYNC are clean, so DONTNEED really drops them.
    const int rc = ::posix_fadvise(file.descriptor(), 0, 0, POSIX_FADV_DONTNEED);
    if (rc != 0) return std::unexpected(IoError::from_errno(rc, "posix_fadvise"));
    return {};
}

Result<std::vector<ByteRange>> data_ranges(const ExclusiveFile& file, std::uint64_t size) {
    std::vector<ByteRange> ranges;
    for (std::uint64_t o = 0; o < size;) {
        const off_t data = ::lseek(file.descriptor(), static_cast<off_t>(o), SEEK_DATA);
        if (data < 0) {
            if (errno == ENXIO) break;  // nothing but a hole up to the end
            // A file system that cannot tell holes: every byte may hold data.
            if (errno == EINVAL || errno == EOPNOTSUPP) return std::vector<ByteRange>{{0, size}};
            return std::unexpected(last_error("lseek(SEEK_DATA)"));
        }
        const off_t hole = ::lseek(file.descriptor(), data, SEEK_HOLE);
        if (hole < 0) return std::unexpected(last_error("lseek(SEEK_HOLE)"));
        const auto start = static_cast<std::uint64_t>(data);
        const auto end = std::min(static_cast<std::uint64_t>(hole), size);
        if (start >= end) break;
        ranges.push_back({start, end});
        o = end;
    }
    return ranges;
}

// ---------------------------------------------------------------------------------------
// Attributes and renames

namespace {

// What a probe reads; nothing more is asked of the file system.
constexpr unsigned kAttributeMask = STATX_TYPE | STATX_NLINK | STATX_SIZE | STATX_BLOCKS;

}  // namespace

unsigned attributes_statx_mask() { return kAttributeMask; }

FileAttributes attributes_of(const struct ::statx& sx) {
    FileAttributes a;
    if (S_ISREG(sx.stx_mode)) a.type = FileType::Regular;
    else if (S_ISDIR(sx.stx_mode)) a.type = FileType::Directory;
    else if (S_ISLNK(sx.stx_mode)) a.type = FileType::Symlink;
    a.size = sx.stx_size;
    a.allocated = sx.stx_blocks * 512;  // st_blocks counts 512-byte units whatever the block size
    a.links = sx.stx_nlink;
    a.compressed = (sx.stx_attributes_mask & STATX_ATTR_COMPRESSED) && (sx.stx_attributes & STATX_ATTR_COMPRESSED);
    a.encrypted = (sx.stx_attributes_mask & STATX_ATTR_ENCRYPTED) && (sx.stx_attributes & STATX_ATTR_ENCRYPTED);
    return a;
}

Result<FileAttributes> attributes_no_follow(const std::filesystem::path& path) {
    struct statx sx {};
    if (::statx(AT_FDCWD, path.c_str(), AT_SYMLINK_NOFOLLOW | AT_NO_AUTOMOUNT, kAttributeMask, &sx) != 0)
        return std::unexpected(last_error("statx", path.string()));
    return attributes_of(sx);
}

Result<FileAttributes> attributes_no_follow_at(int folder, const std::string& name, std::string_view path) {
    // The C string would end at the NUL and name another entry.
    if (name.find('\0') != std::string::npos)
        return std::unexpected(IoError::from_errno(EINVAL, "statx", std::string(path)));
    struct statx sx {};
    if (::statx(folder, name.c_str(), AT_SYMLINK_NOFOLLOW | AT_NO_AUTOMOUNT, kAttributeMask, &sx) != 0)
        return std::unexpected(last_error("statx", std::string(path)));
    return attributes_of(sx);
}

bool exists_following_links(const std::filesystem::path& path) {
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0;
}

namespace {

// renameat2 with RENAME_NOREPLACE; where the file system refuses the flag itself (EINVAL: FUSE
// drives, older network file systems), a plain rename once the new name is seen free.
int rename_without_replacing(int from_folder, const char* from, int to_folder, const char* to) {
    if (::renameat2(from_folder, from, to_folder, to, RENAME_NOREPLACE) == 0) return 0;
    if (errno != EINVAL) return -1;
    struct stat st {};
    if (::fstatat(to_folder, to, &st, AT_SYMLINK_NOFOLLOW) == 0) {
        errno = EEXIST;
        return -1;
    }
    if (errno != ENOENT) return -1;
    return ::renameat(from_folder, from, to_folder, to);
}

}  // namespace

Result<void> rename_no_replace(const std::filesystem::path& from, const std::filesystem::path& to) {
    if (rename_without_replacing(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str()) != 0)
        return std::unexpected(last_error("renameat2", from.string()));
    return {};
}

bool exists_following_links_at(int folder, const std::string& name) {
    struct stat st {};
    return name.find('\0') == std::string::npos && ::fstatat(folder, name.c_str(), &st, 0) == 0;
}

Result<void> rename_no_replace_at(int folder, const std::string& from, const std::string& to, const std::string& path) {
    if (from.find('\0') != std::string::npos || to.find('\0') != std::string::npos)
        return std::unexpected(IoError::from_errno(EINVAL, "renameat2", path));
    if (rename_without_replacing(folder, from.c_str(), folder, to.c_str()) != 0)
        return std::unexpected(last_error("renameat2", path));
    return {};
}

Result<PathStatus> path_status(const std::string& path) {
    struct stat st {};
    if (::lstat(path.c_str(), &st) != 0) return std::unexpected(last_error("lstat", path));
    PathStatus status;
    status.directory = S_ISDIR(st.st_mode);
    status.symlink = S_ISLNK(st.st_mode);
    status.regular = S_ISREG(st.st_mode);
    status.owner = st.st_uid;
    status.mode = st.st_mode & 07777;
    return status;
}

FileIdentity identity_of(const struct ::statx& sx) {
    FileIdentity id{makedev(sx.stx_dev_major, sx.stx_dev_minor), sx.stx_ino, 0};
    if (sx.stx_mask & STATX_BTIME)
        id.birth = static_cast<std::uint64_t>(sx.stx_btime.tv_sec) * 1'000'000'000ULL + sx.stx_btime.tv_nsec;
    return id;
}

std::uint32_t generation_of_descriptor(int fd) {
    // The ioctl takes an int whatever its declared type says.
    int generation = 0;
    if (::ioctl(fd, FS_IOC_GETVERSION, &generation) != 0) return 0;
    return static_cast<std::uint32_t>(generation);
}

Result<FileIdentity> identity_of_descriptor(int fd) {
    struct statx sx {};
    if (::statx(fd, "", AT_EMPTY_PATH | AT_SYMLINK_NOFOLLOW, STATX_TYPE | STATX_INO | STATX_BTIME, &sx) != 0)
        return std::unexpected(last_error("statx"));
    FileIdentity id = identity_of(sx);
    // Only files: a folder's identity is compared with what a listing's statx gave.
    if (S_ISREG(sx.stx_mode)) id.generation = generation_of_descriptor(fd);
    return id;
}

Result<FileIdentity> identity_of(const std::string& path) {
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0) return std::unexpected(last_error("stat", path));
    return FileIdentity{st.st_dev, st.st_ino};
}

Result<void> grant_owner_write_at(int folder, const std::string& name, const std::string& path,
                                  std::optional<FileIdentity> expected) {
    if (name.find('\0') != std::string::npos) return std::unexpected(IoError::from_errno(EINVAL, "open", path));
    // Reading is the plain way in; a file the user may not even read is reached through an
    // O_PATH descriptor and changed through its /proc link, which names that very inode.
    bool by_proc_link = false;
    int fd = ::openat(folder, name.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0 && errno == EACCES) {
        fd = ::openat(folder, name.c_str(), O_PATH | O_NOFOLLOW | O_CLOEXEC);
        by_proc_link = true;
    }
    if (fd < 0) return std::unexpected(last_error("open", path));
    struct stat st {};
    Result<void> result;
    if (::fstat(fd, &st) != 0) result = std::unexpected(last_error("fstat", path));
    else if (auto other = not_expected(fd, expected, path)) result = std::unexpected(std::move(*other));
    else if (!S_ISREG(st.st_mode)) result = std::unexpected(IoError::of_kind(ErrorKind::InvalidInput, "not a regular file"));
    else if (!(st.st_mode & S_IWUSR)) {
        const mode_t mode = (st.st_mode & 07777) | S_IWUSR;
        const std::string link = "/proc/self/fd/" + std::to_string(fd);
        if (by_proc_link ? ::chmod(link.c_str(), mode) != 0 : ::fchmod(fd, mode) != 0)
            result = std::unexpected(last_error(by_proc_link ? "chmod" : "fchmod", path));
    }
    (void)::close(fd);
    return result;
}

// ---------------------------------------------------------------------------------------
// Randomness and clocks

Result<void> random_bytes(std::span<std::uint8_t> bytes) {
    if (const auto* h = hooks(); h && h->random_source) {
        if (h->random_source(bytes)) return {};
        return std::unexpected(IoError::from_errno(ENOSYS, "getrandom"));
    }
    while (!bytes.empty()) {
        const ssize_t n = ::getrandom(bytes.data(), bytes.size(), 0);
        if (n < 0) {
            if (errno == EINTR) continue;
            return std::unexpected(last_error("getrandom"));
        }
        bytes = bytes.subspan(static_cast<std::size_t>(n));
    }
    return {};
}

std::uint64_t realtime_nanoseconds() {
    timespec ts{};
    if (::clock_gettime(CLOCK_REALTIME, &ts) != 0 || ts.tv_sec < 0) return 0;
    return static_cast<std::uint64_t>(ts.tv_sec) * 1'000'000'000ULL + static_cast<std::uint64_t>(ts.tv_nsec);
}

std::uint32_t process_id() { return static_cast<std::uint32_t>(::getpid()); }

void test_hooks::install_file_hooks(const FileHooks* h) { g_hooks.store(h, std::memory_order_release); }

}  // namespace plataforma
