// An erase reaches only what its plan saw, and protected places are known by what they are:
// each case changes the tree between `planejar` and `apagar` (or names a protected place through
// a bind mount) on a file system of its own, and the files outside the plan must come out with
// the very bytes they went in with.

#include <openssl/sha.h>
#include <sys/mount.h>

#include <sys/stat.h>

#include <algorithm>
#include <functional>
#include <map>
#include <utility>

#include "apoio.hpp"
#include "apoio/montagem.hpp"

using namespace teste;
namespace fs = std::filesystem;

namespace {

// Every entry below `root` (links not followed) with what it holds: a file's SHA-256, a link's
// target, or "folder".
std::map<std::string, std::string> tree_state(const fs::path& root) {
    std::map<std::string, std::string> state;
    for (auto it = fs::recursive_directory_iterator(root); it != fs::recursive_directory_iterator(); ++it) {
        const auto relative = fs::relative(it->path(), root).string();
        if (it->is_symlink()) state[relative] = "link to " + fs::read_symlink(it->path()).string();
        else if (it->is_directory()) state[relative] = "folder";
        else {
            const std::string bytes = read_file(it->path());
            unsigned char digest[SHA256_DIGEST_LENGTH];
            SHA256(reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size(), digest);
            state[relative] = std::string(reinterpret_cast<const char*>(digest), sizeof digest);
        }
    }
    return state;
}

// A system folder bound at a fresh folder of its own. That folder is never removed with its
// contents (a recursive removal would walk into the system): it is unmounted, then removed
// empty, and left in place if the unmount fails.
class BoundSystemFolder {
public:
    explicit BoundSystemFolder(const std::string& source) {
        char pattern[] = "/tmp/velmora-bind-XXXXXX";
        if (::mkdtemp(pattern)) path_ = pattern;
        ok_ = !path_.empty() && ::mount(source.c_str(), path_.c_str(), nullptr, MS_BIND, nullptr) == 0;
    }
    ~BoundSystemFolder() {
        if (ok_ && ::umount2(path_.c_str(), MNT_DETACH) != 0) return;
        if (!path_.empty()) (void)::rmdir(path_.c_str());
    }
    BoundSystemFolder(const BoundSystemFolder&) = delete;
    BoundSystemFolder& operator=(const BoundSystemFolder&) = delete;
    [[nodiscard]] bool ok() const { return ok_; }
    [[nodiscard]] const std::string& path() const { return path_; }

private:
    std::string path_;
    bool ok_ = false;
};

class EraseReach : public ::testing::Test {
protected:
    void SetUp() override {
        disk = std::make_unique<apoio::Montagem>(apoio::Montagem::loop(place.path(), 32, "mkfs.ext4 -q -F"));
        if (!disk->ready()) GTEST_SKIP() << disk->why();
    }

    std::uint32_t plan(const std::vector<std::string>& paths) {
        const auto s = answer_of(application, "planejar", Json{{"caminhos", paths}});
        EXPECT_EQ(s.kind, app::Settlement::Kind::Answer) << s.json;
        return Json::parse(s.json)["id"].get<std::uint32_t>();
    }
    Json erase(std::uint32_t id) {
        const auto s = answer_of(application, "apagar", Json{{"id", id}, {"metodo", "zeros"}, {"conferir", true}});
        EXPECT_EQ(s.kind, app::Settlement::Kind::Answer) << s.json;
        return Json::parse(s.json)["resultado"];
    }
    // The tree the plan is made of, and the same names outside it.
    void two_trees() {
        for (const std::string side : {"a/plan", "out/plan"}) {
            write_file(*disk / (side + "/f1"), side + " um");
            write_file(*disk / (side + "/sub/f2"), side + " dois");
            fs::create_symlink("f1", *disk / (side + "/link"));
        }
    }

    LanguageScope language;
    StarterScope starter;
    TempDir place;
    EnvVar appdata{"APPDATA", (place / "dados").c_str()};
    std::unique_ptr<apoio::Montagem> disk;
    std::shared_ptr<TestApp> application = std::make_shared<TestApp>();
};

std::vector<std::string> failure_reasons(const Json& result) {
    std::vector<std::string> reasons;
    for (const auto& f : result["falhas"]) reasons.push_back(f["motivo"]);
    return reasons;
}

}  // namespace

