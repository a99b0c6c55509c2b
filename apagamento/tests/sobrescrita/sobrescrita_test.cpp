// overwrite_file on real files: lengths and chunks, pass content, read-back, cancellation,
// files it must not touch, and the progress sink's throttle and cap.

#include <gtest/gtest.h>

#include <csignal>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <thread>

#include "ajuda.hpp"
#include "apagamento/idioma.hpp"
#include "apagamento/sobrescrita.hpp"

namespace {

using apagamento::EraseMethod;
using apagamento::FileProgress;
using apagamento::FileProgressSink;
using apagamento::FillPattern;
using apagamento::OverwriteOutcome;
using apagamento::Verify;
using Bytes = std::vector<std::uint8_t>;
using Kind = OverwriteOutcome::Kind;
using Clock = FileProgressSink::Clock;
namespace fs = std::filesystem;

constexpr std::uint64_t MiB = 1 << 20;
constexpr std::uint64_t kSeed = 0x0123456789ABCDEFULL;

struct Write {
    std::uint64_t offset, length;
    bool operator==(const Write&) const = default;
};

// Everything the layer saw of one overwrite.
struct Recorder {
    std::vector<Write> writes;
    std::vector<Bytes> at_flush;  // file content after each flush of a non-empty file
    plataforma::test_hooks::FileHooks hooks;
    Recorder() {
        hooks.after_write = [this](plataforma::ExclusiveFile&, std::uint64_t o, std::size_t n) { writes.push_back({o, n}); };
        hooks.after_flush = [this](plataforma::ExclusiveFile& f) {
            const auto size = plataforma::file_size(f);
            if (!size || *size == 0) return;
            Bytes content(*size);
            if (plataforma::read_exact_at(f, 0, content)) at_flush.push_back(std::move(content));
        };
    }
};

Bytes pass_content(EraseMethod method, std::uint64_t pass, std::size_t length) {
    Bytes b(length);
    apagamento::fill_pass_block(kSeed, apagamento::method_passes(method)[pass], pass, 0, b);
    return b;
}

// A sink whose clock moves one second per reading, so every chunk is reported.
struct SteppingSink {
    FileProgressSink sink;
    std::vector<FileProgress> reports;
    Clock::time_point t{};
    SteppingSink(std::uint64_t budget) {
        sink.file_bytes = budget;
        sink.now = [this] { return t += std::chrono::seconds(1); };
        sink.report = [this](const FileProgress& p) { reports.push_back(p); };
    }
};

struct SizeCase {
    std::uint64_t size;
    std::vector<Write> writes;  // per pass
};

TEST(OverwriteFile, WritesEachSizeAtItsLengthInItsChunks) {
    const std::vector<SizeCase> cases{
        {0, {}},
        {4095, {{0, 4095}}},
        {4096, {{0, 4096}}},
        // No chunk crosses the file's own end (rounded up to the stream's 8-byte words): every
        // original byte is written before the file grows, even where growing fails.
        {4097, {{0, 4104}, {4104, 4088}}},
        {3 * MiB + 1, {{0, MiB}, {MiB, MiB}, {2 * MiB, MiB}, {3 * MiB, 8}, {3 * MiB + 8, 4088}}},
    };
    teste::TempDir dir;
    for (const SizeCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "size " << c.size);
        const fs::path file = dir / "alvo";
        teste::write_file(file, teste::original(c.size));
        Recorder rec;
        teste::HooksInstalled installed(rec.hooks);
        SteppingSink progress(std::max<std::uint64_t>(c.size, 1));
        const std::atomic<bool> cancel{false};

        const auto outcome = apagamento::overwrite_file(file, Verify::LastPass, EraseMethod::aleatorio, kSeed, cancel,
                                                        progress.sink);

        ASSERT_EQ(outcome.kind(), Kind::Done);
        EXPECT_EQ(rec.writes, c.writes);
        EXPECT_EQ(fs::file_size(file), 0u);
        const std::uint64_t length = apagamento::overwrite_length(c.size);
        if (length > 0) {
            ASSERT_EQ(rec.at_flush.size(), 1u);
            EXPECT_TRUE(rec.at_flush[0] == pass_content(EraseMethod::aleatorio, 0, length));
        }
        // One report per chunk here; the job's figure stops at the file's budget.
        ASSERT_EQ(progress.reports.size(), c.writes.size());
        if (!c.writes.empty()) {
            EXPECT_EQ(progress.reports.back().feitos, c.size);
        }
        EXPECT_EQ(progress.sink.counter, c.writes.empty() ? 0 : c.size);
    }
}

