#include "plataforma/processo.hpp"

#include "executar.hpp"

#include <fcntl.h>
#include <pthread.h>
#include <pwd.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/utsname.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <exception>
#include <mutex>
#include <thread>

extern char** environ;

namespace plataforma {

// ---- environment and identity ----------------------------------------------------------

std::optional<std::string> environment_variable(std::string_view name) {
    const std::string key(name);
    const char* value = std::getenv(key.c_str());
    if (!value) return std::nullopt;
    return std::string(value);
}

Result<void> set_environment_variable(const std::string& name, const std::string& value) {
    if (setenv(name.c_str(), value.c_str(), 1) != 0) return std::unexpected(last_error("setenv", name));
    return {};
}

std::optional<std::string> folder_variable(std::string_view name) {
    auto value = environment_variable(name);
    if (!value || !value->starts_with('/')) return std::nullopt;
    return value;
}

bool running_as_admin() { return geteuid() == 0; }

namespace {

// The uid pkexec says asked for the elevation; nullopt when not elevated through pkexec.
std::optional<unsigned> pkexec_uid() {
    if (geteuid() != 0) return std::nullopt;
    const auto text = environment_variable("PKEXEC_UID");
    if (!text || text->empty()) return std::nullopt;
    unsigned uid = 0;
    const auto [end, ec] = std::from_chars(text->data(), text->data() + text->size(), uid);
    if (ec != std::errc() || end != text->data() + text->size()) return std::nullopt;
    return uid;
}

std::optional<std::string> password_home(unsigned uid) {
    std::vector<char> buffer(16384);
    passwd entry{};
    passwd* found = nullptr;
    if (getpwuid_r(uid, &entry, buffer.data(), buffer.size(), &found) != 0 || !found || !found->pw_dir)
        return std::nullopt;
    return std::string(found->pw_dir);
}

}  // namespace

std::optional<std::string> password_home_of(unsigned uid) { return password_home(uid); }

unsigned user_id() {
    if (const auto uid = pkexec_uid()) return *uid;
    return getuid();
}

std::optional<std::string> user_home() {
    if (const auto uid = pkexec_uid()) return password_home(*uid);
    if (auto home = folder_variable("HOME")) return home;
    return password_home(getuid());
}

Result<std::string> host_name() {
    utsname names{};
    if (uname(&names) != 0) return std::unexpected(last_error("uname"));
    return std::string(names.nodename);
}

Result<std::string> own_program_path() {
    std::string buffer(4096, '\0');
    const ssize_t n = readlink("/proc/self/exe", buffer.data(), buffer.size());
    if (n < 0) return std::unexpected(last_error("readlink", "/proc/self/exe"));
    if (static_cast<std::size_t>(n) >= buffer.size())
        return std::unexpected(IoError::from_errno(ENAMETOOLONG, "readlink", "/proc/self/exe"));
    buffer.resize(static_cast<std::size_t>(n));
    return buffer;
}

Result<std::string> working_folder() {
    std::string buffer(4096, '\0');
    while (!getcwd(buffer.data(), buffer.size())) {
        if (errno != ERANGE) return std::unexpected(last_error("getcwd"));
        buffer.resize(buffer.size() * 2);
    }
    buffer.resize(std::char_traits<char>::length(buffer.c_str()));
    return buffer;
}

// ---- the user's folders ----------------------------------------------------------------

namespace {

// One `XDG_<KEY>_DIR="<value>"` line, read the way xdg-user-dirs writes it: the value is
// "$HOME/..." or an absolute path, with backslash escapes.
std::optional<UserFolder> parse_user_dir_line(std::string_view line, std::string_view home) {
    while (!line.empty() && (line.front() == ' ' || line.front() == '\t')) line.remove_prefix(1);
    constexpr std::string_view prefix = "XDG_";
    constexpr std::string_view suffix = "_DIR";
    if (!line.starts_with(prefix)) return std::nullopt;
    const auto eq = line.find('=');
    if (eq == std::string_view::npos) return std::nullopt;
    std::string_view name = line.substr(0, eq);
    while (!name.empty() && (name.back() == ' ' || name.back() == '\t')) name.remove_suffix(1);
    if (name.size() <= prefix.size() + suffix.size() || !name.ends_with(suffix)) return std::nullopt;
    std::string_view value = line.substr(eq + 1);
    while (!value.empty() && (value.front() == ' ' || value.front() == '\t')) value.remove_prefix(1);
    if (!value.starts_with('"')) return std::nullopt;
    value.remove_prefix(1);

    std::string path;
    if (value.starts_with("$HOME") && (value.size() == 5 || value[5] == '/' || value[5] == '"')) {
        path = home;
        value.remove_prefix(5);
    } else if (!value.starts_with('/')) {
        return std::nullopt;
    }
    bool closed = false;
    for (std::size_t i = 0; i < value.size(); ++i) {
        if (value[i] == '"') {
            closed = true;
            break;
        }
        if (value[i] == '\\' && i + 1 < value.size()) ++i;
        path += value[i];
    }
    if (!closed) return std::nullopt;
    while (path.size() > 1 && path.back() == '/') path.pop_back();
    std::string home_trimmed(home);
    while (home_trimmed.size() > 1 && home_trimmed.back() == '/') home_trimmed.pop_back();
    if (path == home_trimmed) return std::nullopt;  // xdg's way of switching a folder off
    name.remove_prefix(prefix.size());
    name.remove_suffix(suffix.size());
    return UserFolder{std::string(name), std::move(path)};
}

}  // namespace

std::vector<UserFolder> parse_user_dirs(std::string_view text, std::string_view home) {
    std::vector<UserFolder> folders;
    while (!text.empty()) {
        const auto end = text.find('\n');
        const std::string_view line = text.substr(0, end);
        text = end == std::string_view::npos ? std::string_view{} : text.substr(end + 1);
        if (auto folder = parse_user_dir_line(line, home)) folders.push_back(std::move(*folder));
    }
    return folders;
}

std::vector<UserFolder> read_user_dirs(const std::string& config_folder, std::string_view home) {
    const std::string path = config_folder + "/user-dirs.dirs";
    const int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
    if (fd < 0) return {};
    std::string text;
    char chunk[4096];
    for (;;) {
        const ssize_t n = read(fd, chunk, sizeof chunk);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) break;
        text.append(chunk, static_cast<std::size_t>(n));
        if (text.size() > (1u << 20)) break;  // no real user-dirs file is this large
    }
    close(fd);
    return parse_user_dirs(text, home);
}

