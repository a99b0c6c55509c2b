#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>

#include <cerrno>
#include <climits>

#include "apagamento/idioma.hpp"
#include "apagamento/protecao.hpp"
#include "arvore_teste.hpp"

using namespace apagamento;
using namespace arvore_teste;

namespace {

RefusalReason protegida(ProtectionKind kind) {
    return RefusalReason::protegida(kind, localize(current_language(), explanation_id(kind)));
}

RefusalReason contem(ProtectionKind kind) {
    return RefusalReason::contains_protected(kind, localize_plain("recusa-contem"));
}

ErasePlan plan_of(const std::vector<std::string>& chosen, const std::vector<ProtectedEntry>& list = {}) {
    ProbeLog log;
    return build_plan(chosen, list, log.fn());
}

// The one refusal of a plan made of a single chosen path.
RefusedItem only_refusal(const std::string& chosen, const std::vector<ProtectedEntry>& list = {}) {
    const ErasePlan plan = plan_of({chosen}, list);
    EXPECT_EQ(plan.escolhidos, std::vector<std::string>{chosen});
    EXPECT_TRUE(plan.itens.empty() && plan.pastas.empty() && plan.atalhos.empty()) << chosen;
    EXPECT_EQ(plan.recusados.size(), 1u) << chosen;
    return plan.recusados.empty() ? RefusedItem{} : plan.recusados[0];
}

using Row = std::tuple<std::string, ProtectionKind, CoversContents>;

std::vector<ProtectedEntry> entries(std::initializer_list<Row> rows) {
    std::vector<ProtectedEntry> list;
    for (const auto& [path, kind, covers] : rows) add_protected(list, path, kind, covers);
    return list;
}

}  // namespace

TEST(PlanRoots, DriveShareAndFileSystemRootsAreRefusedButStillChosen) {
    for (const char* root : {"", "/", "C:", "c:\\", "\\\\?\\C:\\", "\\\\server", "\\\\server\\share\\",
                             "\\\\?\\UNC\\server\\share", "//", "/tmp/..", "/proc"}) {
        EXPECT_EQ(only_refusal(root), (RefusedItem{root, protegida(ProtectionKind::raiz)})) << root;
    }
    // A share path with a folder is no root: walked like any path (and here, missing).
    EXPECT_EQ(only_refusal("\\\\server\\share\\folder").motivo, RefusalReason::missing());
}

TEST(PlanProtection, WindowsFormsFollowTheListsRules) {
    const auto list = entries({{"C:\\Windows", ProtectionKind::sistema, CoversContents::Yes},
                               {"C:\\Users", ProtectionKind::pasta_pessoal, CoversContents::No}});
    const std::pair<const char*, RefusalReason> cases[] = {
        {"C:\\Windows\\System32\\x.dll", protegida(ProtectionKind::sistema)},
        {"C:\\Windows2\\x", RefusalReason::missing()},
        {"C:\\Users", protegida(ProtectionKind::pasta_pessoal)},
        {"C:\\Users\\x.txt", RefusalReason::missing()},
    };
    for (const auto& [chosen, want] : cases) EXPECT_EQ(only_refusal(chosen, list).motivo, want) << chosen;
}

TEST(PlanProtection, NativePathsAreCheckedAsGivenAndInCanonicalForm) {
    TempTree t;
    t.file("progs/own/app");
    t.file("home/doc.txt");
    t.file("priv/x");
    t.dir("x");
    t.link(t / "progs", "lnk");
    t.link(t / "priv", "plink");
    const auto list = entries({{"/etc", ProtectionKind::sistema, CoversContents::Yes},
                               {t / "progs", ProtectionKind::programas, CoversContents::Yes},
                               {t / "home", ProtectionKind::pasta_pessoal, CoversContents::No},
                               {t / "plink", ProtectionKind::pasta_pessoal, CoversContents::No},
                               {t / "progs/own", ProtectionKind::proprio_programa, CoversContents::Yes}});
    const WorkingFolderGuard cwd(t / "x");
    const std::pair<std::string, ProtectionKind> refused[] = {
        {"/tmp/../etc", ProtectionKind::sistema},
        {"/etc/../etc/passwd", ProtectionKind::sistema},
        {t / "progs/own", ProtectionKind::programas},  // the earlier entry decides
        {t / "home", ProtectionKind::pasta_pessoal},
        {t / "x/../progs", ProtectionKind::programas},
        {t.root() + "//progs/", ProtectionKind::programas},
        {t / "lnk/own/app", ProtectionKind::programas},  // a link on the way
        {"../progs", ProtectionKind::programas},         // relative to the working folder
        {"../home", ProtectionKind::pasta_pessoal},
        {t / "priv", ProtectionKind::pasta_pessoal},     // an entry named through a link
    };
    for (const auto& [chosen, kind] : refused) EXPECT_EQ(only_refusal(chosen, list).motivo, protegida(kind)) << chosen;

    // A file inside a personal folder that does not cover its contents is planned.
    const ErasePlan plan = plan_of({"../home/doc.txt"}, list);
    ASSERT_EQ(plan.itens.size(), 1u);
    EXPECT_EQ(plan.itens[0].caminho, "../home/doc.txt");
}

