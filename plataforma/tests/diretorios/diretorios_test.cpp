#include "plataforma/diretorios.hpp"

#include <gtest/gtest.h>
#include <fcntl.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "plataforma/arquivos.hpp"

namespace fs = std::filesystem;
using namespace plataforma;

namespace {

// A fresh folder under the system's temporary folder, removed with everything in it.
class TempFolder {
public:
    TempFolder() {
        std::string pattern = (fs::temp_directory_path() / "velmora-dir-XXXXXX").string();
        path_ = ::mkdtemp(pattern.data());
    }
    ~TempFolder() { (void)remove_tree(path_); }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;
    [[nodiscard]] const fs::path& path() const { return path_; }
    [[nodiscard]] std::string operator/(std::string_view name) const { return (path_ / name).string(); }

private:
    fs::path path_;
};

void write_file(const std::string& path, std::size_t bytes) { std::ofstream(path) << std::string(bytes, 'x'); }

}  // namespace

TEST(EntryInfo, TellsKindsWithoutFollowingLinks) {
    TempFolder t;
    write_file(t / "f", 123);
    fs::create_directory(t / "d");
    fs::create_symlink(t / "d", t / "link");
    fs::create_symlink(t / "nowhere", t / "dangling");
    ASSERT_EQ(::mkfifo((t / "fifo").c_str(), 0600), 0);

    const std::pair<const char*, EntryKind> cases[] = {
        {"f", EntryKind::File},           {"d", EntryKind::Directory}, {"link", EntryKind::Symlink},
        {"dangling", EntryKind::Symlink}, {"fifo", EntryKind::Special},
    };
    auto folder = open_folder(Folder::working(), t.path().string(), *entry_info(Folder::working(), t.path().string()));
    ASSERT_TRUE(folder);
    for (const auto& [name, kind] : cases) {
        auto info = entry_info(*folder, name);
        ASSERT_TRUE(info) << name;
        EXPECT_EQ(info->kind, kind) << name;
        EXPECT_FALSE(info->mount_root) << name;
    }
    EXPECT_EQ(entry_info(*folder, "f")->size, 123u);
    EXPECT_EQ(entry_info(*folder, "missing").error().kind(), ErrorKind::NotFound);
    EXPECT_EQ(entry_info(*folder, std::string("f\0g", 3)).error().kind(), ErrorKind::InvalidInput);
}

TEST(EntryInfo, CarriesTheAttributesASeparateReadGives) {
    TempFolder t;
    write_file(t / "f", 5000);
    write_file(t / "two", 1);
    fs::create_hard_link(t / "two", t / "two-again");
    write_file(t / "sparse", 0);
    fs::resize_file(t / "sparse", 1 << 20);  // a hole, nothing allocated
    fs::create_directory(t / "d");
    fs::create_symlink(t / "two", t / "link");
    ASSERT_EQ(::mkfifo((t / "fifo").c_str(), 0600), 0);

    auto folder = open_folder(Folder::working(), t.path().string(), *entry_info(Folder::working(), t.path().string()));
    ASSERT_TRUE(folder);
    for (const char* name : {"f", "two", "sparse", "d", "link", "fifo"}) {
        const auto info = entry_info(*folder, name);
        const auto separate = attributes_no_follow_at(folder->fd(), name, t / name);
        ASSERT_TRUE(info && separate) << name;
        EXPECT_EQ(info->attributes, *separate) << name;
    }
    // Not a default that happens to match: the read really holds the link count and allocation.
    EXPECT_EQ(entry_info(*folder, "two")->attributes.links, 2u);
    EXPECT_EQ(entry_info(*folder, "sparse")->attributes.size, 1u << 20);
    EXPECT_LT(entry_info(*folder, "sparse")->attributes.allocated, 1u << 20);
    EXPECT_GE(entry_info(*folder, "f")->attributes.allocated, 5000u);
    EXPECT_EQ(entry_info(*folder, "link")->attributes.type, FileType::Symlink);
}

TEST(EntryInfo, SeesTheRootOfAMountedFileSystem) {
    for (const char* mounted : {"/", "/proc"}) {
        auto info = entry_info(Folder::working(), mounted);
        ASSERT_TRUE(info) << mounted;
        if (!info->mount_root_known) GTEST_SKIP() << "this kernel does not report mount roots through statx";
        EXPECT_TRUE(info->mount_root) << mounted;
    }
}

