#pragma once
// Folders, read descriptor-relatively: what an entry is (without following links), opening a
// folder so that what was examined is what gets listed, listing its names, and the canonical
// form of a path. Walks built on these never follow links and never fail for depth or path
// length: every step names one entry relative to an open folder.

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "plataforma/arquivos.hpp"
#include "plataforma/erro.hpp"

namespace plataforma {

enum class EntryKind {
    File,       // a regular file
    Directory,
    Symlink,
    Special,    // FIFO, socket, character or block device: never opened by a walk
};

// What an entry is, read without following a final link and without triggering an automount.
struct EntryInfo {
    EntryKind kind = EntryKind::File;
    // The root of a mounted file system: another file system begins here. Where the kernel
    // cannot tell (before Linux 5.8), `mount_root_known` is false and a walk compares devices.
    bool mount_root = false;
    bool mount_root_known = false;
    std::uint64_t size = 0;
    std::uint64_t device = 0;  // identity, to tell a mount point and to check that the folder
    std::uint64_t inode = 0;   // opened for listing is the one examined
    // The rest of the same read (link count, allocation, compressed, encrypted): what a file
    // probe needs, so a walk never reads an entry twice.
    FileAttributes attributes;

    std::uint64_t birth = 0;   // creation time where the file system keeps one (see FileIdentity)

    [[nodiscard]] FileIdentity identity() const { return {device, inode, birth}; }
};

// An open folder, used as the base of descriptor-relative calls. Move-only; closes on
// destruction. `Folder::working()` stands for the working folder and owns nothing.
class Folder {
public:
    Folder() = default;
    Folder(int fd, std::uint64_t device, std::uint64_t inode) : fd_(fd), device_(device), inode_(inode) {}
    Folder(int fd, FileIdentity id) : fd_(fd), device_(id.device), inode_(id.inode), birth_(id.birth) {}
    Folder(Folder&& other) noexcept;
    Folder& operator=(Folder&& other) noexcept;
    Folder(const Folder&) = delete;
    Folder& operator=(const Folder&) = delete;
    ~Folder() { close(); }

    [[nodiscard]] static Folder working();