TEST(PlanProtection, AChosenFolderHoldingAProtectedPlaceIsRefusedWhole) {
    TempTree t;
    t.file("a/b/deep/f");
    t.file("c/g");
    const auto list = entries({{t / "a/b/deep", ProtectionKind::pasta_pessoal, CoversContents::No},
                               {t / "c", ProtectionKind::sistema, CoversContents::Yes}});
    for (const std::string& chosen : {t.root(), t / "a/..", t.root() + "/"}) {
        ProbeLog log;
        const ErasePlan plan = build_plan({chosen}, list, log.fn());
        // "a/.." is the folder it names.
        const std::string named = chosen == t / "a/.." ? t.root() : chosen;
        EXPECT_EQ(plan.recusados, (std::vector<RefusedItem>{{named, contem(ProtectionKind::pasta_pessoal)}}));
        EXPECT_TRUE(plan.itens.empty() && plan.pastas.empty() && plan.atalhos.empty());
        EXPECT_TRUE(log.asked.empty());
    }
}

TEST(PlanWalk, SortedDepthFirstChildrenBeforeParentsShortcutsUnfollowed) {
    TempTree t;
    t.file("B.txt", 3);
    t.file("a", 1);
    t.file("a.txt", 2);
    t.file("sub/z", 5);
    t.dir("empty");
    t.link("/etc", "link");
    ASSERT_EQ(::mkfifo((t / "fifo").c_str(), 0600), 0);  // opening it would block the walk
    const bool root = ::geteuid() == 0;
    if (root) {
        ASSERT_EQ(::mknod((t / "dev").c_str(), S_IFCHR | 0600, makedev(1, 3)), 0);
    }

    for (const std::string& chosen : {t.root(), t.root() + "/"}) {
        ProbeLog log;
        const ErasePlan plan = build_plan({chosen}, {}, log.fn());
        ErasePlan want;
        want.escolhidos = {chosen};
        want.itens = {{t / "B.txt", 3, {}, false}, {t / "a", 1, {}, false}, {t / "a.txt", 2, {}, false},
                      {t / "sub/z", 5, {}, false}};
        want.pastas = {t / "empty", t / "sub", chosen};
        want.atalhos = {t / "fifo", t / "link"};
        if (root) want.atalhos.insert(want.atalhos.begin(), t / "dev");
        want.bytes = 11;
        // Each planned item, folder and shortcut is bound to what was found under its path.
        const auto identity = [](const std::string& path) {
            struct stat st {};
            EXPECT_EQ(::lstat(path.c_str(), &st), 0) << path;
            return plataforma::FileIdentity{st.st_dev, st.st_ino};
        };
        for (const auto& item : want.itens) want.identities.itens.push_back(identity(item.caminho));
        for (const auto& folder : want.pastas) want.identities.pastas.push_back(identity(folder));
        for (const auto& shortcut : want.atalhos) want.identities.atalhos.push_back(identity(shortcut));
        want.identities.chosen_parents = {identity(t.root() + "/..")};
        EXPECT_EQ(plan, want) << chosen;
        EXPECT_EQ(log.asked, (std::vector<std::string>{t / "B.txt", t / "a", t / "a.txt", t / "sub/z"}));
    }
}

