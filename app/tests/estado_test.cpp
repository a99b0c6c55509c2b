/*
 * Tests the command-line path collection, the choice of the per-user data folder from environment
 * variables, job numbering in the shared state, and the BreakableLock wrapper. The AppDataFolder
 * cases set and restore variables through EnvVar scopes, so each case sees only its own
 * environment. The StoreFinishedJob tests show that finished jobs and plans draw numbers from one
 * counter in Estado. A list lock left broken by an exception stops further stores while numbering
 * goes on. break_lock produces that broken state by throwing while a guard is held.
 */
#include <pwd.h>
#include <unistd.h>

#include <stdexcept>
#include <thread>

#include "apoio.hpp"

using namespace teste;
using app::parse_apagar_args;

namespace {

// Wraps an empty FilesJob in the JobReport variant so tests can store a files report without
// building a real one.
apagamento::JobReport files_job() { return apagamento::FilesJob{}; }

// Leaves a lock broken the way a failing holder does.
template <class T>
void break_lock(app::BreakableLock<T>& lock) {
    try {
        auto held = lock.lock();
        // Throwing while the guard is held leaves its scope by exception, which is what marks the
        // lock broken; the catch only keeps the caller running.
        throw std::runtime_error("holder failed");
    } catch (const std::runtime_error&) {
    }
}

}  // namespace

TEST(ParseApagarArgs, CollectsEveryPathAfterTheFirstApagar) {
    using L = std::vector<std::string>;
    struct Case {
        L args;
        L paths;
    };
    // Only arguments after the first exact "--apagar" are kept. Later "--apagar" markers and
    // dashed words such as "--foo" are dropped, while "" and "-" are kept as paths. Element 0 is
    // never examined, so a vector starting with "--apagar" yields nothing.
    const Case cases[] = {
        {{"prog"}, {}},
        {{"prog", "--apagar"}, {}},
        {{"prog", "--apagar", "a", "b"}, {"a", "b"}},
        {{"prog", "x", "--apagar", "y"}, {"y"}},
        {{"prog", "a"}, {}},
        {{"prog", "--apagar", "--foo", "b"}, {"b"}},
        {{"prog", "--apagar", "", "-", "b"}, {"", "-", "b"}},
        {{"prog", "--APAGAR", "a"}, {}},
        {{"prog", "--apagar=a"}, {}},
        {{"prog", "--apagar", "a", "--apagar", "b"}, {"a", "b"}},
        {{"--apagar", "a"}, {}},  // the program's path is never looked at
        {{}, {}},
    };
    // PrintToString labels a failure with the argument vector that caused it.
    for (const auto& c : cases) EXPECT_EQ(parse_apagar_args(c.args), c.paths) << ::testing::PrintToString(c.args);
}

TEST(AppDataFolder, FirstOfAppdataXdgConfigHomeAndHome) {
    const passwd* me = ::getpwuid(::getuid());
    // The password database's home is the fallback when HOME is empty or unset, so the last two
    // cases only mean something if it is known.
    const std::string password_home = me && me->pw_dir ? me->pw_dir : "";
    struct Case {
        const char* appdata;
        const char* xdg;
        const char* home;
        std::string folder;
    };
    // For example, with APPDATA unset and XDG_CONFIG_HOME "/cfg/", the trailing slash is not
    // doubled. HOME, plus ".config", is used only when both earlier variables are unset, empty or
    // relative.
    const Case cases[] = {
        {"/u/roaming", "/cfg", "/h", "/u/roaming/Orvane/Velmora"},
        {nullptr, "/cfg", "/h", "/cfg/Orvane/Velmora"},
        {nullptr, "/cfg/", "/h", "/cfg/Orvane/Velmora"},
        {nullptr, nullptr, "/h", "/h/.config/Orvane/Velmora"},
        // Empty or relative means unset: the folder is always absolute.
        {"", "/cfg", "/h", "/cfg/Orvane/Velmora"},
        {"rel", "", "/h", "/h/.config/Orvane/Velmora"},
        {nullptr, "cfg", "", password_home + "/.config/Orvane/Velmora"},
        {nullptr, nullptr, nullptr, password_home + "/.config/Orvane/Velmora"},
    };
    // PKEXEC_UID is cleared for the whole test so the home lookup stays with the current user's
    // variables.
    EnvVar pkexec("PKEXEC_UID", nullptr);
    ASSERT_FALSE(password_home.empty());
    for (const auto& c : cases) {
        EnvVar a("APPDATA", c.appdata);
        EnvVar x("XDG_CONFIG_HOME", c.xdg);
        EnvVar h("HOME", c.home);
        EXPECT_EQ(app::app_data_folder().string(), c.folder);
    }
}