// ---- starting programs -----------------------------------------------------------------

namespace {

// The child is not waited for by the caller, but it must not stay a zombie: one small
// detached thread per child waits for it.
void reap_in_background(pid_t pid) {
    std::thread([pid] {
        int status = 0;
        while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
        }
    }).detach();
}

// Its own session: the opened program outlives us and ignores our terminal's signals.
// Standard input and output are not the child's business (the headless driver speaks JSON on
// its standard output); standard error stays for its complaints.
struct DetachedSetup : executar::SpawnSetup {
    DetachedSetup() : SpawnSetup(POSIX_SPAWN_SETSID) {
        posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
        posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    }
};

std::vector<char*> pointers_to(const std::vector<std::string>& texts) {
    std::vector<char*> pointers;
    pointers.reserve(texts.size() + 1);
    for (const auto& t : texts) pointers.push_back(const_cast<char*>(t.c_str()));
    pointers.push_back(nullptr);
    return pointers;
}

// Starts `program` with `args`; with `as` set, in that environment and working folder.
struct OtherEnvironment {
    std::vector<std::string> variables;
    std::string folder;
};
Result<pid_t> spawn(const std::string& program, const std::vector<std::string>& args,
                    const OtherEnvironment* as = nullptr) {
    std::vector<std::string> words{program};
    words.insert(words.end(), args.begin(), args.end());
    const auto argv = pointers_to(words);
    const auto envp = as ? pointers_to(as->variables) : std::vector<char*>{};
    DetachedSetup setup;
    // A folder that cannot be entered fails the start; the child would rather start elsewhere.
    if (as && !as->folder.empty() && access(as->folder.c_str(), X_OK) == 0)
        posix_spawn_file_actions_addchdir_np(&setup.actions, as->folder.c_str());
    pid_t pid = 0;
    const int rc = posix_spawnp(&pid, program.c_str(), &setup.actions, &setup.attributes, argv.data(),
                                as ? envp.data() : environ);
    if (rc != 0) return std::unexpected(IoError::from_errno(rc, "posix_spawnp", program));
    return pid;
}

