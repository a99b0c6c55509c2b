// The plan on file systems that do not overwrite in place: a layered view (overlayfs), a
// copy-on-write file system (btrfs) and a file system with reflinks (XFS), each made here
// on a loop device or from folders, as root in a mount namespace of the test's own.

#include <gtest/gtest.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <sys/mount.h>

#include <fstream>

#include "apagamento/protecao.hpp"
#include "apoio/montagem.hpp"
#include "arvore_teste.hpp"

using namespace apagamento;
using namespace arvore_teste;

namespace {

// Why mounts cannot be made here, or "" when they can.
std::string cannot_mount() {
    if (::geteuid() != 0) return "needs root to mount";
    if (!private_mounts()) return "no private mount namespace";
    return "";
}

void write_bytes(const std::string& path, std::size_t n, char c = 'x') {
    fs::create_directories(fs::path(path).parent_path());
    std::ofstream(path, std::ios::binary) << std::string(n, c);
}

// Whether each planned file is uncertain, by path, and the plan's advice.
std::vector<std::pair<std::string, bool>> uncertainty(const ErasePlan& plan) {
    std::vector<std::pair<std::string, bool>> out;
    for (const PlanItem& i : plan.itens) out.emplace_back(i.caminho, i.incerto);
    return out;
}

}  // namespace

// A lower file opened for writing is copied up: the passes reach the copy, never the lower
// layer's blocks. Chosen itself or found in a chosen folder, it is planned uncertain.
TEST(PlanFileSystems, EveryFileOfALayeredViewIsUncertain) {
    if (const auto why = cannot_mount(); !why.empty()) GTEST_SKIP() << why;
    TempTree t;
    // The layers on a tmpfs of their own, so the host's file system plays no part.
    MountGuard base("tmpfs", t.root(), "tmpfs", 0);
    ASSERT_TRUE(base.ok());
    write_bytes(t / "baixo/doc.txt", 5000);
    write_bytes(t / "baixo/pasta/outro", 10);
    write_bytes(t / "comum", 7);
    for (const char* d : {"cima", "trabalho", "vista"}) t.dir(d);
    const std::string options = "lowerdir=" + (t / "baixo") + ",upperdir=" + (t / "cima") + ",workdir=" + (t / "trabalho");
    MountGuard view("overlay", t / "vista", "overlay", 0, options.c_str());
    if (!view.ok()) GTEST_SKIP() << "could not mount an overlay (no overlayfs here)";

    // The view's own root is a mounted file system's root, refused as such: its folder is chosen.
    const ErasePlan plan = build_plan({t / "vista/doc.txt", t / "vista/pasta", t / "comum"}, {});
    EXPECT_EQ(uncertainty(plan), (std::vector<std::pair<std::string, bool>>{{t / "vista/doc.txt", true},
                                                                            {t / "vista/pasta/outro", true},
                                                                            {t / "comum", false}}));
    EXPECT_TRUE(plan.limpar_espaco_depois);
    // What the probe answers plays no part: the walk asks the file system itself.
    EXPECT_EQ(uncertainty(build_plan({t / "vista/pasta"}, {}, ProbeLog().fn())),
              (std::vector<std::pair<std::string, bool>>{{t / "vista/pasta/outro", true}}));
}

TEST(PlanFileSystems, EveryFileOfACopyOnWriteFileSystemIsUncertain) {
    if (const auto why = cannot_mount(); !why.empty()) GTEST_SKIP() << why;
    TempTree t;
    const auto btrfs = apoio::Montagem::loop(t.dir("btrfs"), 128, "mkfs.btrfs -q -f");
    if (!btrfs.ready()) GTEST_SKIP() << "btrfs: " << btrfs.why();
    write_bytes(btrfs / "a/doc", 5000);
    const ErasePlan plan = build_plan({btrfs / "a"}, {});
    EXPECT_EQ(uncertainty(plan), (std::vector<std::pair<std::string, bool>>{{btrfs / "a/doc", true}}));
    EXPECT_TRUE(plan.limpar_espaco_depois);
}

// On XFS an overwrite lands in place, except in extents shared with a reflinked copy.
TEST(PlanFileSystems, FilesWithSharedExtentsAreUncertain) {
    if (const auto why = cannot_mount(); !why.empty()) GTEST_SKIP() << why;
    TempTree t;
    const auto xfs = apoio::Montagem::loop(t.dir("xfs"), 320, "mkfs.xfs -q -f -m reflink=1");
    if (!xfs.ready()) GTEST_SKIP() << "xfs: " << xfs.why();
    write_bytes(xfs / "d/original", 64 * 1024);
    write_bytes(xfs / "d/sozinho", 64 * 1024);
    {
        std::ofstream(xfs / "d/copia");
        const int from = ::open((xfs / "d/original").c_str(), O_RDONLY | O_CLOEXEC);
        const int to = ::open((xfs / "d/copia").c_str(), O_WRONLY | O_CLOEXEC);
        ASSERT_GE(from, 0);
        ASSERT_GE(to, 0);
        const bool cloned = ::fsync(from) == 0 && ::ioctl(to, FICLONE, from) == 0;
        ::close(from);
        ::close(to);
        if (!cloned) GTEST_SKIP() << "this XFS makes no reflinks";
    }
    const ErasePlan plan = build_plan({xfs / "d/sozinho", xfs / "d"}, {});
    EXPECT_EQ(uncertainty(plan), (std::vector<std::pair<std::string, bool>>{{xfs / "d/sozinho", false},
                                                                            {xfs / "d/copia", true},
                                                                            {xfs / "d/original", true}}));
    EXPECT_TRUE(plan.limpar_espaco_depois);
}

// tmpfs takes files of up to 8 EiB; three sparse ones hold more bytes than a count can.
TEST(PlanFileSystems, TheSizeOfHugeFilesSumsWithoutWrapping) {
    if (const auto why = cannot_mount(); !why.empty()) GTEST_SKIP() << why;
    TempTree t;
    MountGuard base("tmpfs", t.root(), "tmpfs", 0);
    ASSERT_TRUE(base.ok());
    for (const char* name : {"a", "b", "c"}) {
        std::ofstream(t / name);
        ASSERT_EQ(::truncate((t / name).c_str(), INT64_MAX), 0) << name;
    }
    const ErasePlan plan = build_plan({t / "a", t / "b", t / "c"}, {});
    ASSERT_EQ(plan.itens.size(), 3u);
    EXPECT_EQ(plan.bytes, UINT64_MAX);
}