TEST(OpenFolder, RefusesALinkAndAnEntrySwappedSinceItWasExamined) {
    TempFolder t;
    fs::create_directory(t / "d");
    fs::create_directory(t / "other");
    fs::create_symlink(t / "d", t / "link");
    const EntryInfo d = *entry_info(Folder::working(), t / "d");
    EXPECT_TRUE(open_folder(Folder::working(), t / "d", d));
    EXPECT_FALSE(open_folder(Folder::working(), t / "link", d));

    fs::rename(t / "d", t / "gone");
    fs::rename(t / "other", t / "d");
    auto swapped = open_folder(Folder::working(), t / "d", d);
    ASSERT_FALSE(swapped);
    EXPECT_EQ(swapped.error().kind(), ErrorKind::NotFound);
}

TEST(OpenParentFolder, ComesBackOnlyToTheSameFolder) {
    TempFolder t;
    fs::create_directories(t / "a/b");
    const EntryInfo a = *entry_info(Folder::working(), t / "a");
    auto b = open_folder(Folder::working(), t / "a/b", *entry_info(Folder::working(), t / "a/b"));
    ASSERT_TRUE(b);
    auto back = open_parent_folder(*b, a.device, a.inode);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->inode(), a.inode);
    EXPECT_FALSE(open_parent_folder(*b, a.device, a.inode + 1));
}

TEST(ListFolder, GivesEveryNameButDotAndDotDotAcrossManyReads) {
    TempFolder t;
    // Long names, so the listing needs several reads of the kernel's entries.
    std::vector<std::string> want;
    for (int i = 0; i < 1500; ++i) {
        want.push_back(std::string(100, 'n') + std::to_string(i));
        write_file(t / want.back(), 0);
    }
    auto folder = open_folder(Folder::working(), t.path().string(), *entry_info(Folder::working(), t.path().string()));
    ASSERT_TRUE(folder);
    auto names = list_folder(*folder);
    ASSERT_TRUE(names);
    std::sort(names->begin(), names->end());
    std::sort(want.begin(), want.end());
    EXPECT_EQ(*names, want);
}

TEST(CanonicalLocation, ResolvesTheFoldersOnTheWayButKeepsTheLastComponent) {
    TempFolder t;
    const std::string base = *resolve_path(t.path().string());
    fs::create_directories(t / "real/sub");
    fs::create_symlink(t / "real", t / "via");
    fs::create_symlink(t / "real", t / "real/sub/up");
    const std::pair<std::string, std::string> cases[] = {
        {t / "via/x", base + "/real/x"},              // a link on the way is resolved
        {t / "via", base + "/via"},                   // the last component stays the link
        {t / "via/", base + "/via"},                  // trailing "/" ignored
        {t / "real/sub/../sub//x", base + "/real/sub/x"},
        {t / "real/sub/..", base + "/real"},          // a last ".." is resolved
        {t / "real/sub/.", base + "/real/sub"},
        {t / "real/sub/up/missing", base + "/real/missing"},  // the item need not exist
        {"/", "/"},
        {"//", "/"},
    };
    for (const auto& [path, want] : cases) {
        auto got = canonical_location(path);
        ASSERT_TRUE(got) << path;
        EXPECT_EQ(*got, want) << path;
    }
    EXPECT_FALSE(canonical_location(t / "missing/x"));
    EXPECT_FALSE(canonical_location(""));

    const fs::path before = fs::current_path();
    fs::current_path(t / "real");
    EXPECT_EQ(*canonical_location("sub"), base + "/real/sub");
    EXPECT_EQ(*canonical_location(".."), base);
    fs::current_path(before);
}

TEST(FolderHooks, InjectFailuresByCallAndName) {
    TempFolder t;
    fs::create_directory(t / "d");
    test_hooks::FolderHooks hooks{[](std::string_view call, std::string_view name) {
        return call == "openat" && name.ends_with("/d") ? EACCES : 0;
    }};
    test_hooks::install_folder_hooks(&hooks);
    const EntryInfo d = *entry_info(Folder::working(), t / "d");
    auto opened = open_folder(Folder::working(), t / "d", d);
    test_hooks::install_folder_hooks(nullptr);
    ASSERT_FALSE(opened);
    EXPECT_EQ(opened.error().kind(), ErrorKind::PermissionDenied);
    EXPECT_TRUE(open_folder(Folder::working(), t / "d", d));
}