TEST(OverwriteFile, ThreePassesWriteZerosOnesThenPassTwoOfTheStream) {
    teste::TempDir dir;
    const fs::path file = dir / "alvo";
    teste::write_file(file, teste::original(5000));
    Recorder rec;
    teste::HooksInstalled installed(rec.hooks);
    FileProgressSink sink;
    const std::atomic<bool> cancel{false};

    const auto outcome = apagamento::overwrite_file(file, Verify::LastPass, EraseMethod::tres_passagens, kSeed, cancel, sink);

    ASSERT_EQ(outcome.kind(), Kind::Done);
    ASSERT_EQ(rec.at_flush.size(), 3u);
    EXPECT_TRUE(rec.at_flush[0] == Bytes(8192, 0x00));
    EXPECT_TRUE(rec.at_flush[1] == Bytes(8192, 0xFF));
    const Bytes last = pass_content(EraseMethod::tres_passagens, 2, 8192);
    EXPECT_TRUE(rec.at_flush[2] == last);
    Bytes pass0_stream(8192);
    apagamento::fill_pass_block(kSeed, FillPattern::aleatorio, 0, 0, pass0_stream);
    EXPECT_FALSE(last == pass0_stream);  // the read-back must check index 2, not pass 0's stream
    EXPECT_EQ(fs::file_size(file), 0u);
}

// The layer's flush hook changes bytes on the device between the last pass and the read-back.
TEST(OverwriteFile, ReadBackFindingDifferencesIsDivergedAndLeavesTheFile) {
    struct Case {
        EraseMethod method;
        std::uint64_t size;
        std::vector<std::uint64_t> corrupt;
    };
    const std::vector<Case> cases{
        {EraseMethod::aleatorio, 4097, {0, 1, 100, 4095, 4096, 4097, 5000, 8000, 8190, 8191}},
        {EraseMethod::tres_passagens, 3 * MiB + 1, {0, MiB - 1, MiB, 2 * MiB + 7, 3 * MiB, 3 * MiB + 1, 3 * MiB + 2, 3 * MiB + 4000, 3 * MiB + 4094, 3 * MiB + 4095}},
    };
    teste::TempDir dir;
    for (const Case& c : cases) {
        SCOPED_TRACE(apagamento::to_name(c.method));
        const fs::path file = dir / "alvo";
        teste::write_file(file, teste::original(c.size));
        plataforma::test_hooks::FileHooks hooks;
        hooks.after_flush = [&](plataforma::ExclusiveFile& f) {
            if (auto size = plataforma::file_size(f); !size || *size == 0) return;
            for (const std::uint64_t at : c.corrupt) {
                std::uint8_t b = 0;
                ASSERT_TRUE(plataforma::read_exact_at(f, at, std::span(&b, 1)));
                b ^= 0x01;
                ASSERT_TRUE(plataforma::write_all_at(f, at, std::span<const std::uint8_t>(&b, 1)));
            }
        };
        teste::HooksInstalled installed(hooks);
        FileProgressSink sink;
        const std::atomic<bool> cancel{false};

        const auto outcome = apagamento::overwrite_file(file, Verify::LastPass, c.method, kSeed, cancel, sink);

        ASSERT_EQ(outcome.kind(), Kind::Diverged);
        EXPECT_EQ(outcome.differing_bytes(), 10u);
        const std::uint64_t length = apagamento::overwrite_length(c.size);
        Bytes expected = pass_content(c.method, apagamento::last_pass_index(c.method), length);
        for (const std::uint64_t at : c.corrupt) expected[at] ^= 0x01;
        EXPECT_TRUE(teste::read_file(file) == expected);  // not truncated, at length L
    }
}