TEST(PlanWalk, ChosenShortcutsAreDeletedByTheirOwnName) {
    TempTree t;
    t.file("d/f");
    t.link(t / "d", "dirlink");
    t.link(t / "nowhere", "dangling");
    ProbeLog log;
    const ErasePlan plan = build_plan({t / "dirlink", t / "dangling", t / "dirlink/"}, {}, log.fn());
    EXPECT_EQ(plan.escolhidos, (std::vector<std::string>{t / "dirlink", t / "dangling"}));
    EXPECT_EQ(plan.atalhos, (std::vector<std::string>{t / "dirlink", t / "dangling"}));
    EXPECT_TRUE(log.asked.empty());

    // "link/" names the link here, never the folder it points to.
    const ErasePlan slash = plan_of({t / "dirlink/"});
    EXPECT_EQ(slash.escolhidos, (std::vector<std::string>{t / "dirlink/"}));
    EXPECT_EQ(slash.atalhos, (std::vector<std::string>{t / "dirlink"}));
    EXPECT_TRUE(slash.itens.empty() && slash.pastas.empty());
    // A file given as a folder names nothing.
    EXPECT_EQ(only_refusal(t / "d/f/").motivo, RefusalReason::missing());
}

TEST(PlanWalk, FilesWithSeveralNamesAreRefused) {
    TempTree t;
    t.file("one");
    t.file("two");
    std::filesystem::create_hard_link(t / "two", t / "two-again");
    const ErasePlan plan = build_plan({t.root()}, {}, real_probe());
    EXPECT_EQ(plan.itens, (std::vector<PlanItem>{{t / "one", 1, {}, false}}));
    EXPECT_EQ(plan.recusados, (std::vector<RefusedItem>{{t / "two", RefusalReason::several_names(2)},
                                                         {t / "two-again", RefusalReason::several_names(2)}}));
}

TEST(PlanWalk, CompressedEncryptedOrSparseFilesAreUncertain) {
    TempTree t;
    t.file("plain", 10);
    std::filesystem::resize_file(t.file("sparse", 0), 1 << 20);  // a hole, no data written
    const ErasePlan plan = build_plan({t / "plain", t / "sparse"}, {}, real_probe());
    EXPECT_EQ(plan.itens, (std::vector<PlanItem>{{t / "plain", 10, {}, false}, {t / "sparse", 1 << 20, {}, true}}));
    EXPECT_EQ(plan.bytes, 10u + (1u << 20));
    EXPECT_TRUE(plan.limpar_espaco_depois);
}

TEST(PlanWalk, OneReadPerEntryPlansWhatTheProbesPlan) {
    TempTree t;
    t.file("a", 10);
    t.file("b/c/d", 3);
    t.file("b/c/e", 0);
    t.file("b/twin", 2);
    std::filesystem::create_hard_link(t / "b/twin", t / "b/c/twin-again");
    std::filesystem::resize_file(t.file("b/sparse", 0), 1 << 20);  // a hole, no data written
    std::filesystem::resize_file(t.file("chosen-sparse", 0), 1 << 16);
    t.file("chosen-twin", 4);
    std::filesystem::create_hard_link(t / "chosen-twin", t / "chosen-twin-2");
    t.link(t / "a", "b/link");
    t.link(t / "nowhere", "dangling");
    ASSERT_EQ(::mkfifo((t / "b/c/fifo").c_str(), 0600), 0);
    t.dir("b/empty");
    // Chosen files are read in the working folder by their whole path, folders entry by entry.
    const std::vector<std::string> chosen{t / "chosen-sparse", t / "chosen-twin", t / "dangling", t / "b",
                                          t.root()};

    const ErasePlan one_read = build_plan(chosen, {});
    EXPECT_EQ(one_read, build_plan(chosen, {}, probe_file_at));
    EXPECT_EQ(one_read, build_plan(chosen, {}, real_probe()));
    // The tree really holds what the rules decide on.
    EXPECT_EQ(one_read.itens,
              (std::vector<PlanItem>{{t / "chosen-sparse", 1 << 16, {}, true},
                                     {t / "b/c/d", 3, {}, false},
                                     {t / "b/c/e", 0, {}, false},
                                     {t / "b/sparse", 1 << 20, {}, true},
                                     {t / "a", 10, {}, false}}));
    const RefusalReason two = RefusalReason::several_names(2);
    EXPECT_EQ(one_read.recusados, (std::vector<RefusedItem>{{t / "chosen-twin", two},
                                                             {t / "b/c/twin-again", two},
                                                             {t / "b/twin", two},
                                                             {t / "chosen-twin-2", two}}));
    EXPECT_EQ(one_read.atalhos,
              (std::vector<std::string>{t / "dangling", t / "b/c/fifo", t / "b/link"}));
    EXPECT_TRUE(one_read.limpar_espaco_depois);
}

