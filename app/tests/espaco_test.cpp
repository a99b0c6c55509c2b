// The free-space wipe. The job runs on a tmpfs of its own behind a simulated device (the fill
// layer's hook takes fill files' writes without storing them until the device is "full"), so
// every pass's bytes, every halving and every early end can be seen exactly; the command runs
// on real ext4, FAT and exFAT file systems in loop devices, whose raw images are searched
// afterwards for a deleted file.

#include <algorithm>
#include <fstream>
#include <map>
#include <mutex>
#include <regex>
#include <set>

#include "apagamento/certificado.hpp"
#include "apoio.hpp"
#include "apoio/montagem.hpp"
#include "plataforma/preenchimento.hpp"

using namespace teste;
namespace fs = std::filesystem;
using apagamento::EraseMethod;
using apagamento::FillPattern;
using apagamento::FreeSpaceResult;
using plataforma::test_hooks::kPretend;

namespace {

constexpr std::uint64_t MiB = 1 << 20;
constexpr std::uint64_t kSeed = 0x5A5A5A5A5A5A5A5AULL;  // every byte of system randomness 0x5A

using Hook = std::function<int(std::string_view call, std::string_view name, std::span<const std::uint8_t> bytes)>;

// The pass's content at stream bytes 0 .. n - 1.
std::vector<std::uint8_t> stream(FillPattern pattern, std::uint64_t pass, std::uint64_t from, std::size_t n) {
    std::vector<std::uint8_t> bytes(n);
    apagamento::fill_pass_block(kSeed, pattern, pass, from, bytes);
    return bytes;
}

bool is_fill_folder(std::string_view name) { return name.starts_with("Velmora-limpeza-"); }

// A drive with `capacity` bytes of room for fill files, emptied whenever the fill folder is
// made again. Fill files' writes and flushes never reach the tmpfs; small files are written
// for real. `fault` is asked first; any answer but 0 is the call's answer. Writeback hints come
// from the job's other thread: they are counted apart from the calls, and one for a fill file
// of this pass whose flush has begun is late (the file may be closed by then).
struct SimulatedDrive {
    std::uint64_t capacity = 0;
    bool keep_bytes = true;
    Hook fault;
    // Moves on by this much with every fill write taken: the job's clock.
    std::chrono::milliseconds per_write{0};

    std::uint64_t room = 0;
    std::chrono::steady_clock::time_point now{};
    std::vector<std::string> calls;                   // "mkdirat NAME", "openat NAME", "fsync NAME"
    std::vector<std::vector<std::uint8_t>> passes;    // the bytes fill files took, pass by pass
    std::vector<std::size_t> first_pass_writes;       // sizes of every write tried in the first pass
    std::map<std::string, std::vector<std::uint8_t>> small;  // small files' bytes by name
    std::set<std::string> flushed;                    // fill files of this pass whose flush has begun
    int hints = 0, late_hints = 0;
    struct Lock {  // a new one in every copy
        Lock() = default;
        Lock(const Lock&) {}
        Lock& operator=(const Lock&) { return *this; }
        std::mutex m;
    } lock;

    int operator()(std::string_view call, std::string_view name, std::span<const std::uint8_t> bytes) {
        std::lock_guard held(lock.m);
        if (call == "writeback") {
            ++hints;
            if (flushed.contains(std::string(name))) ++late_hints;
            return kPretend;
        }
        if (call == "fsync") flushed.insert(std::string(name));
        if (fault)
            if (const int e = fault(call, name, bytes)) return e;
        if (call != "write") calls.push_back(std::string(call) + " " + std::string(name));
        if (call == "mkdirat" && is_fill_folder(name)) {
            room = capacity;
            flushed.clear();
            passes.emplace_back();
        }
        if (!name.ends_with(".vl")) {
            if (call == "write") small[std::string(name)].assign(bytes.begin(), bytes.end());
            return 0;
        }
        if (call == "openat") return room == 0 ? ENOSPC : 0;
        if (call == "fsync") return kPretend;
        if (passes.size() == 1) first_pass_writes.push_back(bytes.size());
        if (bytes.size() > room) return ENOSPC;
        room -= bytes.size();
        now += per_write;
        if (keep_bytes) passes.back().insert(passes.back().end(), bytes.begin(), bytes.end());
        return kPretend;
    }
};

// A tmpfs as the drive, the simulated device and a fixed seed, for one test.
class Job : public testing::Test {
protected:
    void SetUp() override {
        mount_.emplace(apoio::Montagem::tmpfs(dir_.path(), 64 * MiB));
        if (!mount_->ready()) GTEST_SKIP() << mount_->why();
        file_hooks_.random_source = [](std::span<std::uint8_t> b) {
            std::fill(b.begin(), b.end(), 0x5A);
            return true;
        };
        plataforma::test_hooks::install_file_hooks(&file_hooks_);
        fill_hooks_.before = std::ref(drive);
        fill_hooks_.space = [this] { return plataforma::SpaceFigures{drive.room, drive.room}; };
        plataforma::test_hooks::install_fill_hooks(&fill_hooks_);
    }
    void TearDown() override {
        EXPECT_EQ(drive.late_hints, 0) << "a fill file's writing was started after its flush began";
        plataforma::test_hooks::install_fill_hooks(nullptr);
        plataforma::test_hooks::install_file_hooks(nullptr);
    }

