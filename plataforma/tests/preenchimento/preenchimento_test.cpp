// What a fill may rely on: it writes only into entries it made itself, only below the root of a
// mounted file system, a full device says so as a full device, and a file system that
// compresses is told not to.

#include <gtest/gtest.h>

#include <sys/statvfs.h>

#include <cerrno>
#include <fstream>
#include <vector>

#include "apoio/ambiente.hpp"
#include "apoio/montagem.hpp"
#include "plataforma/preenchimento.hpp"

namespace {

namespace fs = std::filesystem;
using namespace plataforma;

// The path goes through entry_info first, because open_folder takes the info that call returned.
Folder opened(const fs::path& path) {
    auto info = entry_info(Folder::working(), path.string());
    EXPECT_TRUE(info) << path;
    auto folder = open_folder(Folder::working(), path.string(), *info);
    EXPECT_TRUE(folder) << path;
    return std::move(*folder);
}

std::string read(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void write(const fs::path& p, const std::string& text) { std::ofstream(p, std::ios::binary) << text; }

// Installs fill hooks for one test.
class HookScope {
public:
    // The hooks are installed as a pointer to this object's own copy, so hooks_ must outlive the
    // installation. The destructor uninstalls them before hooks_ goes away, and copying is deleted
    // so no second scope can uninstall a pointer it does not own.
    explicit HookScope(test_hooks::FillHooks hooks) : hooks_(std::move(hooks)) { test_hooks::install_fill_hooks(&hooks_); }
    ~HookScope() { test_hooks::install_fill_hooks(nullptr); }
    HookScope(const HookScope&) = delete;
    HookScope& operator=(const HookScope&) = delete;

private:
    test_hooks::FillHooks hooks_;
};

// Every kind of entry already there must make both create calls fail with EEXIST without opening
// or following it: a folder, a file, and links to a folder, to a file and to nothing.
TEST(Preenchimento, NamesAlreadyTakenAreNeverOpenedNorFollowed) {
    apoio::TempDir dir;
    const fs::path outside = dir.path() / "fora";
    fs::create_directories(outside);
    write(outside / "alvo", "alvo");
    fs::create_directories(dir.path() / "pasta");
    write(dir.path() / "arquivo", "antigo");
    fs::create_symlink(outside, dir.path() / "link-pasta");
    fs::create_symlink(outside / "alvo", dir.path() / "link-arquivo");
    fs::create_symlink(outside / "novo", dir.path() / "link-solto");
    const Folder at = opened(dir.path());

    for (const char* name : {"pasta", "arquivo", "link-pasta", "link-arquivo", "link-solto"}) {
        SCOPED_TRACE(name);
        auto folder = create_folder_at(at, name, name);
        ASSERT_FALSE(folder);
        EXPECT_EQ(folder.error().os_code(), EEXIST);
        auto file = create_new_file_at(at, name, name);
        ASSERT_FALSE(file);
        EXPECT_EQ(file.error().os_code(), EEXIST);
    }
    // Afterwards the file is unchanged, nothing behind a link was touched, and the dangling link's
    // target was not created.
    EXPECT_EQ(read(dir.path() / "arquivo"), "antigo");
    EXPECT_EQ(read(outside / "alvo"), "alvo");
    EXPECT_FALSE(fs::exists(outside / "novo"));
    // outside still holds only "alvo", so nothing was made through link-pasta.
    EXPECT_EQ(std::distance(fs::directory_iterator(outside), fs::directory_iterator()), 1);
}

TEST(Preenchimento, NewFilesTakeEveryByteAndHooksStandInForTheDevice) {
    apoio::TempDir dir;
    const Folder at = opened(dir.path());
    auto folder = create_folder_at(at, "nova", (dir.path() / "nova").string());
    ASSERT_TRUE(folder);
    // owner_all alone is mode 0700.
    EXPECT_EQ(fs::status(dir.path() / "nova").permissions(), fs::perms::owner_all);

    // 3 << 20 is 3,145,728 bytes. The pattern i*7 + i/4096, cut to a byte, shifts every 4096-byte
    // page: byte 0 is 0 but byte 4096 is (28672 + 1) mod 256 = 1, so a misplaced page would show.
    std::vector<std::uint8_t> bytes(3 << 20);
    for (std::size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<std::uint8_t>(i * 7 + i / 4096);
    {
        auto file = create_new_file_at(*folder, "00001.vl", "00001.vl");
        ASSERT_TRUE(file);
        std::size_t took = 0;
        ASSERT_TRUE(append_all(*file, std::span(bytes).first(1 << 20), took));
        EXPECT_EQ(took, 1u << 20);
        start_writeback(*file, 0, 1 << 20);  // the bytes already on their way stay as they were
        // The remaining 2 MiB are appended after the writeback has started.
        ASSERT_TRUE(append_all(*file, std::span(bytes).subspan(1 << 20), took));
        ASSERT_TRUE(flush_new_file(*file));
    }
    EXPECT_EQ(read(dir.path() / "nova/00001.vl"), std::string(bytes.begin(), bytes.end()));

    std::vector<std::string> asked;
    // Each call reaches the hook with its name, the file name and its data. Returning an errno
    // makes that call fail, kPretend makes a write count as done without reaching the file, and 0
    // lets openat, writeback and the rest go on.
    HookScope hooks({[&](std::string_view call, std::string_view name, std::span<const std::uint8_t> data) {
        asked.push_back(std::string(call) + " " + std::string(name) + " " + std::to_string(data.size()));
        if (call == "fsync") return EIO;
        if (call == "write") return data.size() == 10 ? test_hooks::kPretend : EDQUOT;
        return 0;
    }, {}});
    auto file = create_new_file_at(*folder, "00002.vl", "00002.vl");
    ASSERT_TRUE(file);
    std::size_t took = 0;
    EXPECT_TRUE(append_all(*file, std::span(bytes).first(10), took));
    EXPECT_EQ(took, 10u);
    // The 20-byte write gets EDQUOT from the hook, so took is 0 and the error keeps the raw code.
    const auto quota = append_all(*file, std::span(bytes).first(20), took);
    EXPECT_EQ(took, 0u);
    ASSERT_FALSE(quota);
    EXPECT_EQ(quota.error().os_code(), EDQUOT);
    EXPECT_NE(quota.error().kind(), ErrorKind::StorageFull);  // a quota is not a full disk
    start_writeback(*file, 0, 10);
    EXPECT_EQ(flush_new_file(*file).error().os_code(), EIO);
    // The log fixes the order of calls, and shows that openat, writeback and fsync carry no data.
    EXPECT_EQ(asked, (std::vector<std::string>{"openat 00002.vl 0", "write 00002.vl 10", "write 00002.vl 20",
                                               "writeback 00002.vl 0", "fsync 00002.vl 0"}));
    // The 10 bytes were only pretended, so the file exists but is still empty.
    EXPECT_EQ(fs::file_size(dir.path() / "nova/00002.vl"), 0u);
}

// open_mount_root accepts "/" and a mount point. It refuses a plain subfolder with ENODEV and a
// missing path as NotFound.
TEST(Preenchimento, OnlyTheRootOfAMountIsADrive) {
    EXPECT_TRUE(open_mount_root("/"));
    apoio::TempDir dir;
    fs::create_directories(dir.path() / "sub");
    const auto inside = open_mount_root((dir.path() / "sub").string());
    ASSERT_FALSE(inside);
    EXPECT_EQ(inside.error().os_code(), ENODEV);
    const auto missing = open_mount_root((dir.path() / "nada").string());
    ASSERT_FALSE(missing);
    EXPECT_EQ(missing.error().kind(), ErrorKind::NotFound);

    auto mounted = apoio::Montagem::tmpfs(dir.path(), 1 << 20);
    if (!mounted.ready()) GTEST_SKIP() << mounted.why();
    const auto root = open_mount_root(mounted.point().string());
    ASSERT_TRUE(root);
    // Held open, the root still reaches its file system once the path leads elsewhere.
    ASSERT_TRUE(apoio::run_quietly("umount -l " + apoio::quoted(mounted.point())));
    EXPECT_FALSE(open_mount_root(mounted.point().string()));
    ASSERT_TRUE(create_folder_at(*root, "ainda", "ainda"));
    EXPECT_FALSE(fs::exists(mounted.point() / "ainda"));
    // entry_absent looks through the held root, so it sees "ainda" although the path no longer
    // shows it.
    EXPECT_FALSE(entry_absent(*root, "ainda"));
    EXPECT_TRUE(entry_absent(*root, "outra"));
}

// A write the full device cuts short still says how much it took, so nothing written is uncounted.
TEST(Preenchimento, AFullDeviceIsStorageFullAndWhatItTookIsCounted) {
    apoio::TempDir dir;
    // A 256 KiB tmpfs, which space_of must report as wholly free before anything is written.
    auto mounted = apoio::Montagem::tmpfs(dir.path(), 256 << 10);
    if (!mounted.ready()) GTEST_SKIP() << mounted.why();
    auto root = open_mount_root(mounted.point().string());
    ASSERT_TRUE(root);
    const auto empty = space_of(*root);
    ASSERT_TRUE(empty);
    EXPECT_EQ(empty->free, 256u << 10);
    auto file = create_new_file_at(*root, "cheio", "cheio");
    ASSERT_TRUE(file);
    // Two blocks take 192 KiB and the third finds only 64 KiB left, so the total is exactly 256
    // KiB and the loop ends on StorageFull.
    const std::vector<std::uint8_t> block(96 << 10, 0xFF);  // the third write fits only in part
    Result<void> written;
    std::size_t total = 0;
    // The loop ends at the first failure; 16 rounds is only an upper bound.
    for (int i = 0; i < 16 && written; ++i) {
        std::size_t took = 0;
        written = append_all(*file, block, took);
        // took is added even on the failing call, which is how the partial 64 KiB gets counted.
        total += took;
    }
    ASSERT_FALSE(written);
    EXPECT_EQ(written.error().kind(), ErrorKind::StorageFull);
    EXPECT_EQ(total, fs::file_size(mounted.point() / "cheio"));
    EXPECT_EQ(total, 256u << 10);
    EXPECT_EQ(space_of(*root)->free, 0u);
}

// A file system that compresses stores a zero fill in almost nothing; once asked, it must take
// the device's space for it.
TEST(Preenchimento, ACompressingFileSystemIsToldNotToCompress) {
    apoio::TempDir dir;
    // The test skips when the btrfs loop mount with compress=zstd cannot be made.
    auto mounted = apoio::Montagem::loop(dir.path(), 160, "mkfs.btrfs -q -f", "compress=zstd");
    if (!mounted.ready()) GTEST_SKIP() << "no btrfs to try compression on: " << mounted.why();
    auto root = open_mount_root(mounted.point().string());
    ASSERT_TRUE(root);
    auto folder = create_folder_at(*root, "enchimento", "enchimento");
    ASSERT_TRUE(folder);
    // Compression is turned off on the folder before any file is made in it.
    ASSERT_TRUE(ask_no_compression(*folder));

    struct statvfs before {}, after {};
    ASSERT_EQ(::statvfs(mounted.point().c_str(), &before), 0);
    auto file = create_new_file_at(*folder, "00001.vl", "00001.vl");
    ASSERT_TRUE(file);
    const std::vector<std::uint8_t> zeros(1 << 20, 0);
    std::size_t took = 0;
    for (int i = 0; i < 32; ++i) ASSERT_TRUE(append_all(*file, zeros, took));
    ASSERT_TRUE(flush_new_file(*file));
    ASSERT_EQ(::statvfs(mounted.point().c_str(), &after), 0);
    // The space used is the drop in free blocks times the fragment size. 32 writes of 1 MiB of
    // zeros must cost at least 33,554,432 bytes, which a compressed fill would not.
    const std::uint64_t taken = (before.f_bfree - after.f_bfree) * before.f_frsize;
    EXPECT_GE(taken, 32u << 20) << "32 MiB of zeros took " << taken << " bytes";
}

}  // namespace
