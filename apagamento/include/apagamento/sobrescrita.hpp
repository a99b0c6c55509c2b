#pragma once
// Overwrite primitives: the erase methods and the content of each pass, the keyed fill
// stream (any pass can be regenerated for a read-back without being stored), the job seed,
// random names, the per-file overwrite with its progress sink, renaming before deletion,
// the file probe for the plan walk, and the guard that removes a temporary folder tree.
//
// Nothing here produces user-visible text: failures are I/O errors the callers localise.

#include <atomic>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "plataforma/arquivos.hpp"
#include "plataforma/diretorios.hpp"
#include "plataforma/erro.hpp"

namespace apagamento {

// ---------------------------------------------------------------------------------------
// Methods and passes

// The content of one pass. JSON key "padrao", written as its name.
enum class FillPattern : std::uint8_t {
    zeros = 0,      // every byte 0x00
    uns = 1,        // every byte 0xFF
    aleatorio = 2,  // the keyed stream
};

// The overwrite method. JSON key "metodo", written as its name.
enum class EraseMethod : std::uint8_t {
    aleatorio = 0,       // aleatorio
    zeros = 1,           // zeros
    tres_passagens = 2,  // zeros, uns, aleatorio
};

// The passes of a method in order; the pass index is the position in this list.
[[nodiscard]] std::span<const FillPattern> method_passes(EraseMethod method);
[[nodiscard]] std::uint64_t pass_count(EraseMethod method);
// The pass a read-back regenerates and compares: always the method's last.
[[nodiscard]] std::uint64_t last_pass_index(EraseMethod method);
[[nodiscard]] FillPattern last_pass_pattern(EraseMethod method);

// JSON names ("aleatorio", "zeros", "tres_passagens"; "zeros", "uns", "aleatorio").
[[nodiscard]] std::string_view to_name(EraseMethod method);
[[nodiscard]] std::string_view to_name(FillPattern pattern);
[[nodiscard]] std::optional<EraseMethod> erase_method_from_name(std::string_view name);
[[nodiscard]] std::optional<FillPattern> fill_pattern_from_name(std::string_view name);

// ---------------------------------------------------------------------------------------
// The keyed stream
//
// Word w of a pass covers target bytes 8w .. 8w+7, little-endian. Positions count from the
// first byte of the target, never from the start of a buffer; every block the engine fills
// or compares starts at a multiple of 8.

// The SplitMix64 finaliser.
[[nodiscard]] constexpr std::uint64_t mix64(std::uint64_t z) {
    z ^= z >> 30;
    z *= 0xBF58476D1CE4E5B9ULL;
    z ^= z >> 27;
    z *= 0x94D049BB133111EBULL;
    z ^= z >> 31;
    return z;
}
// The SplitMix64 increment.
inline constexpr std::uint64_t kStreamIncrement = 0x9E3779B97F4A7C15ULL;

// key(seed, p) = seed XOR mix((p + 1) * G), p the pass index within the method.
[[nodiscard]] constexpr std::uint64_t pass_key(std::uint64_t seed, std::uint64_t pass) {
    return seed ^ mix64((pass + 1) * kStreamIncrement);
}
// Word `word` of the pass with key `key`.
[[nodiscard]] constexpr std::uint64_t fill_pattern_word(std::uint64_t key, std::uint64_t word) {
    return mix64((key ^ word) + kStreamIncrement);
}

// Fills `block` with what pass `pass` (pattern `pattern`) holds at target bytes
// position .. position + block.size() - 1. `position` must be a multiple of 8.
void fill_pass_block(std::uint64_t seed, FillPattern pattern, std::uint64_t pass, std::uint64_t position,
                     std::span<std::uint8_t> block);
void fill_pass_block(std::uint64_t seed, FillPattern pattern, std::uint64_t pass, std::uint64_t position,
                     std::span<std::byte> block);

// The number of bytes of `data` that differ from what fill_pass_block gives for the same
// arguments. The count is fused with the regeneration, so `scratch` (the caller's reusable
// buffer) is not written; it stays in the signature for callers that keep one.
[[nodiscard]] std::uint64_t pattern_block_compare(std::uint64_t seed, FillPattern pattern, std::uint64_t pass,
                                                  std::uint64_t position, std::span<const std::uint8_t> data,
                                                  std::vector<std::uint8_t>& scratch);
[[nodiscard]] std::uint64_t pattern_block_compare(std::uint64_t seed, FillPattern pattern, std::uint64_t pass,
                                                  std::uint64_t position, std::span<const std::byte> data,
                                                  std::vector<std::uint8_t>& scratch);

// ---------------------------------------------------------------------------------------
// Seeds, names and texts

// The seed of one job: 8 bytes of system randomness, else the precise clock mixed with the
// process id. Never stored, shown or written into results.
[[nodiscard]] std::uint64_t run_seed();

inline constexpr std::string_view kRandomNameAlphabet = "0123456789abcdefghijklmnopqrstuvwxyz";
// n random characters of the alphabet (n = 0 gives 1 character, more than 64 gives 64).
[[nodiscard]] std::string random_name(std::size_t n);

// UTF-16 units up to the first zero unit (or the first `max` units), as UTF-8 with every
// unpaired surrogate replaced by U+FFFD.
[[nodiscard]] std::string wide_to_string(std::span<const char16_t> units, std::size_t max);

// ---------------------------------------------------------------------------------------
// Probing a file for the plan walk

struct FileProbe {
    std::vector<std::string> streams;  // alternate data streams; Linux files have none
    std::uint32_t links = 1;           // hard-link names, at least 1
    bool compressed = false;
    bool encrypted = false;
    bool sparse = false;
    bool operator==(const FileProbe&) const = default;
};

// The probe that attributes read without following links give. Pure: the one place the
// probe's rules live, used by probe_file, probe_file_at and a walk that read the entry itself.
[[nodiscard]] FileProbe probe_from_attributes(const plataforma::FileAttributes& attributes);
// Examines the path itself (a link is never followed).
[[nodiscard]] plataforma::Result<FileProbe> probe_file(const std::filesystem::path& path);
// The same answer for the entry `name` of the open folder `folder`, read relative to it: the
// walk's way, with no second lookup of the whole path and no limit on its length. `path` is
// the file's path as met, which an error names.
[[nodiscard]] plataforma::Result<FileProbe> probe_file_at(const plataforma::Folder& folder, const std::string& name,
                                                          const std::string& path);

// How a file system takes an overwrite of a file's blocks, by its type (statfs's f_type).
enum class WriteReach : std::uint8_t {
    InPlace,       // the new bytes go where the old ones lie
    Elsewhere,     // copy-on-write, log-structured or a layered view: the old blocks stay
    UnlessShared,  // in place, except extents shared with another file, which are copied first
};
[[nodiscard]] WriteReach write_reach(std::uint64_t file_system_type);

// Byte counts that stop at the largest value instead of wrapping: a plan may hold files near
// 8 EiB, and a wrapped total or progress figure would be a wrong answer, not an error.
[[nodiscard]] constexpr std::uint64_t saturating_add(std::uint64_t a, std::uint64_t b) {
    return a > UINT64_MAX - b ? UINT64_MAX : a + b;
}
[[nodiscard]] constexpr std::uint64_t saturating_mul(std::uint64_t a, std::uint64_t b) {
    return b != 0 && a > UINT64_MAX / b ? UINT64_MAX : a * b;
}

// ---------------------------------------------------------------------------------------
// Progress of a file erase

// The file-erase job's progress record; fields in the order of its JSON form (the page
// contract writes it as the payload of "andamento").
struct FileProgress {
    std::uint64_t feitos = 0;           // bytes done over all passes
    std::uint64_t total = 0;            // bytes to do over all passes
    std::uint64_t arquivos_feitos = 0;  // plan files finished
    std::uint64_t arquivos = 0;         // plan files in all
    std::string atual;                  // path of the file in work
    std::uint64_t passagem = 0;         // pass in work, from 0
    std::uint64_t passagens = 0;        // passes of the method
    double segundos = 0;                // seconds since the job started
    bool operator==(const FileProgress&) const = default;
};

// What the file-erase job hands to overwrite_file to follow it. The job owns the sink for its
// whole run and sets `counter`, `base`, `file_bytes` and `pass` when a file begins.
struct FileProgressSink {
    using Clock = std::chrono::steady_clock;