TEST(PlanWalk, MissingUnreadableAndUnprobeablePaths) {
    TempTree t;
    t.file("locked/inside");
    t.file("d/unstatable");
    t.file("d/ok");
    t.file("gone");
    const plataforma::test_hooks::FolderHooks hooks{[](std::string_view call, std::string_view name) {
        if (call == "openat" && name.ends_with("locked")) return EACCES;
        if (call == "statx" && name == "unstatable") return EACCES;
        return 0;
    }};
    plataforma::test_hooks::install_folder_hooks(&hooks);
    // The file vanished between listing and probe: only the walk's own read tells "missing".
    const FileProbeFn probe = [&](const std::string& p) -> plataforma::Result<FileProbe> {
        if (p.ends_with("gone")) return std::unexpected(plataforma::IoError::from_errno(ENOENT, "statx", p));
        return FileProbe{};
    };
    const ErasePlan plan =
        build_plan({t / "missing", t / "locked", t / "d", t / "gone", std::string("/tmp/a\0b", 8)}, {}, probe);
    plataforma::test_hooks::install_folder_hooks(nullptr);

    const auto failed = [](int code) {
        return RefusalReason::no_access(io_error_message(plataforma::IoError::from_errno(code)));
    };
    const std::vector<RefusedItem> want{
        {t / "missing", RefusalReason::missing()},
        {t / "locked", failed(EACCES)},
        {t / "d/unstatable", failed(EACCES)},
        {t / "gone", failed(ENOENT)},
        {std::string("/tmp/a\0b", 8), failed(EINVAL)},
    };
    EXPECT_EQ(plan.recusados, want);
    EXPECT_EQ(plan.itens, (std::vector<PlanItem>{{t / "d/ok", 1, {}, false}}));
    EXPECT_EQ(plan.pastas, std::vector<std::string>{t / "d"});  // not the folder that could not be listed
}

TEST(PlanSeen, EveryPathIsWalkedOnceInTheFirstFormChosen) {
    TempTree t;
    t.file("d/f", 4);
    t.dir("x");
    const WorkingFolderGuard cwd(t.root());
    {
        const ErasePlan plan = plan_of({t / "d/f", t / "d/f/", t.root() + "//d/f", t / "d/./f", "d/f", t / "x/../d/f"});
        EXPECT_EQ(plan.escolhidos, std::vector<std::string>{t / "d/f"});
        EXPECT_EQ(plan.itens.size(), 1u);
        EXPECT_TRUE(plan.recusados.empty());
    }
    {
        const ErasePlan plan = plan_of({"C:\\A", "c:/a/", "\\\\?\\C:\\A"});
        EXPECT_EQ(plan.escolhidos, std::vector<std::string>{"C:\\A"});
        EXPECT_EQ(plan.recusados, (std::vector<RefusedItem>{{"C:\\A", RefusalReason::missing()}}));
    }
    {  // folder, then a file inside it
        const ErasePlan plan = plan_of({t / "d", t / "d/f"});
        EXPECT_EQ(plan.escolhidos, std::vector<std::string>{t / "d"});
        EXPECT_EQ(plan.itens, (std::vector<PlanItem>{{t / "d/f", 4, {}, false}}));
    }
    {  // a folder of several names, then files inside it found by their place among them
        TempTree many;
        for (const char* name : {"a", "b.txt", "c", "ca", "d", "e"}) many.file(std::string("m/") + name, 1);
        const ErasePlan plan = plan_of({many / "m", many / "m/a", many / "m/ca", many / "m/e", many / "m/b.txt"});
        EXPECT_EQ(plan.escolhidos, std::vector<std::string>{many / "m"});
        EXPECT_EQ(plan.itens.size(), 6u);
    }
    {  // a file, then its folder
        const ErasePlan plan = plan_of({"d/f", t / "d"});
        EXPECT_EQ(plan.escolhidos, (std::vector<std::string>{"d/f", t / "d"}));
        EXPECT_EQ(plan.itens, (std::vector<PlanItem>{{"d/f", 4, {}, false}}));
        EXPECT_EQ(plan.pastas, std::vector<std::string>{t / "d"});
    }
    t.file("d/sub/g", 2);
    {  // a folder, then its folder; then something deep inside both
        const ErasePlan plan = plan_of({t / "d/sub", t / "d", "d/sub/g", "d/sub/../f"});
        EXPECT_EQ(plan.escolhidos, (std::vector<std::string>{t / "d/sub", t / "d"}));
        EXPECT_EQ(plan.itens, (std::vector<PlanItem>{{t / "d/sub/g", 2, {}, false}, {t / "d/f", 4, {}, false}}));
        EXPECT_EQ(plan.pastas, (std::vector<std::string>{t / "d/sub", t / "d"}));
    }
}

