#pragma once
// Files: the exclusive open an overwrite needs, positioned I/O on it, attributes read without
// following links, renames that never replace, removal of a folder tree, system randomness
// and clocks. One small function per system call; nothing above this layer touches errno.

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "plataforma/erro.hpp"

struct statx;

namespace plataforma {

// What an item is, whatever names it: its file system, its inode there and, where the file
// system keeps them, its creation time and the inode's generation number, which tell a new
// item from an old one whose freed inode number it reuses. A creation time or generation that
// one side does not know is not compared.
struct FileIdentity {
    std::uint64_t device = 0;
    std::uint64_t inode = 0;
    std::uint64_t birth = 0;       // nanoseconds since 1970; 0 when unknown
    std::uint32_t generation = 0;  // FS_IOC_GETVERSION; 0 when unknown
    bool operator==(const FileIdentity& o) const {
        return device == o.device && inode == o.inode && (birth == 0 || o.birth == 0 || birth == o.birth) &&
               (generation == 0 || o.generation == 0 || generation == o.generation);
    }
};
// The identity a statx answer gives (STATX_INO, and STATX_BTIME where the file system has it).
[[nodiscard]] FileIdentity identity_of(const struct ::statx& answer);
// The identity of an open descriptor, its generation included where the descriptor allows the
// question (not an O_PATH handle) and the file system keeps one.
[[nodiscard]] Result<FileIdentity> identity_of_descriptor(int fd);
// The generation number of the inode open at `fd`; 0 where the file system keeps none.
[[nodiscard]] std::uint32_t generation_of_descriptor(int fd);

// A regular file opened for reading and writing with write-through, never through a link,
// and held against other processes by a write lease where the file system offers one.
// The lease is released before the descriptor is closed.
class ExclusiveFile {
public:
    ExclusiveFile() = default;
    ~ExclusiveFile();
    ExclusiveFile(ExclusiveFile&& other) noexcept;
    ExclusiveFile& operator=(ExclusiveFile&& other) noexcept;
    ExclusiveFile(const ExclusiveFile&) = delete;
    ExclusiveFile& operator=(const ExclusiveFile&) = delete;