// The user who asked for the elevation, as the programs opened for that user need them.
struct Account {
    unsigned uid = 0;
    unsigned gid = 0;
    std::string name, home, shell;
};
std::optional<Account> elevation_account() {
    const auto uid = pkexec_uid();
    if (!uid || *uid == 0) return std::nullopt;
    std::vector<char> buffer(16384);
    passwd entry{};
    passwd* found = nullptr;
    if (getpwuid_r(*uid, &entry, buffer.data(), buffer.size(), &found) != 0 || !found) return std::nullopt;
    return Account{*uid, found->pw_gid, found->pw_name ? found->pw_name : "", found->pw_dir ? found->pw_dir : "",
                   found->pw_shell ? found->pw_shell : ""};
}

// This process's environment as that user's session has it: the user's own identity, home,
// runtime folder and session bus in place of root's and of the elevated copy's private ones.
std::vector<std::string> user_environment(const Account& user) {
    static constexpr std::string_view kReplaced[] = {"HOME",           "USER",          "LOGNAME",       "SHELL",
                                                     "MAIL",           "PKEXEC_UID",    "XDG_RUNTIME_DIR",
                                                     "XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME",
                                                     "XDG_STATE_HOME", "DBUS_SESSION_BUS_ADDRESS"};
    std::vector<std::string> variables;
    for (char** e = environ; e && *e; ++e) {
        const std::string_view entry = *e;
        const std::string_view name = entry.substr(0, entry.find('='));
        if (std::find(std::begin(kReplaced), std::end(kReplaced), name) == std::end(kReplaced))
            variables.emplace_back(entry);
    }
    variables.push_back("HOME=" + user.home);
    variables.push_back("USER=" + user.name);
    variables.push_back("LOGNAME=" + user.name);
    if (!user.shell.empty()) variables.push_back("SHELL=" + user.shell);
    const std::string runtime = "/run/user/" + std::to_string(user.uid);
    struct stat st{};
    if (lstat(runtime.c_str(), &st) == 0 && S_ISDIR(st.st_mode) && st.st_uid == user.uid) {
        variables.push_back("XDG_RUNTIME_DIR=" + runtime);
        if (lstat((runtime + "/bus").c_str(), &st) == 0 && S_ISSOCK(st.st_mode))
            variables.push_back("DBUS_SESSION_BUS_ADDRESS=unix:path=" + runtime + "/bus");
    }
    return variables;
}

// The command name of a process (the field between parentheses of /proc/<pid>/stat).
std::optional<std::string> process_comm(pid_t pid) {
    const std::string path = "/proc/" + std::to_string(pid) + "/stat";
    const int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return std::nullopt;
    char buffer[512];
    const ssize_t n = read(fd, buffer, sizeof buffer);
    close(fd);
    if (n <= 0) return std::nullopt;
    const std::string_view stat(buffer, static_cast<std::size_t>(n));
    const auto open_paren = stat.find('(');
    const auto close_paren = stat.rfind(')');
    if (open_paren == std::string_view::npos || close_paren == std::string_view::npos || close_paren < open_paren)
        return std::nullopt;
    return std::string(stat.substr(open_paren + 1, close_paren - open_paren - 1));
}