    [[nodiscard]] bool is_open() const { return fd_ >= 0 || working_; }
    // The descriptor to pass as the base of *at() calls (AT_FDCWD for the working folder).
    [[nodiscard]] int fd() const;
    [[nodiscard]] std::uint64_t device() const { return device_; }
    [[nodiscard]] std::uint64_t inode() const { return inode_; }
    [[nodiscard]] FileIdentity identity() const { return {device_, inode_, birth_}; }
    // Closes now; close(2) of a folder descriptor has nothing to report worth acting on.
    void close() noexcept;

private:
    int fd_ = -1;
    bool working_ = false;
    std::uint64_t device_ = 0;
    std::uint64_t inode_ = 0;
    std::uint64_t birth_ = 0;
};

// One statx of `name` relative to `at`, without following a final link (AT_SYMLINK_NOFOLLOW,
// AT_NO_AUTOMOUNT), `attributes` included. `name` must not contain a NUL character (InvalidInput otherwise).
[[nodiscard]] Result<EntryInfo> entry_info(const Folder& at, const std::string& name);

// Opens the folder `name` relative to `at` for listing, without following a final link, and
// checks that it is still the entry `seen` describes (same device and inode); an entry swapped
// since it was examined fails as NotFound.
[[nodiscard]] Result<Folder> open_folder(const Folder& at, const std::string& name, const EntryInfo& seen);

// Opens the folder that holds `child` (its ".."), checking that it is the folder with the given
// identity; used to come back to a folder whose descriptor was closed to spare descriptors.
[[nodiscard]] Result<Folder> open_parent_folder(const Folder& child, std::uint64_t device, std::uint64_t inode);

// The names in a folder, "." and ".." left out, in the order the file system gives them.
// A failure of the first read is the result; a failure of a later read ends the listing with
// the names read so far.
[[nodiscard]] Result<std::vector<std::string>> list_folder(const Folder& folder);

// The absolute form of `path` with every link, ".", ".." and repeated "/" resolved in the
// folders that lead to it, while its last component is kept as it stands (a link stays the
// link). Trailing "/" are ignored; a last component "." or ".." is resolved as well. The item
// itself need not exist; the folder that holds it must.
[[nodiscard]] Result<std::string> canonical_location(std::string_view path);

// realpath(3) of `path`: every component resolved, the last one as well.
[[nodiscard]] Result<std::string> resolve_path(std::string_view path);

// ---- the erase's steps in a folder -----------------------------------------------------

// Opens the folder at `path` as a user names it (links followed). Where the folder may be
// passed but not listed, it is opened for lookups only, and sync_folder has nothing to sync.
[[nodiscard]] Result<Folder> open_folder_path(const std::string& path);
// Opens the folder `name` (one name) of `at` without following a link and without crossing
// into another mounted file system: a link fails with ELOOP, a mount point as MountPoint.
// Where the kernel has no openat2 (before Linux 5.6) the same is done with openat, O_NOFOLLOW
// and a comparison of devices. `path` is what an error names.
[[nodiscard]] Result<Folder> open_folder_beneath(const Folder& at, const std::string& name, const std::string& path);
// The identity of the folder at `path` (links followed) and of every folder above it, nearest
// first, up to the root of the whole tree: what holds the path, whatever path names it.
[[nodiscard]] Result<std::vector<FileIdentity>> folders_up_from(const std::string& path);
// Whether the open folder is the root of a mounted file system (unknown before Linux 5.8: no).
[[nodiscard]] bool is_mount_root(const Folder& folder);
// Writes the folder's entries to the medium, so a rename or a removal in it survives a power
// cut. A folder opened for lookups only, or a file system that cannot sync folders, is no error.
[[nodiscard]] Result<void> sync_folder(const Folder& folder);
// A second descriptor of the same open folder, held on after the first one is closed.
[[nodiscard]] Result<Folder> duplicate_folder(const Folder& folder);
// Whether the entry `name` of `folder` is a folder (not a link to one) that holds nothing;
// false as well when it cannot be listed.
[[nodiscard]] bool empty_folder_at(const Folder& folder, const std::string& name);
// Removes the entry `name` of `folder` as a file (a link is removed itself) / as an empty
// folder. `name` is one name: no "/", not "." or "..". `path` is what an error names.
[[nodiscard]] Result<void> remove_file_in(const Folder& folder, const std::string& name, const std::string& path);
[[nodiscard]] Result<void> remove_folder_in(const Folder& folder, const std::string& name, const std::string& path);

// The type of the file system that holds the open folder (statfs's f_type, a magic number).
[[nodiscard]] Result<std::uint64_t> file_system_type(const Folder& folder);
// How many files (inodes) the file system that holds the open folder has in use; 0 where it
// does not count them (btrfs).
[[nodiscard]] Result<std::uint64_t> files_in_use(const Folder& folder);
// The same for the entry `name` of `at`, read without following a final link.
[[nodiscard]] Result<std::uint64_t> file_system_type_at(const Folder& at, const std::string& name);

// The generation number of the regular file `name` of `at` (FS_IOC_GETVERSION), read through an
// open for reading that never follows a link; 0 where the file system keeps none or the file
// cannot be opened. Asked where no creation time tells a reused inode number from the old one.
[[nodiscard]] std::uint32_t generation_at(const Folder& at, const std::string& name);

// Whether the regular file `name` of `at` keeps its data inside its inode (ext4's inline_data:
// FS_INLINE_DATA_FL), where an overwrite goes through the journal, not in place.
[[nodiscard]] bool inline_data_at(const Folder& at, const std::string& name);

// Whether the ext4 file system that holds the open folder may keep a file's data inside its
// inode at all (its inline_data feature), as the file system itself tells (Linux 6.18 and
// later, no privilege needed). An error where it cannot tell: then each small file is asked.
[[nodiscard]] Result<bool> ext4_inline_data_feature(const Folder& folder);

// Whether any extent of the regular file `name` of `at` is shared with another file (a
// reflinked copy or a snapshot: FIEMAP_EXTENT_SHARED). Opened read-only without following a
// link; anything but a regular file fails as InvalidInput. `path` is what an error names.
[[nodiscard]] Result<bool> has_shared_extents_at(const Folder& at, const std::string& name, std::string_view path);

// Fault injection for tests: the installed hook is asked before each entry_info ("statx"),
// open_folder ("openat") and open_folder_beneath ("openat2") with the entry's name, and before
// each sync_folder ("fsync") with the folder's absolute path, and returns
// the errno the call then fails with, or 0 to let it run (root reads every folder, so
// permissions cannot stage this). ENOSYS for "openat2" stands for a kernel without it.
namespace test_hooks {
struct FolderHooks {
    std::function<int(std::string_view call, std::string_view name)> fail;
};
// Installs `hooks` (nullptr removes them). The caller keeps them alive while installed.
void install_folder_hooks(const FolderHooks* hooks);
}  // namespace test_hooks

}  // namespace plataforma
