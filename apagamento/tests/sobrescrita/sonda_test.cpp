// probe_file and TempFolderGuard on real files, links and deep trees.

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include "ajuda.hpp"
#include "apagamento/sobrescrita.hpp"

namespace {

namespace fs = std::filesystem;
using apagamento::FileProbe;

// Tests check the file probe and the temporary-folder guard against real files built in a scratch
// folder. probe_file is compared with expected FileProbe values, and probe_from_attributes with
// attributes already read. probe_file_at is checked to answer exactly as probe_file does, and also
// below a path too long for probe_file. TempFolderGuard is checked to remove deep trees and links
// without touching what they point to, under a lowered descriptor limit. write_reach's answer per
// file-system type closes the file.
TEST(ProbeFile, LinksSparsenessAndNoStreams) {
    teste::TempDir dir;
    teste::write_file(dir / "simples", teste::original(10000));
    teste::write_file(dir / "dois-nomes", teste::original(10));
    fs::create_hard_link(dir / "dois-nomes", dir / "outro-nome");
    // Written empty and then grown to 1 MiB, so its size runs far ahead of the blocks allocated;
    // that is what makes the last field of its expected probe true.
    teste::write_file(dir / "esparso", {});
    fs::resize_file(dir / "esparso", 1 << 20);  // 1 MiB of holes
    fs::create_symlink(dir / "dois-nomes", dir / "link");

    struct Case {
        const char* name;
        FileProbe expected;
    };
    // The second field of each expected probe is the link count: 2 for either name of the
    // hard-linked pair, 1 for the rest.
    for (const Case& c : {Case{"simples", {{}, 1, false, false, false}},
                          Case{"dois-nomes", {{}, 2, false, false, false}},
                          Case{"esparso", {{}, 1, false, false, true}},
                          Case{"link", {{}, 1, false, false, false}}}) {  // the link itself, not its target
        const auto probe = apagamento::probe_file(dir / c.name);
        // ASSERT rather than EXPECT, because the next line dereferences the result and would be
        // invalid on an error.
        ASSERT_TRUE(probe.has_value()) << c.name << ": " << probe.error().text();
        EXPECT_EQ(*probe, c.expected) << c.name;
    }
    // A name with a colon is just a name on Linux, never a stream.
    teste::write_file(dir / "a:b", {1});
    // Only the streams member, the first field, is checked here; the other fields were covered by
    // the table above.
    EXPECT_TRUE(apagamento::probe_file(dir / "a:b")->streams.empty());
    const auto missing = apagamento::probe_file(dir / "nada");
    ASSERT_FALSE(missing.has_value());
    EXPECT_EQ(missing.error().kind(), plataforma::ErrorKind::NotFound);
}

TEST(ProbeFromAttributes, RulesOnAttributesAlreadyRead) {
    using plataforma::FileAttributes;
    using plataforma::FileType;
    struct Case {
        const char* what;
        FileAttributes attributes;
        FileProbe expected;
    };
    // The attribute fields run as type, size, allocated bytes, link count, compressed, encrypted.
    // A size of 10 over 4096 allocated is not sparse, while 8192 over 4096 is: sparse means fewer
    // bytes allocated than the size. A reported link count of 0 still probes as 1.
    const Case cases[] = {
        {"plain file", {FileType::Regular, 10, 4096, 1, false, false}, {{}, 1, false, false, false}},
        {"no link count reported", {FileType::Regular, 10, 4096, 0, false, false}, {{}, 1, false, false, false}},
        {"hard links", {FileType::Regular, 10, 4096, 3, false, false}, {{}, 3, false, false, false}},
        {"fewer bytes allocated than its size", {FileType::Regular, 8192, 4096, 1, false, false},
         {{}, 1, false, false, true}},
        {"empty file", {FileType::Regular, 0, 0, 1, false, false}, {{}, 1, false, false, false}},
        // A link's size is the length of its target's name: never a hole.
        {"symbolic link", {FileType::Symlink, 40, 0, 1, false, false}, {{}, 1, false, false, false}},
        {"compressed", {FileType::Regular, 10, 4096, 1, true, false}, {{}, 1, true, false, false}},
        {"encrypted", {FileType::Regular, 10, 4096, 1, false, true}, {{}, 1, false, true, false}},
    };
    for (const Case& c : cases) EXPECT_EQ(apagamento::probe_from_attributes(c.attributes), c.expected) << c.what;
}

// Builds a chain of `depth` folders below `root` by descriptor, so neither the depth nor the
// path length limits the test itself, with a file at the bottom.
void make_deep_chain(const fs::path& root, int depth) {
    int fd = ::open(root.c_str(), O_RDONLY | O_DIRECTORY);
    ASSERT_GE(fd, 0);
    for (int i = 0; i < depth; ++i) {
        ASSERT_EQ(::mkdirat(fd, "profundo", 0700), 0);
        // The next folder is opened before the current one is closed, so no more than two
        // descriptors are ever held, however deep the chain goes.
        const int next = ::openat(fd, "profundo", O_RDONLY | O_DIRECTORY);
        ::close(fd);
        ASSERT_GE(next, 0);
        fd = next;
    }
    const int f = ::openat(fd, "fundo.txt", O_WRONLY | O_CREAT, 0600);
    ASSERT_GE(f, 0);
    ::close(f);
    ::close(fd);
}

TEST(ProbeFileAt, AnswersAsProbeFileDoesBelowAnyPathLength) {
    teste::TempDir dir;
    teste::write_file(dir / "simples", teste::original(10000));
    teste::write_file(dir / "dois-nomes", teste::original(10));
    fs::create_hard_link(dir / "dois-nomes", dir / "outro-nome");
    teste::write_file(dir / "esparso", {});
    fs::resize_file(dir / "esparso", 1 << 20);
    fs::create_symlink(dir / "dois-nomes", dir / "link");
    // The folder descriptor lets each name be probed relative to it, with the full path passed
    // only for error reports.
    const int fd = ::open(dir.path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    ASSERT_GE(fd, 0);
    const plataforma::Folder folder(fd, 0, 0);
    for (const char* name : {"simples", "dois-nomes", "esparso", "link"}) {
        const auto by_path = apagamento::probe_file(dir / name);
        const auto at = apagamento::probe_file_at(folder, name, (dir / name).string());
        ASSERT_TRUE(by_path && at) << name;
        EXPECT_EQ(*at, *by_path) << name;
    }
    const auto missing = apagamento::probe_file_at(folder, "nada", (dir / "nada").string());
    ASSERT_FALSE(missing.has_value());
    EXPECT_EQ(missing.error().kind(), plataforma::ErrorKind::NotFound);
    EXPECT_EQ(missing.error().path(), (dir / "nada").string());  // the file as met, not its bare name

    // 600 levels of "profundo/": the path is far past PATH_MAX, which only the path probe minds.
    make_deep_chain(dir.path(), 600);
    fs::path deep = dir.path();
    // The descent again holds one descriptor at a time. deep grows only as text, for the expected
    // error path and for the path probe on the last line.
    int bottom = ::open(deep.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    for (int i = 0; i < 600; ++i) {
        const int next = ::openat(bottom, "profundo", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        ::close(bottom);
        ASSERT_GE(next, 0);
        bottom = next;
        deep /= "profundo";
    }
    const plataforma::Folder deepest(bottom, 0, 0);
    const auto far = apagamento::probe_file_at(deepest, "fundo.txt", (deep / "fundo.txt").string());
    ASSERT_TRUE(far.has_value()) << far.error().text();
    EXPECT_EQ(*far, (FileProbe{{}, 1, false, false, false}));
    EXPECT_FALSE(apagamento::probe_file(deep / "fundo.txt").has_value());
}

TEST(TempFolderGuardTest, RemovesADeepTreeWithoutFollowingLinksOutOfIt) {
    teste::TempDir dir;
    const fs::path outside = dir / "fora";
    fs::create_directories(outside / "sub");
    teste::write_file(outside / "guardado.txt", {1, 2, 3});
    teste::write_file(outside / "sub" / "tambem.txt", {4});

    const fs::path tree = dir / "Velmora-limpeza-abcdefgh";
    fs::create_directories(tree / "p");
    for (int i = 0; i < 50; ++i) teste::write_file(tree / "p" / std::to_string(i), {0});
    teste::write_file(tree / "00001.vl", teste::original(4096));
    // Both links lead out of the tree; the reads at the end prove their targets survive the
    // removal.
    fs::create_directory_symlink(outside, tree / "link-para-fora");
    fs::create_symlink(outside / "guardado.txt", tree / "p" / "link-arquivo");
    // Deeper than the descriptors allowed below, and longer than PATH_MAX (600 * 9 bytes).
    make_deep_chain(tree, 600);
    {
        rlimit saved{};
        ASSERT_EQ(::getrlimit(RLIMIT_NOFILE, &saved), 0);
        rlimit low = saved;
        // min keeps a soft limit that is already lower. Only rlim_cur changes, so the hard limit
        // still allows the restore below.
        low.rlim_cur = std::min<rlim_t>(saved.rlim_cur, 256);
        ASSERT_EQ(::setrlimit(RLIMIT_NOFILE, &low), 0);
        {
            // The guard is destroyed at the end of this inner block, before the limit is restored,
            // so the removal runs with at most 256 descriptors for 600 levels.
            apagamento::TempFolderGuard guard(tree);
            EXPECT_EQ(guard.path(), tree);
        }
        ::setrlimit(RLIMIT_NOFILE, &saved);
    }
    // symlink_status checks the tree's own entry, not anything a link there might lead to.
    EXPECT_FALSE(fs::exists(fs::symlink_status(tree)));
    EXPECT_EQ(teste::read_file(outside / "guardado.txt"), (std::vector<std::uint8_t>{1, 2, 3}));
    EXPECT_EQ(teste::read_file(outside / "sub" / "tambem.txt"), (std::vector<std::uint8_t>{4}));
}

TEST(TempFolderGuardTest, ALinkInPlaceOfTheFolderIsRemovedNotFollowed) {
    teste::TempDir dir;
    fs::create_directory(dir / "alvo");
    teste::write_file(dir / "alvo" / "fica.txt", {5});
    fs::create_directory_symlink(dir / "alvo", dir / "guardada");
    { apagamento::TempFolderGuard guard(dir / "guardada"); }
    EXPECT_FALSE(fs::exists(fs::symlink_status(dir / "guardada")));
    EXPECT_EQ(teste::read_file(dir / "alvo" / "fica.txt"), (std::vector<std::uint8_t>{5}));
}

TEST(TempFolderGuardTest, MovedGuardRemovesOnceAndAMissingFolderIsIgnored) {
    teste::TempDir dir;
    fs::create_directory(dir / "t");
    {
        apagamento::TempFolderGuard first(dir / "t");
        // After the move, only second owns the folder. first must remove nothing, and second
        // removes it once at the end of the scope.
        apagamento::TempFolderGuard second(std::move(first));
        // A guard over a folder that never existed must destroy quietly, without disturbing the
        // other guards in this block.
        apagamento::TempFolderGuard missing(dir / "nunca-existiu");
        // No removal yet: none of the guards has been destroyed.
        EXPECT_TRUE(fs::exists(dir / "t"));
    }
    EXPECT_FALSE(fs::exists(dir / "t"));
}

}  // namespace

TEST(WriteReach, FileSystemsThatDoNotOverwriteInPlace) {
    using apagamento::WriteReach;
    const std::pair<std::uint64_t, WriteReach> cases[] = {
        {0xEF53, WriteReach::InPlace},          // ext2/3/4
        {0x01021994, WriteReach::InPlace},      // tmpfs
        {0x4d44, WriteReach::InPlace},          // FAT
        {0x794c7630, WriteReach::Elsewhere},    // overlayfs
        {0x9123683E, WriteReach::Elsewhere},    // btrfs
        {0x2fc12fc1, WriteReach::Elsewhere},    // ZFS
        {0xca451a4e, WriteReach::Elsewhere},    // bcachefs
        {0xF2F52010, WriteReach::Elsewhere},    // F2FS
        {0x3434, WriteReach::Elsewhere},        // NILFS2
        {0x58465342, WriteReach::UnlessShared}, // XFS
        {0x7461636f, WriteReach::UnlessShared}, // OCFS2
    };
    // std::hex makes a failure name the type in the same hex notation as the table.
    for (const auto& [type, reach] : cases) EXPECT_EQ(apagamento::write_reach(type), reach) << std::hex << type;
}