TEST(EraseSteps, ReadOnlyIsClearedOnTheFileNeverThroughALink) {
    TempFolder dir;
    const auto file = dir.path() / "ro";
    std::ofstream(file) << "x";
    fs::permissions(file, fs::perms::owner_read | fs::perms::group_read);
    const auto target = dir.path() / "target";
    std::ofstream(target) << "t";
    fs::permissions(target, fs::perms::owner_read);
    const auto link = dir.path() / "link";
    fs::create_symlink(target, link);
    const auto grant = [](const fs::path& p) { return grant_owner_write_at(AT_FDCWD, p.string(), p.string()); };

    ASSERT_TRUE(grant(file));
    EXPECT_EQ(fs::status(file).permissions(), fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    EXPECT_FALSE(grant(link));
    EXPECT_EQ(fs::status(target).permissions(), fs::perms::owner_read);
    EXPECT_FALSE(grant(dir.path()));  // a folder is not a file
    EXPECT_EQ(grant(dir.path() / "missing").error().kind(), ErrorKind::NotFound);
}

TEST(EraseSteps, RemovalNamesTheEntryNotWhatItPointsTo) {
    TempFolder dir;
    const auto target = dir.path() / "target";
    fs::create_directory(target);
    std::ofstream(target / "keep") << "k";
    fs::create_directory_symlink(target, dir.path() / "folder-link");
    fs::create_directory(dir.path() / "empty");
    auto here = open_folder_path(dir.path().string());
    ASSERT_TRUE(here);

    ASSERT_TRUE(remove_file_in(*here, "folder-link", "folder-link"));
    EXPECT_TRUE(fs::exists(target / "keep"));
    EXPECT_FALSE(remove_folder_in(*here, "target", "target"));  // not empty
    EXPECT_FALSE(remove_file_in(*here, "target", "target"));    // a folder is no file
    ASSERT_TRUE(remove_folder_in(*here, "empty", "empty"));
    EXPECT_FALSE(fs::exists(dir.path() / "empty"));
    for (const char* not_one_name : {"", ".", "..", "target/keep"})
        EXPECT_EQ(remove_file_in(*here, not_one_name, not_one_name).error().os_code(), EINVAL) << not_one_name;
}

// Links in the base are followed, a link anywhere below it is not; entries are then named
// relative to the folder reached.
TEST(EraseSteps, AFolderBelowIsReachedWithoutAnyLink) {
    TempFolder dir;
    fs::create_directories(dir.path() / "real/a/b");
    std::ofstream(dir.path() / "real/a/b/f") << "f";
    fs::create_directory_symlink(dir.path() / "real", dir.path() / "via");
    fs::create_directory_symlink(dir.path() / "real/a", dir.path() / "real/link-a");

    auto via = open_folder_path((dir.path() / "via").string());
    ASSERT_TRUE(via);
    auto a = open_folder_beneath(*via, "a", "a");
    ASSERT_TRUE(a);
    auto reached = open_folder_beneath(*a, "b", "a/b");
    ASSERT_TRUE(reached) << reached.error().text();
    const auto status = entry_info(*reached, "f");
    ASSERT_TRUE(status);
    EXPECT_EQ(status->kind, EntryKind::File);
    EXPECT_FALSE(empty_folder_at(*reached, "."));
    ASSERT_TRUE(remove_file_in(*reached, "f", "f"));
    EXPECT_TRUE(empty_folder_at(*reached, "."));
    EXPECT_FALSE(remove_file_in(*reached, "../b", "../b"));  // one name only

    auto real = open_folder_path((dir.path() / "real").string());
    ASSERT_TRUE(real);
    EXPECT_FALSE(open_folder_beneath(*real, "link-a", "link-a"));
}

// With openat2 and without it (a kernel before 5.6), a folder below is reached by one name,
// never through a link and never into another mounted file system.
TEST(EraseSteps, AFolderBeneathIsNeverALinkNorAMountPoint) {
    TempFolder t;
    fs::create_directories(t / "d/in");
    fs::create_directory(t / "m");
    fs::create_directory_symlink(t / "d", t / "link");
    const bool root = ::geteuid() == 0;
    const bool mounted = root && ::mount("tmpfs", (t / "m").c_str(), "tmpfs", 0, "size=64k") == 0;
    for (const bool without_openat2 : {false, true}) {
        SCOPED_TRACE(without_openat2 ? "openat and a device check" : "openat2");
        test_hooks::FolderHooks hooks{
            [](std::string_view call, std::string_view) { return call == "openat2" ? ENOSYS : 0; }};
        if (without_openat2) test_hooks::install_folder_hooks(&hooks);
        auto top = open_folder_path(t.path().string());
        ASSERT_TRUE(top);
        auto d = open_folder_beneath(*top, "d", "d");
        ASSERT_TRUE(d) << d.error().text();
        EXPECT_EQ(d->identity(), entry_info(*top, "d")->identity());
        EXPECT_TRUE(open_folder_beneath(*d, "in", "d/in"));
        EXPECT_EQ(open_folder_beneath(*top, "link", "link").error().os_code(), ENOTDIR);  // O_DIRECTORY meets the link itself
        EXPECT_EQ(open_folder_beneath(*top, "d/in", "d/in").error().os_code(), EINVAL);  // one name only
        if (mounted) {
            EXPECT_EQ(open_folder_beneath(*top, "m", "m").error().kind(), ErrorKind::MountPoint);
        }
        test_hooks::install_folder_hooks(nullptr);
    }
    if (mounted) {
        EXPECT_EQ(::umount2((t / "m").c_str(), 0), 0);
    }
    if (!mounted) GTEST_SKIP() << "the mount-point half needs root to mount a tmpfs";
}

TEST(FileSystemType, AnsweredForTheFolderAndForAnEntryWithoutFollowingALink) {
    TempFolder t;
    write_file(t / "f", 10);
    fs::create_symlink("/proc/self", t / "to-proc");
    const auto here = Folder::working();
    const auto folder_info = entry_info(here, t.path().string());
    ASSERT_TRUE(folder_info);
    const auto folder = open_folder(here, t.path().string(), *folder_info);
    ASSERT_TRUE(folder);
    const auto of_folder = file_system_type(*folder);
    ASSERT_TRUE(of_folder);
    EXPECT_EQ(file_system_type_at(*folder, "f").value_or(0), *of_folder);
    // The link itself lies here; its target, /proc, is another file system.
    EXPECT_EQ(file_system_type_at(*folder, "to-proc").value_or(0), *of_folder);
    EXPECT_EQ(file_system_type_at(here, "/proc/self").value_or(0), 0x9fa0u);  // procfs
    EXPECT_EQ(file_system_type_at(*folder, "missing").error().kind(), ErrorKind::NotFound);
}

// Only ext4 answers; any other file system cannot tell, and its small files are asked one by one.
TEST(Ext4InlineData, AnotherFileSystemCannotTell) {
    const auto proc = open_folder_path("/proc");
    ASSERT_TRUE(proc);
    EXPECT_FALSE(ext4_inline_data_feature(*proc));
}

TEST(SharedExtents, NoneInAPlainFileAndOnlyRegularFilesAreAsked) {
    TempFolder t;
    write_file(t / "f", 100000);
    ASSERT_EQ(::mkfifo((t / "fifo").c_str(), 0600), 0);
    fs::create_symlink(t / "f", t / "link");
    const auto here = Folder::working();
    const auto plain = has_shared_extents_at(here, t / "f", t / "f");
    if (!plain && plain.error().kind() == ErrorKind::Unsupported) GTEST_SKIP() << "no FIEMAP on this file system";
    ASSERT_TRUE(plain);
    EXPECT_FALSE(*plain);
    // A FIFO would block an open for reading and a link would lead elsewhere: neither is opened.
    for (const char* name : {"fifo", "link"})
        EXPECT_EQ(has_shared_extents_at(here, t / name, t / name).error().kind(), ErrorKind::InvalidInput) << name;
}
