// The SSD retrim: which drives reach the tool, how its result becomes the answer, and a real
// trim of a file system on a loop device.

#include <sys/stat.h>
#include <fcntl.h>
#include <unistd.h>

#include "apagamento/idioma.hpp"
#include "apagamento/windows.hpp"
#include "apoio.hpp"
#include "apoio/montagem.hpp"

using namespace teste;
using plataforma::ProgramRun;

namespace {

// Builds the exact settlement a failed open gives: a rejection whose text is the dumped object
// with "erro" set to "abrir" and the given message. Comparing dumped text means key order and
// escaping must match too.
app::Settlement rejected_abrir(const std::string& text) {
    return rejected(Json{{"erro", "abrir"}, {"mensagem", text}}.dump());
}

// Each test gets a fresh application, with the language and program starter held for the test's
// scope. Through the starter's recorder, a test sets the result a run will give and reads the
// command lines that were asked for.
class Retrim : public ::testing::Test {
protected:
    void SetUp() override {
        // Skipping here stops the test before its body runs. Without root, every case would stop
        // at the administrator check instead of at the rule under test.
        if (::geteuid() != 0) GTEST_SKIP() << "needs root: the command asks for administrator rights first";
    }
    LanguageScope language;
    StarterScope starter;
    std::shared_ptr<TestApp> application = std::make_shared<TestApp>();
};

TEST_F(Retrim, OnlyAListedDriveReachesTheTool) {
    const auto drives = apagamento::logical_drive_letters();
    // Covers an empty text, a digit as letter, a Windows-style letter, a bare letter, a path that
    // is not listed, and two texts shaped like command-line options.
    std::vector<std::string> letras = {"", "1:", "C:", "c", "/velmora/nao/listado", "-a", "--quiet-unsupported"};
    // A listed drive spelled otherwise is not that drive.
    if (!drives.empty()) letras.push_back(drives.front() == "/" ? "//" : drives.front() + "/");
    for (const auto& letra : letras)
        EXPECT_EQ(answer_of(application, "otimizar_ssd", Json{{"letra", letra}}),
                  rejected_abrir(apagamento::localize_plain("erro-unidade-invalida")))
            << letra;
    // No case may get as far as starting a program: the recorder notes no command line at all.
    EXPECT_TRUE(starter.recorder->ran.empty());
}

TEST_F(Retrim, TheToolsEndBecomesTheAnswer) {
    const auto drives = apagamento::logical_drive_letters();
    if (drives.empty()) GTEST_SKIP() << "no mounted block-device file system here";
    const std::string letra = drives.front();
    // Each case pairs a recorded run (exit code, standard output, standard error) or a start error
    // with the settlement expected. Traced: in the second case the first two error lines are
    // blank, so the third is the message, leading and trailing spaces included. In the third case
    // the error text is blank, so "only here" comes from standard output, with its carriage
    // returns dropped.
    const struct {
        const char* what;
        plataforma::Result<ProgramRun> run;
        app::Settlement expected;
    } cases[] = {
        {"trimmed", ProgramRun{0, letra + ": 0 B (0 bytes) trimmed\n", ""}, answered("null")},
        {"standard error first, its first line that says something, spaces kept",
         ProgramRun{1, "report\n", "\n \n  fstrim: " + letra + ": the discard operation is not supported  \nmore\n"},
         rejected_abrir("  fstrim: " + letra + ": the discard operation is not supported  ")},
        {"standard output when standard error says nothing", ProgramRun{32, "\r\nonly here\r\n", " \n"},
         rejected_abrir("only here")},
        {"nothing said", ProgramRun{1, "", ""}, rejected_abrir(apagamento::localize_plain("erro-nao-otimizou"))},
        {"bytes that are not UTF-8", ProgramRun{1, "", "falhou \xE9\n"}, rejected_abrir("falhou \xEF\xBF\xBD")},
        {"the tool cannot start", std::unexpected(plataforma::IoError::from_errno(ENOENT, "posix_spawn", "fstrim")),
         rejected_abrir(apagamento::localize_plain("erro-nao-existe"))},
    };
    for (const auto& c : cases) {
        // The recorded result must be set before each call, because every call starts one run.
        starter.recorder->run_result = c.run;
        EXPECT_EQ(answer_of(application, "otimizar_ssd", Json{{"letra", letra}}), c.expected) << c.what;
    }
    for (const auto& line : starter.recorder->ran) EXPECT_EQ(line, (std::vector<std::string>{"fstrim", "-v", letra}));
    // Six cases give six recorded lines. This includes the case where the tool cannot start, so
    // that case also counts as a run that was asked for.
    EXPECT_EQ(starter.recorder->ran.size(), std::size(cases));
}

}  // namespace

TEST(RetrimOnALoopDevice, TheFreedBlocksGoBackToTheImage) {
    if (const std::string why = apoio::LoopDevice::unavailable(); !why.empty()) GTEST_SKIP() << why;
    if (!apoio::have_tools("mkfs.ext4 fstrim")) GTEST_SKIP() << "needs mkfs.ext4 and fstrim";
    LanguageScope language;
    // The loop image is 64 MiB, and 16 of those MiB are written and then freed below.
    constexpr std::uint64_t MiB = 1'048'576;
    TempDir place;
    // A sparse image: what the trim gives back shows as blocks the image no longer takes.
    auto drive = apoio::Montagem::loop(place.path(), 64, "mkfs.ext4 -q -F");
    ASSERT_TRUE(drive.ready()) << drive.why();
    {
        const int fd = ::open((drive / "apagado").c_str(), O_CREAT | O_WRONLY | O_CLOEXEC, 0600);
        ASSERT_GE(fd, 0);
        const std::string block(MiB, 'v');
        // Writes 16 blocks of 1 MiB. The fsync before unlink puts the data in the image, so
        // deleting the file leaves freed blocks that the image still holds.
        for (int i = 0; i < 16; ++i) ASSERT_EQ(::write(fd, block.data(), block.size()), static_cast<ssize_t>(block.size()));
        ::fsync(fd);
        ::close(fd);
        ASSERT_EQ(::unlink((drive / "apagado").c_str()), 0);
        ::sync();
    }
    const auto allocated = [&] {
        struct stat st {};
        ::stat(drive.image().c_str(), &st);
        // st_blocks counts units of 512 bytes whatever the file system's block size, so this is
        // the image's real allocation in bytes.
        return static_cast<std::uint64_t>(st.st_blocks) * 512;
    };
    const std::uint64_t before = allocated();

    auto application = std::make_shared<TestApp>();
    // On this platform the drive letter is the mount point.
    const auto s = answer_of(application, "otimizar_ssd", Json{{"letra", drive.point().string()}});
    const std::uint64_t after = allocated();
    EXPECT_EQ(s, answered("null"));
    // At least 8 of the 16 freed MiB must come back. This leaves room for blocks that the file
    // system itself takes or keeps.
    EXPECT_LT(after + 8 * MiB, before) << "the deleted file's blocks are still taken in the image";
}
