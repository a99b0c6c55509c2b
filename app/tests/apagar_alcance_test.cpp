// An erase reaches only what its plan saw, and protected places are known by what they are:
// each case changes the tree between `planejar` and `apagar` (or names a protected place through
// a bind mount) on a file system of its own, and the files outside the plan must come out with
// the very bytes they went in with.

#include <openssl/sha.h>
#include <sys/mount.h>

#include <functional>
#include <map>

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

// On a full file system the first pass cannot grow a 5,000-byte file to whole blocks; by then
// every one of its own bytes is overwritten, the last 904 included.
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
    ASSERT_EQ(r["falhas"].size(), 1u) << r;
    EXPECT_EQ(r["falhas"][0]["motivo"], apagamento::localize_plain("erro-disco-cheio"));
    EXPECT_EQ(read_file(*disk / "cheio/arquivo").substr(0, 5000), std::string(5000, '\0'));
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
