/*
 * Exercises the process layer. It parses XDG user-dirs text, and finds the user's id and home,
 * with PKEXEC_UID taking over when running as root. It starts programs without a shell and reaps
 * them, and tells pkexec hand-overs from refusals. It runs system tools with their input and both
 * outputs captured, swaps the ProgramStarter behind the free functions, runs code on a named
 * thread with a set stack size, and creates folders and whole files. Checks that need root skip
 * when the test is not run as root.
 */
#include "plataforma/processo.hpp"

#include "apoio/ambiente.hpp"

#include <pthread.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <pwd.h>
#include <sstream>
#include <stdexcept>
#include <thread>

using namespace plataforma;
namespace fs = std::filesystem;

namespace {

using apoio::EnvVar;
using apoio::TempDir;

// Polls every 10 ms, at most 200 times, so it gives up after about two seconds; detached children
// show their effects only later.
bool wait_until(const std::function<bool()>& condition) {
    for (int i = 0; i < 200; ++i) {
        if (condition()) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return false;
}

// A file that does not exist yet reads as an empty string, which the polls below rely on.
std::string slurp(const fs::path& p) {
    std::ifstream in(p);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

}  // namespace

TEST(UserDirs, LinesAreReadTheWayXdgWritesThem) {
    // Keys lose their XDG_ prefix and _DIR suffix, and $HOME is replaced by the home given. A
    // trailing slash is dropped, and an escaped quote becomes a plain quote. OTHER_DIR (no XDG_
    // prefix) and the unclosed quote are rejected too.
    const std::string text =
        "# written by xdg-user-dirs-update\n"
        "XDG_DESKTOP_DIR=\"$HOME/Área de Trabalho\"\n"
        "  XDG_DOWNLOAD_DIR=\"$HOME/Downloads/\"\n"
        "XDG_MUSIC_DIR=\"/srv/música\"\n"
        "XDG_TEMPLATES_DIR=\"$HOME/\"\n"            // switched off: the home folder itself
        "XDG_PUBLICSHARE_DIR=\"$HOME\"\n"           // switched off as well
        "XDG_VIDEOS_DIR=\"$HOME/V\\\"deos\"\n"      // an escaped quotation mark
        "XDG_PICTURES_DIR=relative/path\n"          // not quoted: not a folder line
        "XDG_DOCUMENTS_DIR=\"Documents\"\n"         // neither $HOME nor absolute
        "OTHER_DIR=\"$HOME/x\"\n"
        "XDG_BROKEN_DIR=\"$HOME/unclosed\n";
    const auto folders = parse_user_dirs(text, "/home/u");
    // Four lines survive, kept in file order.
    ASSERT_EQ(folders.size(), 4u);
    EXPECT_EQ(folders[0].key, "DESKTOP");
    EXPECT_EQ(folders[0].path, "/home/u/Área de Trabalho");
    EXPECT_EQ(folders[1].key, "DOWNLOAD");
    EXPECT_EQ(folders[1].path, "/home/u/Downloads");
    EXPECT_EQ(folders[2].path, "/srv/música");
    EXPECT_EQ(folders[3].key, "VIDEOS");
    EXPECT_EQ(folders[3].path, "/home/u/V\"deos");
}

TEST(UserDirs, AMissingFileGivesNoFolders) {
    // A folder with no user-dirs.dirs gives an empty list, not an error; read_user_dirs takes the
    // folder and reads that file inside it.
    EXPECT_TRUE(read_user_dirs("/nonexistent-velmora", "/home/u").empty());
    TempDir dir;
    std::ofstream(dir.path() / "user-dirs.dirs") << "XDG_MUSIC_DIR=\"$HOME/Música\"\n";
    const auto folders = read_user_dirs(dir.path().string(), "/h");
    ASSERT_EQ(folders.size(), 1u);
    EXPECT_EQ(folders[0].path, "/h/Música");
}

// As root, a numeric PKEXEC_UID becomes the user, and root's own $HOME is not used as that user's
// home. A non-numeric one is ignored, so getuid and $HOME count again.
TEST(Identity, PkexecNamesTheUserWhoAskedForTheElevation) {
    if (geteuid() != 0) GTEST_SKIP() << "PKEXEC_UID only counts for a process running as root";
    {
        EnvVar pk("PKEXEC_UID", "65534");
        EnvVar home("HOME", "/root");
        EXPECT_EQ(user_id(), 65534u);
        EXPECT_NE(user_home(), std::optional<std::string>("/root"));
    }
    {
        EnvVar pk("PKEXEC_UID", "not a number");
        EnvVar home("HOME", "/x");
        EXPECT_EQ(user_id(), getuid());
        EXPECT_EQ(user_home(), std::optional<std::string>("/x"));
    }
    EnvVar pk("PKEXEC_UID", nullptr);
    // No usable $HOME (unset, empty or relative): the password database's home.
    const passwd* me = ::getpwuid(::getuid());
    ASSERT_NE(me, nullptr);
    for (const char* value : {static_cast<const char*>(nullptr), "", "relativo"}) {
        EnvVar home("HOME", value);
        EXPECT_EQ(user_home(), std::optional<std::string>(me->pw_dir)) << (value ? value : "unset");
    }
    // The test only gets this far as root.
    EXPECT_TRUE(running_as_admin());
}

TEST(Identity, ProgramPathHostNameAndWorkingFolder) {
    const auto exe = own_program_path();
    ASSERT_TRUE(exe);
    EXPECT_TRUE(exe->ends_with("plataforma_processo_tests"));
    ASSERT_TRUE(host_name());
    EXPECT_FALSE(host_name()->empty());
    EXPECT_EQ(working_folder().value(), fs::current_path().string());
    // A variable set to an empty string is present as "", not nullopt.
    EnvVar set("VELMORA_PROCESSO_TESTE", "");
    EXPECT_EQ(environment_variable("VELMORA_PROCESSO_TESTE"), std::optional<std::string>(""));
    EXPECT_EQ(environment_variable("VELMORA_PROCESSO_TESTE_AUSENTE"), std::nullopt);
}

TEST(StartProgram, StartsWithoutAShellAndReapsTheChild) {
    TempDir dir;
    const auto pid_file = dir.path() / "pid";
    // A text with shell characters stays one argument: no shell ever sees it.
    const auto odd = dir.path() / "a b;$(touch x)";
    // After "-c" and the script, "sh" becomes $0 and the two paths become $1 and $2. The script
    // writes its pid and then makes the oddly named file.
    ASSERT_TRUE(start_program("sh", {"-c", "echo $$ > \"$1\"; : > \"$2\"", "sh", pid_file.string(), odd.string()}));
    ASSERT_TRUE(wait_until([&] { return fs::exists(odd) && !slurp(pid_file).empty(); }));
    EXPECT_FALSE(fs::exists(dir.path() / "x"));
    // /proc/<pid>/stat stays while an unreaped zombie remains, so its going away shows the child
    // was reaped.
    const std::string stat_path = "/proc/" + std::to_string(std::stoi(slurp(pid_file))) + "/stat";
    // Once the child has ended nothing of it stays behind (no zombie).
    EXPECT_TRUE(wait_until([&] { return !fs::exists(stat_path); }));
}

TEST(StartProgram, AProgramThatIsNotThereFailsWithNotFound) {
    const auto r = start_program("velmora-no-such-program", {});
    ASSERT_FALSE(r);
    EXPECT_EQ(r.error().kind(), ErrorKind::NotFound);
    // The failure comes back at once and carries the OS code in its text.
    EXPECT_NE(r.error().text().find("(os error"), std::string::npos);
}

TEST(StartElevated, TellsAHandOverFromARefusal) {
    // A stand-in pkexec on PATH: it refuses when its first argument says so, else it hands
    // over to the program the way pkexec does (exec).
    TempDir dir;
    // Exit codes 126 and 127 must both read as Refused. Any program it execs counts as Started,
    // whether it ends at once (/bin/true) or is still running (sleep 0.5).
    const auto fake = dir.path() / "pkexec";
    std::ofstream(fake) << "#!/bin/sh\n"
                           "[ \"$1\" = refuse ] && exit 126\n"
                           "[ \"$1\" = fail ] && exit 127\n"
                           "exec \"$@\"\n";
    fs::permissions(fake, fs::perms::owner_all);
    // The temporary folder goes first so this pkexec is found before any other. If PATH is unset,
    // a default list is used.
    const std::string path = dir.path().string() + ":" + (std::getenv("PATH") ? std::getenv("PATH") : "/usr/bin:/bin");
    EnvVar env("PATH", path.c_str());
    auto starter = system_program_starter();
    EXPECT_EQ(starter->start_elevated({"refuse"}).value(), Elevation::Refused);
    EXPECT_EQ(starter->start_elevated({"fail"}).value(), Elevation::Refused);
    EXPECT_EQ(starter->start_elevated({"/bin/sleep", "0.5"}).value(), Elevation::Started);
    EXPECT_EQ(starter->start_elevated({"/bin/true"}).value(), Elevation::Started);
}

// Running as root with PKEXEC_UID=65534, start runs the program as that user. The opener reports
// uid and gid 65534, HOME taken from that user's passwd entry, no XDG_RUNTIME_DIR or PKEXEC_UID,
// and its argument unchanged.
TEST(StartProgram, UnderPkexecWhatIsOpenedRunsAsTheAskingUserInThatUsersSession) {
    if (geteuid() != 0) GTEST_SKIP() << "needs root: only an elevated copy starts programs as another user";
    TempDir dir;
    // The folder must be searchable by others so the lower user can reach opener; out is writable
    // by all so it can write there.
    fs::permissions(dir.path(), fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                                    fs::perms::others_read | fs::perms::others_exec);
    const auto out = dir.path() / "out";
    fs::create_directory(out);
    fs::permissions(out, fs::perms::all);
    const auto opener = dir.path() / "opener";
    // Writing seen.tmp and then renaming it means the poll never reads a half-written file.
    std::ofstream(opener) << "#!/bin/sh\n"
                             "o=\"$(dirname \"$0\")/out\"\n"
                             "{ id -u; id -g; echo \"$HOME\"; echo \"${XDG_RUNTIME_DIR-unset}\"; "
                             "echo \"${PKEXEC_UID-unset}\"; echo \"$1\"; } > \"$o/seen.tmp\"\n"
                             "mv \"$o/seen.tmp\" \"$o/seen\"\n";
    fs::permissions(opener, fs::perms::all & ~fs::perms::group_write & ~fs::perms::others_write);
    // nobody stands for the user who asked; the elevated copy's own runtime folder is root's.
    EnvVar asked("PKEXEC_UID", "65534");
    EnvVar runtime("XDG_RUNTIME_DIR", dir.path().c_str());
    ASSERT_TRUE(system_program_starter()->start(opener.string(), {"a b $(x)"}));
    bool seen = false;
    // Up to 3000 rounds of 10 ms, about 30 seconds.
    for (int i = 0; i < 3000 && !seen; ++i) {
        seen = fs::exists(out / "seen");
        if (!seen) std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    ASSERT_TRUE(seen) << "the opener never ran";
    EXPECT_EQ(slurp(out / "seen"), "65534\n65534\n/nonexistent\nunset\nunset\na b $(x)\n");
    struct stat st{};
    ASSERT_EQ(stat((out / "seen").c_str(), &st), 0);
    EXPECT_EQ(st.st_uid, 65534u);  // what the opened program makes is the user's
}

TEST(StartProgram, ATestCanPutItsOwnStarterInPlace) {
    // Records the program names start and run are given, so the test can see which calls reached
    // it.
    struct Recorder : ProgramStarter {
        std::vector<std::string> seen;
        Result<void> start(const std::string& program, const std::vector<std::string>&) override {
            seen.push_back(program);
            return {};
        }
        Result<Elevation> start_elevated(const std::vector<std::string>&) override { return Elevation::Refused; }
        Result<ProgramRun> run(const std::string& program, const std::vector<std::string>&, std::string_view) override {
            seen.push_back(program);
            return ProgramRun{3, "", ""};
        }
    };
    auto recorder = std::make_shared<Recorder>();
    // replace_program_starter returns the starter it replaces so it can be put back.
    // start_program, start_elevated and run_program all go through whichever starter is installed.
    auto previous = replace_program_starter(recorder);
    EXPECT_TRUE(start_program("xdg-open", {"https://x"}));
    EXPECT_EQ(start_elevated({"/x"}).value(), Elevation::Refused);
    EXPECT_EQ(run_program("fstrim", {"-v", "/"}).value().exit_code, 3);
    replace_program_starter(previous);
    // start_elevated records nothing, so only the two names appear.
    EXPECT_EQ(recorder->seen, (std::vector<std::string>{"xdg-open", "fstrim"}));
    // With the previous starter back, a missing program fails again.
    EXPECT_FALSE(start_program("velmora-no-such-program", {}));
}

TEST(RunProgram, SystemToolRunsToItsEndWithInputAndBothOutputsCaptured) {
    auto starter = system_program_starter();
    // 200,000 bytes is more than a pipe's usual buffer, so input and output must be moved while
    // the tool runs.
    const std::string big(200'000, 'x');
    struct Case {
        const char* what;
        std::string program;
        std::vector<std::string> args;
        std::string input;
        ProgramRun expected;
    };
    const Case cases[] = {
        {"input reaches standard input", "cat", {}, "abc\n", {0, "abc\n", ""}},
        {"input beyond a pipe's usual capacity", "cat", {}, big, {0, big, ""}},
        {"exit code and standard error", "sh", {"-c", "echo partial; echo 'no disk' >&2; exit 3"}, "", {3, "partial\n", "no disk\n"}},
        // Both pipes fill up at once: the tool never waits on us.
        {"both outputs beyond a pipe's capacity", "sh", {"-c", "head -c 200000 /dev/zero | tr '\\0' x; head -c 200000 /dev/zero | tr '\\0' x >&2"}, "", {0, big, big}},
        {"a signal ends it", "sh", {"-c", "kill -KILL $$"}, "", {128 + 9, "", ""}},
    };
    for (const auto& c : cases) {
        auto run = starter->run(c.program, c.args, c.input);
        ASSERT_TRUE(run) << c.what << ": " << run.error().text();
        EXPECT_EQ(run->exit_code, c.expected.exit_code) << c.what;
        EXPECT_EQ(run->out, c.expected.out) << c.what;
        EXPECT_EQ(run->err, c.expected.err) << c.what;
    }
}

// run looks for tools only in fixed system folders. A name found only through PATH, an absolute
// path outside those folders, a relative path climbing with "..", and an empty name are all
// NotFound.
TEST(RunProgram, ToolsComeOnlyFromTheSystemFoldersNeverFromPath) {
    TempDir dir;
    const fs::path planted = dir.path() / "velmora-planted-tool";
    std::ofstream(planted) << "#!/bin/sh\necho planted\n";
    fs::permissions(planted, fs::perms::owner_all);
    EnvVar env("PATH", dir.path().c_str());
    auto starter = system_program_starter();
    for (const std::string& program : std::vector<std::string>{"velmora-planted-tool", planted.string(), "../bin/sh", ""}) {
        auto run = starter->run(program, {}, "");
        ASSERT_FALSE(run) << program;
        EXPECT_EQ(run.error().kind(), ErrorKind::NotFound) << program;
    }
    // A system tool is found although PATH names none of its folders.
    EXPECT_EQ(starter->run("true", {}, "").value().exit_code, 0);
}

TEST(ThreadWithStack, RunsOnAThreadWithTheStackAndNameAsked) {
    std::size_t stack = 0;
    char name[16] = {};
    bool other_thread = false;
    const auto caller = std::this_thread::get_id();
    // Linux thread names hold 15 characters plus the terminator, so the 23-character name asked
    // for is expected as its first 15, "velmora-context". run_on_thread_with_stack returns only
    // after the body has run, since the locals it sets are read right after.
    ASSERT_TRUE(run_on_thread_with_stack(8u << 20, "velmora-contexto-gerado", [&] {
        pthread_attr_t attributes;
        pthread_getattr_np(pthread_self(), &attributes);
        pthread_attr_getstacksize(&attributes, &stack);
        pthread_attr_destroy(&attributes);
        // The name is set by the creator; give it a moment to land.
        for (int i = 0; i < 100 && name[0] == 0; ++i) {
            pthread_getname_np(pthread_self(), name, sizeof name);
            if (std::string(name) != "velmora-context") {
                name[0] = 0;
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
            }
        }
        other_thread = std::this_thread::get_id() != caller;
    }));
    // At least the size asked, since the stack may be rounded up.
    EXPECT_GE(stack, 8u << 20);
    EXPECT_TRUE(other_thread);
    EXPECT_STREQ(name, "velmora-context");
    // An exception thrown in the body reaches the caller.
    EXPECT_THROW((void)run_on_thread_with_stack(1u << 20, "x", [] { throw std::runtime_error("boom"); }),
                 std::runtime_error);
}

TEST(BackEndFiles, FoldersAreMadeWithTheirParentsAndFilesReplaced) {
    TempDir dir;
    const auto nested = dir.path() / "a/b/c";
    ASSERT_TRUE(create_folders(nested.string(), 0700));
    // A second call on folders that already exist still succeeds.
    ASSERT_TRUE(create_folders(nested.string(), 0700));  // already there: fine
    EXPECT_EQ(fs::status(nested).permissions(), fs::perms::owner_all);
    std::ofstream(dir.path() / "file") << "f";
    // A parent that is a regular file makes the call fail as NotFound, the kind ENOTDIR maps to.
    EXPECT_EQ(create_folders((dir.path() / "file/x").string(), 0700).error().kind(), ErrorKind::NotFound);

    const auto page = nested / "page.html";
    ASSERT_TRUE(write_whole_file(page.string(), "longer first text", 0600));
    // The shorter second text replaces the whole content, so no tail of the first text is left.
    ASSERT_TRUE(write_whole_file(page.string(), "second", 0600));
    EXPECT_EQ(slurp(page), "second");
    EXPECT_EQ(fs::status(page).permissions(), fs::perms::owner_read | fs::perms::owner_write);

    fs::create_symlink(dir.path() / "file", nested / "link.html");
    // A symlink in the target's place is refused: the file it points to and the link itself stay
    // as they were.
    EXPECT_FALSE(write_whole_file((nested / "link.html").string(), "x", 0600));
    EXPECT_EQ(slurp(dir.path() / "file"), "f");
    EXPECT_TRUE(fs::is_symlink(nested / "link.html"));
    EXPECT_EQ(fs::status(nested).permissions(), fs::perms::owner_all);
}
