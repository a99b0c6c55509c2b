#include <gtest/gtest.h>

#include <atomic>
#include <functional>

#include "apagamento/disco.hpp"
#include "apagamento/idioma.hpp"
#include "disco_falso.hpp"

using namespace apagamento;
using disco_teste::Call;
using disco_teste::FakeDisk;

namespace {

constexpr std::uint64_t MiB = 1'048'576;
constexpr std::uint64_t KiB64 = 65'536;
constexpr std::uint64_t kSeed = 0x5EED'1234'ABCD'0042;

struct Erase {
    EraseMethod method = EraseMethod::zeros;
    VerifyMode mode = VerifyMode::completa;
    std::uint64_t sector = 512;
    DiskClock clock{};
};

DiskResult erase(FakeDisk& disk, const Erase& how, const std::atomic<bool>& cancel,
                 std::vector<DiskProgress>* reports = nullptr) {
    plataforma::ScopedBlockIo seam(disk);
    DiskTarget target;
    target.length = disk.content.size();
    target.sector_size = how.sector;
    return overwrite_disk(target, how.method, how.mode, kSeed, cancel,
                          [&](const DiskProgress& p) { if (reports) reports->push_back(p); }, how.clock);
}

DiskResult erase(FakeDisk& disk, const Erase& how) {
    const std::atomic<bool> never{false};
    return erase(disk, how, never);
}

// What the last pass of `method` holds over the first `n` bytes.
std::vector<std::uint8_t> last_pass(EraseMethod method, std::uint64_t n) {
    std::vector<std::uint8_t> want(n);
    fill_pass_block(kSeed, last_pass_pattern(method), last_pass_index(method), 0, std::span<std::uint8_t>(want));
    return want;
}

// Bytes of [0, covered) that differ from the last pass, leaving out the 1 MiB blocks whose
// read fails: what a whole read-back must report as divergences.
std::uint64_t differing_bytes(const FakeDisk& disk, EraseMethod method, std::uint64_t covered) {
    const auto want = last_pass(method, covered);
    std::uint64_t n = 0;
    for (std::uint64_t block = 0; block < covered; block += MiB) {
        if (disk.failing_reads.count(block)) continue;
        for (std::uint64_t i = block; i < std::min(covered, block + MiB); ++i) n += disk.content[i] != want[i];
    }
    return n;
}

std::vector<std::uint64_t> pieces(std::uint64_t from, std::size_t count) {
    std::vector<std::uint64_t> v;
    for (std::size_t k = 0; k < count; ++k) v.push_back(from + k * KiB64);
    return v;
}

}  // namespace

TEST(OverwriteDisk, EveryPassCoversWholeSectorsAndTheReadBackComparesTheLastPass) {
    const struct {
        const char* name;
        EraseMethod method;
        std::uint64_t length, sector, covered;
        std::size_t max_transfer;
    } cases[] = {
        {"random, tail shorter than a sector", EraseMethod::aleatorio, 3 * MiB + 1000, 512, 3 * MiB + 512, SIZE_MAX},
        {"three passes on 4096-byte sectors", EraseMethod::tres_passagens, 3 * MiB + 1536, 4096, 3 * MiB, SIZE_MAX},
        {"zeros through a device that moves 4 KiB per call", EraseMethod::zeros, 2 * MiB + 8192, 512,
         2 * MiB + 8192, 4096},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        FakeDisk disk(c.length);
        disk.max_transfer = c.max_transfer;
        const DiskResult r = erase(disk, {c.method, VerifyMode::completa, c.sector});

        const auto passes = method_passes(c.method);
        ASSERT_EQ(r.passagens.size(), passes.size());
        for (std::size_t i = 0; i < passes.size(); ++i) {
            EXPECT_EQ(r.passagens[i].padrao, passes[i]);
            EXPECT_EQ(r.passagens[i].bytes, c.covered);
            EXPECT_EQ(r.passagens[i].erros, 0u);
        }
        EXPECT_EQ(disk.count(Call::Flush), passes.size());
        EXPECT_EQ(r.tamanho, c.length);
        EXPECT_EQ(r.conferidos, c.covered);
        EXPECT_EQ(r.divergencias, 0u);
        EXPECT_EQ(r.erros_de_leitura, 0u);
        EXPECT_TRUE(r.posicoes_com_erro.empty());
        EXPECT_FALSE(r.cancelado);

        const auto want = last_pass(c.method, c.covered);
        EXPECT_TRUE(std::equal(want.begin(), want.end(), disk.content.begin())) << "the disk holds the last pass";
        for (std::uint64_t i = c.covered; i < c.length; ++i) ASSERT_EQ(disk.content[i], 0xAB) << "tail byte " << i;
        // Direct I/O: whole sectors at sector offsets, at most 1 MiB per call.
        for (const Call& call : disk.calls) {
            if (call.kind == Call::Flush) continue;
            EXPECT_EQ(call.offset % c.sector, 0u);
            EXPECT_EQ(call.size % c.sector, 0u);
            EXPECT_LE(call.size, MiB);
        }
    }
}