class SystemStarter final : public ProgramStarter {
public:
    // Under pkexec what is opened is opened for the user who asked (browsers refuse to run as
    // root, and whatever they save must be the user's): setpriv takes the user's identity and
    // groups before the program starts, in the user's environment and home.
    Result<void> start(const std::string& program, const std::vector<std::string>& args) override {
        Result<pid_t> pid;
        if (const auto user = elevation_account()) {
            std::vector<std::string> words = {"--reuid=" + std::to_string(user->uid),
                                              "--regid=" + std::to_string(user->gid), "--init-groups", "--", program};
            words.insert(words.end(), args.begin(), args.end());
            const OtherEnvironment session{user_environment(*user), user->home};
            pid = spawn("setpriv", words, &session);
        } else {
            pid = spawn(program, args);
        }
        if (!pid) return std::unexpected(pid.error());
        reap_in_background(*pid);
        return {};
    }

    // pkexec asks for the password, then replaces itself with the program. Until one of the
    // two happens we cannot tell a refusal from a start, so we watch: pkexec ending means it
    // never handed over (126 dismissed, 127 not authorised) unless it ended with 0 through
    // the program itself; its command name changing means the program now runs.
    Result<Elevation> start_elevated(const std::vector<std::string>& argv) override {
        auto pid = spawn("pkexec", argv);
        if (!pid) return std::unexpected(pid.error());
        for (;;) {
            int status = 0;
            const pid_t done = waitpid(*pid, &status, WNOHANG);
            if (done == *pid)
                return WIFEXITED(status) && WEXITSTATUS(status) == 0 ? Elevation::Started : Elevation::Refused;
            if (done < 0 && errno != EINTR) return std::unexpected(last_error("waitpid"));
            const auto comm = process_comm(*pid);
            if (comm && *comm != "pkexec") {
                reap_in_background(*pid);
                return Elevation::Started;
            }
            const timespec pause{0, 50'000'000};
            nanosleep(&pause, nullptr);
        }
    }

    Result<ProgramRun> run(const std::string& program, const std::vector<std::string>& args,
                           std::string_view input) override {
        return executar::run_captured(program, args, input);
    }
};

std::mutex starter_mutex;
std::shared_ptr<ProgramStarter>& current_starter() {
    static std::shared_ptr<ProgramStarter> starter = std::make_shared<SystemStarter>();
    return starter;
}

}  // namespace

std::shared_ptr<ProgramStarter> system_program_starter() { return std::make_shared<SystemStarter>(); }

std::shared_ptr<ProgramStarter> program_starter() {
    const std::lock_guard lock(starter_mutex);
    return current_starter();
}

std::shared_ptr<ProgramStarter> replace_program_starter(std::shared_ptr<ProgramStarter> starter) {
    const std::lock_guard lock(starter_mutex);
    if (!starter) starter = std::make_shared<SystemStarter>();
    std::swap(current_starter(), starter);
    return starter;
}

// ---- files the back end's own steps handle --------------------------------------------