TEST(OverwriteFile, VerifyOffSkipsTheReadBack) {
    teste::TempDir dir;
    const fs::path file = dir / "alvo";
    teste::write_file(file, teste::original(100));
    plataforma::test_hooks::FileHooks hooks;
    hooks.after_flush = [](plataforma::ExclusiveFile& f) {
        if (auto size = plataforma::file_size(f); size && *size > 0) {
            const std::uint8_t junk = 0;
            ASSERT_TRUE(plataforma::write_all_at(f, 3, std::span(&junk, 1)));
        }
    };
    teste::HooksInstalled installed(hooks);
    FileProgressSink sink;
    const std::atomic<bool> cancel{false};
    EXPECT_EQ(apagamento::overwrite_file(file, Verify::Off, EraseMethod::aleatorio, kSeed, cancel, sink).kind(), Kind::Done);
}

TEST(OverwriteFile, CancelBeforeSecondChunkOfSecondPass) {
    teste::TempDir dir;
    const fs::path file = dir / "alvo";
    teste::write_file(file, teste::original(3 * MiB));
    std::atomic<bool> cancel{false};
    int writes = 0;
    plataforma::test_hooks::FileHooks hooks;
    hooks.after_write = [&](plataforma::ExclusiveFile&, std::uint64_t, std::size_t) {
        if (++writes == 4) cancel = true;  // three chunks of zeros, then the first of 0xFF
    };
    teste::HooksInstalled installed(hooks);
    FileProgressSink sink;

    const auto outcome = apagamento::overwrite_file(file, Verify::LastPass, EraseMethod::tres_passagens, kSeed, cancel, sink);

    EXPECT_EQ(outcome.kind(), Kind::Cancelled);
    EXPECT_EQ(writes, 4);
    Bytes expected(3 * MiB, 0x00);
    std::fill_n(expected.begin(), MiB, 0xFF);
    EXPECT_TRUE(teste::read_file(file) == expected);
    EXPECT_EQ(sink.pass, 1u);
}

TEST(OverwriteFile, CancelSetBeforeTheStartLeavesTheFileButAnEmptyFileIsStillDone) {
    teste::TempDir dir;
    const std::atomic<bool> cancel{true};
    FileProgressSink sink;
    teste::write_file(dir / "cheio", teste::original(10));
    EXPECT_EQ(apagamento::overwrite_file(dir / "cheio", Verify::LastPass, EraseMethod::zeros, kSeed, cancel, sink).kind(),
              Kind::Cancelled);
    EXPECT_EQ(teste::read_file(dir / "cheio"), teste::original(10));
    teste::write_file(dir / "vazio", {});
    EXPECT_EQ(apagamento::overwrite_file(dir / "vazio", Verify::LastPass, EraseMethod::zeros, kSeed, cancel, sink).kind(),
              Kind::Done);
}

// A child process holds the file open: the exclusive open is refused as "in use", which the
// message layer reads as erro-aberto, and nothing is written.
TEST(OverwriteFile, FileHeldOpenByAnotherProcessFailsUntouched) {
    teste::TempDir dir;
    const fs::path file = dir / "aberto";
    teste::write_file(file, teste::original(5000));
    int ready[2];
    ASSERT_EQ(::pipe(ready), 0);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        const int fd = ::open(file.c_str(), O_RDONLY);
        const char ok = fd >= 0 ? 'y' : 'n';
        (void)!::write(ready[1], &ok, 1);
        ::pause();
        ::_exit(0);
    }
    ::close(ready[1]);
    char ok = 0;
    ASSERT_EQ(::read(ready[0], &ok, 1), 1);
    ::close(ready[0]);
    ASSERT_EQ(ok, 'y');

    FileProgressSink sink;
    const std::atomic<bool> cancel{false};
    const auto outcome = apagamento::overwrite_file(file, Verify::LastPass, EraseMethod::aleatorio, kSeed, cancel, sink);

    ::kill(child, SIGKILL);
    ::waitpid(child, nullptr, 0);
    ASSERT_EQ(outcome.kind(), Kind::Failed);
    EXPECT_EQ(outcome.error().kind(), plataforma::ErrorKind::InUse);
    EXPECT_EQ(apagamento::io_error_message(outcome.error()), apagamento::localize_plain("erro-aberto"));
    EXPECT_EQ(teste::read_file(file), teste::original(5000));
}