    std::uint64_t counter = 0;     // bytes done over the whole job
    std::uint64_t base = 0;        // the job's bytes done when the current file began
    std::uint64_t file_bytes = 0;  // budget of the current file: max(size, 1) * passes
    Clock::time_point last_report{};
    FileProgress template_;        // the job's record as it last set it
    std::uint64_t pass = 0;        // pass in progress
    Clock::time_point started{};
    std::function<void(const FileProgress&)> report;
    // The monotonic clock; tests replace it to check the throttle without waiting.
    std::function<Clock::time_point()> now = [] { return Clock::now(); };

    // Reports from inside an overwrite come at most once per this interval.
    static constexpr std::chrono::milliseconds kReportInterval{120};

    void begin_pass(std::uint64_t p);
    // Adds c bytes (capped at the file's budget) and reports when the interval has passed.
    void chunk_written(std::uint64_t c);
};

// ---------------------------------------------------------------------------------------
// Overwriting one file

// Whether overwrite_file reads the last pass back and compares it.
enum class Verify : std::uint8_t { Off, LastPass };

class OverwriteOutcome {
public:
    enum class Kind : std::uint8_t { Done, Failed, Diverged, Cancelled };

    [[nodiscard]] static OverwriteOutcome done() { return OverwriteOutcome(Kind::Done); }
    [[nodiscard]] static OverwriteOutcome failed(plataforma::IoError error);
    [[nodiscard]] static OverwriteOutcome diverged(std::uint64_t differing_bytes);
    [[nodiscard]] static OverwriteOutcome cancelled() { return OverwriteOutcome(Kind::Cancelled); }