namespace {

// Closes a descriptor on every way out.
class Descriptor {
public:
    explicit Descriptor(int fd) : fd_(fd) {}
    ~Descriptor() {
        if (fd_ >= 0) ::close(fd_);
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    [[nodiscard]] int get() const { return fd_; }
    [[nodiscard]] int release() { return std::exchange(fd_, -1); }

private:
    int fd_;
};

// Under pkexec: the user who asked for the elevation and that user's group.
std::optional<std::pair<uid_t, gid_t>> elevation_requester() {
    const auto uid = pkexec_uid();
    if (!uid || *uid == 0) return std::nullopt;
    std::vector<char> buffer(16384);
    passwd entry{};
    passwd* found = nullptr;
    if (getpwuid_r(*uid, &entry, buffer.data(), buffer.size(), &found) != 0 || !found)
        return std::pair<uid_t, gid_t>{*uid, static_cast<gid_t>(-1)};
    return std::pair<uid_t, gid_t>{*uid, found->pw_gid};
}

}  // namespace

Result<void> create_folders(const std::string& path, unsigned mode) {
    if (path.empty()) return std::unexpected(IoError::from_errno(ENOENT, "mkdir", path));
    const auto owner = elevation_requester();
    std::size_t pos = 0;
    while (pos != std::string::npos) {
        pos = path.find('/', pos + 1);
        const std::string prefix = path.substr(0, pos);
        if (prefix.empty() || prefix.back() == '/') continue;
        if (mkdir(prefix.c_str(), static_cast<mode_t>(mode)) == 0) {
            // Made by root for the user: it must stay the user's own folder.
            if (owner && lchown(prefix.c_str(), owner->first, owner->second) != 0)
                return std::unexpected(last_error("lchown", prefix));
            continue;
        }
        if (errno != EEXIST) return std::unexpected(last_error("mkdir", prefix));
        struct stat st{};
        if (stat(prefix.c_str(), &st) != 0) return std::unexpected(last_error("stat", prefix));
        if (!S_ISDIR(st.st_mode)) return std::unexpected(IoError::from_errno(ENOTDIR, "mkdir", prefix));
    }
    return {};
}

namespace {

Result<void> write_file_opened_with(int flags, const std::string& path, std::string_view bytes, unsigned mode) {
    Descriptor file(open(path.c_str(), flags | O_WRONLY | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC,
                         static_cast<mode_t>(mode)));
    if (file.get() < 0) return std::unexpected(last_error("open", path));
    struct stat st{};
    if (fstat(file.get(), &st) != 0) return std::unexpected(last_error("fstat", path));
    if (!S_ISREG(st.st_mode)) return std::unexpected(IoError::of_kind(ErrorKind::InvalidInput, "not a regular file"));
    if ((st.st_mode & 07777) != mode && fchmod(file.get(), static_cast<mode_t>(mode)) != 0)
        return std::unexpected(last_error("fchmod", path));
    if (const auto owner = elevation_requester(); owner && fchown(file.get(), owner->first, owner->second) != 0)
        return std::unexpected(last_error("fchown", path));
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = write(file.get(), bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return std::unexpected(last_error("write", path));
        if (n == 0) return std::unexpected(IoError::of_kind(ErrorKind::WriteZero, "failed to write whole buffer"));
        done += static_cast<std::size_t>(n);
    }
    // A failed close can be the first report of a failed write on some file systems.
    if (::close(file.release()) != 0) return std::unexpected(last_error("close", path));
    return {};
}

}  // namespace

Result<void> write_whole_file(const std::string& path, std::string_view bytes, unsigned mode) {
    return write_file_opened_with(O_TRUNC, path, bytes, mode);
}

Result<void> create_whole_file(const std::string& path, std::string_view bytes, unsigned mode) {
    return write_file_opened_with(O_EXCL, path, bytes, mode);
}

// ---- threads and the end of the process -----------------------------------------------

namespace {

struct ThreadWork {
    const std::function<void()>* work;
    std::exception_ptr failure;
};

void* thread_entry(void* raw) {
    auto* job = static_cast<ThreadWork*>(raw);
    try {
        (*job->work)();
    } catch (...) {
        job->failure = std::current_exception();
    }
    return nullptr;
}

}  // namespace

Result<void> run_on_thread_with_stack(std::size_t stack_bytes, const char* name, const std::function<void()>& work) {
    pthread_attr_t attributes;
    if (const int rc = pthread_attr_init(&attributes); rc != 0)
        return std::unexpected(IoError::from_errno(rc, "pthread_attr_init"));
    if (const int rc = pthread_attr_setstacksize(&attributes, stack_bytes); rc != 0) {
        pthread_attr_destroy(&attributes);
        return std::unexpected(IoError::from_errno(rc, "pthread_attr_setstacksize"));
    }
    ThreadWork job{&work, nullptr};
    pthread_t thread{};
    const int rc = pthread_create(&thread, &attributes, thread_entry, &job);
    pthread_attr_destroy(&attributes);
    if (rc != 0) return std::unexpected(IoError::from_errno(rc, "pthread_create"));
    std::string short_name(name ? name : "");
    if (short_name.size() > 15) short_name.resize(15);
    pthread_setname_np(thread, short_name.c_str());  // a name is for debuggers only
    pthread_join(thread, nullptr);
    if (job.failure) std::rethrow_exception(job.failure);
    return {};
}

void end_process(int code) {
    std::fflush(nullptr);
    std::_Exit(code);
}

}  // namespace plataforma