// Whatever stands where the plan saw a file, only a regular file is written.
TEST(OverwriteFile, OnlyARegularFileIsEverWritten) {
    teste::TempDir dir;
    const fs::path target = dir / "alvo-real";
    teste::write_file(target, teste::original(5000));
    fs::create_symlink(target, dir / "link");
    ASSERT_EQ(::mkfifo((dir / "fifo").c_str(), 0600), 0);
    fs::create_directory(dir / "pasta");
    for (const char* name : {"link", "fifo", "pasta"}) {
        SCOPED_TRACE(name);
        FileProgressSink sink;
        const std::atomic<bool> cancel{false};
        const auto outcome = apagamento::overwrite_file(dir / name, Verify::LastPass, EraseMethod::zeros, kSeed, cancel, sink);
        EXPECT_EQ(outcome.kind(), Kind::Failed);
        EXPECT_EQ(sink.counter, 0u);
    }
    EXPECT_EQ(teste::read_file(target), teste::original(5000));
    EXPECT_TRUE(fs::is_symlink(dir / "link"));
}

// A name swapped after planning for a second name of another file, or for a device node or a
// FIFO: the other file keeps its data and nothing but a regular file is opened for writing.
TEST(OverwriteFile, ASecondNameOrANodeInThePlannedPlaceIsLeftAlone) {
    teste::TempDir dir;
    const fs::path other = dir / "outro";
    teste::write_file(other, teste::original(5000));
    fs::create_hard_link(other, dir / "segundo-nome");
    FileProgressSink sink;
    const std::atomic<bool> cancel{false};
    const auto linked = apagamento::overwrite_file(dir / "segundo-nome", Verify::Off, EraseMethod::zeros, kSeed, cancel, sink);
    EXPECT_EQ(linked.kind(), Kind::Failed);
    EXPECT_EQ(teste::read_file(other), teste::original(5000));

    // A writer waits in open() until someone opens the FIFO for reading: an open for reading
    // and writing would let it through.
    const fs::path fifo = dir / "fifo";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    std::atomic<bool> writer_through{false};
    std::thread writer([&] {
        const int fd = ::open(fifo.c_str(), O_WRONLY);
        writer_through = true;
        if (fd >= 0) ::close(fd);
    });
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    const auto node = apagamento::overwrite_file(fifo, Verify::Off, EraseMethod::zeros, kSeed, cancel, sink);
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    EXPECT_FALSE(writer_through.load());
    const int release = ::open(fifo.c_str(), O_RDONLY | O_NONBLOCK);  // lets the writer go
    writer.join();
    if (release >= 0) ::close(release);
    EXPECT_EQ(node.kind(), Kind::Failed);
    EXPECT_EQ(sink.counter, 0u);
}

TEST(OverwriteFile, MissingFileFails) {
    teste::TempDir dir;
    FileProgressSink sink;
    const std::atomic<bool> cancel{false};
    const auto outcome = apagamento::overwrite_file(dir / "nada", Verify::Off, EraseMethod::zeros, kSeed, cancel, sink);
    ASSERT_EQ(outcome.kind(), Kind::Failed);
    EXPECT_EQ(outcome.error().kind(), plataforma::ErrorKind::NotFound);
}

TEST(OverwriteLength, RaisedToWholeBlocksFrom4096AndBufferAtMostOneMebibyte) {
    struct Case {
        std::uint64_t size, length;
        std::size_t buffer;
    };
    for (const Case c : {Case{0, 0, 1}, Case{1, 1, 1}, Case{4095, 4095, 4095}, Case{4096, 4096, 4096},
                         Case{4097, 8192, 8192}, Case{3 * MiB + 1, 3 * MiB + 4096, MiB}}) {
        EXPECT_EQ(apagamento::overwrite_length(c.size), c.length) << c.size;
        EXPECT_EQ(apagamento::overwrite_buffer_size(c.length), c.buffer) << c.size;
    }
}