    FreeSpaceResult run(EraseMethod metodo, std::uint64_t livre = 777) {
        return app::free_space_wipe_task(application, mount_->point().string(), cancel, livre, metodo,
                                         [this] { return drive.now; });
    }
    std::vector<Json> progress() {
        std::vector<Json> out;
        for (const auto& e : application->recorded())
            if (e.name == "andamento_espaco") out.push_back(Json::parse(e.payload));
        return out;
    }
    std::vector<std::string> left_on_drive() {
        std::vector<std::string> names;
        for (const auto& e : fs::directory_iterator(mount_->point())) names.push_back(e.path().filename());
        return names;
    }

    TempDir dir_;
    std::optional<apoio::Montagem> mount_;
    plataforma::test_hooks::FileHooks file_hooks_;
    plataforma::test_hooks::FillHooks fill_hooks_;
    SimulatedDrive drive;
    std::shared_ptr<TestApp> application = std::make_shared<TestApp>();
    std::shared_ptr<std::atomic<bool>> cancel = std::make_shared<std::atomic<bool>>(false);
    LanguageScope language;
};

TEST_F(Job, EachPassFillsTheDriveWithOneStreamOfItsOwnPattern) {
    // Five blocks, then 12 KiB and 100 bytes: the block halves down to 4096 bytes.
    drive.capacity = 5 * MiB + 12 * 1024 + 100;
    drive.per_write = std::chrono::milliseconds(200);
    const auto r = run(EraseMethod::tres_passagens);

    const std::uint64_t filled = 5 * MiB + 12 * 1024;
    EXPECT_EQ(r.unidade, mount_->point().string());
    EXPECT_EQ(r.metodo, EraseMethod::tres_passagens);
    EXPECT_EQ(r.livre, drive.capacity);  // what the drive reports free once the job holds it
    EXPECT_EQ(r.coberto, filled);
    EXPECT_EQ(r.fora_do_alcance, 100u);  // less than a block: the full drive kept it
    EXPECT_EQ(r.passagens, 3u);
    EXPECT_EQ(r.pequenos, 4000u);
    EXPECT_FALSE(r.cancelado);
    EXPECT_EQ(r.falha, std::nullopt);
    EXPECT_TRUE(r.limpou);
    EXPECT_GE(r.fim, r.inicio);
    EXPECT_GT(r.segundos, 0.0);
    EXPECT_TRUE(left_on_drive().empty());

    std::vector<std::size_t> tried(6, MiB);
    for (std::size_t b = MiB / 2; b >= 8192; b /= 2) tried.push_back(b);
    tried.insert(tried.end(), {8192, 4096, 4096});
    EXPECT_EQ(drive.first_pass_writes, tried);
    const FillPattern patterns[] = {FillPattern::zeros, FillPattern::uns, FillPattern::aleatorio};
    ASSERT_EQ(drive.passes.size(), 3u);
    for (std::uint64_t k = 0; k < 3; ++k)
        EXPECT_TRUE(drive.passes[k] == stream(patterns[k], k, 0, filled)) << "pass " << k;

    // Each pass in a folder made anew, its files counted from 1; small files after the last,
    // in a folder made before the last fill, while there was still room for it.
    const std::string folder = drive.calls.front().substr(8);
    ASSERT_TRUE(is_fill_folder(folder));
    EXPECT_EQ(folder.size(), std::string("Velmora-limpeza-").size() + 8);
    const std::vector<std::string> pass = {"openat 00001.vl", "fsync 00001.vl"};
    std::vector<std::string> expected;
    for (int k = 0; k < 3; ++k) {
        expected.push_back("mkdirat " + folder);
        if (k == 2) expected.push_back("mkdirat p");
        expected.insert(expected.end(), pass.begin(), pass.end());
    }
    ASSERT_GE(drive.calls.size(), expected.size());
    EXPECT_EQ(std::vector(drive.calls.begin(), drive.calls.begin() + expected.size()), expected);
    EXPECT_EQ(drive.calls.back(), "openat 03999");

    // Small files carry the pass-9 stream, 700 bytes of each 1024, whatever the method.
    ASSERT_EQ(drive.small.size(), 4000u);
    for (std::uint64_t i : {0, 1, 3999}) {
        char name[8];
        std::snprintf(name, sizeof name, "%05u", static_cast<unsigned>(i));
        EXPECT_TRUE(drive.small[name] == stream(FillPattern::aleatorio, 9, i * 1024, 700)) << name;
    }

    const auto events = progress();
    ASSERT_FALSE(events.empty());
    std::set<std::uint64_t> seen;
    for (const auto& e : events) {
        seen.insert(e["passagem"].get<std::uint64_t>());
        EXPECT_EQ(e["passagens"], 3);
        EXPECT_EQ(e["livre"], drive.capacity);
        EXPECT_EQ(e["pequenos"], 0);
    }
    EXPECT_EQ(seen, (std::set<std::uint64_t>{0, 1, 2}));
}

TEST_F(Job, FillFilesEndAtOneGibibyteAndAFullDriveMayRefuseTheFlush) {
    drive.capacity = 2048 * MiB;  // ends exactly at a file's end
    drive.keep_bytes = false;
    drive.fault = [](std::string_view call, std::string_view name, std::span<const std::uint8_t>) {
        return call == "fsync" && name == "00001.vl" ? ENOSPC : 0;
    };
    const auto r = run(EraseMethod::zeros);
    EXPECT_EQ(r.coberto, 2048 * MiB);
    EXPECT_EQ(r.falha, std::nullopt);
    const std::vector<std::string> calls(drive.calls.begin() + 1, drive.calls.begin() + 6);
    EXPECT_EQ(calls, (std::vector<std::string>{"mkdirat p", "openat 00001.vl", "openat 00002.vl", "fsync 00002.vl",
                                               "openat 00003.vl"}));
    EXPECT_EQ(r.fora_do_alcance, 0u);
}

// ext4 hands back blocks it held for a file's bookkeeping once the file is on the device: a
// drive that was full shows room again, and that room is filled too, a few rounds at most.
TEST_F(Job, RoomAFullDriveHandsBackIsFilledToo) {
    struct Case {
        const char* what;
        std::uint64_t handed_back;
        int times;
        std::uint64_t coberto;
    };
    const Case cases[] = {
        {"once, 2 MiB", 2 * MiB, 1, 6 * MiB},
        {"after every flush, a block", 8192, 100, 4 * MiB + 3 * 8192},  // three rounds, then it stops
        {"less than a block", 100, 100, 4 * MiB},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        drive = SimulatedDrive{};
        drive.capacity = 4 * MiB;
        drive.keep_bytes = false;
        int left = c.times;
        drive.fault = [&](std::string_view call, std::string_view, std::span<const std::uint8_t>) {
            if (call == "fsync" && left-- > 0) drive.room += c.handed_back;
            return 0;
        };
        const auto r = run(EraseMethod::zeros);
        EXPECT_EQ(r.falha, std::nullopt);
        EXPECT_EQ(r.coberto, c.coberto);
        EXPECT_EQ(r.fora_do_alcance, drive.room);
    }
}

TEST_F(Job, ProgressComesAfterABlockAtMostEvery150Milliseconds) {
    drive.capacity = 20 * MiB;
    drive.per_write = std::chrono::milliseconds(50);
    (void)run(EraseMethod::zeros);
    const auto events = progress();
    // Every third block: none before 150 ms of the pass, none closer than 150 ms.
    ASSERT_EQ(events.size(), 6u);
    for (std::size_t i = 0; i < events.size(); ++i) {
        SCOPED_TRACE(i);
        const double t = 0.15 * static_cast<double>(i + 1);
        EXPECT_EQ(events[i]["gravados"], 3 * MiB * (i + 1));
        EXPECT_NEAR(events[i]["segundos"].get<double>(), t, 1e-9);
        EXPECT_NEAR(events[i]["velocidade"].get<double>(), 3.0 * MiB * static_cast<double>(i + 1) / 1e6 / t, 1e-6);
        EXPECT_EQ(events[i]["passagem"], 0);
        EXPECT_EQ(events[i]["passagens"], 1);
    }
}

// Failures and cancellations: where the job stops, and that it always removes its folder.
TEST_F(Job, EveryEarlyEndStillRemovesTheFillFolder) {
    using apagamento::io_error_message;
    using plataforma::IoError;
    const auto os = [](int e) { return io_error_message(IoError::from_errno(e)); };
    // The nth call of a kind (counted from 1) for a name, or for any name when empty.
    struct Counter {
        std::string call, name;
        int nth;
        int seen = 0;
        bool operator()(std::string_view c, std::string_view n) {
            return c == call && (name.empty() || n == name || (name == "fill" && is_fill_folder(n))) && ++seen == nth;
        }
    };
    struct Case {
        const char* what;
        EraseMethod metodo;
        std::uint64_t capacity;
        Counter when;
        int error;  // 0: cancel instead
        std::optional<std::string> falha;
        std::uint64_t passagens, coberto, pequenos;
        bool cancelado = false;
    };
    // A pass over 8 MiB tries 17 writes: eight blocks, then 1 MiB halved down to 4096 bytes.
    const std::string folder_failed =
        apagamento::localize(apagamento::current_language(), "erro-pasta-temporaria", {{"erro", os(EACCES)}});
    Case cases[] = {
        {"a write fails", EraseMethod::zeros, 8 * MiB, {"write", "00001.vl", 3}, EIO, os(EIO), 1, 2 * MiB, 0},
        {"a quota is reached", EraseMethod::aleatorio, 8 * MiB, {"write", "00001.vl", 3}, EDQUOT, os(EDQUOT), 1, 2 * MiB, 0},
        {"a fill file cannot be made", EraseMethod::zeros, 8 * MiB, {"openat", "00001.vl", 1}, EACCES, os(EACCES), 1, 0, 0},
        {"the flush at 1 GiB fails", EraseMethod::zeros, 1100 * MiB, {"fsync", "00001.vl", 1}, EIO, os(EIO), 1, 1024 * MiB, 0},
        {"the fill folder cannot be made", EraseMethod::zeros, 8 * MiB, {"mkdirat", "fill", 1}, EACCES, folder_failed, 0, 0, 0},
        {"the folder cannot be made again", EraseMethod::tres_passagens, 4 * MiB, {"mkdirat", "fill", 2}, EIO, os(EIO), 1, 4 * MiB, 0},
        {"p cannot be made", EraseMethod::zeros, 4 * MiB, {"mkdirat", "p", 1}, EIO, std::nullopt, 1, 4 * MiB, 0},
        {"the drive is full for small files", EraseMethod::zeros, 4 * MiB, {"openat", "00010", 1}, ENOSPC, std::nullopt, 1, 4 * MiB, 10},
        {"a small file cannot be written", EraseMethod::zeros, 4 * MiB, {"write", "00007", 1}, EIO, std::nullopt, 1, 4 * MiB, 7},
        {"cancelled in pass 2 of 3", EraseMethod::tres_passagens, 8 * MiB, {"write", "00001.vl", 17 + 3}, 0, std::nullopt, 2, 3 * MiB, 0, true},
        {"cancelled among small files", EraseMethod::zeros, 4 * MiB, {"write", "00004", 1}, 0, std::nullopt, 1, 4 * MiB, 5, true},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.what);
        drive = SimulatedDrive{};
        drive.capacity = c.capacity;
        drive.keep_bytes = false;
        cancel->store(false);
        drive.fault = [&](std::string_view call, std::string_view name, std::span<const std::uint8_t>) {
            if (!c.when(call, name)) return 0;
            if (c.error) return c.error;
            cancel->store(true);  // the call itself goes on
            return 0;
        };
        const auto r = run(c.metodo);
        EXPECT_EQ(r.falha, c.falha);
        EXPECT_EQ(r.passagens, c.passagens);
        EXPECT_EQ(r.coberto, c.coberto);
        EXPECT_EQ(r.pequenos, c.pequenos);
        EXPECT_EQ(r.cancelado, c.cancelado);
        EXPECT_TRUE(left_on_drive().empty());
        const bool made = c.passagens > 0;
        EXPECT_EQ(r.limpou, made);
        if (!made) {
            EXPECT_EQ(r.fim, r.inicio);
            EXPECT_EQ(r.segundos, 0.0);
        }
    }
}

