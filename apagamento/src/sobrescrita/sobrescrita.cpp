// The per-file overwrite, its progress sink, the file probe and the temporary-folder guard.

#include "apagamento/sobrescrita.hpp"

#include <algorithm>
#include <utility>

#include "plataforma/arquivos.hpp"

namespace apagamento {

namespace {

using plataforma::ByteRange;
using plataforma::ExclusiveFile;

// Writes every pass over the stretches; nullopt when all were written and flushed. The holes
// between them hold no data: they count as covered without being written. No chunk crosses
// the file's own end (`size`): on a full file system the growth to `length` is what fails,
// and by then every original byte has been overwritten.
std::optional<OverwriteOutcome> write_passes(ExclusiveFile& file, std::span<const ByteRange> ranges,
                                             std::uint64_t size, std::uint64_t length, EraseMethod method,
                                             std::uint64_t seed, const std::atomic<bool>& cancel,
                                             FileProgressSink& sink, std::vector<std::uint8_t>& buffer) {
    const auto passes = method_passes(method);
    // Rounded up to the stream's 8-byte words; those few bytes stay inside the file's last block.
    const std::uint64_t own_end = std::min((size + 7) / 8 * 8, length);
    for (std::uint64_t p = 0; p < passes.size(); ++p) {
        sink.begin_pass(p);
        std::uint64_t covered = 0;
        for (const ByteRange& range : ranges) {
            if (range.start > covered) sink.chunk_written(range.start - covered);
            for (std::uint64_t o = range.start; o < range.end;) {
                // Tested before every chunk only: a cancelled file keeps what was written and is
                // neither flushed again nor truncated.
                if (cancel.load()) return OverwriteOutcome::cancelled();
                const std::uint64_t end = (o < own_end && own_end < range.end) ? own_end : range.end;
                const std::size_t c = static_cast<std::size_t>(std::min<std::uint64_t>(buffer.size(), end - o));
                const std::span<std::uint8_t> chunk(buffer.data(), c);
                fill_pass_block(seed, passes[p], p, o, chunk);
                if (auto w = plataforma::write_all_at(file, o, chunk); !w) return OverwriteOutcome::failed(w.error());
                sink.chunk_written(c);
                o += c;
            }
            covered = range.end;
        }
        if (length > covered) sink.chunk_written(length - covered);
        // Each pass reaches the medium before the next one starts.
        if (auto f = plataforma::flush_file(file); !f) return OverwriteOutcome::failed(f.error());
    }
    return std::nullopt;
}

// Reads the stretches back and compares them with the method's last pass; nullopt when they match.
std::optional<OverwriteOutcome> read_back(ExclusiveFile& file, std::span<const ByteRange> ranges, EraseMethod method,
                                          std::uint64_t seed, std::vector<std::uint8_t>& buffer) {
    // Without this the read would be served from the page cache, i.e. from what was handed
    // to the kernel rather than from what the device holds.
    if (auto d = plataforma::drop_cached_pages(file); !d) return OverwriteOutcome::failed(d.error());
    const FillPattern pattern = last_pass_pattern(method);
    const std::uint64_t pass = last_pass_index(method);
    std::vector<std::uint8_t> scratch;
    std::uint64_t differing = 0;
    for (const ByteRange& range : ranges) {
        for (std::uint64_t o = range.start; o < range.end;) {
            const std::size_t c = static_cast<std::size_t>(std::min<std::uint64_t>(buffer.size(), range.end - o));
            const std::span<std::uint8_t> chunk(buffer.data(), c);
            if (auto r = plataforma::read_exact_at(file, o, chunk); !r) return OverwriteOutcome::failed(r.error());
            differing += pattern_block_compare(seed, pattern, pass, o, std::span<const std::uint8_t>(chunk), scratch);
            o += c;
        }
    }
    if (differing > 0) return OverwriteOutcome::diverged(differing);
    return std::nullopt;
}

}  // namespace

// ---------------------------------------------------------------------------------------
// Outcome and sizes

OverwriteOutcome OverwriteOutcome::failed(plataforma::IoError error) {
    OverwriteOutcome o(Kind::Failed);
    o.error_ = std::move(error);
    return o;
}

OverwriteOutcome OverwriteOutcome::diverged(std::uint64_t differing_bytes) {
    OverwriteOutcome o(Kind::Diverged);
    o.differing_ = differing_bytes;
    return o;
}

std::uint64_t overwrite_grain(std::uint64_t block_size) {
    const bool power_of_two = block_size != 0 && (block_size & (block_size - 1)) == 0;
    return power_of_two && block_size >= 512 && block_size < kOverwriteGrain ? block_size : kOverwriteGrain;
}

std::uint64_t overwrite_length(std::uint64_t size, std::uint64_t grain) {
    if (size < grain) return size;
    // Whole blocks, so the file's last allocation unit is covered, not just its bytes.
    return (size + grain - 1) / grain * grain;
}

std::vector<ByteRange> overwrite_ranges(std::span<const ByteRange> data, std::uint64_t size, std::uint64_t grain) {
    const std::uint64_t length = overwrite_length(size, grain);
    std::vector<ByteRange> ranges;
    for (const ByteRange& d : data) {
        // Whole blocks, as for a dense file; the keyed stream also needs starts at multiples of 8.
        const std::uint64_t start = d.start / grain * grain;
        const std::uint64_t end = std::min((d.end + grain - 1) / grain * grain, length);
        if (start >= end) continue;
        if (!ranges.empty() && start <= ranges.back().end) ranges.back().end = std::max(ranges.back().end, end);
        else ranges.push_back({start, end});
    }
    return ranges;
}

std::size_t overwrite_buffer_size(std::uint64_t length) {
    return static_cast<std::size_t>(std::min<std::uint64_t>(std::max<std::uint64_t>(length, 1), kOverwriteBufferMax));
}

// ---------------------------------------------------------------------------------------
// Progress

void FileProgressSink::begin_pass(std::uint64_t p) { pass = p; }

void FileProgressSink::chunk_written(std::uint64_t c) {
    // Lengths are raised to whole blocks and every pass writes them, so the raw sum can pass
    // the file's budget; the job's figure must not.
    counter = std::min(saturating_add(counter, c), saturating_add(base, file_bytes));
    const Clock::time_point t = now();
    if (std::chrono::duration_cast<std::chrono::milliseconds>(t - last_report) < kReportInterval) return;
    last_report = t;
    if (!report) return;
    FileProgress record = template_;
    record.feitos = counter;
    record.passagem = pass;
    const auto elapsed = t - started;
    const auto whole = std::chrono::duration_cast<std::chrono::seconds>(elapsed);
    const auto nanos = std::chrono::duration_cast<std::chrono::nanoseconds>(elapsed - whole);
    record.segundos = static_cast<double>(whole.count()) + static_cast<double>(nanos.count()) / 1e9;
    report(record);
}

// ---------------------------------------------------------------------------------------
// Overwrite

OverwriteOutcome overwrite_file(const std::filesystem::path& path, Verify verify, EraseMethod method,
                                std::uint64_t seed, const std::atomic<bool>& cancel, FileProgressSink& sink) {
    return overwrite_opened(plataforma::open_exclusive(path), verify, method, seed, cancel, sink);
}

OverwriteOutcome overwrite_file_at(int folder, const std::string& name, const std::string& path, Verify verify,
                                   EraseMethod method, std::uint64_t seed, const std::atomic<bool>& cancel,
                                   FileProgressSink& sink, std::optional<plataforma::FileIdentity> expected) {
    return overwrite_opened(plataforma::open_exclusive_at(folder, name, path, expected), verify, method, seed, cancel,
                            sink);
}

OverwriteOutcome overwrite_opened(plataforma::Result<ExclusiveFile> opened, Verify verify, EraseMethod method,
                                  std::uint64_t seed, const std::atomic<bool>& cancel, FileProgressSink& sink) {
    if (!opened) return OverwriteOutcome::failed(opened.error());
    return overwrite_held(*opened, verify, method, seed, cancel, sink);
}

OverwriteOutcome overwrite_held(ExclusiveFile& file, Verify verify, EraseMethod method, std::uint64_t seed,
                                const std::atomic<bool>& cancel, FileProgressSink& sink) {
    const auto size = plataforma::file_size(file);
    if (!size) return OverwriteOutcome::failed(size.error());
    const auto block = plataforma::block_size(file);
    if (!block) return OverwriteOutcome::failed(block.error());
    const std::uint64_t grain = overwrite_grain(*block);

    const std::uint64_t length = overwrite_length(*size, grain);
    // Read once, before the first pass: the passes write the data stretches only, so the holes
    // stay holes and a large sparse file (a disk image) never fills the drive.
    const auto data = plataforma::data_ranges(file, *size);
    if (!data) return OverwriteOutcome::failed(data.error());
    const std::vector<ByteRange> ranges = overwrite_ranges(*data, *size, grain);
    std::vector<std::uint8_t> buffer(overwrite_buffer_size(length));  // one buffer for every pass and the read-back

    if (auto stop = write_passes(file, ranges, *size, length, method, seed, cancel, sink, buffer)) return *stop;
    if (verify == Verify::LastPass && length > 0)
        if (auto stop = read_back(file, ranges, method, seed, buffer)) return *stop;

    if (auto t = plataforma::truncate_file(file, 0); !t) return OverwriteOutcome::failed(t.error());
    if (auto f = plataforma::flush_file(file); !f) return OverwriteOutcome::failed(f.error());
    return OverwriteOutcome::done();
}

// ---------------------------------------------------------------------------------------
// Probe

FileProbe probe_from_attributes(const plataforma::FileAttributes& attrs) {
    FileProbe probe;  // Linux files have no alternate data streams: `streams` stays empty
    probe.links = std::max<std::uint32_t>(attrs.links, 1);
    probe.compressed = attrs.compressed;
    probe.encrypted = attrs.encrypted;
    // Only a regular file can have holes; a link's size is its target's name, not its data.
    probe.sparse = attrs.type == plataforma::FileType::Regular && attrs.allocated < attrs.size;
    return probe;
}

namespace {

// File systems that never put an overwrite where the old bytes lie, and those where only
// shared (reflinked) extents move. Anything else is taken to overwrite in place.
struct ReachEntry {
    std::uint64_t type;  // statfs f_type
    WriteReach reach;
};
constexpr ReachEntry kReach[] = {
    {0x794c7630, WriteReach::Elsewhere},     // overlayfs: a lower file is copied up when opened to write
    {0x9123683e, WriteReach::Elsewhere},     // btrfs: copy-on-write
    {0x2fc12fc1, WriteReach::Elsewhere},     // ZFS: copy-on-write
    {0xca451a4e, WriteReach::Elsewhere},     // bcachefs: copy-on-write
    {0xf2f52010, WriteReach::Elsewhere},     // F2FS: log-structured
    {0x3434, WriteReach::Elsewhere},         // NILFS2: log-structured
    {0x58465342, WriteReach::UnlessShared},  // XFS: reflinks
    {0x7461636f, WriteReach::UnlessShared},  // OCFS2: reflinks
};

}  // namespace

WriteReach write_reach(std::uint64_t file_system_type) {
    for (const ReachEntry& e : kReach)
        if (e.type == file_system_type) return e.reach;
    return WriteReach::InPlace;
}

plataforma::Result<FileProbe> probe_file(const std::filesystem::path& path) {
    auto attrs = plataforma::attributes_no_follow(path);
    if (!attrs) return std::unexpected(attrs.error());
    return probe_from_attributes(*attrs);
}

plataforma::Result<FileProbe> probe_file_at(const plataforma::Folder& folder, const std::string& name,
                                            const std::string& path) {
    auto attrs = plataforma::attributes_no_follow_at(folder.fd(), name, path);
    if (!attrs) return std::unexpected(attrs.error());
    return probe_from_attributes(*attrs);
}

// ---------------------------------------------------------------------------------------
// Temporary folders

TempFolderGuard::TempFolderGuard(std::filesystem::path folder) : folder_(std::move(folder)) {}

TempFolderGuard::~TempFolderGuard() { release(); }

TempFolderGuard::TempFolderGuard(TempFolderGuard&& other) noexcept
    : folder_(std::move(other.folder_)), armed_(std::exchange(other.armed_, false)) {}

TempFolderGuard& TempFolderGuard::operator=(TempFolderGuard&& other) noexcept {
    if (this != &other) {
        release();
        folder_ = std::move(other.folder_);
        armed_ = std::exchange(other.armed_, false);
    }
    return *this;
}

void TempFolderGuard::release() {
    if (!armed_) return;
    armed_ = false;
    (void)plataforma::remove_tree(folder_);  // the guard never reports
    folder_.clear();
}

}  // namespace apagamento
