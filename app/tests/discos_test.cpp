// The disk list and the whole-disk erase, on loop devices presented as USB sticks (as the test
// driver's --disco-de-teste does). The tests that erase need root and loop devices and skip
// without them.
//
// This kernel does not scan partitions of loop devices, so a partition the preparation makes
// never shows as a device of its own: the tests read the table back from the image with
// `sfdisk --dump` and give the preparation a loop device over the partition's bytes instead.

#include <sys/stat.h>
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <regex>

#include "apagamento/idioma.hpp"
#include "apagamento/windows.hpp"
#include "apoio.hpp"
#include "apoio/laco.hpp"
#include "apoio/montagem.hpp"
#include "plataforma/bloco.hpp"
#include "plataforma/bloco_io.hpp"
#include "../../apagamento/tests/disco/disco_falso.hpp"

using namespace teste;
using apagamento::DiskBlockReason;
using apagamento::DiskInfo;

namespace {

constexpr std::uint64_t MiB = 1'048'576;
constexpr std::uint8_t kFill = 0x5A;

class DiskSystemScope {
public:
    explicit DiskSystemScope(app::DiskSystem system) : previous_(app::replace_disk_system(std::move(system))) {}
    ~DiskSystemScope() { app::replace_disk_system(std::move(previous_)); }
    DiskSystemScope(const DiskSystemScope&) = delete;
    DiskSystemScope& operator=(const DiskSystemScope&) = delete;

private:
    app::DiskSystem previous_;
};

class TestDisks {
public:
    explicit TestDisks(std::vector<std::string> nodes) { apagamento::set_test_disks(std::move(nodes)); }
    ~TestDisks() { apagamento::set_test_disks({}); }
};

DiskInfo scripted(std::uint32_t numero, std::string id, std::optional<DiskBlockReason> bloqueio = {}) {
    DiskInfo d;
    d.numero = numero;
    d.id = std::move(id);
    d.modelo = "Pen";
    d.tipo = "Pendrive";
    d.barramento = "USB";
    d.bytes = 8 * MiB;
    d.bloqueio = bloqueio;
    d.sistema = bloqueio == DiskBlockReason::sistema;
    return d;
}

// A disk list that answers `lists[n]` on its n-th call, and the last one after that; `on_call`
// runs first with the call's index.
app::DiskSystem scripted_lists(std::vector<std::vector<DiskInfo>> lists,
                               std::function<void(std::size_t)> on_call = nullptr,
                               std::function<std::optional<std::string>(const std::string&)> partition = nullptr) {
    auto calls = std::make_shared<std::atomic<std::size_t>>(0);
    return {[lists, calls, on_call] {
                const std::size_t n = calls->fetch_add(1);
                if (on_call) on_call(n);
                return lists[std::min(n, lists.size() - 1)];
            },
            partition ? partition : [](const std::string&) { return std::optional<std::string>(); }};
}

Json erase_args(std::uint32_t numero, const std::string& id, const char* metodo = "zeros",
                const char* conferencia = "completa", bool preparar = false) {
    return Json{{"numero", numero}, {"id", id}, {"metodo", metodo}, {"conferencia", conferencia},
                {"prepararDepois", preparar}};
}

app::Settlement rejected_abrir(const std::string& text) {
    return rejected(Json{{"erro", "abrir"}, {"mensagem", text}}.dump());
}

bool all_bytes(const std::vector<std::uint8_t>& bytes, std::uint8_t value) {
    return std::all_of(bytes.begin(), bytes.end(), [&](std::uint8_t b) { return b == value; });
}

// The partition the preparation made, read from the image's table: start and size in bytes.
struct TableEntry {
    std::string label;
    std::string type;
    std::uint64_t start = 0;
    std::uint64_t size = 0;
    int partitions = 0;
};
TableEntry read_table(const std::string& image) {
    const std::string dump = apoio::run_output("sfdisk --dump '" + image + "' 2>/dev/null");
    TableEntry t;
    std::smatch m;
    if (std::regex_search(dump, m, std::regex(R"(label: (\w+))"))) t.label = m[1];
    const std::regex entry(R"(start=\s*(\d+), size=\s*(\d+), type=([0-9A-Fa-f-]+))");
    for (auto it = std::sregex_iterator(dump.begin(), dump.end(), entry); it != std::sregex_iterator(); ++it) {
        ++t.partitions;
        t.start = std::stoull((*it)[1]) * 512;
        t.size = std::stoull((*it)[2]) * 512;
        t.type = (*it)[3];
    }
    return t;
}

// A loop device presented as the test disk (number 0), over an image filled with kFill.
class WholeDisk : public ::testing::Test {
protected:
    void SetUp() override {
        if (const std::string why = apoio::LoopDevice::unavailable(); !why.empty()) GTEST_SKIP() << why;
    }