// A file system of smaller blocks gets passes that end at the file's own last block, so a full
// one never has to grow the file; odd or larger block sizes keep 4096.
TEST(OverwriteLength, TheGrainIsTheFileSystemsBlockBelow4096) {
    struct Case {
        std::uint64_t block, grain, size, length;
    };
    for (const Case c : {Case{1024, 1024, 5000, 5120}, Case{1024, 1024, 1000, 1000}, Case{512, 512, 513, 1024},
                         Case{2048, 2048, 4097, 6144}, Case{4096, 4096, 5000, 8192}, Case{65536, 4096, 5000, 8192},
                         Case{1000, 4096, 5000, 8192}, Case{0, 4096, 5000, 8192}, Case{256, 4096, 5000, 8192}}) {
        EXPECT_EQ(apagamento::overwrite_grain(c.block), c.grain) << c.block;
        EXPECT_EQ(apagamento::overwrite_length(c.size, c.grain), c.length) << c.block;
    }
    const std::vector<plataforma::ByteRange> data = {{0, 100}, {3000, 3100}};
    EXPECT_EQ(apagamento::overwrite_ranges(data, 5000, 1024),
              (std::vector<plataforma::ByteRange>{{0, 1024}, {2048, 4096}}));
}

// The throttle by an injected clock: a report needs 120 whole milliseconds since the last one.
TEST(FileProgressSinkTest, ReportsAtMostEvery120MsWithTheCappedCounter) {
    const Clock::time_point t0{std::chrono::hours(1)};
    Clock::time_point now = t0;
    std::vector<FileProgress> reports;
    FileProgressSink sink;
    sink.counter = 1000;
    sink.base = 1000;
    sink.file_bytes = 500;
    sink.last_report = t0;
    sink.started = t0 - std::chrono::milliseconds(2500);
    sink.template_ = FileProgress{7, 9999, 3, 10, "/tmp/x", 0, 3, 1.0};
    sink.now = [&] { return now; };
    sink.report = [&](const FileProgress& p) { reports.push_back(p); };
    sink.begin_pass(2);

    struct Step {
        std::chrono::microseconds at;  // since t0
        std::uint64_t chunk;
        bool reported;
        std::uint64_t counter;
    };
    using us = std::chrono::microseconds;
    for (const Step s : {Step{us(119'000), 100, false, 1100}, Step{us(119'999), 100, false, 1200},
                         Step{us(120'000), 100, true, 1300}, Step{us(239'900), 100, false, 1400},
                         Step{us(240'000), 100, true, 1500}, Step{us(400'000), 4096, true, 1500}}) {
        SCOPED_TRACE(s.at.count());
        now = t0 + s.at;
        const std::size_t before = reports.size();
        sink.chunk_written(s.chunk);
        EXPECT_EQ(sink.counter, s.counter);
        ASSERT_EQ(reports.size(), before + (s.reported ? 1 : 0));
        if (s.reported) {
            FileProgress expected = sink.template_;
            expected.feitos = s.counter;
            expected.passagem = 2;
            expected.segundos = 2.5 + std::chrono::duration<double>(s.at).count();
            EXPECT_EQ(reports.back().feitos, expected.feitos);
            EXPECT_DOUBLE_EQ(reports.back().segundos, expected.segundos);
            reports.back().segundos = expected.segundos;
            EXPECT_EQ(reports.back(), expected);
            EXPECT_EQ(sink.last_report, now);
        }
    }
}

}  // namespace