TEST(PlanSeen, NamesDifferingInCaseOrInStrayBytesAreAllPlanned) {
    TempTree t;
    t.file("A.txt");
    t.file("a.txt");
    t.file("n\xff");
    t.file("n\xfe");
    const ErasePlan plan = plan_of({t.root()});
    EXPECT_EQ(plan.itens, (std::vector<PlanItem>{{t / "A.txt", 1, {}, false},
                                                 {t / "a.txt", 1, {}, false},
                                                 {t / "n\xfe", 1, {}, false},
                                                 {t / "n\xff", 1, {}, false}}));
    // The plan keeps the bytes; what it shows has each stray byte as U+FFFD.
    EXPECT_NE(plan_to_json(plan).find("\"" + t / "n\uFFFD" + "\""), std::string::npos);
}

// A folder cannot be renamed or removed by the name "." or "..": it is planned by its own path.
TEST(PlanSeen, AFolderNamedByDotOrDotDotIsPlannedAsTheFolderItNames) {
    TempTree t;
    t.file("d/f", 4);
    t.dir("d/sub");
    t.link(t / "d", "ligacao");
    const WorkingFolderGuard cwd(t / "d/sub");
    for (const std::string& chosen : std::vector<std::string>{t / "d/.", t / "d/./", t / "d/sub/..", t / "d/sub/../", "..", t / "ligacao/."}) {
        const ErasePlan plan = plan_of({chosen});
        EXPECT_EQ(plan.escolhidos, std::vector<std::string>{t / "d"}) << chosen;
        EXPECT_EQ(plan.itens, (std::vector<PlanItem>{{t / "d/f", 4, {}, false}})) << chosen;
        EXPECT_EQ(plan.pastas, (std::vector<std::string>{t / "d/sub", t / "d"})) << chosen;
    }
    // A missing one is refused under the name it was given.
    EXPECT_EQ(plan_of({t / "nada/.."}).recusados, (std::vector<RefusedItem>{{t / "nada/..", RefusalReason::missing()}}));
}

TEST(PlanWalk, NothingChosenGivesAnEmptyPlan) { EXPECT_EQ(plan_of({}), ErasePlan{}); }

TEST(PlanMounts, MountPointsInsideAreLeftOutAndARootWhenChosen) {
    TempTree t;
    t.file("before");
    t.dir("mnt");
    t.file("src/data", 7);
    t.file("bound");
    if (!private_mounts()) GTEST_SKIP() << "needs root and a mount namespace of its own (unshare)";
    const MountGuard tmpfs("velmora-test", t / "mnt", "tmpfs", 0);
    const MountGuard bind((t / "src/data").c_str(), t / "bound", nullptr, MS_BIND);
    ASSERT_TRUE(tmpfs.ok() && bind.ok());
    t.file("mnt/hidden");

    ProbeLog log;
    const ErasePlan plan = build_plan({t.root()}, {}, log.fn());
    // Another drive mounted inside is no part of the choice: left out with its reason, unwalked.
    const RefusalReason mounted = RefusalReason::no_access(localize_plain("erro-montado-aqui"));
    EXPECT_EQ(plan.recusados, (std::vector<RefusedItem>{{t / "bound", mounted}, {t / "mnt", mounted}}));
    EXPECT_EQ(plan.atalhos, std::vector<std::string>{});
    EXPECT_EQ(log.asked, (std::vector<std::string>{t / "before", t / "src/data"}));
    EXPECT_EQ(plan.pastas, (std::vector<std::string>{t / "src", t.root()}));

    EXPECT_EQ(only_refusal(t / "mnt").motivo, protegida(ProtectionKind::raiz));
}