TEST_F(Job, AJobThatThrowsLeavesNoFillFolder) {
    drive.capacity = 8 * MiB;
    drive.fault = [](std::string_view call, std::string_view, std::span<const std::uint8_t>) -> int {
        if (call == "fsync") throw std::runtime_error("falhou no meio");
        return 0;
    };
    EXPECT_THROW((void)run(EraseMethod::zeros), std::runtime_error);
    EXPECT_TRUE(left_on_drive().empty());
}

TEST_F(Job, ADriveThatIsNoLongerMountedIsNotFilled) {
    const fs::path under = mount_->point() / "antes-montado";
    fs::create_directories(under);
    const auto r = app::free_space_wipe_task(application, under.string(), cancel, 0, EraseMethod::zeros);
    ASSERT_TRUE(r.falha);
    EXPECT_EQ(*r.falha, apagamento::localize(apagamento::current_language(), "erro-pasta-temporaria",
                                             {{"erro", apagamento::io_error_message(plataforma::IoError::from_errno(ENODEV))}}));
    EXPECT_TRUE(fs::is_empty(under));
    EXPECT_EQ(r.passagens, 0u);
}

// ---- the command, on real file systems -------------------------------------------------------

const std::string kMarker = "Velmora-apagado-3c9d51-marca";

// Every file below `root` with its bytes (folders as empty entries), the way to see that a
// drive holds exactly what it held.
std::map<std::string, std::string> contents(const fs::path& root) {
    std::map<std::string, std::string> all;
    for (auto it = fs::recursive_directory_iterator(root); it != fs::recursive_directory_iterator(); ++it) {
        const std::string name = fs::relative(it->path(), root).string();
        all[name] = it->is_regular_file() ? read_file(it->path()) : "<pasta>";
    }
    return all;
}