TEST(AppDataFolder, UnderPkexecTheHomeIsTheAskingUsers) {
    // With HOME "/root" and PKEXEC_UID 0, the expected folder is under "/root", the home of uid 0.
    if (!plataforma::running_as_admin()) GTEST_SKIP() << "needs root: pkexec's variable counts only then";
    EnvVar a("APPDATA", nullptr);
    EnvVar x("XDG_CONFIG_HOME", nullptr);
    EnvVar h("HOME", "/root");
    EnvVar pkexec("PKEXEC_UID", "0");
    EXPECT_EQ(app::app_data_folder().string(), "/root/.config/Orvane/Velmora");
}

TEST(StoreFinishedJob, NumbersComeFromTheOneCounterAndABrokenListKeepsNothing) {
    app::Estado estado;
    // Job, plan, job: numbers 1 and 3 go to stored jobs and 2 to the plan taken in between, so the
    // list holds 1 and 3 with the gap left.
    EXPECT_EQ(app::store_finished_job(estado, files_job()), 1u);
    EXPECT_EQ(app::next_number(estado), 2u);  // a plan in between
    EXPECT_EQ(app::store_finished_job(estado, apagamento::RecycleBinJob{}), 3u);
    {
        auto jobs = estado.finished_jobs.lock();
        ASSERT_EQ(jobs->size(), 2u);
        EXPECT_EQ((*jobs)[0].number, 1u);
        EXPECT_EQ((*jobs)[1].number, 3u);
        EXPECT_TRUE(std::holds_alternative<apagamento::RecycleBinJob>((*jobs)[1].report));
    }
    // Once the list lock is broken, a store still consumes number 4 but adds nothing, so the list
    // stays at two entries.
    break_lock(estado.finished_jobs);
    EXPECT_EQ(app::store_finished_job(estado, files_job()), 4u);
    EXPECT_EQ(estado.finished_jobs.lock()->size(), 2u);
    // A broken counter still counts.
    break_lock(estado.number_counter);
    EXPECT_EQ(app::next_number(estado), 5u);
}

TEST(StoreFinishedJob, ConcurrentJobsNeverShareANumber) {
    app::Estado estado;
    std::vector<std::thread> threads;
    for (int t = 0; t < 8; ++t)
        threads.emplace_back([&] {
            // Eight threads storing fifty jobs each make 400 stores, so the numbers must be
            // exactly 1 through 400 with none repeated.
            for (int i = 0; i < 50; ++i) (void)app::store_finished_job(estado, files_job());
        });
    for (auto& t : threads) t.join();
    auto jobs = estado.finished_jobs.lock();
    ASSERT_EQ(jobs->size(), 400u);
    // Indexed by number, so slot 0 stays unused and 400 is the last valid index.
    std::vector<bool> seen(401, false);
    for (const auto& j : *jobs) {
        ASSERT_LE(j.number, 400u);
        EXPECT_FALSE(seen[j.number]) << j.number;
        seen[j.number] = true;
    }
}

// Plain scope exit and an exception handled inside the holder's scope both leave the lock whole;
// only an exception escaping the scope breaks it.
TEST(BreakableLock, OnlyALeaveByExceptionBreaksIt) {
    app::BreakableLock<int> lock(1);
    {
        auto held = lock.lock();
        *held = 2;
    }
    EXPECT_FALSE(lock.lock().broken());
    // An exception caught inside the holder's scope does not count.
    {
        auto held = lock.lock();
        try {
            throw std::runtime_error("handled");
        } catch (const std::runtime_error&) {
        }
    }
    EXPECT_FALSE(lock.lock().broken());
    break_lock(lock);
    auto held = lock.lock();
    EXPECT_TRUE(held.broken());
    EXPECT_EQ(*held, 2);  // the value is still there for those who go on with it
}