TEST(PlanDeep, AVeryDeepTreeIsWalkedWhole) {
    TempTree t;
    // 3000 levels: the paths grow past PATH_MAX, and far more folders than descriptors kept open.
    constexpr int kDepth = 3000;
    t.file("zz");
    int fd = ::open(t.root().c_str(), O_RDONLY | O_DIRECTORY);
    ASSERT_GE(fd, 0);
    std::string deepest = t.root();
    for (int level = 1; level <= kDepth; ++level) {
        ASSERT_EQ(::mkdirat(fd, "d", 0700), 0);
        const int next = ::openat(fd, "d", O_RDONLY | O_DIRECTORY);
        if (level == 100) ::close(::openat(fd, "f100", O_CREAT | O_WRONLY, 0600));
        ::close(fd);
        fd = next;
        deepest += "/d";
    }
    ::close(::openat(fd, "bottom", O_CREAT | O_WRONLY, 0600));
    ::close(fd);

    ProbeLog log;
    const ErasePlan plan = build_plan({t.root()}, {}, log.fn());
    std::string level99 = t.root();
    for (int i = 0; i < 99; ++i) level99 += "/d";
    EXPECT_TRUE(plan.recusados.empty());
    EXPECT_EQ(log.asked, (std::vector<std::string>{deepest + "/bottom", level99 + "/f100", t / "zz"}));
    ASSERT_EQ(plan.pastas.size(), kDepth + 1u);
    EXPECT_EQ(plan.pastas.front(), deepest);
    EXPECT_EQ(plan.pastas.back(), t.root());
}

TEST(PlanDeep, FilesBelowPathsLongerThanPathMaxArePlannedWithTheirSize) {
    TempTree t;
    // 500 levels of "profundo/" (4500 bytes) put the bottom folder past PATH_MAX.
    constexpr int kDepth = 500;
    t.file("topo", 3);
    int fd = ::open(t.root().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    ASSERT_GE(fd, 0);
    std::string deepest = t.root();
    for (int level = 0; level < kDepth; ++level) {
        ASSERT_EQ(::mkdirat(fd, "profundo", 0700), 0);
        const int next = ::openat(fd, "profundo", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        ::close(fd);
        ASSERT_GE(next, 0);
        fd = next;
        deepest += "/profundo";
    }
    const auto make = [fd](const char* name, off_t size, bool write) {
        const int f = ::openat(fd, name, O_CREAT | O_WRONLY | O_CLOEXEC, 0600);
        ASSERT_GE(f, 0) << name;
        if (write) ASSERT_EQ(::write(f, "12345", static_cast<std::size_t>(size)), size) << name;
        else ASSERT_EQ(::ftruncate(f, size), 0) << name;  // a hole, no data written
        ::close(f);
    };
    make("dados", 5, true);
    make("esparso", 1 << 20, false);
    make("par", 1, true);
    ASSERT_EQ(::linkat(fd, "par", fd, "par-outro", 0), 0);
    ::close(fd);
    ASSERT_GT(deepest.size(), static_cast<std::size_t>(PATH_MAX));

    // A chosen file first (asked in the working folder), then the folder that holds it.
    const ErasePlan plan = build_plan({t / "topo", t.root()}, {}, probe_file_at);
    EXPECT_EQ(plan.itens, (std::vector<PlanItem>{{t / "topo", 3, {}, false},
                                                 {deepest + "/dados", 5, {}, false},
                                                 {deepest + "/esparso", 1 << 20, {}, true}}));
    EXPECT_EQ(plan.recusados, (std::vector<RefusedItem>{{deepest + "/par", RefusalReason::several_names(2)},
                                                         {deepest + "/par-outro", RefusalReason::several_names(2)}}));
    EXPECT_EQ(plan.bytes, 3u + 5u + (1u << 20));
    EXPECT_TRUE(plan.limpar_espaco_depois);
    EXPECT_EQ(plan.pastas.size(), kDepth + 1u);
}
