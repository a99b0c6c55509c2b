#include "executar.hpp"

#include <fcntl.h>
#include <poll.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <utility>

extern char** environ;

namespace plataforma::executar {

namespace {

// Where the system keeps its own tools. A tool that runs as root with the user's PATH could be
// one the user planted.
constexpr const char* kSystemFolders[] = {"/usr/sbin", "/usr/bin", "/sbin", "/bin"};

class Fd {
public:
    Fd() = default;
    explicit Fd(int fd) : fd_(fd) {}
    Fd(Fd&& other) noexcept : fd_(std::exchange(other.fd_, -1)) {}
    Fd& operator=(Fd&& other) noexcept {
        if (this != &other) {
            reset();
            fd_ = std::exchange(other.fd_, -1);
        }
        return *this;
    }
    Fd(const Fd&) = delete;
    Fd& operator=(const Fd&) = delete;
    ~Fd() { reset(); }
    [[nodiscard]] int get() const { return fd_; }
    void reset() {
        if (fd_ >= 0) (void)::close(fd_);
        fd_ = -1;
    }

private:
    int fd_ = -1;
};

struct Pipe {
    Fd read;
    Fd write;
};

Result<Pipe> make_pipe() {
    int ends[2];
    if (::pipe2(ends, O_CLOEXEC) != 0) return std::unexpected(last_error("pipe2"));
    return Pipe{Fd(ends[0]), Fd(ends[1])};
}

// The whole input goes into the pipe before the tool starts, so this process never writes to
// a pipe whose reader has gone (which would raise SIGPIPE here).
Result<Fd> filled_input(std::string_view input) {
    auto pipe = make_pipe();
    if (!pipe) return std::unexpected(pipe.error());
    const int capacity = ::fcntl(pipe->write.get(), F_GETPIPE_SZ);
    if (capacity < 0 || static_cast<std::size_t>(capacity) < input.size()) {
        if (::fcntl(pipe->write.get(), F_SETPIPE_SZ, static_cast<int>(input.size())) < 0)
            return std::unexpected(last_error("fcntl(F_SETPIPE_SZ)"));
    }
    while (!input.empty()) {
        const ssize_t n = ::write(pipe->write.get(), input.data(), input.size());
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return std::unexpected(last_error("write"));
        input.remove_prefix(static_cast<std::size_t>(n));
    }
    return std::move(pipe->read);
}

// Reads both outputs as they come, so a tool that fills one pipe never waits on us.
Result<void> drain(Fd& out, Fd& err, ProgramRun& run) {
    char buffer[4096];
    while (out.get() >= 0 || err.get() >= 0) {
        pollfd fds[2] = {{out.get(), POLLIN, 0}, {err.get(), POLLIN, 0}};
        if (::poll(fds, 2, -1) < 0) {
            if (errno == EINTR) continue;
            return std::unexpected(last_error("poll"));
        }
        for (int i = 0; i < 2; ++i) {
            if (fds[i].fd < 0 || fds[i].revents == 0) continue;
            Fd& fd = i == 0 ? out : err;
            const ssize_t n = ::read(fd.get(), buffer, sizeof buffer);
            if (n < 0 && errno == EINTR) continue;
            if (n <= 0) {
                fd.reset();
                continue;
            }
            (i == 0 ? run.out : run.err).append(buffer, static_cast<std::size_t>(n));
        }
    }
    return {};
}

}  // namespace

Result<std::string> system_tool_path(const std::string& program) {
    if (!program.empty() && program.find('/') == std::string::npos) {
        for (const char* folder : kSystemFolders) {
            std::string path = std::string(folder) + "/" + program;
            struct stat st {};
            if (::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode) && ::access(path.c_str(), X_OK) == 0) return path;
        }
    }
    return std::unexpected(IoError::from_errno(ENOENT, "posix_spawn", program));
}

Result<ProgramRun> run_captured(const std::string& program, const std::vector<std::string>& args,
                                std::string_view input) {
    auto path = system_tool_path(program);
    if (!path) return std::unexpected(path.error());
    auto in = filled_input(input);
    if (!in) return std::unexpected(in.error());
    auto out = make_pipe();
    if (!out) return std::unexpected(out.error());
    auto err = make_pipe();
    if (!err) return std::unexpected(err.error());

    std::vector<char*> argv;
    argv.push_back(const_cast<char*>(program.c_str()));
    for (const auto& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    pid_t pid = 0;
    {
        SpawnSetup setup;
        posix_spawn_file_actions_adddup2(&setup.actions, in->get(), 0);
        posix_spawn_file_actions_adddup2(&setup.actions, out->write.get(), 1);
        posix_spawn_file_actions_adddup2(&setup.actions, err->write.get(), 2);
        const int rc = ::posix_spawn(&pid, path->c_str(), &setup.actions, &setup.attributes, argv.data(), environ);
        if (rc != 0) return std::unexpected(IoError::from_errno(rc, "posix_spawn", *path));
    }
    // Only the tool may hold the write ends now, so the reads below end when it does.
    in->reset();
    out->write.reset();
    err->write.reset();

    ProgramRun run;
    auto drained = drain(out->read, err->read, run);
    int status = 0;
    while (::waitpid(pid, &status, 0) < 0) {
        if (errno != EINTR) return std::unexpected(last_error("waitpid"));
    }
    if (!drained) return std::unexpected(drained.error());
    run.exit_code = WIFEXITED(status) ? WEXITSTATUS(status) : WIFSIGNALED(status) ? 128 + WTERMSIG(status) : -1;
    return run;
}

}  // namespace plataforma::executar