    // Attaches the disk; false (with a failure) when it cannot be had.
    bool attach(std::uint64_t size = 8 * MiB + 1536, apoio::LoopOptions options = {true, false}) {
        std::string why;
        loop = apoio::LoopDevice::attach(size, kFill, why, options);
        if (!loop) {
            ADD_FAILURE() << why;
            return false;
        }
        test_disks.emplace(std::vector<std::string>{loop->path()});
        const auto disks = apagamento::list_disks();
        const auto it = std::find_if(disks.begin(), disks.end(), [](const DiskInfo& d) { return d.numero == 0; });
        if (it == disks.end() || it->bloqueio) {
            ADD_FAILURE() << "the test disk is not listed as erasable";
            return false;
        }
        listed = *it;
        return true;
    }

    std::uint32_t numbers_drawn() { return *application->estado->number_counter.lock(); }

    LanguageScope language;
    TempDir data;
    EnvVar appdata{"APPDATA", data.path().c_str()};
    std::shared_ptr<TestApp> application = std::make_shared<TestApp>();
    std::unique_ptr<apoio::LoopDevice> loop;
    std::optional<TestDisks> test_disks;
    DiskInfo listed;
};

TEST(PartitionScript, DosUpToTwoTiBGptAbove) {
    const std::string dos = "label: dos\ntype=7\n";
    const std::string gpt = "label: gpt\ntype=EBD0A0A2-B9E5-4433-87C0-68B6B72699C7\n";
    const std::pair<std::uint64_t, std::string> cases[] = {
        {0, dos}, {500'107'862'016, dos}, {2'199'023'255'552, dos}, {2'199'023'255'553, gpt}, {4'000'787'030'016, gpt}};
    for (const auto& [bytes, script] : cases) EXPECT_EQ(app::partition_script(bytes), script) << bytes;
}

TEST(ToolLines, FirstAndLastLinesThatSaySomethingUnchanged) {
    const struct {
        std::string output;
        std::optional<std::string> first, last;
    } cases[] = {
        {"", std::nullopt, std::nullopt},
        {" \t\r\n\n\xC2\xA0\r\n", std::nullopt, std::nullopt},  // a no-break space is white space too
        {"\n\n  fstrim: / : the discard operation is not supported  \n", "  fstrim: / : the discard operation is not supported  ",
         "  fstrim: / : the discard operation is not supported  "},
        {"Checking...\r\n  Re-reading failed.: Invalid argument\r\n\r\n\n", "Checking...", "  Re-reading failed.: Invalid argument"},
        {"a\rb\nlast without end", "a\rb", "last without end"},
        {"unidade \xE9 inv\xE1lida\n", "unidade \xEF\xBF\xBD inv\xEF\xBF\xBDlida", "unidade \xEF\xBF\xBD inv\xEF\xBF\xBDlida"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(app::first_telling_line(c.output), c.first) << c.output;
        EXPECT_EQ(app::last_telling_line(c.output), c.last) << c.output;
    }
}

TEST(VerDiscos, AnswersTheListAndAnEmptyListWhenTheJobFails) {
    auto application = std::make_shared<TestApp>();
    {
        DiskSystemScope failing({[]() -> std::vector<DiskInfo> { throw std::runtime_error("sysfs vanished"); },
                                 [](const std::string&) { return std::optional<std::string>(); }});
        EXPECT_EQ(answer_of(application, "ver_discos"), answered("[]"));
    }
    {
        DiskSystemScope one(scripted_lists({{scripted(3, "0123456789abcdef", DiskBlockReason::paginacao)}}));
        EXPECT_EQ(answer_of(application, "ver_discos"),
                  answered(R"([{"numero":3,"id":"0123456789abcdef","modelo":"Pen","serie":"","barramento":"USB",)"
                           R"("tipo":"Pendrive","ssd":false,"bytes":8388608,"letras":[],"removivel":false,)"
                           R"("sistema":false,"bloqueio":"paginacao"}])"));
    }
    const auto live = answer_of(application, "ver_discos");
    ASSERT_EQ(live.kind, app::Settlement::Kind::Answer);
    for (const auto& d : Json::parse(live.json)) EXPECT_EQ(d.size(), 12u);
}

TEST(ApagarDisco, WithoutAdministratorRightsNothingIsLookedAtAndTheCancelFlagStays) {
    LanguageScope language;
    StarterScope starter;
    auto application = std::make_shared<TestApp>();
    application->estado->cancel_flag->store(true);
    std::atomic<int> listings{0};
    DiskSystemScope counted(scripted_lists({{}}, [&](std::size_t) { ++listings; }));
    NotAdmin not_admin;
    EXPECT_EQ(answer_of(application, "apagar_disco", erase_args(0, "x")), rejected(R"({"erro":"precisa_admin"})"));
    // Checked before the drive is: "1" is no drive.
    EXPECT_EQ(answer_of(application, "otimizar_ssd", Json{{"letra", "1"}}), rejected(R"({"erro":"precisa_admin"})"));
    EXPECT_TRUE(application->estado->cancel_flag->load());
    EXPECT_EQ(listings.load(), 0);
    EXPECT_TRUE(starter.recorder->ran.empty());
}

TEST(ApagarDisco, TheDiskIsCheckedTwiceBeforeAnythingIsTouched) {
    if (::geteuid() != 0) GTEST_SKIP() << "needs root: the command asks for administrator rights first";
    LanguageScope language;
    StarterScope starter;
    const std::string id = "00112233aabbccdd";
    const auto msg = [](std::string_view m) { return rejected_abrir(apagamento::localize_plain(m)); };
    const struct {
        const char* what;
        std::vector<std::vector<DiskInfo>> lists;
        app::Settlement expected;
    } cases[] = {
        {"no such number", {{scripted(1, id)}}, rejected(R"({"erro":"lista_mudou"})")},
        {"another identity", {{scripted(0, "ffffffffffffffff")}}, rejected(R"({"erro":"lista_mudou"})")},
        {"gone at the second look", {{scripted(0, id)}, {}}, msg("erro-disco-desligado")},
        {"another disk at the second look", {{scripted(0, id)}, {scripted(0, "ffffffffffffffff")}},
         msg("erro-lista-de-discos-mudou")},
        {"holds the system now", {{scripted(0, id)}, {scripted(0, id, DiskBlockReason::sistema)}}, msg("bloqueio-sistema")},
        {"holds the program now", {{scripted(0, id)}, {scripted(0, id, DiskBlockReason::proprio_programa)}},
         msg("bloqueio-proprio-programa")},
        {"holds swap now", {{scripted(0, id)}, {scripted(0, id, DiskBlockReason::paginacao)}}, msg("bloqueio-paginacao")},
        {"virtual now", {{scripted(0, id)}, {scripted(0, id, DiskBlockReason::virtual_)}}, msg("bloqueio-virtual")},
    };
    for (const auto& c : cases) {
        auto application = std::make_shared<TestApp>();
        DiskSystemScope lists(scripted_lists(c.lists));
        EXPECT_EQ(answer_of(application, "apagar_disco", erase_args(0, id)), c.expected) << c.what;
        // A rejected erase draws no job number and files nothing.
        EXPECT_EQ(*application->estado->number_counter.lock(), 0u) << c.what;
        EXPECT_TRUE(application->estado->finished_jobs.lock()->empty()) << c.what;
    }
    EXPECT_TRUE(starter.recorder->ran.empty());
}

TEST_F(WholeDisk, EveryByteIsWrittenReadBackAndTheJobFiled) {
    const struct {
        const char* metodo;
        const char* conferencia;
        std::size_t passes;
    } cases[] = {{"zeros", "completa", 1}, {"aleatorio", "amostras", 1}, {"tres_passagens", "amostras", 3}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.metodo);
        if (!attach()) return;
        const std::uint64_t length = 8 * MiB + 1536;
        const auto s = answer_of(application, "apagar_disco", erase_args(0, listed.id, c.metodo, c.conferencia));
        ASSERT_EQ(s.kind, app::Settlement::Kind::Answer) << s.json;
        const Json answer = Json::parse(s.json);
        EXPECT_EQ(answer["trabalho"], numbers_drawn());
        EXPECT_EQ(answer["preparado"], false);
        EXPECT_TRUE(answer["erro_ao_preparar"].is_null());
        const Json& r = answer["resultado"];
        EXPECT_EQ(r["metodo"], c.metodo);
        EXPECT_EQ(r["tamanho"], length);
        EXPECT_EQ(r["passagens"].size(), c.passes);
        for (const auto& pass : r["passagens"]) {
            EXPECT_EQ(pass["bytes"], length);
            EXPECT_EQ(pass["erros"], 0);
        }
        // Up to 1002 MiB the sampled read-back reads everything too.
        EXPECT_EQ(r["conferidos"], length);
        EXPECT_EQ(r["divergencias"], 0);
        EXPECT_EQ(r["cancelado"], false);

        const auto image = loop->detach_and_read();
        ASSERT_EQ(image.size(), length);
        if (std::string_view(c.metodo) == "zeros") {
            EXPECT_TRUE(all_bytes(image, 0));
        } else {
            // Pseudo-random data: no 4 KiB block keeps the old fill.
            for (std::size_t at = 0; at < image.size(); at += 4096)
                ASSERT_FALSE(all_bytes({image.begin() + at, image.begin() + std::min(at + 4096, image.size())}, kFill))
                    << at;
        }
        for (const auto& event : application->recorded()) EXPECT_EQ(event.name, "andamento_disco");

        auto jobs = application->estado->finished_jobs.lock();
        ASSERT_FALSE(jobs->empty());
        const auto* job = std::get_if<apagamento::DiskJob>(&jobs->back().report);
        ASSERT_TRUE(job);
        EXPECT_EQ(job->disco.tipo, "Pendrive");
        EXPECT_EQ(job->disco.bytes, length);
        EXPECT_FALSE(job->preparado);
    }
}

TEST_F(WholeDisk, AMountedFileSystemIsUnmountedAndErased) {
    if (!apoio::have_tools("mkfs.ext4")) GTEST_SKIP() << "needs mkfs.ext4";
    if (!attach(16 * MiB)) return;
    TempDir place;
    auto drive = apoio::Montagem::device(place.path(), loop->path(), "mkfs.ext4 -q -F");
    ASSERT_TRUE(drive.ready()) << drive.why();
    write_file(drive / "segredo", "segredo");

    const auto s = answer_of(application, "apagar_disco", erase_args(0, listed.id));
    const auto letters = apagamento::logical_drive_letters();
    const bool still_mounted = std::find(letters.begin(), letters.end(), drive.point().string()) != letters.end();
    if (still_mounted) drive.unmount();
    ASSERT_EQ(s.kind, app::Settlement::Kind::Answer) << s.json;
    EXPECT_FALSE(still_mounted);
    EXPECT_TRUE(all_bytes(loop->detach_and_read(), 0));
}

TEST_F(WholeDisk, InUseIsRefusedBeforeAnythingIsWritten) {
    if (!apoio::have_tools("mkfs.ext4")) GTEST_SKIP() << "needs mkfs.ext4";
    if (!attach()) return;
    // Mounted read-only, the file system itself writes nothing: the image must stay as it is.
    TempDir place;
    auto drive = apoio::Montagem::device(place.path(), loop->path(), "mkfs.ext4 -q -F", "ro");
    ASSERT_TRUE(drive.ready()) << drive.why();
    const int open_file = ::open(drive.point().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    ASSERT_GE(open_file, 0);
    const auto before = loop->read_image();

    const auto held = answer_of(application, "apagar_disco", erase_args(0, listed.id));
    const auto after_held = loop->read_image();
    ::close(open_file);
    drive.unmount();
    const bool unmounted = !drive.ready();
    const std::string busy = apagamento::io_error_message(plataforma::IoError::from_errno(EBUSY));
    EXPECT_EQ(held, rejected_abrir(apagamento::localize(apagamento::current_language(), "erro-unidade-em-uso",
                                                         {{"erro", busy}})));
    // The page puts this in brackets of its own: nothing in it opens another pair.
    EXPECT_EQ(held.json.find('('), std::string::npos) << held.json;
    EXPECT_TRUE(unmounted) << "a refused erase leaves the drive mounted";
    EXPECT_TRUE(before == after_held);

    // The disk held exclusively, as by another erase running on it: that erase is left alone.
    auto other = plataforma::open_block_device(loop->path(), plataforma::BlockAccess::ReadWrite,
                                               plataforma::BlockSharing::Exclusive);
    ASSERT_TRUE(other) << other.error().text();
    EXPECT_EQ(answer_of(application, "apagar_disco", erase_args(0, listed.id)), rejected_abrir(busy));
    other->close();
    EXPECT_TRUE(loop->read_image() == before);
    EXPECT_EQ(numbers_drawn(), 0u);
}

TEST_F(WholeDisk, PreparationLeavesOneExfatPartitionLabelledDisco) {
    if (!apoio::have_tools("sfdisk mkfs.exfat blkid")) GTEST_SKIP() << "needs sfdisk, mkfs.exfat and blkid";
    if (!attach(32 * MiB)) return;
    std::unique_ptr<apoio::LoopDevice> partition;
    std::string why;
    DiskSystemScope seam({[] { return apagamento::list_disks(); },
                          [&](const std::string& disk) -> std::optional<std::string> {
                              if (disk != loop->path()) return std::nullopt;
                              const TableEntry t = read_table(loop->image());
                              partition = apoio::LoopDevice::attach_window(loop->image(), t.start, t.size, why);
                              if (!partition) return std::nullopt;
                              return partition->path();
                          }});
    const auto s = answer_of(application, "apagar_disco", erase_args(0, listed.id, "aleatorio", "amostras", true));
    ASSERT_EQ(s.kind, app::Settlement::Kind::Answer) << s.json;
    const Json answer = Json::parse(s.json);
    EXPECT_EQ(answer["preparado"], true) << answer["erro_ao_preparar"];
    EXPECT_TRUE(answer["erro_ao_preparar"].is_null());
    ASSERT_TRUE(partition) << why;
    const std::string probe = apoio::run_output("blkid -p -o export " + partition->path());
    EXPECT_NE(probe.find("TYPE=exfat"), std::string::npos) << probe;
    EXPECT_NE(probe.find("LABEL=DISCO"), std::string::npos) << probe;
    partition.reset();

    const TableEntry t = read_table(loop->image());
    EXPECT_EQ(t.label, "dos");
    EXPECT_EQ(t.partitions, 1);
    EXPECT_EQ(t.type, "7");
    EXPECT_GT(t.start, 0u);
    EXPECT_GE(t.start + t.size + MiB, 32 * MiB);  // the whole disk, less the alignment

    auto jobs = application->estado->finished_jobs.lock();
    ASSERT_EQ(jobs->size(), 1u);
    EXPECT_TRUE(std::get<apagamento::DiskJob>(jobs->front().report).preparado);
}

TEST_F(WholeDisk, PartitionTableStyleBySizeEitherSideOfTwoTiB) {
    if (!apoio::have_tools("sfdisk")) GTEST_SKIP() << "needs sfdisk";
    DiskSystemScope seam({[] { return apagamento::list_disks(); }, [](const std::string&) { return std::optional<std::string>(); }});
    const std::pair<std::uint64_t, const char*> cases[] = {{2'199'023'255'552, "dos"}, {2'199'023'255'552 + MiB, "gpt"}};
    for (const auto& [bytes, label] : cases) {
        SCOPED_TRACE(label);
        if (!attach(bytes, {false, true})) return;
        EXPECT_EQ(listed.bytes, bytes);
        // The partition never shows here; what sfdisk wrote to the image tells the style.
        const app::Preparation p = app::prepare_erased_disk(0, listed.id, listed.bytes);
        EXPECT_FALSE(p.preparado);
        ASSERT_TRUE(p.erro);
        const TableEntry t = read_table(loop->image());
        EXPECT_EQ(t.label, label);
        EXPECT_EQ(t.partitions, 1);
        EXPECT_GE(t.start + t.size + MiB, bytes) << "one partition over the whole disk";
    }
}

TEST_F(WholeDisk, ChangedListOrACancelMeansNoPreparation) {
    if (!attach()) return;
    StarterScope starter;
    DiskInfo other_id = listed;
    other_id.id = "ffffffffffffffff";
    DiskInfo blocked = listed;
    blocked.bloqueio = DiskBlockReason::sistema;
    const auto text = [](std::string_view m) { return Json(apagamento::localize_plain(m)); };
    const struct {
        const char* what;
        std::vector<DiskInfo> third;
        bool cancel_at_second_look;
        Json erro;
        bool cancelado;
    } cases[] = {
        // The command clears the flag before its job; a cancel during the checks stops the first
        // chunk. First, while the image still holds its fill.
        {"cancelled", {listed}, true, nullptr, true},
        {"gone before the preparation", {}, false, text("erro-disco-desligado"), false},
        {"another disk before the preparation", {other_id}, false, text("erro-preparar-lista-mudou"), false},
        {"blocked before the preparation", {blocked}, false, text("erro-preparar-lista-mudou"), false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        auto cancel = application->estado->cancel_flag;
        DiskSystemScope lists(scripted_lists({{listed}, {listed}, c.third}, [&](std::size_t n) {
            if (n == 1 && c.cancel_at_second_look) cancel->store(true);
        }));
        const auto s = answer_of(application, "apagar_disco", erase_args(0, listed.id, "zeros", "completa", true));
        ASSERT_EQ(s.kind, app::Settlement::Kind::Answer) << s.json;
        const Json answer = Json::parse(s.json);
        EXPECT_EQ(answer["preparado"], false);
        EXPECT_EQ(answer["erro_ao_preparar"], c.erro);
        EXPECT_EQ(answer["resultado"]["cancelado"], c.cancelado);
        if (c.cancelado) {
            EXPECT_EQ(answer["resultado"]["passagens"][0]["bytes"], 0);
            EXPECT_TRUE(all_bytes(loop->read_image(), kFill));
        }
    }
    EXPECT_EQ(application->estado->finished_jobs.lock()->size(), std::size(cases));
    EXPECT_TRUE(starter.recorder->ran.empty());
}

TEST_F(WholeDisk, RefusedWritesDoNotStopThePreparationAndToolsSayWhyTheyFailed) {
    if (!attach(MiB)) return;
    using plataforma::ProgramRun;
    using plataforma::Result;
    const auto ok = [](const std::vector<std::string>&) -> Result<ProgramRun> { return ProgramRun{}; };
    const auto sfdisk_says = [](int code, std::string err) {
        return [=](const std::vector<std::string>& line) -> Result<ProgramRun> {
            return line[0] == "sfdisk" ? ProgramRun{code, "Disk /dev/x: 1 MiB\n", err} : ProgramRun{};
        };
    };
    const struct {
        const char* what;
        std::function<Result<ProgramRun>(const std::vector<std::string>&)> tools;
        bool partition_shows;
        bool preparado;
        bool tabela;  // what the certificate will say was left on the disk
        std::optional<std::string> erro;
        std::vector<std::string> ran;  // the programs, in order
    } cases[] = {
        {"both tools succeed", ok, true, true, true, std::nullopt, {"sfdisk", "mkfs.exfat"}},
        {"sfdisk fails", sfdisk_says(1, "sfdisk: cannot\n  leading spaces kept\n\n\n"), true, false, false,
         apagamento::message_with_detail("erro-tabela-particoes", "  leading spaces kept"), {"sfdisk", "sfdisk"}},
        {"sfdisk fails silently", sfdisk_says(1, ""), true, false, false, apagamento::localize_plain("erro-diskpart"),
         {"sfdisk", "sfdisk"}},
        {"sfdisk fails after writing the table",
         [](const std::vector<std::string>& line) -> Result<ProgramRun> {
             if (line.size() > 1 && line[1] == "--dump") return ProgramRun{0, "label: dos\n/dev/x1 : start=2048\n", ""};
             return ProgramRun{1, "", "Re-reading the partition table failed.: Invalid argument\n"};
         },
         true, false, true,
         apagamento::message_with_detail("erro-tabela-particoes", "Re-reading the partition table failed.: Invalid argument"),
         {"sfdisk", "sfdisk"}},
        {"sfdisk cannot start",
         [](const std::vector<std::string>&) -> Result<ProgramRun> {
             return std::unexpected(plataforma::IoError::from_errno(ENOENT, "posix_spawn", "sfdisk"));
         },
         true, false, false, apagamento::localize_plain("erro-nao-existe"), {"sfdisk"}},
        {"the partition never shows", sfdisk_says(0, "Re-reading the partition table failed.: Invalid argument\n"), false,
         false, true, apagamento::message_with_detail("erro-reler-particoes", "Re-reading the partition table failed.: Invalid argument"),
         {"sfdisk"}},
        {"mkfs.exfat fails silently",
         [](const std::vector<std::string>& line) -> Result<ProgramRun> {
             return ProgramRun{line[0] == "mkfs.exfat" ? 1 : 0, "", ""};
         },
         true, false, true, apagamento::localize_plain("erro-diskpart"), {"sfdisk", "mkfs.exfat"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        StarterScope starter;
        starter.recorder->on_run = c.tools;
        const bool shows = c.partition_shows;
        DiskSystemScope seam({[] { return apagamento::list_disks(); },
                              [shows](const std::string&) { return shows ? std::optional<std::string>("/dev/velmora-p1") : std::nullopt; }});
        // The writes go to a device that refuses one 64 KiB piece.
        disco_teste::FakeDisk fake(MiB);
        fake.refused_pieces = {3 * disco_teste::kPieceSize};
        plataforma::ScopedBlockIo io(fake);
        const auto erase = app::disk_erase_task(application, {0, listed.id, apagamento::EraseMethod::zeros,
                                                              apagamento::VerifyMode::completa, true},
                                                std::make_shared<std::atomic<bool>>(false));
        ASSERT_TRUE(erase) << erase.error().mensagem;
        EXPECT_EQ(erase->resultado.passagens.at(0).erros, 1u);
        EXPECT_EQ(erase->resultado.posicoes_com_erro, (std::vector<std::uint64_t>{3 * disco_teste::kPieceSize}));
        EXPECT_EQ(erase->preparacao.preparado, c.preparado);
        EXPECT_EQ(erase->preparacao.tabela, c.tabela);
        EXPECT_EQ(erase->preparacao.erro, c.erro);
        std::vector<std::string> programs;
        for (const auto& line : starter.recorder->ran) programs.push_back(line[0]);
        EXPECT_EQ(programs, c.ran);
        ASSERT_FALSE(starter.recorder->ran.empty());
        // The table goes to sfdisk on its input, never on a command line or through a shell.
        EXPECT_EQ(starter.recorder->ran[0], (std::vector<std::string>{"sfdisk", loop->path()}));
        EXPECT_EQ(starter.recorder->inputs[0], "label: dos\ntype=7\n");
        if (programs.size() > 1 && programs[1] == "mkfs.exfat") {
            EXPECT_EQ(starter.recorder->ran[1], (std::vector<std::string>{"mkfs.exfat", "-L", "DISCO", "/dev/velmora-p1"}));
        }
    }
}

}  // namespace

namespace {

std::vector<Json> json_lines(const std::string& text) {
    std::vector<Json> lines;
    std::istringstream in(text);
    std::string line;
    while (std::getline(in, line)) lines.push_back(Json::parse(line));
    return lines;
}

TEST_F(WholeDisk, TheWholeRoadRunsThroughTheTestDriver) {
    if (!attach()) return;
    const std::uint64_t length = 8 * MiB + 1536;
    write_file(data.path() / "in", Json{{"id", 1}, {"cmd", "ver_discos"}}.dump() + "\n" +
                                       Json{{"id", 2}, {"cmd", "apagar_disco"}, {"args", erase_args(0, listed.id, "zeros", "amostras")}}.dump() + "\n");
    const std::string command = "APPDATA='" + data / "dados" + "' '" + VELMORA_HEADLESS + "' --disco-de-teste " +
                                loop->path() + " < '" + data / "in" + "' > '" + data / "out" + "'";
    ASSERT_EQ(std::system(command.c_str()), 0);
    const auto lines = json_lines(read_file(data.path() / "out"));
    const Json* listing = nullptr;
    const Json* erased = nullptr;
    for (const auto& l : lines) {
        if (l.contains("event")) {
            EXPECT_EQ(l["event"], "andamento_disco");
            EXPECT_EQ(l["payload"]["total"].get<std::uint64_t>() % 512, 0u);
        } else if (l["id"] == 1) {
            listing = &l;
        } else if (l["id"] == 2) {
            erased = &l;
        }
    }
    ASSERT_TRUE(listing && listing->contains("answer"));
    const Json& first = (*listing)["answer"].at(0);
    EXPECT_EQ(first["numero"], 0);
    EXPECT_EQ(first["id"], listed.id);
    EXPECT_EQ(first["barramento"], "USB");
    EXPECT_EQ(first["tipo"], "Pendrive");
    EXPECT_TRUE(first["bloqueio"].is_null());
    ASSERT_TRUE(erased && erased->contains("answer")) << (erased ? erased->dump() : "no answer");
    EXPECT_EQ((*erased)["answer"]["trabalho"], 1);
    EXPECT_EQ((*erased)["answer"]["resultado"]["conferidos"], length);
    EXPECT_TRUE(all_bytes(loop->detach_and_read(), 0));
}

}  // namespace