    [[nodiscard]] int descriptor() const { return fd_; }
    // False where the file system refused leases and the file is held by the open alone.
    [[nodiscard]] bool leased() const { return leased_; }

private:
    friend Result<ExclusiveFile> open_exclusive_at(int folder, const std::string& name, const std::string& path,
                                                   std::optional<FileIdentity> expected);
    explicit ExclusiveFile(int descriptor) : fd_(descriptor) {}
    void close_now();
    int fd_ = -1;
    bool leased_ = false;
};

// Opens `path` exclusively. Fails without opening anything for writing when the path is a
// link, not a regular file or a file with more than one name (kind InvalidInput; a link gives
// ELOOP, a folder EISDIR); fails with kind InUse while another process holds the file open.
[[nodiscard]] Result<ExclusiveFile> open_exclusive(const std::filesystem::path& path);
// The same for the entry `name` of the open folder `folder` (a descriptor, or AT_FDCWD);
// `path` is what an error names. With `expected`, an entry that is no longer that item fails
// as Changed (MountPoint when something is mounted over it) before anything is opened for writing.
[[nodiscard]] Result<ExclusiveFile> open_exclusive_at(int folder, const std::string& name, const std::string& path,
                                                      std::optional<FileIdentity> expected = std::nullopt);
[[nodiscard]] Result<std::uint64_t> file_size(const ExclusiveFile& file);
// The file system's allocation unit for the file (st_blksize).
[[nodiscard]] Result<std::uint64_t> block_size(const ExclusiveFile& file);
// Writes all bytes at `offset` (interrupted writes are retried; a write that takes nothing is
// the error "failed to write whole buffer").
[[nodiscard]] Result<void> write_all_at(ExclusiveFile& file, std::uint64_t offset, std::span<const std::uint8_t> bytes);
// Reads exactly bytes.size() bytes at `offset` (end of file first is "failed to fill whole buffer").
[[nodiscard]] Result<void> read_exact_at(ExclusiveFile& file, std::uint64_t offset, std::span<std::uint8_t> bytes);
// Data and size on the medium.
[[nodiscard]] Result<void> flush_file(ExclusiveFile& file);
[[nodiscard]] Result<void> truncate_file(ExclusiveFile& file, std::uint64_t length);
// Drops the file's cached pages so the next read comes from the device, not from memory.
[[nodiscard]] Result<void> drop_cached_pages(ExclusiveFile& file);

// A stretch of a file: bytes start .. end - 1.
struct ByteRange {
    std::uint64_t start = 0;
    std::uint64_t end = 0;
    bool operator==(const ByteRange&) const = default;
};
// The stretches of the file of `size` bytes that hold data, in order, holes left out
// (SEEK_DATA/SEEK_HOLE). Where the file system cannot tell holes, the whole file is one stretch.
[[nodiscard]] Result<std::vector<ByteRange>> data_ranges(const ExclusiveFile& file, std::uint64_t size);

enum class FileType : std::uint8_t { Regular, Directory, Symlink, Other };

// What a path itself is (links are not followed).
struct FileAttributes {
    FileType type = FileType::Other;
    std::uint64_t size = 0;
    std::uint64_t allocated = 0;  // bytes of storage allocated
    std::uint32_t links = 0;
    bool compressed = false;
    bool encrypted = false;
    bool operator==(const FileAttributes&) const = default;
};
// The statx fields FileAttributes is made of, and the attributes a statx answer that holds
// them gives: one conversion for every reader, so a walk that reads an entry once sees what a
// separate attributes call would.
[[nodiscard]] unsigned attributes_statx_mask();
[[nodiscard]] FileAttributes attributes_of(const struct ::statx& answer);
[[nodiscard]] Result<FileAttributes> attributes_no_follow(const std::filesystem::path& path);
// The same for the entry `name` of the open folder `folder` (a folder descriptor, or AT_FDCWD
// for the working folder): one name is looked up however deep the folder lies, so neither a
// second walk down the path nor its length can fail it. `path` is what an error names; a
// `name` holding a NUL character fails as InvalidInput.
[[nodiscard]] Result<FileAttributes> attributes_no_follow_at(int folder, const std::string& name,
                                                             std::string_view path);
// Whether the metadata of `path` can be read, links followed.
[[nodiscard]] bool exists_following_links(const std::filesystem::path& path);

// Renames within the file system; fails rather than replace an existing entry. Where the file
// system does not take the no-replace flag (FUSE drives answer EINVAL), the rename is made
// plainly once the new name was seen free; a name seen taken fails with EEXIST, as the flag does.
[[nodiscard]] Result<void> rename_no_replace(const std::filesystem::path& from, const std::filesystem::path& to);
// The same two for entries of the open folder `folder` (a descriptor); `path` is what an error names.
[[nodiscard]] bool exists_following_links_at(int folder, const std::string& name);
[[nodiscard]] Result<void> rename_no_replace_at(int folder, const std::string& from, const std::string& to,
                                                const std::string& path);

// What a path itself is, read without following a final link: enough to tell a folder the
// user owns from one that is not theirs.
struct PathStatus {
    bool directory = false;
    bool symlink = false;
    bool regular = false;
    unsigned owner = 0;  // user id
    unsigned mode = 0;   // permission bits with set-id and sticky bits
};
[[nodiscard]] Result<PathStatus> path_status(const std::string& path);

// Gives the owner write permission to the regular file `name` of the open folder `folder`
// when it lacks it (the counterpart of clearing a read-only attribute). The change is made on
// the opened file, never by path, and a link is never followed; `path` is what an error names.
// With `expected`, an entry that is no longer that item is left as it is (Changed).
[[nodiscard]] Result<void> grant_owner_write_at(int folder, const std::string& name, const std::string& path,
                                                std::optional<FileIdentity> expected = std::nullopt);
// The identity of what `path` leads to, links followed.
[[nodiscard]] Result<FileIdentity> identity_of(const std::string& path);

// Removes the folder at `path` and everything below it. Links are removed, never followed,
// and folders of other file systems mounted inside are not entered. Keeps going past failures
// and returns the first one.
[[nodiscard]] Result<void> remove_tree(const std::filesystem::path& path);
// The same for the folder `name` in the open folder `folder` (AT_FDCWD: the working folder), so
// that the tree removed is the one below that folder whatever its path leads to now; `path` is
// what an error names.
[[nodiscard]] Result<void> remove_tree_at(int folder, const std::string& name, const std::string& path);

// Fills `bytes` from the system's random source.
[[nodiscard]] Result<void> random_bytes(std::span<std::uint8_t> bytes);
// The precise system clock as nanoseconds since 1970 (0 before then).
[[nodiscard]] std::uint64_t realtime_nanoseconds();
[[nodiscard]] std::uint32_t process_id();

// Fault injection for tests: installed hooks run inside the layer's own operations.
namespace test_hooks {
struct FileHooks {
    // After each complete write_all_at.
    std::function<void(ExclusiveFile&, std::uint64_t offset, std::size_t length)> after_write;
    // After each successful flush_file.
    std::function<void(ExclusiveFile&)> after_flush;
    // Stands in for the system's random source: fills the bytes, or returns false to fail
    // as if the system had none.
    std::function<bool(std::span<std::uint8_t>)> random_source;
};
// Installs `hooks` (nullptr removes them). The caller keeps them alive while installed.
void install_file_hooks(const FileHooks* hooks);
}  // namespace test_hooks

}  // namespace plataforma
