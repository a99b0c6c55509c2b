// The file layer's own promises: the exclusive open keeps other processes out and survives a
// lease break, only regular files open, renames never replace, and tree removal stays inside
// its own file system.

#include <gtest/gtest.h>

#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <fcntl.h>
#include <fstream>
#include <sched.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

#include "apoio/montagem.hpp"
#include "plataforma/arquivos.hpp"

namespace {

namespace fs = std::filesystem;

class ArquivosTest : public testing::Test {
protected:
    void SetUp() override {
        std::string tmpl = (fs::temp_directory_path() / "velmora-arquivos-XXXXXX").string();
        ASSERT_NE(::mkdtemp(tmpl.data()), nullptr);
        dir_ = tmpl;
    }
    void TearDown() override {
        std::error_code ec;
        fs::remove_all(dir_, ec);
    }
    static void write(const fs::path& p, const std::string& text) { std::ofstream(p, std::ios::binary) << text; }
    static std::string read(const fs::path& p) {
        std::ifstream in(p, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
    fs::path dir_;
};

// Runs `body` in a child process and returns its exit code.
template <class F>
pid_t spawn(F body) {
    const pid_t pid = ::fork();
    if (pid == 0) ::_exit(body());
    return pid;
}

int exit_code(pid_t pid) {
    int status = 0;
    if (::waitpid(pid, &status, 0) != pid || !WIFEXITED(status)) return -1;
    return WEXITSTATUS(status);
}

TEST_F(ArquivosTest, HeldFileKeepsOthersOutAndALeaseBreakNeverEndsTheProcess) {
    const fs::path file = dir_ / "f";
    write(file, "conteudo");
    auto held = plataforma::open_exclusive(file);
    ASSERT_TRUE(held.has_value()) << held.error().text();
    if (!held->leased()) GTEST_SKIP() << "this file system offers no leases; exclusivity rests on the open alone";

    // An open that may not wait is refused while the file is held.
    const pid_t quick = spawn([&] {
        const int fd = ::open(file.c_str(), O_RDONLY | O_NONBLOCK);
        return fd < 0 && errno == EWOULDBLOCK ? 0 : 1;
    });
    EXPECT_EQ(exit_code(quick), 0);
    // A second exclusive open (here or in another Velmora) reads as "in use".
    const auto second = plataforma::open_exclusive(file);
    ASSERT_FALSE(second.has_value());
    EXPECT_EQ(second.error().kind(), plataforma::ErrorKind::InUse);

    // An open that waits breaks the lease: the kernel signals us, and we must live through it.
    const pid_t waiting = spawn([&] { return ::open(file.c_str(), O_RDONLY) >= 0 ? 0 : 1; });
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (::fcntl(held->descriptor(), F_GETLEASE) == F_WRLCK && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    EXPECT_NE(::fcntl(held->descriptor(), F_GETLEASE), F_WRLCK) << "the waiting open never broke the lease";
    ASSERT_TRUE(plataforma::write_all_at(*held, 0, std::span<const std::uint8_t>(
                                                       reinterpret_cast<const std::uint8_t*>("X"), 1)));
    held = plataforma::Result<plataforma::ExclusiveFile>(plataforma::ExclusiveFile());  // release: the opener goes on
    EXPECT_EQ(exit_code(waiting), 0);
    EXPECT_EQ(read(file), "Xonteudo");
}

TEST_F(ArquivosTest, OnlyARegularFileOpensAndNothingIsWrittenOtherwise) {
    write(dir_ / "alvo", "intacto");
    fs::create_symlink(dir_ / "alvo", dir_ / "link");
    ASSERT_EQ(::mkfifo((dir_ / "fifo").c_str(), 0600), 0);
    fs::create_directory(dir_ / "pasta");
    fs::create_hard_link(dir_ / "alvo", dir_ / "segundo-nome");
    struct Case {
        const char* name;
        int os_code;  // 0: an error of kind InvalidInput without an OS code
    };
    for (const Case c : {Case{"link", ELOOP}, Case{"fifo", 0}, Case{"pasta", EISDIR}, Case{"nada", ENOENT},
                         Case{"segundo-nome", 0}}) {
        const auto f = plataforma::open_exclusive(dir_ / c.name);
        ASSERT_FALSE(f.has_value()) << c.name;
        if (c.os_code) {
            EXPECT_EQ(f.error().os_code(), c.os_code) << c.name;
        } else {
            EXPECT_EQ(f.error().kind(), plataforma::ErrorKind::InvalidInput) << c.name;
        }
    }
    EXPECT_EQ(read(dir_ / "alvo"), "intacto");
}

TEST_F(ArquivosTest, ShortReadIsAnUnexpectedEnd) {
    write(dir_ / "f", "abc");
    auto f = plataforma::open_exclusive(dir_ / "f");
    ASSERT_TRUE(f.has_value());
    std::uint8_t buf[4];
    const auto r = plataforma::read_exact_at(*f, 0, buf);
    ASSERT_FALSE(r.has_value());
    EXPECT_EQ(r.error().kind(), plataforma::ErrorKind::UnexpectedEof);
    EXPECT_EQ(r.error().text(), "failed to fill whole buffer");
    EXPECT_TRUE(plataforma::read_exact_at(*f, 1, std::span(buf, 2)));
    EXPECT_EQ(buf[0], 'b');
    EXPECT_EQ(plataforma::file_size(*f), 3u);
}

TEST_F(ArquivosTest, AttributesAtReadTheEntryOfTheOpenFolderAndNameTheGivenPath) {
    fs::create_directory(dir_ / "pasta");
    write(dir_ / "pasta" / "f", "abc");
    fs::create_hard_link(dir_ / "pasta" / "f", dir_ / "pasta" / "g");
    fs::create_symlink("f", dir_ / "pasta" / "link");
    const int folder = ::open((dir_ / "pasta").c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    ASSERT_GE(folder, 0);

    const auto file = plataforma::attributes_no_follow_at(folder, "f", "/shown/f");
    ASSERT_TRUE(file.has_value()) << file.error().text();
    EXPECT_EQ(file->type, plataforma::FileType::Regular);
    EXPECT_EQ(file->size, 3u);
    EXPECT_EQ(file->links, 2u);
    const auto link = plataforma::attributes_no_follow_at(folder, "link", "/shown/link");
    ASSERT_TRUE(link.has_value());
    EXPECT_EQ(link->type, plataforma::FileType::Symlink);

    struct Case {
        std::string name;
        plataforma::ErrorKind kind;
    };
    for (const Case& c : {Case{"nada", plataforma::ErrorKind::NotFound},
                          Case{std::string("f\0x", 3), plataforma::ErrorKind::InvalidInput}}) {
        const auto r = plataforma::attributes_no_follow_at(folder, c.name, "/shown/path");
        ASSERT_FALSE(r.has_value()) << c.name;
        EXPECT_EQ(r.error().kind(), c.kind) << c.name;
        EXPECT_EQ(r.error().path(), "/shown/path") << c.name;
    }
    ::close(folder);
}

TEST_F(ArquivosTest, RenameNeverReplacesAnExistingEntry) {
    write(dir_ / "de", "origem");
    write(dir_ / "arquivo", "outro");
    fs::create_symlink(dir_ / "nenhum", dir_ / "link-solto");
    fs::create_directory(dir_ / "pasta");
    for (const char* taken : {"arquivo", "link-solto", "pasta"}) {
        const auto r = plataforma::rename_no_replace(dir_ / "de", dir_ / taken);
        ASSERT_FALSE(r.has_value()) << taken;
        EXPECT_EQ(r.error().os_code(), EEXIST) << taken;
    }
    EXPECT_EQ(read(dir_ / "de"), "origem");
    EXPECT_EQ(read(dir_ / "arquivo"), "outro");
    EXPECT_TRUE(fs::is_symlink(dir_ / "link-solto"));
    ASSERT_TRUE(plataforma::rename_no_replace(dir_ / "de", dir_ / "livre"));
    EXPECT_EQ(read(dir_ / "livre"), "origem");
}

// A file system mounted inside the tree is not emptied. Runs in a child with a mount
// namespace of its own, so nothing of the machine's mounts changes.
TEST_F(ArquivosTest, RemoveTreeDoesNotEnterAFileSystemMountedInside) {
    const fs::path outside = dir_ / "fora";
    const fs::path tree = dir_ / "arvore";
    fs::create_directories(outside);
    fs::create_directories(tree / "montado");
    write(outside / "guardado", "sim");
    const pid_t child = spawn([&] {
        if (!apoio::own_mount_namespace()) return 77;
        if (::mount("velmora-teste", (tree / "montado").c_str(), "tmpfs", 0, nullptr) != 0) return 77;
        std::ofstream((tree / "montado" / "dentro")) << "fica";
        const auto r = plataforma::remove_tree(tree);
        const bool kept = fs::exists(tree / "montado" / "dentro");
        ::umount((tree / "montado").c_str());
        return !r.has_value() && kept ? 0 : 1;
    });
    const int code = exit_code(child);
    if (code == 77) GTEST_SKIP() << "needs root to make a mount namespace with a tmpfs";
    EXPECT_EQ(code, 0);
    EXPECT_EQ(read(outside / "guardado"), "sim");
}

}  // namespace

TEST_F(ArquivosTest, DataRangesLeaveHolesOut) {
    const fs::path f = dir_ / "esparso";
    const int fd = ::open(f.c_str(), O_CREAT | O_WRONLY | O_CLOEXEC, 0600);
    ASSERT_GE(fd, 0);
    ASSERT_EQ(::pwrite(fd, "abc", 3, 1 << 20), 3);
    ASSERT_EQ(::ftruncate(fd, 4 << 20), 0);
    ::close(fd);
    write(dir_ / "denso", std::string(10000, 'x'));
    write(dir_ / "vazio", "");
    struct Case {
        const char* name;
        std::vector<plataforma::ByteRange> ranges;
    };
    const auto block = static_cast<std::uint64_t>(::sysconf(_SC_PAGESIZE));
    for (const Case& c : {Case{"esparso", {{1 << 20, (1 << 20) + block}}}, Case{"denso", {{0, 10000}}},
                          Case{"vazio", {}}}) {
        auto file = plataforma::open_exclusive(dir_ / c.name);
        ASSERT_TRUE(file) << c.name;
        const auto ranges = plataforma::data_ranges(*file, plataforma::file_size(*file).value());
        ASSERT_TRUE(ranges) << c.name;
        if (std::string(c.name) == "esparso" && ranges->size() == 1 && ranges->front().start == 0)
            GTEST_SKIP() << "this file system keeps no holes";
        EXPECT_EQ(*ranges, c.ranges) << c.name;
    }
}