    [[nodiscard]] Kind kind() const { return kind_; }
    // The error of the step that failed; only for Failed.
    [[nodiscard]] const plataforma::IoError& error() const { return *error_; }
    // Bytes that differed on read-back; only for Diverged.
    [[nodiscard]] std::uint64_t differing_bytes() const { return differing_; }

private:
    explicit OverwriteOutcome(Kind kind) : kind_(kind) {}
    Kind kind_;
    std::optional<plataforma::IoError> error_;
    std::uint64_t differing_ = 0;
};

// The length each pass writes: the size itself below the grain, else the size raised to the
// next multiple of the grain. The grain is 4096 bytes, or the file system's own block where
// that is smaller (a power of two from 512): the file's last block is covered, and no pass grows
// the file past it, which a full file system would refuse.
inline constexpr std::uint64_t kOverwriteGrain = 4096;
[[nodiscard]] std::uint64_t overwrite_grain(std::uint64_t block_size);
[[nodiscard]] std::uint64_t overwrite_length(std::uint64_t size, std::uint64_t grain = kOverwriteGrain);
// The stretches each pass writes for a file of `size` bytes whose data lies in `data`: each
// widened to whole grains within overwrite_length(size, grain), overlaps merged. A dense
// file gives [0, overwrite_length(size)); holes are left out, so a sparse file is not filled.
[[nodiscard]] std::vector<plataforma::ByteRange> overwrite_ranges(std::span<const plataforma::ByteRange> data,
                                                                  std::uint64_t size,
                                                                  std::uint64_t grain = kOverwriteGrain);
inline constexpr std::size_t kOverwriteBufferMax = 1 << 20;
// The one buffer of an overwrite: min(max(L, 1), 1 MiB) bytes.
[[nodiscard]] std::size_t overwrite_buffer_size(std::uint64_t length);

// Overwrites the file at `path` with every pass of `method`, optionally reads the last pass
// back, then truncates it to 0 bytes. Only the file's data is written and read back: holes
// count as covered in progress. The file is opened exclusively and never through a link.
[[nodiscard]] OverwriteOutcome overwrite_file(const std::filesystem::path& path, Verify verify, EraseMethod method,
                                              std::uint64_t seed, const std::atomic<bool>& cancel,
                                              FileProgressSink& sink);
// The same for the entry `name` of the open folder `folder` (a descriptor); `path` is what an
// error names. With `expected`, nothing is written unless the entry is still that item.
[[nodiscard]] OverwriteOutcome overwrite_file_at(int folder, const std::string& name, const std::string& path,
                                                 Verify verify, EraseMethod method, std::uint64_t seed,
                                                 const std::atomic<bool>& cancel, FileProgressSink& sink,
                                                 std::optional<plataforma::FileIdentity> expected = std::nullopt);
// The overwrite of a file open_exclusive or open_exclusive_at gave (or the error of that open).
[[nodiscard]] OverwriteOutcome overwrite_opened(plataforma::Result<plataforma::ExclusiveFile> opened, Verify verify,
                                                EraseMethod method, std::uint64_t seed,
                                                const std::atomic<bool>& cancel, FileProgressSink& sink);
// The same for a file the caller keeps open afterwards (to rename what it holds, say).
[[nodiscard]] OverwriteOutcome overwrite_held(plataforma::ExclusiveFile& file, Verify verify, EraseMethod method,
                                              std::uint64_t seed, const std::atomic<bool>& cancel,
                                              FileProgressSink& sink);

// ---------------------------------------------------------------------------------------
// Renaming before deletion

// Renames the file or folder up to three times to random names in the same folder (never
// replacing an entry) and returns where it now lies, or the error of the rename that failed.
[[nodiscard]] plataforma::Result<std::filesystem::path> rename_random(const std::filesystem::path& path);
// The same for the entry `name` of the open folder `folder` (a descriptor): renames happen in
// that folder only, and the entry's last name is returned. `path` is what an error names.
[[nodiscard]] plataforma::Result<std::string> rename_random_at(int folder, const std::string& name,
                                                               const std::string& path);
// The name lengths rename_random tries, in order, for an item named `name` (empty: no name).
[[nodiscard]] std::vector<std::size_t> rename_lengths(std::string_view name);

// ---------------------------------------------------------------------------------------
// Temporary folders

// Owns a folder path; on every way out of its scope removes the folder and everything in it,
// never following a link out of the tree. Errors are ignored.
class TempFolderGuard {
public:
    explicit TempFolderGuard(std::filesystem::path folder);
    ~TempFolderGuard();
    TempFolderGuard(TempFolderGuard&& other) noexcept;
    TempFolderGuard& operator=(TempFolderGuard&& other) noexcept;
    TempFolderGuard(const TempFolderGuard&) = delete;
    TempFolderGuard& operator=(const TempFolderGuard&) = delete;

    [[nodiscard]] const std::filesystem::path& path() const { return folder_; }
    // Removes the tree now instead of at the end of the scope.
    void release();

private:
    std::filesystem::path folder_;
    bool armed_ = true;
};

}  // namespace apagamento
