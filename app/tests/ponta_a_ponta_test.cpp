// The whole road through the velmora-headless program, on a small ext4 file system of its own:
// plan, erase with read-back, trash, certificate; then the raw image is searched for what was
// erased.

#include <fcntl.h>
#include <openssl/sha.h>
#include <poll.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cstdio>

#include "apoio.hpp"
#include "apoio/montagem.hpp"

// POSIX declares environ in no header, so it is declared here. The parent's environment is passed
// on after the test's own settings.
extern char** environ;

using namespace teste;
namespace fs = std::filesystem;

namespace {

// Every file to be erased holds this text, so the raw image can be searched for any copy of it
// that is left.
const std::string kMarker = "Velmora-marca-7f3e9a-ponta";

// True only when the shell reports exit status 0.
bool run(const std::string& command) { return std::system(command.c_str()) == 0; }

// An xdg-open that only notes what it was asked to open (in bin/aberto); the PATH setting that
// puts it first.
std::string stand_in_opener(const fs::path& dir) {
    // The script appends its arguments as one line to "aberto", in its own folder.
    write_file(dir / "bin/xdg-open", "#!/bin/sh\necho \"$@\" >> \"$(dirname \"$0\")/aberto\"\n");
    fs::permissions(dir / "bin/xdg-open", fs::perms::owner_all);
    // Falls back to "/usr/bin:/bin" when PATH is unset, so the other tools are still found after
    // the script.
    return "PATH=" + (dir / "bin").string() + ":" + (std::getenv("PATH") ? std::getenv("PATH") : "/usr/bin:/bin");
}

// velmora-headless on two pipes: one request at a time, reading lines until its settlement.
class Driver {
public:
    // The child reads requests from in[0] as standard input and writes to out[1] as standard
    // output. Standard error is not redirected. dup2 clears close-on-exec on descriptors 0 and 1
    // only, so the child keeps just those two pipe ends.
    Driver(const std::vector<std::string>& environment) {
        int in[2], out[2];
        if (pipe2(in, O_CLOEXEC) != 0 || pipe2(out, O_CLOEXEC) != 0) return;
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, in[0], 0);
        posix_spawn_file_actions_adddup2(&actions, out[1], 1);
        std::vector<std::string> env_text = environment;
        for (char** e = environ; *e; ++e) env_text.push_back(*e);  // the first of a name wins
        std::vector<char*> env;
        for (auto& e : env_text) env.push_back(e.data());
        env.push_back(nullptr);
        std::string program = VELMORA_HEADLESS;
        char* argv[] = {program.data(), nullptr};
        // On a failed spawn pid_ stays -1, and finish then returns -1 without waiting.
        if (posix_spawn(&pid_, program.c_str(), &actions, nullptr, argv, env.data()) != 0) pid_ = -1;
        posix_spawn_file_actions_destroy(&actions);
        // The parent closes the child's ends. Otherwise closing to_ would never give the child end
        // of input, and reading would never see the end of output.
        close(in[0]);
        close(out[1]);
        to_ = in[1];
        from_ = out[0];
    }
    ~Driver() { (void)finish(); }
    // A copy would close the same descriptors and wait on the same child a second time.
    Driver(const Driver&) = delete;
    Driver& operator=(const Driver&) = delete;

    // Sends one request and returns its settlement line; events met on the way are kept.
    Json request(int id, const std::string& command, const Json& args) {
        // Each request is one JSON line holding an id, a command and its arguments.
        const std::string line = Json{{"id", id}, {"cmd", command}, {"args", args}}.dump() + "\n";
        if (write(to_, line.data(), line.size()) != static_cast<ssize_t>(line.size())) return nullptr;
        for (;;) {
            const auto next = read_line();
            if (!next) return nullptr;
            // Parsing without exceptions, so a line that is not JSON is reported as a test failure
            // instead of throwing.
            const Json parsed = Json::parse(*next, nullptr, false);
            if (parsed.is_discarded()) {
                ADD_FAILURE() << "the driver wrote a line that is not JSON: [" << *next << "]";
                return nullptr;
            }
            // An event is kept for later checks. A line with another id is dropped. The settlement
            // is the first line with this id.
            if (parsed.contains("event")) events.push_back(parsed);
            else if (parsed["id"] == id) return parsed;
        }
    }