// A sparse file (a disk image) is written and read back where it holds data only, so it
// never fills the drive; its holes still count as covered in progress.
TEST(OverwriteFile, SparseFileIsWrittenOnlyWhereItHoldsData) {
    teste::TempDir dir;
    const fs::path file = dir / "imagem";
    const std::uint64_t size = 8 * MiB + 10;
    {
        const int fd = ::open(file.c_str(), O_CREAT | O_WRONLY | O_CLOEXEC, 0600);
        ASSERT_GE(fd, 0);
        const Bytes data = teste::original(5000);
        ASSERT_EQ(::pwrite(fd, data.data(), 5000, 0), 5000);
        ASSERT_EQ(::pwrite(fd, data.data(), 100, 4 * MiB), 100);
        ASSERT_EQ(::ftruncate(fd, static_cast<off_t>(size)), 0);
        const bool holes = ::lseek(fd, 0, SEEK_HOLE) < static_cast<off_t>(size);
        ::close(fd);
        if (!holes) GTEST_SKIP() << "this file system keeps no holes";
    }
    Recorder rec;
    std::vector<std::uint64_t> allocated;  // after each flush
    rec.hooks.after_flush = [&](plataforma::ExclusiveFile& f) {
        struct stat st {};
        if (::fstat(f.descriptor(), &st) == 0) allocated.push_back(static_cast<std::uint64_t>(st.st_blocks) * 512);
    };
    teste::HooksInstalled installed(rec.hooks);
    SteppingSink progress(size * 3);
    const std::atomic<bool> cancel{false};

    const auto outcome =
        apagamento::overwrite_file(file, Verify::LastPass, EraseMethod::tres_passagens, kSeed, cancel, progress.sink);

    ASSERT_EQ(outcome.kind(), Kind::Done);
    // Whole blocks around each stretch of data, on every pass.
    const std::vector<Write> pass{{0, 8192}, {4 * MiB, 4096}};
    std::vector<Write> all;
    for (int p = 0; p < 3; ++p) all.insert(all.end(), pass.begin(), pass.end());
    EXPECT_EQ(rec.writes, all);
    // No pass filled the holes (a flush after each pass and one after the truncation).
    ASSERT_EQ(allocated.size(), 4u);
    for (const std::uint64_t bytes : allocated) EXPECT_LT(bytes, MiB);
    EXPECT_EQ(progress.sink.counter, size * 3);
    EXPECT_EQ(fs::file_size(file), 0u);
}

// The stretches a pass writes: whole blocks around the data, within the overwrite length.
TEST(OverwriteLength, StretchesAreWholeBlocksAroundTheDataWithinTheLength) {
    using R = plataforma::ByteRange;
    struct Case {
        std::vector<R> data;
        std::uint64_t size;
        std::vector<R> stretches;
    };
    const Case cases[] = {
        {{}, 0, {}},
        {{{0, 100}}, 100, {{0, 100}}},                           // below one block: its own length
        {{{0, 4097}}, 4097, {{0, 8192}}},                        // dense: the whole length
        {{}, MiB, {}},                                           // nothing but a hole
        {{{512, 1024}, {5000, 6000}}, MiB, {{0, 8192}}},         // widened stretches merge
        {{{0, 4096}, {MiB, MiB + 10}}, 2 * MiB, {{0, 4096}, {MiB, MiB + 4096}}},
        {{{MiB, MiB + 10}}, MiB + 10, {{MiB, MiB + 4096}}},      // the tail to the overwrite length
    };
    for (const Case& c : cases)
        EXPECT_EQ(apagamento::overwrite_ranges(c.data, c.size), c.stretches) << c.size;
}

TEST(FileProgressSinkTest, TheCapNearTheLargestCountDoesNotWrap) {
    FileProgressSink sink;
    sink.base = UINT64_MAX - 10;
    sink.counter = sink.base;
    sink.file_bytes = 100;  // base + budget lies beyond the largest count
    sink.chunk_written(50);
    EXPECT_EQ(sink.counter, UINT64_MAX);
    sink.chunk_written(UINT64_MAX);
    EXPECT_EQ(sink.counter, UINT64_MAX);
    EXPECT_EQ(apagamento::saturating_mul(std::uint64_t{1} << 63, 3), UINT64_MAX);
    EXPECT_EQ(apagamento::saturating_mul(0, UINT64_MAX), 0u);
    EXPECT_EQ(apagamento::saturating_add(UINT64_MAX - 1, 1), UINT64_MAX);
}