// Whatever was done to the folders on the way, nothing outside the plan is touched, and every
// planned thing that is no longer what the plan saw fails with the reason that says so.
TEST_F(EraseReach, AFolderOnTheWayReplacedAfterThePlanLeavesEverythingOutside) {
    const std::string changed = apagamento::localize_plain("erro-mudou");
    struct Case {
        const char* what;
        std::vector<std::string> chosen;                   // relative to the disk
        std::function<void(const apoio::Montagem&)> swap;  // after planning
        const char* kept;                                  // besides "out", must keep every byte
        int erased;                                        // files still erased
    };
    const auto link_a_to_out = [](const apoio::Montagem& d) {
        fs::rename(d / "a", d / "a.old");
        fs::create_directory_symlink(d / "out", d / "a");
    };
    const Case cases[] = {
        {"a folder above the chosen folder became a link", {"a/plan"}, link_a_to_out, "a.old", 0},
        {"a folder above the chosen files became a link", {"a/plan/f1", "a/plan/link"}, link_a_to_out, "a.old", 0},
        {"the chosen folder was renamed and another put in its place", {"a/plan"},
         [](const apoio::Montagem& d) {
             fs::rename(d / "a/plan", d / "a/plan.old");
             fs::copy(d / "out/plan", d / "a/plan", fs::copy_options::recursive | fs::copy_options::copy_symlinks);
         },
         "a", 0},
        {"a folder inside became a link", {"a/plan"},
         [](const apoio::Montagem& d) {
             fs::rename(d / "a/plan/sub", d / "a/plan/sub.old");
             fs::create_directory_symlink(d / "out/plan/sub", d / "a/plan/sub");
         },
         "a/plan/sub.old", 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        for (const char* old : {"a", "a.old", "out"}) fs::remove_all(*disk / old);
        two_trees();
        std::vector<std::string> chosen;
        for (const auto& p : c.chosen) chosen.push_back(*disk / p);
        const auto id = plan(chosen);
        c.swap(*disk);
        const auto outside = tree_state(*disk / "out");
        const auto kept = tree_state(*disk / c.kept);

        const auto r = erase(id);
        EXPECT_EQ(tree_state(*disk / "out"), outside);
        EXPECT_EQ(tree_state(*disk / c.kept), kept);
        EXPECT_EQ(r["arquivos"], c.erased) << r;
        ASSERT_FALSE(r["falhas"].empty()) << r;
        for (const auto& reason : failure_reasons(r)) EXPECT_EQ(reason, changed) << r;
    }
}

// The program's own certificates folder swapped in after the plan, and the trash's files
// folder swapped for a link: refused or never planned, and never erased.
TEST_F(EraseReach, AFolderSwappedForTheProgramsOwnOrTheTrashLeadsNowhere) {
    const std::string certificates = place / "dados/Orvane/Velmora/certificados";
    write_file(certificates + "/certificado-1.html", "selado");
    write_file(*disk / "a/x/certificado-1.html", "meu");
    EXPECT_EQ(Json::parse(answer_of(application, "planejar", Json{{"caminhos", {certificates}}}).json)["plano"]["itens"],
              Json::array());  // refused as the program's own
    const auto id = plan({*disk / "a/x/certificado-1.html"});
    fs::rename(*disk / "a/x", *disk / "a/x.old");
    fs::create_directory_symlink(certificates, *disk / "a/x");
    const auto own = tree_state(certificates);
    auto r = erase(id);
    EXPECT_EQ(tree_state(certificates), own);
    EXPECT_EQ(r["arquivos"], 0);

    const std::string data = *disk / "share";
    EnvVar data_var("XDG_DATA_HOME", data.c_str());
    write_file(data + "/Trash/files/lixo", "lixo");
    write_file(data + "/Trash/info/lixo.trashinfo", "[Trash Info]\n");
    write_file(*disk / "out/lixo", "alheio");
    const auto s = Json::parse(answer_of(application, "lixeira").json);
    for (const auto& chosen : s["plano"]["escolhidos"])
        if (!chosen.get<std::string>().starts_with(data))
            GTEST_SKIP() << "this machine's own trash holds " << chosen << ": not erasing it in a test";
    fs::rename(data + "/Trash/files", data + "/Trash/files.old");
    fs::create_directory_symlink(*disk / "out", data + "/Trash/files");
    const auto outside = tree_state(*disk / "out");
    r = erase(s["id"].get<std::uint32_t>());
    EXPECT_EQ(tree_state(*disk / "out"), outside);
    EXPECT_EQ(r["arquivos"], 1);  // the record in info/
    EXPECT_EQ(failure_reasons(r), std::vector<std::string>{apagamento::localize_plain("erro-mudou")});
}

// A file system mounted below, over or above the chosen folder after the plan is never
// entered: what it holds keeps its bytes and is named as a mount point, not as a file in use.
TEST_F(EraseReach, AMountAppearingAfterThePlanIsNeverCrossed) {
    const std::string mounted = apagamento::localize_plain("erro-ponto-de-montagem");
    struct Case {
        const char* what;
        const char* from;  // what is bound, relative to the disk
        const char* over;  // where, relative to the disk
        bool rest_erased;  // the files beside the mount are still erased
    };
    for (const Case c : {Case{"below the chosen folder", "out/plan/sub", "a/plan/sub", true},
                         Case{"over the chosen folder", "out/plan", "a/plan", false},
                         Case{"over its parent", "out", "a", false}}) {
        SCOPED_TRACE(c.what);
        fs::remove_all(*disk / "a");
        fs::remove_all(*disk / "out");
        two_trees();
        const auto id = plan({*disk / "a/plan"});
        const apoio::MountGuard bind((*disk / c.from).c_str(), *disk / c.over, nullptr, MS_BIND);
        ASSERT_TRUE(bind.ok());
        const auto outside = tree_state(*disk / "out");
        const auto r = erase(id);
        EXPECT_EQ(tree_state(*disk / "out"), outside);
        EXPECT_EQ(r["arquivos"], c.rest_erased ? 1 : 0) << r;
        ASSERT_FALSE(r["falhas"].empty());
        for (const auto& reason : failure_reasons(r)) EXPECT_EQ(reason, mounted) << r;
    }
}

// On a full file system of 1 KiB blocks a pass grows a 5,000-byte file only to its own last
// block, which it already has: the erase completes, and no original byte is left.
TEST_F(EraseReach, AFullFileSystemKeepsNoOriginalByte) {
    disk.reset();
    disk = std::make_unique<apoio::Montagem>(apoio::Montagem::loop(place.path(), 8, "mkfs.ext4 -q -F -b 1024 -m 0"));
    if (!disk->ready()) GTEST_SKIP() << disk->why();
    const std::string marker = "Velmora-cheio-4c1d";
    std::string content(5000, 'x');
    content.replace(4100, marker.size(), marker);
    write_file(*disk / "cheio/arquivo", content);
    // Filled in rounds: after each sync the file system finds a few blocks it had held back.
    for (const char* round : {"1", "2", "3"})
        (void)apoio::run_quietly("dd if=/dev/zero of='" + (*disk / "enche") + round + "' bs=1k status=none; sync");
    const auto id = plan({*disk / "cheio/arquivo"});
    const auto r = erase(id);
    EXPECT_EQ(r["falhas"], Json::array()) << r;
    EXPECT_EQ(r["arquivos"], 1);
    EXPECT_FALSE(fs::exists(*disk / "cheio/arquivo"));
    disk->unmount();
    EXPECT_EQ(read_file(disk->image()).find(marker), std::string::npos);
}

// Protected places named through bind mounts of /etc, / and /dev are refused like the places
// themselves. Only plans are made here: nothing is erased.
TEST(ProtectionByIdentity, BindMountsOfSystemPlacesAreRefused) {
    if (::geteuid() != 0) GTEST_SKIP() << "needs root to bind-mount system folders";
    LanguageScope language;
    TempDir place;
    EnvVar appdata{"APPDATA", (place / "dados").c_str()};
    auto application = std::make_shared<TestApp>();
    const std::string sistema = apagamento::localize_plain("recusa-sistema");
    struct Case {
        const char* source;
        const char* chosen;  // below the bind mount
    };
    for (const Case c : {Case{"/etc", "passwd"}, Case{"/", "etc"}, Case{"/", "usr/bin"}, Case{"/dev", "null"}}) {
        SCOPED_TRACE(std::string(c.source) + " " + c.chosen);
        BoundSystemFolder bind(c.source);
        ASSERT_TRUE(bind.ok());
        const auto s = answer_of(application, "planejar", Json{{"caminhos", {bind.path() + "/" + c.chosen}}});
        const auto plan = Json::parse(s.json)["plano"];
        EXPECT_EQ(plan["itens"], Json::array());
        EXPECT_EQ(plan["pastas"], Json::array());
        EXPECT_EQ(plan["atalhos"], Json::array());
        ASSERT_EQ(plan["recusados"].size(), 1u) << plan;
        EXPECT_EQ(plan["recusados"][0]["motivo"]["recusa"], "sistema") << plan;
        EXPECT_EQ(plan["recusados"][0]["motivo"]["explicacao"], sistema);
    }
}

namespace {

// A read-only bind mount, undone at the end of its scope: what a plan-only test binds is never
// writable through it, whatever the plan would do.
struct ReadOnlyBind {
    ReadOnlyBind(const std::string& source, const std::string& target)
        : bind(source.c_str(), target, nullptr, MS_BIND),
          ok(bind.ok() && ::mount(nullptr, target.c_str(), nullptr, MS_REMOUNT | MS_BIND | MS_RDONLY, nullptr) == 0) {}
    apoio::MountGuard bind;
    bool ok;
};

// The first entry of a folder, or "" when it holds none or cannot be read.
std::string first_entry(const std::string& folder) {
    std::error_code ec;
    for (const auto& e : fs::directory_iterator(folder, ec)) return e.path().filename().string();
    return "";
}

}  // namespace

// A subfolder of a protected place bound elsewhere shows its files under a path of no
// protection, and climbing ".." from the bind's root never meets the protected place: every
// path that shows the item is judged. Only plans are made.
TEST(ProtectionByIdentity, BindsOfProtectedSubfoldersAreRefusedThroughEveryPath) {
    if (::geteuid() != 0) GTEST_SKIP() << "needs root to bind-mount system folders";
    LanguageScope language;
    TempDir place;
    EnvVar appdata{"APPDATA", (place / "dados").c_str()};
    auto application = std::make_shared<TestApp>();
    int checked = 0;
    for (const char* source : {"/usr/share", "/usr/lib", "/var/lib", "/etc/ssl"}) {
        const std::string child = first_entry(source);
        if (child.empty()) continue;
        SCOPED_TRACE(std::string(source) + "/" + child);
        const std::string target = place / ("bind" + std::to_string(checked++));
        fs::create_directories(target);
        const ReadOnlyBind bind(source, target);
        ASSERT_TRUE(bind.ok);
        for (const std::string& chosen : {target + "/" + child, target}) {
            const auto plan = Json::parse(answer_of(application, "planejar", Json{{"caminhos", {chosen}}}).json)["plano"];
            EXPECT_EQ(plan["itens"], Json::array()) << chosen;
            ASSERT_EQ(plan["recusados"].size(), 1u) << plan;
            EXPECT_EQ(plan["recusados"][0]["motivo"]["tipo"], "protegida") << plan;
        }
    }
    if (checked == 0) GTEST_SKIP() << "no system folder with contents to bind here";
}

// The program's certificates reached through a writable bind, and a folder of the user's shown
// inside the certificates folder: refused, and nothing of the certificates changes.
TEST_F(EraseReach, TheProgramsOwnFolderThroughABindIsNeverErased) {
    const std::string certificates = place / "dados/Orvane/Velmora/certificados";
    write_file(certificates + "/certificado-1.html", "selado");
    fs::create_directories(*disk / "a/certs");
    write_file(*disk / "a/sub/meu.txt", "meu");
    const auto own = tree_state(certificates);
    {
        const apoio::MountGuard bind(certificates.c_str(), *disk / "a/certs", nullptr, MS_BIND);
        ASSERT_TRUE(bind.ok());
        const auto s = answer_of(application, "planejar", Json{{"caminhos", {*disk / "a/certs/certificado-1.html"}}});
        const auto plan = Json::parse(s.json)["plano"];
        EXPECT_EQ(plan["itens"], Json::array());
        ASSERT_EQ(plan["recusados"].size(), 1u) << plan;
        EXPECT_EQ(plan["recusados"][0]["motivo"]["recusa"], "proprio_programa") << plan;
        EXPECT_EQ(erase(Json::parse(s.json)["id"].get<std::uint32_t>())["arquivos"], 0);
    }
    {
        fs::create_directories(certificates + "/visto");
        const apoio::MountGuard bind((*disk / "a/sub").c_str(), certificates + "/visto", nullptr, MS_BIND);
        ASSERT_TRUE(bind.ok());
        const auto plan = Json::parse(answer_of(application, "planejar", Json{{"caminhos", {*disk / "a"}}}).json)["plano"];
        EXPECT_EQ(plan["itens"], Json::array());
        ASSERT_EQ(plan["recusados"].size(), 1u) << plan;
        EXPECT_EQ(plan["recusados"][0]["motivo"]["contem"], true) << plan;
    }
    fs::remove(certificates + "/visto");
    EXPECT_EQ(tree_state(certificates), own);
    EXPECT_EQ(read_file(*disk / "a/sub/meu.txt"), "meu");
}

// The trash's entries pass the protection chosen paths pass: a trash whose files folder is a
// bind of a system folder plans none of it.
TEST_F(EraseReach, TheTrashIsJudgedLikeChosenPaths) {
    const std::string data = *disk / "share";
    EnvVar data_var("XDG_DATA_HOME", data.c_str());
    fs::create_directories(data + "/Trash/files");
    write_file(data + "/Trash/info/lixo.trashinfo", "[Trash Info]\n");
    const ReadOnlyBind bind("/etc", data + "/Trash/files");
    ASSERT_TRUE(bind.ok);
    const auto plan = Json::parse(answer_of(application, "lixeira").json)["plano"];
    for (const auto& chosen : plan["escolhidos"])
        if (!chosen.get<std::string>().starts_with(data))
            GTEST_SKIP() << "this machine's own trash holds " << chosen << ": not planning it in a test";
    EXPECT_EQ(plan["itens"], Json::array({{{"caminho", data + "/Trash/info/lixo.trashinfo"}, {"bytes", 13}, {"fluxos", Json::array()}, {"incerto", false}}}));
    EXPECT_EQ(plan["atalhos"], Json::array());
    ASSERT_FALSE(plan["recusados"].empty());
    for (const auto& r : plan["recusados"]) EXPECT_EQ(r["motivo"]["recusa"], "sistema") << r;
}

// Another drive mounted inside a chosen folder is left out at plan time with the reason, and
// neither it nor what it holds is touched by the erase.
TEST_F(EraseReach, ADriveMountedInsideIsLeftOutWhenPlanned) {
    two_trees();
    const apoio::MountGuard bind((*disk / "out/plan/sub").c_str(), *disk / "a/plan/sub", nullptr, MS_BIND);
    ASSERT_TRUE(bind.ok());
    const auto s = answer_of(application, "planejar", Json{{"caminhos", {*disk / "a/plan"}}});
    const auto plan = Json::parse(s.json)["plano"];
    ASSERT_EQ(plan["recusados"].size(), 1u) << plan;
    EXPECT_EQ(plan["recusados"][0]["caminho"], *disk / "a/plan/sub");
    EXPECT_EQ(plan["recusados"][0]["motivo"]["mensagem"], apagamento::localize_plain("erro-montado-aqui"));
    EXPECT_EQ(plan["itens"].size(), 1u) << plan;
    const auto outside = tree_state(*disk / "out");
    const auto r = erase(Json::parse(s.json)["id"].get<std::uint32_t>());
    EXPECT_EQ(tree_state(*disk / "out"), outside);
    EXPECT_EQ(r["arquivos"], 1) << r;
    EXPECT_EQ(r["atalhos"], 1) << r;  // the link
    EXPECT_EQ(r["falhas"], Json::array()) << r;
}

// Something else takes the file's name during its erase. Saved over while it is overwritten
// (as an editor saves): the new file is never renamed. Swapped in between the check of the
// name and the rename: it is given its name back, or, where the name is taken again, the
// failure names where it lies. Never is a stranger left renamed without a word.
TEST_F(EraseReach, AStrangerUnderTheNameIsNeverLeftRenamed) {
    const auto names_in = [](const std::string& folder) {
        std::vector<std::string> names;
        for (const auto& e : fs::directory_iterator(folder)) names.push_back(e.path().filename());
        std::sort(names.begin(), names.end());
        return names;
    };
    const std::string folder = *disk / "a";
    const std::string file = folder + "/f1";

    write_file(file, "plano");
    auto id = plan({file});
    plataforma::test_hooks::FileHooks saves;
    bool saved = false;
    saves.after_flush = [&](plataforma::ExclusiveFile&) {
        if (std::exchange(saved, true)) return;
        write_file(folder + "/.f1.tmp", "salvo pelo editor");
        fs::rename(folder + "/.f1.tmp", file);
    };
    plataforma::test_hooks::install_file_hooks(&saves);
    auto r = erase(id);
    plataforma::test_hooks::install_file_hooks(nullptr);
    EXPECT_EQ(r["arquivos"], 0);
    EXPECT_EQ(failure_reasons(r), std::vector<std::string>{apagamento::localize_plain("erro-mudou")});
    EXPECT_EQ(names_in(folder), std::vector<std::string>{"f1"});
    EXPECT_EQ(read_file(file), "salvo pelo editor");

    for (const bool name_taken_again : {false, true}) {
        SCOPED_TRACE(name_taken_again ? "the name taken again" : "the name free");
        fs::remove_all(folder);
        write_file(file, "plano");
        id = plan({file});
        // The check after the rename reads the random name: before it does, the planned file is
        // moved aside and a stranger put under that name, as if it had been there at the rename.
        std::string random;
        plataforma::test_hooks::FolderHooks swap{[&](std::string_view call, std::string_view name) {
            if (call != "statx" || name == "f1" || !random.empty() || !fs::exists(folder + "/" + std::string(name))) return 0;
            random = name;
            fs::rename(folder + "/" + random, *disk / "nosso");
            write_file(folder + "/" + random, "estranho");
            if (name_taken_again) write_file(file, "outro");
            return 0;
        }};
        plataforma::test_hooks::install_folder_hooks(&swap);
        r = erase(id);
        plataforma::test_hooks::install_folder_hooks(nullptr);
        ASSERT_FALSE(random.empty());
        EXPECT_EQ(r["arquivos"], 0);
        if (name_taken_again) {
            EXPECT_EQ(failure_reasons(r), std::vector<std::string>{apagamento::localize(
                                              apagamento::current_language(), "erro-outro-sem-nome", {{"nome", random}})});
            EXPECT_EQ(read_file(folder + "/" + random), "estranho");
            EXPECT_EQ(read_file(file), "outro");
        } else {
            EXPECT_EQ(failure_reasons(r), std::vector<std::string>{apagamento::localize_plain("erro-outro-devolvido")});
            EXPECT_EQ(names_in(folder), std::vector<std::string>{"f1"});
            EXPECT_EQ(read_file(file), "estranho");
        }
        EXPECT_EQ(read_file(*disk / "nosso"), "");  // the planned file, overwritten and emptied
        fs::remove(*disk / "nosso");
    }
}

// Without creation times (ext4 with 128-byte inodes) a new file can take the planned file's inode
// number; its generation tells it apart, and it is left untouched.
TEST_F(EraseReach, ANewFileOnAReusedInodeNumberIsLeftUntouched) {
    disk.reset();
    disk = std::make_unique<apoio::Montagem>(apoio::Montagem::loop(place.path(), 32, "mkfs.ext4 -q -F -I 128"));
    if (!disk->ready()) GTEST_SKIP() << disk->why();
    const std::string file = *disk / "a/f";
    write_file(file, "plano");
    const auto id = plan({file});
    struct stat before {};
    ASSERT_EQ(::stat(file.c_str(), &before), 0);
    fs::remove(file);
    write_file(file, "novo");
    struct stat now {};
    ASSERT_EQ(::stat(file.c_str(), &now), 0);
    if (now.st_ino != before.st_ino) GTEST_SKIP() << "the file system gave the new file another inode number";
    const auto r = erase(id);
    EXPECT_EQ(r["arquivos"], 0);
    EXPECT_EQ(failure_reasons(r), std::vector<std::string>{apagamento::localize_plain("erro-mudou")});
    EXPECT_EQ(read_file(file), "novo");
}

// On a FUSE drive the kernel refuses the no-replace flag; files are still renamed without
// replacing anything, and erased.
TEST_F(EraseReach, FilesOnAFuseDriveAreErased) {
    disk.reset();
    disk = std::make_unique<apoio::Montagem>(apoio::Montagem::loop(place.path(), 32, "mkfs.exfat", "", "exfat-fuse"));
    if (!disk->ready()) GTEST_SKIP() << disk->why();
    if (apoio::run_output("findmnt -n -o FSTYPE " + apoio::quoted(disk->point())) != "fuseblk")
        GTEST_SKIP() << "the kernel mounted exFAT itself: no FUSE drive to test";
    for (const char* name : {"a/um", "a/dois", "a/sub/tres", "out/fica"}) write_file(*disk / name, std::string(5000, 'v'));
    const auto outside = tree_state(*disk / "out");
    const auto r = erase(plan({*disk / "a"}));
    EXPECT_EQ(r["falhas"], Json::array()) << r;
    EXPECT_EQ(r["arquivos"], 3);
    EXPECT_FALSE(fs::exists(*disk / "a"));
    EXPECT_EQ(tree_state(*disk / "out"), outside);
}

// Where old contents stay in the ext4 journal (data=journal) or the data lives in the inode
// (inline_data), the plan says so, for a file chosen itself or found in a chosen folder; an
// ext4 without either plans the same small file certain.
TEST_F(EraseReach, JournalledDataIsPlannedUncertain) {
    struct Case {
        const char* what;
        const char* mkfs;
        const char* options;
        bool uncertain;
    };
    for (const Case c : {Case{"data=journal", "mkfs.ext4 -q -F", "data=journal", true},
                         Case{"inline_data", "mkfs.ext4 -q -F -O inline_data", "", true},
                         Case{"neither", "mkfs.ext4 -q -F -O ^inline_data", "", false}}) {
        SCOPED_TRACE(c.what);
        disk.reset();
        disk = std::make_unique<apoio::Montagem>(apoio::Montagem::loop(place.path(), 32, c.mkfs, c.options));
        if (!disk->ready()) GTEST_SKIP() << disk->why();
        write_file(*disk / "a/pequeno", "dados que ficam no inode");
        for (const std::string& chosen : {*disk / "a/pequeno", *disk / "a"}) {
            const auto s = answer_of(application, "planejar", Json{{"caminhos", {chosen}}});
            const auto plan = Json::parse(s.json)["plano"];
            ASSERT_EQ(plan["itens"].size(), 1u) << plan;
            EXPECT_EQ(plan["itens"][0]["incerto"], c.uncertain) << plan;
        }
    }
}

// On overlayfs the first open for writing copies a lower file up, which gives it a new identity:
// the erase completes on the upper layer (the plan called it uncertain: the lower layer keeps
// its copy) and leaves no file behind.
TEST_F(EraseReach, AnOverlayFileIsErasedOnTheUpperLayer) {
    for (const char* folder : {"lower", "upper", "work", "merged"}) fs::create_directories(*disk / folder);
    write_file(*disk / "lower/a/f", "de baixo");
    write_file(*disk / "lower/b/um", "um");
    write_file(*disk / "lower/b/sub/dois", "dois");
    const std::string options = "lowerdir=" + (*disk / "lower") + ",upperdir=" + (*disk / "upper") +
                                ",workdir=" + (*disk / "work");
    const apoio::MountGuard overlay("overlay", *disk / "merged", "overlay", 0, options.c_str());
    if (!overlay.ok()) GTEST_SKIP() << "the kernel did not mount an overlay";
    const auto s = answer_of(application, "planejar", Json{{"caminhos", {*disk / "merged/a/f"}}});
    const auto planned = Json::parse(s.json)["plano"];
    ASSERT_EQ(planned["itens"].size(), 1u) << planned;
    EXPECT_EQ(planned["itens"][0]["incerto"], true);
    auto r = erase(Json::parse(s.json)["id"].get<std::uint32_t>());
    EXPECT_EQ(r["falhas"], Json::array()) << r;
    EXPECT_EQ(r["arquivos"], 1);
    EXPECT_TRUE(fs::is_empty(*disk / "merged/a"));

    // A chosen folder of the lower layer: its folders are copied up with the first file.
    r = erase(plan({*disk / "merged/b"}));
    EXPECT_EQ(r["falhas"], Json::array()) << r;
    EXPECT_EQ(r["arquivos"], 2);
    EXPECT_EQ(r["pastas"], 2);
    EXPECT_FALSE(fs::exists(*disk / "merged/b"));
}