    // Ends the input; the exit code.
    int finish() {
        // Closing the input first lets the program see end of input and exit, so the wait can
        // return.
        if (to_ >= 0) close(std::exchange(to_, -1));
        if (pid_ <= 0) return -1;
        int status = 0;
        // std::exchange sets pid_ to -1, so the destructor's call does not wait a second time.
        waitpid(std::exchange(pid_, -1), &status, 0);
        if (from_ >= 0) close(std::exchange(from_, -1));
        // A child ended by a signal gives -1.
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

    std::vector<Json> events;

private:
    std::optional<std::string> read_line() {
        for (;;) {
            // A line left over from an earlier read is returned before reading again.
            if (const auto nl = buffer_.find('\n'); nl != std::string::npos) {
                std::string line = buffer_.substr(0, nl);
                buffer_.erase(0, nl + 1);
                return line;
            }
            pollfd p{from_, POLLIN, 0};
            // Waits up to 120 seconds for output. A timeout, an error or end of output gives no
            // line, and request then returns null.
            if (poll(&p, 1, 120'000) <= 0) return std::nullopt;
            char chunk[65536];
            const ssize_t n = read(from_, chunk, sizeof chunk);
            if (n <= 0) return std::nullopt;
            buffer_.append(chunk, static_cast<std::size_t>(n));
        }
    }

    pid_t pid_ = -1;
    int to_ = -1;
    int from_ = -1;
    std::string buffer_;
};

// Hashes the text with SHA-256 and keeps the first 10 bytes as 20 uppercase hex digits. For
// example, a digest beginning 0x0a, 0xff gives "0AFF…".
std::string sha256_code(const std::string& text) {
    std::array<unsigned char, SHA256_DIGEST_LENGTH> digest{};
    SHA256(reinterpret_cast<const unsigned char*>(text.data()), text.size(), digest.data());
    std::string code;
    char hex[3];
    for (int i = 0; i < 10; ++i) {
        std::snprintf(hex, sizeof hex, "%02X", digest[static_cast<std::size_t>(i)]);
        code += hex;
    }
    return code;
}

}  // namespace

TEST(EndToEnd, ErasedFilesLeaveNoTraceOnTheDevice) {
    if (!plataforma::running_as_admin()) GTEST_SKIP() << "needs root to attach and mount a loop device";
    if (!fs::exists("/dev/loop-control")) GTEST_SKIP() << "no loop devices on this machine";
    TempDir dir;
    // A 48 MiB image, formatted as ext4 and mounted.
    auto disk = apoio::Montagem::loop(dir.path(), 48, "mkfs.ext4 -q -F");
    if (!disk.ready()) GTEST_SKIP() << disk.why();

    // The tree: marked files (one read-only, one large enough to report from inside), nested
    // folders, a hard-linked file and a link to a file outside the tree.
    const std::string tree = disk / "arvore";
    std::string big;
    while (big.size() < (12u << 20)) big += kMarker + " grande ";
    write_file(tree + "/grande.bin", big);
    write_file(tree + "/um.txt", kMarker + " um");
    write_file(tree + "/sub/dois.txt", kMarker + " dois");
    write_file(tree + "/sub/fundo/tres.txt", kMarker + " tres");
    write_file(tree + "/so-leitura.txt", kMarker + " so leitura");
    fs::permissions(tree + "/so-leitura.txt", fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    fs::create_directories(tree + "/vazia");
    write_file(disk / "fora.txt", "alvo de fora");
    fs::create_symlink(disk / "fora.txt", tree + "/sub/link");
    write_file(disk / "fora/duplo.txt", "dois nomes");
    // The hard link gives this file a second name outside the tree, so planning refuses it as
    // having two names.
    fs::create_hard_link(disk / "fora/duplo.txt", tree + "/sub/duplo.txt");
    // The file system's own trash of this user.
    write_file(disk / ".Trash-0/files/lixo.txt", kMarker + " lixo");
    write_file(disk / ".Trash-0/info/lixo.txt.trashinfo", "[Trash Info]\nPath=/x/lixo.txt\n");
    // The trash is made owner-only, replacing the mode it was created with.
    fs::permissions(disk / ".Trash-0", fs::perms::owner_all, fs::perm_options::replace);
    ASSERT_TRUE(run("sync"));
    // The marker must be in the image before erasing, or its absence at the end would prove
    // nothing.
    ASSERT_TRUE(disk.image_holds(kMarker + " tres"));

    const std::string data = (dir.path() / "dados").string();
    const std::string share = (dir.path() / "share").string();
    const std::string path = stand_in_opener(dir.path());
    // The data and trash places are moved into the test folder, so the machine's own are not used.
    // The computer name set here is checked in the certificate.
    Driver driver({"APPDATA=" + data, "XDG_DATA_HOME=" + share, "VELMORA_IDIOMA=pt-BR", "COMPUTERNAME=BANCADA", path});

    // Plan.
    const auto planned = driver.request(1, "planejar", Json{{"caminhos", {tree}}});
    ASSERT_TRUE(planned.contains("answer")) << planned;
    const auto plan = planned["answer"]["plano"];
    // The five items are grande.bin, um.txt, dois.txt, tres.txt and so-leitura.txt. The link is a
    // shortcut, and the hard-linked file is refused.
    EXPECT_EQ(plan["itens"].size(), 5u);
    EXPECT_EQ(plan["atalhos"], Json::array({tree + "/sub/link"}));
    ASSERT_EQ(plan["recusados"].size(), 1u);
    EXPECT_EQ(plan["recusados"][0]["motivo"], Json({{"tipo", "varios_nomes"}, {"nomes", 2}}));

    // Erase, reading the last pass back.
    const auto erased = driver.request(2, "apagar", Json{{"id", planned["answer"]["id"]}, {"metodo", "aleatorio"}, {"conferir", true}});
    ASSERT_TRUE(erased.contains("answer")) << erased;
    const auto& r = erased["answer"]["resultado"];
    EXPECT_EQ(r["arquivos"], 5);
    EXPECT_EQ(r["falhas"], Json::array());
    EXPECT_EQ(r["divergencias"], 0);
    EXPECT_EQ(r["recusados"], 1);
    EXPECT_EQ(r["atalhos"], 1);
    EXPECT_EQ(r["pastas"], 2);  // fundo and vazia: sub keeps the refused name, and so the tree stays
    for (const auto& item : plan["itens"]) EXPECT_FALSE(fs::exists(item["caminho"].get<std::string>())) << item;
    EXPECT_FALSE(fs::exists(tree + "/sub/fundo"));
    EXPECT_FALSE(fs::exists(tree + "/vazia"));
    EXPECT_TRUE(fs::exists(tree + "/sub/duplo.txt"));
    EXPECT_EQ(read_file(disk / "fora.txt"), "alvo de fora");
    EXPECT_EQ(read_file(disk / "fora/duplo.txt"), "dois nomes");

    // Progress: a report at the start and the end of every file, and from inside the large
    // one no more often than every 120 ms.
    std::vector<Json> progress;
    for (const auto& e : driver.events)
        if (e["event"] == "andamento") progress.push_back(e["payload"]);
    // Ten is a start and an end report for each of the five files.
    ASSERT_GE(progress.size(), 10u);
    EXPECT_EQ(progress.back()["arquivos_feitos"], 5);
    EXPECT_EQ(progress.back()["feitos"], progress.back()["total"]);
    double last_inside = -1;
    // A report is counted as inside a file when its neighbours name the same file and no file
    // finished in between.
    for (std::size_t i = 1; i + 1 < progress.size(); ++i) {
        const bool inside = progress[i]["atual"] == progress[i - 1]["atual"] && progress[i]["atual"] == progress[i + 1]["atual"] &&
                            progress[i]["arquivos_feitos"] == progress[i - 1]["arquivos_feitos"];
        if (!inside) continue;
        const double t = progress[i]["segundos"].get<double>();
        if (last_inside >= 0) {
            // The margin is 1 ms under 120 ms.
            EXPECT_GE(t - last_inside, 0.119);
        }
        last_inside = t;
    }

    // The trash of the file system, where this machine's own trash is not touched.
    const auto trash = driver.request(3, "lixeira", Json::object());
    ASSERT_TRUE(trash.contains("answer")) << trash;
    bool only_ours = true;
    // The erase below is only safe to run when every chosen path lies in the image's own trash.
    for (const auto& p : trash["answer"]["plano"]["escolhidos"])
        only_ours = only_ours && p.get<std::string>().starts_with(disk / ".Trash-0");
    EXPECT_NE(std::find(trash["answer"]["plano"]["escolhidos"].begin(), trash["answer"]["plano"]["escolhidos"].end(),
                        disk / ".Trash-0/files/lixo.txt"),
              trash["answer"]["plano"]["escolhidos"].end());
    if (only_ours) {
        const auto emptied = driver.request(4, "apagar", Json{{"id", trash["answer"]["id"]}, {"metodo", "zeros"}, {"conferir", false}});
        ASSERT_TRUE(emptied.contains("answer")) << emptied;
        // Two files: lixo.txt and its trashinfo.
        EXPECT_EQ(emptied["answer"]["resultado"]["arquivos"], 2);
        EXPECT_FALSE(fs::exists(disk / ".Trash-0/files/lixo.txt"));
    } else {
        ADD_FAILURE() << "this machine's own trash is in the plan; the trash erase was not run";
    }

    // The certificate, and its code checked on its own.
    const auto issued = driver.request(5, "certificado",
                                       Json{{"trabalho", erased["answer"]["trabalho"]}, {"empresa", "Oficina <A&B>"}, {"fusoMinutos", -180}});
    ASSERT_TRUE(issued.contains("answer")) << issued;
    const std::string certificate = issued["answer"]["caminho"];
    const std::string page = read_file(certificate);
    const std::string open = "<script type=\"application/json\" id=\"velmora-dados\">";
    const auto start = page.find(open);
    ASSERT_NE(start, std::string::npos);
    // Takes the text between the data script's opening tag and the next "</script>".
    const std::string sealed = page.substr(start + open.size(), page.find("</script>", start) - start - open.size());
    // The sealed data has no "<", so it cannot end the script element early.
    EXPECT_EQ(sealed.find('<'), std::string::npos);
    ASSERT_FALSE(sealed.empty()) << "the certificate carries no data:\n" << page;
    const auto data_json = Json::parse(sealed);
    EXPECT_EQ(data_json["cabecalho"]["empresa"], "Oficina <A&B>");
    EXPECT_EQ(data_json["cabecalho"]["computador"], "BANCADA");
    EXPECT_EQ(data_json["trabalho"]["resultado"]["arquivos"], 5);
    const std::string code = sha256_code(sealed);
    // The file name is "certificado-", the 20-digit code, "-", the issue time stored in the data,
    // then ".html".
    EXPECT_EQ(fs::path(certificate).filename().string(),
              "certificado-" + code + "-" + std::to_string(data_json["emitido"].get<std::uint64_t>()) + ".html");
    // The page shows the code in five groups of four. For example, "0123456789ABCDEF0123" is shown
    // as "0123-4567-89AB-CDEF-0123".
    const std::string shown = code.substr(0, 4) + "-" + code.substr(4, 4) + "-" + code.substr(8, 4) + "-" +
                              code.substr(12, 4) + "-" + code.substr(16, 4);
    EXPECT_NE(page.find(shown), std::string::npos);
    // The opener is not waited for by the program; give it a moment.
    for (int i = 0; i < 500 && read_file(dir.path() / "bin/aberto").find(certificate) == std::string::npos; ++i)
        usleep(10'000);
    EXPECT_NE(read_file(dir.path() / "bin/aberto").find(certificate), std::string::npos);

    // The mounted file system itself is a root: refused, whatever lies in it.
    const auto mount = driver.request(6, "planejar", Json{{"caminhos", {disk / ""}}});
    ASSERT_EQ(mount["answer"]["plano"]["recusados"].size(), 1u) << mount;
    EXPECT_EQ(mount["answer"]["plano"]["recusados"][0]["motivo"]["recusa"], "raiz");

    EXPECT_EQ(driver.finish(), 0);
    disk.unmount();
    // After unmounting, no copy of the marker may remain anywhere in the image.
    EXPECT_FALSE(disk.image_holds(kMarker));
}

TEST(EndToEnd, FreeSpaceWipeLeavesNoTraceOfADeletedFile) {
    TempDir dir;
    auto disk = apoio::Montagem::loop(dir.path(), 32, "mkfs.ext4 -q -F");
    // Without root or loop devices, the mount is not ready and the test is skipped here.
    if (!disk.ready()) GTEST_SKIP() << disk.why();
    write_file(disk / "fica.txt", "fica");
    std::string deleted;
    while (deleted.size() < 100'000) deleted += kMarker + " livre ";
    write_file(disk / "apagado.txt", deleted);
    ASSERT_TRUE(run("sync"));
    fs::remove(disk / "apagado.txt");
    ASSERT_TRUE(run("sync"));
    // The deleted text must still be in free space, or the wipe would have nothing to prove.
    ASSERT_TRUE(disk.image_holds(kMarker));

    const std::string path = stand_in_opener(dir.path());
    Driver driver({"APPDATA=" + (dir.path() / "dados").string(), "VELMORA_IDIOMA=pt-BR", path});
    const std::string letra = disk.point().string();
    const auto drives = driver.request(1, "ver_unidades", Json::object());
    const auto listed = std::find_if(drives["answer"].begin(), drives["answer"].end(),
                                     [&](const Json& d) { return d["letra"] == letra; });
    ASSERT_NE(listed, drives["answer"].end()) << drives;

    // A listed drive with a trailing slash is not that drive. It is refused in Portuguese, because
    // the language variable asks for pt-BR.
    const auto refused = driver.request(2, "limpar_espaco", Json{{"letra", letra + "/"}, {"metodo", "zeros"}});
    EXPECT_EQ(refused["rejection"], Json({{"erro", "abrir"}, {"mensagem", "a unidade não está mais ligada"}})) << refused;

    const auto wiped = driver.request(3, "limpar_espaco", Json{{"letra", letra}, {"metodo", "aleatorio"}});
    ASSERT_TRUE(wiped.contains("answer")) << wiped;
    const auto& r = wiped["answer"]["resultado"];
    EXPECT_EQ(r["unidade"], letra);
    // Root fills what the drive keeps for root too: more than it lists as free to everyone.
    EXPECT_GT(r["livre"], (*listed)["livre"]);
    EXPECT_EQ(r["falha"], nullptr);
    EXPECT_EQ(r["limpou"], true);
    EXPECT_EQ(r["fora_do_alcance"], 0);
    // The wipe must cover at least 95% of the free space it reported, and never more than that
    // space.
    EXPECT_GE(r["coberto"].get<double>(), 0.95 * r["livre"].get<double>());
    EXPECT_LE(r["coberto"], r["livre"]);
    for (const auto& e : driver.events) {
        if (e["event"] == "andamento_espaco") {
            // The "aleatorio" method makes one pass over the free space.
            EXPECT_EQ(e["payload"]["passagens"], 1);
        }
    }

    const auto issued = driver.request(4, "certificado", Json{{"trabalho", wiped["answer"]["trabalho"]}, {"fusoMinutos", 0}});
    ASSERT_TRUE(issued.contains("answer")) << issued;
    EXPECT_NE(read_file(issued["answer"]["caminho"].get<std::string>()).find("espaco_livre"), std::string::npos);

    EXPECT_EQ(driver.finish(), 0);
    EXPECT_EQ(read_file(disk / "fica.txt"), "fica");
    // The directory holds fica.txt and lost+found, so every file the wipe made has been removed.
    EXPECT_EQ(std::distance(fs::directory_iterator(disk.point()), fs::directory_iterator()), 2);  // and lost+found
    disk.unmount();
    EXPECT_FALSE(disk.image_holds(kMarker));
}