TEST(OverwriteDisk, RefusedWritesFailedFlushesAndFailedReadsAreCountedAndLocated) {
    const struct {
        const char* name;
        std::function<void(FakeDisk&)> arrange;
        EraseMethod method;
        std::vector<std::uint64_t> pass_errors;
        std::vector<std::uint64_t> positions;
        std::uint64_t read_errors;
    } cases[] = {
        {"a wholly refused chunk costs its sixteen pieces",
         [](FakeDisk& d) { for (auto o : pieces(MiB, 16)) d.refused_pieces.insert(o); },
         EraseMethod::zeros, {16}, pieces(MiB, 16), 0},
        {"a chunk refused whole but taken piece by piece costs nothing",
         [](FakeDisk& d) { d.refused_chunks.insert(MiB); }, EraseMethod::zeros, {0}, {}, 0},
        {"a piece that takes nothing counts like a refused one",
         [](FakeDisk& d) { d.zero_pieces.insert(2 * MiB + KiB64); }, EraseMethod::aleatorio, {1}, {2 * MiB + KiB64}, 0},
        {"150 refusals over three passes are all counted, the first 100 located",
         [](FakeDisk& d) {
             for (auto o : pieces(0, 50)) d.refused_pieces.insert(o);
             d.failing_reads.insert(3 * MiB);  // counted, but no room left to locate it
         },
         EraseMethod::tres_passagens, {50, 50, 50},
         [] {
             auto v = pieces(0, 50);  // the first two passes fill the list
             const auto w = pieces(0, 50);
             v.insert(v.end(), w.begin(), w.end());
             return v;
         }(),
         1},
        {"a failed flush costs one error per pass", [](FakeDisk& d) { d.flush_fails = true; },
         EraseMethod::tres_passagens, {1, 1, 1}, {}, 0},
        {"failed reads are counted and located after the refused pieces",
         [](FakeDisk& d) {
             d.refused_pieces.insert(3 * MiB + KiB64);
             d.failing_reads = {0, 2 * MiB};
         },
         EraseMethod::zeros, {1}, {3 * MiB + KiB64, 0, 2 * MiB}, 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        FakeDisk disk(4 * MiB);
        c.arrange(disk);
        const DiskResult r = erase(disk, {c.method, VerifyMode::completa});

        ASSERT_EQ(r.passagens.size(), c.pass_errors.size());
        for (std::size_t i = 0; i < c.pass_errors.size(); ++i) {
            EXPECT_EQ(r.passagens[i].erros, c.pass_errors[i]) << "pass " << i;
            EXPECT_EQ(r.passagens[i].bytes, 4 * MiB) << "refused chunks still count as covered";
        }
        EXPECT_EQ(r.posicoes_com_erro, c.positions);
        EXPECT_EQ(r.erros_de_leitura, c.read_errors);
        EXPECT_EQ(r.conferidos, 4 * MiB - c.read_errors * MiB);
        EXPECT_EQ(r.divergencias, differing_bytes(disk, c.method, 4 * MiB));
        EXPECT_FALSE(r.cancelado);
    }
}

TEST(OverwriteDisk, WritesTheDiskAcceptedButDidNotKeepShowAsDivergences) {
    FakeDisk disk(4 * MiB, 0x00);
    disk.dropped_pieces = {MiB + 3 * KiB64};
    const DiskResult r = erase(disk, {EraseMethod::tres_passagens, VerifyMode::completa});
    for (const PassRecord& p : r.passagens) EXPECT_EQ(p.erros, 0u);
    EXPECT_EQ(r.conferidos, 4 * MiB);
    EXPECT_EQ(r.divergencias, differing_bytes(disk, EraseMethod::tres_passagens, 4 * MiB));
    EXPECT_GT(r.divergencias, 65'000u);  // a random pass matches a zero byte once in 256
}

TEST(OverwriteDisk, ADiskShorterThanOneSectorIsNeitherWrittenNorRead) {
    FakeDisk disk(300);
    std::vector<DiskProgress> reports;
    const std::atomic<bool> never{false};
    const DiskResult r = erase(disk, {EraseMethod::tres_passagens, VerifyMode::amostras}, never, &reports);
    ASSERT_EQ(r.passagens.size(), 3u);
    for (const PassRecord& p : r.passagens) EXPECT_EQ(p.bytes, 0u);
    EXPECT_EQ(disk.count(Call::Write), 0u);
    EXPECT_EQ(disk.count(Call::Read), 0u);
    EXPECT_EQ(r.conferidos, 0u);
    EXPECT_TRUE(reports.empty());
    EXPECT_EQ(disk.content, std::vector<std::uint8_t>(300, 0xAB));
}

TEST(OverwriteDisk, CancellationStopsAtTheNextChunkOrBlock) {
    const struct {
        const char* name;
        Call::Kind on;
        std::size_t after;  // raise the flag after this many calls of that kind (0: before starting)
        std::vector<PassRecord> passes;  // segundos not compared
        std::size_t flushes, reads;
        std::uint64_t conferidos;
    } cases[] = {
        {"before the first chunk", Call::Write, 0, {{FillPattern::zeros, 0, 0, 0}}, 0, 0, 0},
        {"in the second of three passes", Call::Write, 4,
         {{FillPattern::zeros, 3 * MiB, 0, 0}, {FillPattern::uns, MiB, 0, 0}}, 1, 0, 0},
        {"during the read-back", Call::Read, 2,
         {{FillPattern::zeros, 3 * MiB, 0, 0}, {FillPattern::uns, 3 * MiB, 0, 0},
          {FillPattern::aleatorio, 3 * MiB, 0, 0}},
         3, 2, 2 * MiB},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        FakeDisk disk(3 * MiB);
        std::atomic<bool> cancel{c.after == 0};
        disk.after_call = [&](const Call& call) {
            if (call.kind == c.on && disk.count(c.on) == c.after) cancel = true;
        };
        DiskResult r = erase(disk, {EraseMethod::tres_passagens, VerifyMode::completa}, cancel);
        EXPECT_TRUE(r.cancelado);
        EXPECT_EQ(r.conferencia, VerifyMode::completa) << "the asked mode is kept";
        for (PassRecord& p : r.passagens) p.segundos = 0;
        EXPECT_EQ(r.passagens, c.passes);
        EXPECT_EQ(disk.count(Call::Flush), c.flushes) << "a cancelled pass is not flushed";
        EXPECT_EQ(disk.count(Call::Read), c.reads);
        EXPECT_EQ(r.conferidos, c.conferidos);
        EXPECT_EQ(r.divergencias, 0u);
    }
}

TEST(OverwriteDisk, OneProgressClockForTheWholeRunAndNoFinalReport) {
    using namespace std::chrono;
    const struct {
        const char* name;
        system_clock::time_point utc;
        std::uint64_t inicio;
    } clocks[] = {
        {"after 1970", system_clock::time_point(seconds(1'700'000'000)), 1'700'000'000},
        {"before 1970", system_clock::time_point(seconds(-5)), 0},
    };
    for (const auto& c : clocks) {
        SCOPED_TRACE(c.name);
        FakeDisk disk(3 * MiB);
        steady_clock::time_point now{};
        disk.after_call = [&](const Call& call) {
            if (call.kind != Call::Flush) now += milliseconds(100);
        };
        Erase how{EraseMethod::zeros, VerifyMode::completa, 512, {}};
        how.clock.monotonic = [&] { return now; };
        how.clock.utc = [&] { return c.utc; };
        std::vector<DiskProgress> reports;
        const std::atomic<bool> never{false};
        const DiskResult r = erase(disk, how, never, &reports);

        // Writes at 100, 200, 300 ms; reads at 400, 500, 600 ms. The read-back's first report
        // comes 100 ms after it began, because the clock last restarted at 200 ms.
        const std::vector<DiskProgress> want = {
            {DiskPhase::gravando, 0, 1, 2 * MiB, 3 * MiB, 0, 0.2, 2.097152 / 0.2},
            {DiskPhase::conferindo, 0, 1, MiB, 3 * MiB, 0, 0.4, 1.048576 / 0.1},
            {DiskPhase::conferindo, 0, 1, 3 * MiB, 3 * MiB, 0, 0.6, 3.145728 / 0.3},
        };
        ASSERT_EQ(reports.size(), want.size());
        for (std::size_t i = 0; i < want.size(); ++i) {
            SCOPED_TRACE(i);
            EXPECT_EQ(reports[i].fase, want[i].fase);
            EXPECT_EQ(reports[i].passagem, want[i].passagem);
            EXPECT_EQ(reports[i].passagens, want[i].passagens);
            EXPECT_EQ(reports[i].feitos, want[i].feitos);
            EXPECT_EQ(reports[i].total, want[i].total);
            EXPECT_EQ(reports[i].erros, want[i].erros);
            EXPECT_DOUBLE_EQ(reports[i].segundos, want[i].segundos);
            EXPECT_DOUBLE_EQ(reports[i].velocidade, want[i].velocidade);
        }
        EXPECT_DOUBLE_EQ(r.passagens.at(0).segundos, 0.3);
        EXPECT_DOUBLE_EQ(r.segundos, 0.6);
        EXPECT_EQ(r.inicio, c.inicio);
        EXPECT_EQ(r.fim, c.inicio);
    }
}

TEST(DiskTransfers, PartialTransfersGoOnAndEmptyOnesBecomeLocalisedErrors) {
    set_language("en");
    FakeDisk disk(2 * MiB, 0x00);
    disk.max_transfer = 4096;
    plataforma::ScopedBlockIo seam(disk);
    DiskTarget target;
    target.length = 2 * MiB;

    std::vector<std::byte> data(3 * 4096, std::byte{0x5A});
    ASSERT_TRUE(write_disk_at(target, MiB, data));
    EXPECT_EQ(disk.count(Call::Write), 3u);
    std::vector<std::byte> back(3 * 4096);
    ASSERT_TRUE(read_disk_at(target.lock.disk, MiB, back));
    EXPECT_EQ(back, data);

    disk.zero_pieces.insert(0);
    const auto refused = write_disk_at(target, 0, data);
    ASSERT_FALSE(refused);
    EXPECT_EQ(refused.error().kind(), plataforma::ErrorKind::WriteZero);
    EXPECT_EQ(refused.error().text(), localize("en", "erro-nao-aceitou"));

    // The last 4 KiB of the disk, then nothing: the end of the disk.
    const auto past_end = read_disk_at(target.lock.disk, 2 * MiB - 4096, back);
    ASSERT_FALSE(past_end);
    EXPECT_EQ(past_end.error().kind(), plataforma::ErrorKind::UnexpectedEof);
    EXPECT_EQ(past_end.error().text(), localize("en", "erro-fim-do-disco"));

    disk.failing_reads.insert(0);
    const auto failed = read_disk_at(target.lock.disk, 0, back);
    ASSERT_FALSE(failed);
    EXPECT_EQ(failed.error().os_code(), EIO) << "system errors pass through unchanged";
    set_language("pt-BR");
}
