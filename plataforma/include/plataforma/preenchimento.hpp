#pragma once
// Filling a drive's free space: the root of a mounted file system held open, folders made
// fresh below it, and new files written one after the other through the system cache. Every
// name is looked up relative to an open folder and never through a link, so whatever a fill
// writes stays in the folder it made, on the file system it was asked for.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <utility>

#include "plataforma/diretorios.hpp"
#include "plataforma/erro.hpp"

namespace plataforma {

// The folder at `mount_point`, opened, when it is the root of a mounted file system; held open,
// it keeps that file system in reach even if the path is later unmounted or mounted over.
// A folder that is not (or no longer) a mount point fails with ENODEV.
[[nodiscard]] Result<Folder> open_mount_root(const std::string& mount_point);

// Creates the folder `name` in `at` (mode 0700), failing when anything already has that name
// (a link included), and opens it without following a link. `path` is what an error names.
[[nodiscard]] Result<Folder> create_folder_at(const Folder& at, const std::string& name, const std::string& path);

// The file system's allocation unit (its fragment size): the least a write can take of the device.
[[nodiscard]] Result<std::uint64_t> allocation_unit(const Folder& folder);

// Asks the file system not to compress the files made in `folder` from now on, so that a fill
// of zeros takes as much of the device as it says it writes. File systems without such a
// setting refuse the request with an error.
[[nodiscard]] Result<void> ask_no_compression(const Folder& folder);

// The file system's free space as the holder of `folder` sees it, in bytes: `free` is every
// free block (what administrator rights may fill), `available` what any other user may.
struct SpaceFigures {
    std::uint64_t free = 0;
    std::uint64_t available = 0;
};
[[nodiscard]] Result<SpaceFigures> space_of(const Folder& folder);

enum class JournalAfter { Kept, Zeroed };
// Has a journaling file system write what its journal holds to the blocks' own places now
// (ext4's checkpoint, Linux 5.13 and later, administrator rights). Blocks a fill's own
// bookkeeping (extent and folder blocks) took from free space were written only into the
// journal; freed again before that, they would keep their old content on the device. With
// JournalAfter::Zeroed the journal's own blocks are then zero-filled, so the earlier copies of
// folder blocks it held (deleted names among them) are gone too.
[[nodiscard]] Result<void> checkpoint_journal(const Folder& folder, JournalAfter after = JournalAfter::Kept);

// Space a file system keeps back from every file, even root's, for its own use: ext4's
// reserved clusters (/sys/fs/ext4/<device>/reserved_clusters) and XFS's reserved blocks. While
// a LoweredReserve lives that reserve is 0, so a fill can reach the blocks it holds; the value
// read before is put back when the last LoweredReserve of that file system goes (on every way
// out, unwinding included). Needs administrator rights; a file system without such a reserve,
// or a refusal, gives a LoweredReserve that changed nothing.
class LoweredReserve {
public:
    LoweredReserve() = default;
    ~LoweredReserve() { restore(); }
    LoweredReserve(LoweredReserve&& other) noexcept : device_(std::exchange(other.device_, 0)) {}
    LoweredReserve& operator=(LoweredReserve&& other) noexcept;
    LoweredReserve(const LoweredReserve&) = delete;
    LoweredReserve& operator=(const LoweredReserve&) = delete;

    // Lowers the reserve of the file system that holds `root`, the root of its mount.
    [[nodiscard]] static LoweredReserve lower(const Folder& root);
    [[nodiscard]] bool lowered() const { return device_ != 0; }
    // Puts the reserve back now (when this is the last holder of it).
    void restore() noexcept;

private:
    explicit LoweredReserve(std::uint64_t device) : device_(device) {}
    std::uint64_t device_ = 0;
};

// A file made by create_new_file_at, open for writing; closed when it goes (without a flush).
class NewFile {
public:
    NewFile() = default;
    ~NewFile() { close(); }
    NewFile(NewFile&& other) noexcept;
    NewFile& operator=(NewFile&& other) noexcept;
    NewFile(const NewFile&) = delete;
    NewFile& operator=(const NewFile&) = delete;

    [[nodiscard]] const std::string& name() const { return name_; }
    // Closes now; what close(2) reports for a file that was never flushed is not acted on.
    void close() noexcept;

private:
    friend Result<NewFile> create_new_file_at(const Folder& at, const std::string& name, const std::string& path);
    friend Result<void> append_all(NewFile& file, std::span<const std::uint8_t> bytes, std::size_t& written);
    friend Result<void> flush_new_file(NewFile& file);
    friend void start_writeback(const NewFile& file, std::uint64_t offset, std::uint64_t length);
    NewFile(int fd, std::string name) : fd_(fd), name_(std::move(name)) {}
    int fd_ = -1;
    std::string name_;
};

// Creates the regular file `name` in `at` (mode 0600) for writing, failing when anything
// already has that name (a link included). `path` is what an error names.
[[nodiscard]] Result<NewFile> create_new_file_at(const Folder& at, const std::string& name, const std::string& path);
// Writes all bytes at the file's position, going on after a partial write; a write that takes
// nothing is the error "failed to write whole buffer". `written` is what the file took, also
// when the drive filled up part-way.
[[nodiscard]] Result<void> append_all(NewFile& file, std::span<const std::uint8_t> bytes, std::size_t& written);
// The file's data and size on the device.
[[nodiscard]] Result<void> flush_new_file(NewFile& file);
// Has the system start writing these bytes of the file to the device, without waiting for the
// device. Safe from another thread while the file is written, not while it is flushed or
// closed. Only a hint: a refusal changes nothing, and the flush still says whether it is all
// on the device.
void start_writeback(const NewFile& file, std::uint64_t offset, std::uint64_t length);

// Whether nothing is found any more at `name` in `at`: true only when looking it up says it
// does not exist, not when the lookup fails for another reason.
[[nodiscard]] bool entry_absent(const Folder& at, const std::string& name);

// Fault injection for tests: the installed hook is asked before "mkdirat", "openat" (of a new
// file), "write" (once per append_all, with the bytes), "fsync" and "writeback" (from whatever
// thread starts it), with the entry's name, and returns 0 to let the call run, an errno for the
// call to fail with, or (for "write" and "fsync") kPretend for the call to succeed without
// touching the device; any answer but 0 skips a "writeback". `space`, when set, answers
// space_of in place of the file system.
namespace test_hooks {
inline constexpr int kPretend = -1;
struct FillHooks {
    std::function<int(std::string_view call, std::string_view name, std::span<const std::uint8_t> bytes)> before;
    std::function<SpaceFigures()> space;
};
// Installs `hooks` (nullptr removes them). The caller keeps them alive while installed.
void install_fill_hooks(const FillHooks* hooks);
}  // namespace test_hooks

}  // namespace plataforma