// A drive with some files, a folder, and a file that was deleted after reaching the device.
void populate(const apoio::Montagem& drive) {
    write_file(drive / "docs/carta.txt", "fica como estava");
    write_file(drive / "docs/fotos/um.bin", std::string(300'000, '\x11'));
    std::string secret;
    while (secret.size() < 200'000) secret += kMarker + " ";
    write_file(drive / "docs/segredo.txt", secret);
    ASSERT_TRUE(apoio::run_quietly("sync"));
    fs::remove(drive / "docs/segredo.txt");
    ASSERT_TRUE(apoio::run_quietly("sync"));
}

Json answer_json(const app::Settlement& s) {
    EXPECT_EQ(s.kind, app::Settlement::Kind::Answer) << s.json;
    return Json::parse(s.json, nullptr, false);
}

class Command : public testing::Test {
protected:
    std::shared_ptr<TestApp> application = std::make_shared<TestApp>();
    TempDir dir;
    LanguageScope language;

    app::Settlement wipe(const std::string& letra, std::string_view metodo) {
        return answer_of(application, "limpar_espaco", Json{{"letra", letra}, {"metodo", metodo}});
    }
    std::size_t jobs() { return application->estado->finished_jobs.lock()->size(); }
};

TEST_F(Command, EveryKindOfDriveIsWipedWithEveryMethodAndKeepsItsFiles) {
    struct FileSystem {
        const char* name;
        std::uint64_t mib;
        const char* mkfs;
        const char* fuse_type;  // where the kernel lacks the file system: its FUSE mount type
    };
    const FileSystem systems[] = {{"ext4", 64, "mkfs.ext4 -q -F", nullptr},
                                  {"vfat", 32, "mkfs.vfat", nullptr},
                                  {"exfat", 32, "mkfs.exfat", "exfat-fuse"}};
    std::size_t wiped = 0;
    for (const auto& system : systems) {
        for (const char* metodo : {"aleatorio", "zeros", "tres_passagens"}) {
            SCOPED_TRACE(std::string(system.name) + " " + metodo);
            TempDir place;
            auto drive = apoio::Montagem::loop(place.path(), system.mib, system.mkfs, "", system.fuse_type ? system.fuse_type : "");
            if (!drive.ready()) {
                std::cout << "not tried on " << system.name << ": " << drive.why() << "\n";
                break;
            }
            populate(drive);
            const auto before = contents(drive.point());
            ASSERT_TRUE(drive.image_holds(kMarker));

            const auto s = wipe(drive.point().string(), metodo);
            const Json answer = answer_json(s);
            ASSERT_TRUE(answer.contains("resultado")) << s.json;
            const Json& r = answer["resultado"];
            EXPECT_EQ(r["unidade"], drive.point().string());
            EXPECT_EQ(r["metodo"], metodo);
            EXPECT_EQ(r["falha"], nullptr);
            EXPECT_EQ(r["cancelado"], false);
            EXPECT_EQ(r["limpou"], true);
            EXPECT_EQ(r["passagens"], std::string(metodo) == "tres_passagens" ? 3 : 1);
            EXPECT_LE(r["pequenos"].get<std::uint64_t>(), 4000u);
            // Everything free was taken, give or take what the file system needs to hold it.
            // Everything free was taken, and never more than the drive said it could take.
            const double livre = r["livre"].get<double>(), coberto = r["coberto"].get<double>();
            EXPECT_GT(livre, 0.6 * static_cast<double>(system.mib * MiB));
            EXPECT_GE(coberto, 0.95 * livre);
            EXPECT_LE(coberto, livre);
            EXPECT_EQ(r["fora_do_alcance"], 0);
            EXPECT_EQ(contents(drive.point()), before);

            drive.unmount();
            EXPECT_FALSE(drive.image_holds(kMarker));
            ++wiped;
        }
    }
    EXPECT_EQ(jobs(), wiped);
}

TEST_F(Command, TheAnswerIsTheStoredJobWithItsKeysInOrder) {
    auto drive = apoio::Montagem::loop(dir.path(), 32, "mkfs.ext4 -q -F");
    if (!drive.ready()) GTEST_SKIP() << drive.why();
    application->estado->cancel_flag->store(true);  // a cancelar from before is forgotten
    const auto s = wipe(drive.point().string(), "zeros");
    ASSERT_EQ(s.kind, app::Settlement::Kind::Answer) << s.json;
    const std::regex order(
        R"(\{"trabalho":1,"resultado":\{"unidade":"[^"]+","metodo":"zeros","livre":\d+,"coberto":\d+,"pequenos":\d+,)"
        R"("passagens":1,"cancelado":false,"falha":null,"limpou":true,"inicio":\d+,"fim":\d+,"segundos":[0-9.e-]+,)"
        R"("fora_do_alcance":\d+\}\})");
    EXPECT_TRUE(std::regex_match(s.json, order)) << s.json;
    auto stored = application->estado->finished_jobs.lock();
    ASSERT_EQ(stored->size(), 1u);
    EXPECT_EQ(stored->front().number, 1u);
    const auto* job = std::get_if<apagamento::FreeSpaceJob>(&stored->front().report);
    ASSERT_NE(job, nullptr);
    EXPECT_EQ(job->resultado.unidade, drive.point().string());
}

TEST_F(Command, OnlyADriveListedByteForByteIsWiped) {
    const fs::path upper = dir.path() / "USB";
    fs::create_directories(upper);
    auto drive = apoio::Montagem::loop(upper, 32, "mkfs.ext4 -q -F");
    if (!drive.ready()) GTEST_SKIP() << drive.why();
    const std::string point = drive.point().string();
    std::string lower = point;
    lower.replace(lower.find("/USB/"), 5, "/usb/");
    fs::create_directories(lower);  // a folder of that name exists, but no drive is mounted there
    application->estado->cancel_flag->store(true);
    const std::string refused =
        R"({"erro":"abrir","mensagem":")" + apagamento::localize_plain("erro-unidade-desligada") + R"("})";
    for (const std::string& letra : {lower, point + "/", point + "/docs", (dir.path() / "nada").string(), std::string()}) {
        SCOPED_TRACE(letra);
        EXPECT_EQ(wipe(letra, "zeros"), rejected(refused));
    }
    // Arguments that cannot be read: the bridge's own text.
    for (const Json& args : {Json{{"letra", 5}, {"metodo", "zeros"}}, Json{{"letra", point}, {"metodo", "nenhum"}},
                             Json{{"metodo", "zeros"}}}) {
        const auto s = answer_of(application, "limpar_espaco", args);
        EXPECT_EQ(s.kind, app::Settlement::Kind::Rejection);
        EXPECT_TRUE(Json::parse(s.json).is_string()) << s.json;
    }
    EXPECT_TRUE(application->estado->cancel_flag->load());  // untouched by a rejection
    EXPECT_EQ(jobs(), 0u);
    EXPECT_TRUE(fs::is_empty(lower));
}

TEST_F(Command, FailuresCancellationsAndThrowsThroughTheCommand) {
    auto drive = apoio::Montagem::loop(dir.path(), 32, "mkfs.ext4 -q -F");
    if (!drive.ready()) GTEST_SKIP() << drive.why();
    const std::string point = drive.point().string();
    std::atomic<int> writes{0}, folders{0};
    Hook behaviour;
    plataforma::test_hooks::FillHooks hooks;
    hooks.before = [&](std::string_view call, std::string_view name, std::span<const std::uint8_t> bytes) {
        if (call == "mkdirat" && is_fill_folder(name)) ++folders;
        if (call == "write") ++writes;
        return behaviour ? behaviour(call, name, bytes) : 0;
    };
    plataforma::test_hooks::install_fill_hooks(&hooks);
    struct Uninstall {
        ~Uninstall() { plataforma::test_hooks::install_fill_hooks(nullptr); }
    } uninstall;
    const auto fill_folders = [&] {
        std::vector<std::string> found;
        for (const auto& e : fs::directory_iterator(point))
            if (is_fill_folder(e.path().filename().string())) found.push_back(e.path());
        return found;
    };

    // A write error that is not a full disk (the device went read-only, say).
    behaviour = [&](std::string_view call, std::string_view, std::span<const std::uint8_t>) {
        return call == "write" && writes == 4 ? EROFS : 0;
    };
    Json r = answer_json(wipe(point, "aleatorio"))["resultado"];
    EXPECT_EQ(r["falha"], apagamento::io_error_message(plataforma::IoError::from_errno(EROFS)));
    EXPECT_EQ(r["coberto"], 3 * MiB);
    EXPECT_EQ(r["limpou"], true);
    EXPECT_TRUE(fill_folders().empty());
    EXPECT_EQ(jobs(), 1u);

    // A cancelar at the first block of the second of three passes.
    folders = 0;
    std::atomic<bool> cancelled{false};
    behaviour = [&](std::string_view what, std::string_view, std::span<const std::uint8_t>) {
        if (what == "write" && folders == 2 && !cancelled.exchange(true)) (void)teste::call(application, "cancelar");
        return 0;
    };
    r = answer_json(wipe(point, "tres_passagens"))["resultado"];
    EXPECT_EQ(r["cancelado"], true);
    EXPECT_EQ(r["passagens"], 2);
    EXPECT_EQ(r["coberto"], MiB);
    EXPECT_EQ(r["pequenos"], 0);
    EXPECT_EQ(r["limpou"], true);
    EXPECT_TRUE(fill_folders().empty());

    // A job that throws: rejected, nothing stored, nothing left.
    behaviour = [](std::string_view call, std::string_view, std::span<const std::uint8_t>) -> int {
        if (call == "fsync") throw std::runtime_error("estourou");
        return 0;
    };
    const auto s = wipe(point, "zeros");
    EXPECT_EQ(s.kind, app::Settlement::Kind::Rejection);
    const Json rejection = Json::parse(s.json);
    EXPECT_EQ(rejection["erro"], "interno");
    EXPECT_NE(rejection["mensagem"].get<std::string>().find("estourou"), std::string::npos) << s.json;
    EXPECT_EQ(jobs(), 2u);
    EXPECT_TRUE(fill_folders().empty());
}


// ---- what a file system keeps back, names, and a drive that goes away -----------------------

// Fills the drive with files holding the marker, named with `name_marker`, in one folder, then
// deletes the folder: the deleted photos of a real drive, and the names of its deleted files.
void fill_and_delete(const apoio::Montagem& drive, const std::string& name_marker) {
    const fs::path folder = drive.point() / "fotos";
    fs::create_directories(folder);
    std::string photo;
    while (photo.size() < 256 * 1024) photo += kMarker + " ";
    for (int i = 0;; ++i) {
        std::ofstream out(folder / (name_marker + "-" + std::to_string(i) + ".jpg"), std::ios::binary);
        out.write(photo.data(), static_cast<std::streamsize>(photo.size()));
        out.close();
        if (!out) break;
    }
    ASSERT_TRUE(apoio::run_quietly("sync"));
    fs::remove_all(folder);
    ASSERT_TRUE(apoio::run_quietly("sync"));
}

std::optional<std::uint64_t> number_in(const fs::path& file) {
    std::ifstream in(file);
    std::uint64_t n = 0;
    if (!(in >> n)) return std::nullopt;
    return n;
}

const std::string kNameMarker = "foto-apagada-nome-7e21";

fs::path ext4_reserve_setting(const apoio::Montagem& drive) {
    return "/sys/fs/ext4/" + fs::path(drive.device()).filename().string() + "/reserved_clusters";
}

// ext4 keeps clusters from every file, root's too; the wipe gives them up for its fill and puts
// the value back on every way out. Its journal's copies of folder blocks go too, so neither the
// deleted photos nor their names are left in the raw image.
TEST_F(Command, AnExt4DriveGivesUpItsReserveForTheFillAndGetsItBack) {
    auto drive = apoio::Montagem::loop(dir.path(), 64, "mkfs.ext4 -q -F -b 4096");
    if (!drive.ready()) GTEST_SKIP() << drive.why();
    const fs::path setting = ext4_reserve_setting(drive);
    const auto reserve = number_in(setting);
    if (!reserve || *reserve == 0) GTEST_SKIP() << "this kernel shows no ext4 reserve at " << setting;
    fill_and_delete(drive, kNameMarker);
    ASSERT_TRUE(drive.image_holds(kMarker));

    std::optional<std::uint64_t> while_filling;
    plataforma::test_hooks::FillHooks hooks;
    hooks.before = [&](std::string_view call, std::string_view, std::span<const std::uint8_t>) {
        if (call == "write" && !while_filling) while_filling = number_in(setting);
        return 0;
    };
    plataforma::test_hooks::install_fill_hooks(&hooks);
    const Json r = answer_json(wipe(drive.point().string(), "zeros"))["resultado"];
    plataforma::test_hooks::install_fill_hooks(nullptr);
    EXPECT_EQ(r["falha"], nullptr);
    EXPECT_EQ(r["limpou"], true);
    EXPECT_EQ(r["fora_do_alcance"], 0);
    EXPECT_LE(r["coberto"].get<std::uint64_t>(), r["livre"].get<std::uint64_t>());
    EXPECT_EQ(while_filling, 0u);
    EXPECT_EQ(number_in(setting), reserve);

    drive.unmount();
    EXPECT_FALSE(drive.image_holds(kMarker)) << "a deleted photo survived the wipe";
    EXPECT_FALSE(drive.image_holds(kNameMarker)) << "a deleted name survived the wipe";
}

TEST_F(Command, TheReserveIsPutBackWhenTheJobStopsFailsOrThrows) {
    auto drive = apoio::Montagem::loop(dir.path(), 32, "mkfs.ext4 -q -F -b 4096");
    if (!drive.ready()) GTEST_SKIP() << drive.why();
    const fs::path setting = ext4_reserve_setting(drive);
    const auto reserve = number_in(setting);
    if (!reserve || *reserve == 0) GTEST_SKIP() << "this kernel shows no ext4 reserve at " << setting;
    std::atomic<int> writes{0};
    Hook behaviour;
    plataforma::test_hooks::FillHooks hooks;
    hooks.before = [&](std::string_view call, std::string_view name, std::span<const std::uint8_t> bytes) {
        return call == "write" && ++writes == 3 ? behaviour(call, name, bytes) : 0;
    };
    plataforma::test_hooks::install_fill_hooks(&hooks);
    struct Uninstall {
        ~Uninstall() { plataforma::test_hooks::install_fill_hooks(nullptr); }
    } uninstall;
    const std::pair<const char*, Hook> ends[] = {
        {"cancelled", [&](std::string_view, std::string_view, std::span<const std::uint8_t>) {
             (void)teste::call(application, "cancelar");
             return 0;
         }},
        {"failed", [](std::string_view, std::string_view, std::span<const std::uint8_t>) { return EIO; }},
        {"thrown", [](std::string_view, std::string_view, std::span<const std::uint8_t>) -> int {
             throw std::runtime_error("estourou");
         }},
    };
    for (const auto& [what, end] : ends) {
        SCOPED_TRACE(what);
        writes = 0;
        behaviour = end;
        (void)wipe(drive.point().string(), "zeros");
        EXPECT_EQ(number_in(setting), reserve);
    }
}

// XFS keeps reserves of its own: the general one is given up and put back like ext4's; what it
// still keeps is said, so a job is never clean while the photos may be in it.
TEST_F(Command, AnXfsDriveSaysWhatItKeptOutOfReach) {
    auto drive = apoio::Montagem::loop(dir.path(), 320, "mkfs.xfs -q -f");
    if (!drive.ready()) GTEST_SKIP() << "no XFS to wipe: " << drive.why();
    const auto resblks = [&] { return apoio::run_output("xfs_io -x -c resblks " + apoio::quoted(drive.point())); };
    const std::string before = resblks();
    fill_and_delete(drive, kNameMarker);
    ASSERT_TRUE(drive.image_holds(kMarker));

    std::string while_filling;
    plataforma::test_hooks::FillHooks hooks;
    hooks.before = [&](std::string_view call, std::string_view, std::span<const std::uint8_t>) {
        if (call == "write" && while_filling.empty()) while_filling = resblks();
        return 0;
    };
    plataforma::test_hooks::install_fill_hooks(&hooks);
    const Json r = answer_json(wipe(drive.point().string(), "zeros"))["resultado"];
    plataforma::test_hooks::install_fill_hooks(nullptr);
    EXPECT_EQ(r["falha"], nullptr);
    EXPECT_NE(while_filling.find("reserved blocks = 0\n"), std::string::npos) << while_filling;
    EXPECT_EQ(resblks(), before);
    const auto out_of_reach = r["fora_do_alcance"].get<std::uint64_t>();
    drive.unmount();
    if (out_of_reach == 0) {
        EXPECT_FALSE(drive.image_holds(kMarker)) << "a clean wipe left a deleted photo";
    }
}

TEST_F(Command, WithoutAdministratorRightsADriveThatKeepsBlocksForRootIsNotWiped) {
    auto ext4 = apoio::Montagem::loop(dir.path() / "ext4", 32, "mkfs.ext4 -q -F");
    if (!ext4.ready()) GTEST_SKIP() << ext4.why();
    TempDir other;
    // Within reach of the user the test becomes, as a drive of one's own is.
    for (const fs::path& p : {dir.path(), dir.path() / "ext4", other.path(), ext4.point()}) ::chmod(p.c_str(), 0777);
    auto exfat = apoio::Montagem::loop(other.path(), 32, "mkfs.exfat", "allow_other,umask=0", "exfat-fuse");
    {
        NotAdmin not_admin;
        EXPECT_EQ(wipe(ext4.point().string(), "zeros"), rejected(R"({"erro":"precisa_admin"})"));
        if (exfat.ready()) {
            // No blocks kept for root: anyone who may write there wipes it.
            const Json r = answer_json(wipe(exfat.point().string(), "zeros"))["resultado"];
            EXPECT_EQ(r["falha"], nullptr);
            EXPECT_EQ(r["limpou"], true);
            EXPECT_GT(r["coberto"].get<std::uint64_t>(), 0u);
        } else {
            std::cout << "exFAT not tried: " << exfat.why() << "\n";
        }
    }
    EXPECT_EQ(jobs(), exfat.ready() ? 1u : 0u);
    for (const auto& e : fs::directory_iterator(ext4.point())) EXPECT_FALSE(is_fill_folder(e.path().filename().string()));
}

// The drive unmounted lazily while it is filled: the fill folder is still removed from it, through
// the root the job holds, and nothing is made where its path leads now.
TEST_F(Command, ADriveUnmountedDuringTheWipeKeepsNoFillFolder) {
    if (!apoio::have_tools("debugfs")) GTEST_SKIP() << "needs debugfs to read the image";
    auto drive = apoio::Montagem::loop(dir.path(), 32, "mkfs.ext4 -q -F");
    if (!drive.ready()) GTEST_SKIP() << drive.why();
    const std::string point = drive.point().string();
    std::atomic<int> writes{0};
    plataforma::test_hooks::FillHooks hooks;
    hooks.before = [&](std::string_view call, std::string_view, std::span<const std::uint8_t>) {
        if (call == "write" && ++writes == 3) {
            EXPECT_TRUE(apoio::run_quietly("umount -l " + apoio::quoted(point)));
        }
        return 0;
    };
    plataforma::test_hooks::install_fill_hooks(&hooks);
    const Json r = answer_json(wipe(point, "zeros"))["resultado"];
    plataforma::test_hooks::install_fill_hooks(nullptr);
    EXPECT_EQ(r["limpou"], true);
    EXPECT_TRUE(fs::is_empty(point));
    drive.unmount();
    const std::string listing = apoio::run_output("debugfs -R 'ls -l /' " + apoio::quoted(drive.image()) + " 2>/dev/null");
    EXPECT_NE(listing.find("lost+found"), std::string::npos) << listing;
    EXPECT_EQ(listing.find("Velmora-limpeza-"), std::string::npos) << listing;
}

}  // namespace
