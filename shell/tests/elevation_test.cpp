// The elevated copy's private folder: the page's data copied from the user's, links left
// behind, the runtime folder its own, nothing new in the user's folders, and all of it gone
// at the end.

#include "elevation.hpp"

#include <sys/stat.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>

#include "apoio/ambiente.hpp"

namespace fs = std::filesystem;

namespace {

// The default recursive iterator does not descend through directory links. The "elsewhere" link is
// therefore listed as one entry, and the folder outside is never walked.
std::set<std::string> tree_of(const fs::path& root) {
    std::set<std::string> entries;
    for (auto it = fs::recursive_directory_iterator(root); it != fs::recursive_directory_iterator(); ++it)
        entries.insert(fs::relative(it->path(), root).string());
    return entries;
}

}  // namespace

// The user's data holds a real file, a link to a file outside and a link to a folder outside. The
// snapshot taken before the session is compared with the tree after it.
TEST(ElevatedSession, StartsFromACopyOfTheUsersPageDataAndLeavesTheUsersFoldersAlone) {
    apoio::TempDir home;
    apoio::TempDir outside;
    const fs::path data = home.path() / ".local/share/com.orvane.velmora";
    fs::create_directories(data / "localstorage");
    std::ofstream(data / "localstorage/velmora_app_0.localstorage") << "idioma=de;tema=escuro";
    std::ofstream(outside.path() / "secret") << "not the page's";
    fs::create_symlink(outside.path() / "secret", data / "localstorage/link");
    fs::create_directory_symlink(outside.path(), data / "elsewhere");
    const auto before = tree_of(home.path());
    // A runtime directory is set beforehand so the test can see the session replace it. EnvVar
    // restores the old value when the test ends.
    apoio::EnvVar runtime("XDG_RUNTIME_DIR", "/run/user/1000");

    std::string folder;
    {
        // The session lives only inside this block. Its destruction must remove the whole private
        // folder, which is checked right after the block.
        auto session = shell::ElevatedSession::start(home.path().string(), "com.orvane.velmora");
        ASSERT_TRUE(session);
        folder = session->folder();
        struct stat st{};
        ASSERT_EQ(stat(folder.c_str(), &st), 0);
        // The folder is private: mode 0700, owned by the effective user, and placed outside the
        // user's home.
        EXPECT_EQ(st.st_mode & 07777, 0700u);
        EXPECT_EQ(st.st_uid, geteuid());
        EXPECT_FALSE(folder.starts_with(home.path().string()));
        EXPECT_EQ(std::string(std::getenv("XDG_RUNTIME_DIR")), folder + "/runtime");
        const fs::path copy = session->data_folder();
        std::ifstream stored(copy / "localstorage/velmora_app_0.localstorage");
        EXPECT_EQ(std::string(std::istreambuf_iterator<char>(stored), {}), "idioma=de;tema=escuro");
        // symlink_status looks at the link itself, not at its target. This shows that links were
        // left out of the copy instead of being followed into it.
        EXPECT_FALSE(fs::exists(fs::symlink_status(copy / "localstorage/link")));
        EXPECT_FALSE(fs::exists(fs::symlink_status(copy / "elsewhere")));
        // The web view writes into the copy while the program runs.
        std::ofstream(copy / "localstorage/velmora_app_0.localstorage") << "changed";
    }
    EXPECT_FALSE(fs::exists(folder));
    EXPECT_EQ(tree_of(home.path()), before);
    std::ifstream original(data / "localstorage/velmora_app_0.localstorage");
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(original), {}), "idioma=de;tema=escuro");
    EXPECT_TRUE(fs::exists(outside.path() / "secret"));
}

TEST(ElevatedSession, AUserWithoutPageDataStartsEmpty) {
    apoio::TempDir home;
    // XDG_RUNTIME_DIR is removed, yet the session still creates its own runtime folder.
    apoio::EnvVar runtime("XDG_RUNTIME_DIR", nullptr);
    auto session = shell::ElevatedSession::start(home.path().string(), "com.orvane.velmora");
    ASSERT_TRUE(session);
    // With no page data to copy, no data folder is created at all.
    EXPECT_FALSE(fs::exists(session->data_folder()));
    EXPECT_TRUE(fs::is_directory(session->folder() + "/runtime"));
    // Starting a session leaves nothing behind in the user's home.
    EXPECT_TRUE(fs::is_empty(home.path()));
}
