#pragma once
// The running process and the programs it starts: environment, identity, host name, the
// user's folders, starting other programs (never through a shell), an elevated restart, a
// thread with a chosen stack size, and ending the process at once.

#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "plataforma/erro.hpp"

namespace plataforma {

// ---- environment and identity ----------------------------------------------------------

// The value of an environment variable exactly as the system holds it (any bytes); nullopt
// when it is not set. An empty value is a set value.
[[nodiscard]] std::optional<std::string> environment_variable(std::string_view name);

// Sets an environment variable for this process and the programs it starts; only at start-up,
// before any other thread exists.
[[nodiscard]] Result<void> set_environment_variable(const std::string& name, const std::string& value);

// An environment variable that names a folder: unset, empty and relative values all count as
// unset (the XDG rule), so a folder taken from one is always absolute.
[[nodiscard]] std::optional<std::string> folder_variable(std::string_view name);

// Whether the process runs with administrator rights: effective user id 0.
[[nodiscard]] bool running_as_admin();

// The user the program works for. Under pkexec (effective uid 0 and PKEXEC_UID set to a
// number) that is the user who asked for the elevation, not root.
[[nodiscard]] unsigned user_id();

// That user's home folder: the password database's home of `user_id()` under pkexec, otherwise
// $HOME when it is absolute, else the password database's; nullopt when neither gives one.
[[nodiscard]] std::optional<std::string> user_home();

// The home folder the password database gives the user `uid`; nullopt when it has none.
[[nodiscard]] std::optional<std::string> password_home_of(unsigned uid);

// The machine's host name.
[[nodiscard]] Result<std::string> host_name();

// The full path of the running program file.
[[nodiscard]] Result<std::string> own_program_path();

// The process's working folder.
[[nodiscard]] Result<std::string> working_folder();

// ---- the user's folders (xdg-user-dirs) ------------------------------------------------

// One line of user-dirs.dirs: XDG_DESKTOP_DIR="$HOME/Área de Trabalho" gives
// {"DESKTOP", "/home/u/Área de Trabalho"}. Lines that do not have this form are skipped;
// a folder equal to the home folder itself is left out (xdg's way of saying "disabled").
struct UserFolder {
    std::string key;
    std::string path;
};
[[nodiscard]] std::vector<UserFolder> parse_user_dirs(std::string_view text, std::string_view home);

// The user folders configured in <config>/user-dirs.dirs; empty when the file cannot be read.
[[nodiscard]] std::vector<UserFolder> read_user_dirs(const std::string& config_folder, std::string_view home);

// ---- starting programs -----------------------------------------------------------------

// What a refused or granted elevation came to.
enum class Elevation { Started, Refused };

// A program that ran to its end: its exit code and everything it wrote.
struct ProgramRun {
    int exit_code = 0;  // the exit status; 128 + the signal's number when a signal ended it
    std::string out;    // standard output, as bytes
    std::string err;    // standard error, as bytes
};

// How programs are started. The system's way is the default; tests put a recorder in its
// place so that nothing is really opened or elevated.
class ProgramStarter {
public:
    virtual ~ProgramStarter() = default;
    // Starts `program` (looked up on PATH when it has no "/") with the argument vector
    // `args` (the program name is added in front), without a shell and without waiting for
    // it; the child is reaped in the background. Fails when the program cannot be started.
    // Under pkexec it starts as the user who asked for the elevation, in that user's
    // environment (home, runtime folder, session bus) and home folder.
    virtual Result<void> start(const std::string& program, const std::vector<std::string>& args) = 0;
    // Starts `argv` (argv[0] an absolute path) through pkexec and waits until pkexec either
    // hands over to the program (Started) or ends without doing so (Refused).
    virtual Result<Elevation> start_elevated(const std::vector<std::string>& argv) = 0;
    // Runs the system tool `program` with `args` (the name added in front), `input` on its
    // standard input, and waits for it to end, without a time limit, capturing both of its
    // outputs. The tool is looked up only in the system's own folders (/usr/sbin, /usr/bin,
    // /sbin, /bin), never on the caller's PATH, and never through a shell. Fails when the tool
    // cannot be found or started.
    virtual Result<ProgramRun> run(const std::string& program, const std::vector<std::string>& args,
                                   std::string_view input) = 0;
};

// The starter in use (shared, so that a replacement cannot pull it away mid-call).
[[nodiscard]] std::shared_ptr<ProgramStarter> program_starter();
// Puts another starter in place and returns the one it replaces (nullptr restores the
// system's starter).
std::shared_ptr<ProgramStarter> replace_program_starter(std::shared_ptr<ProgramStarter> starter);

// Shorthands through the starter in use.
[[nodiscard]] inline Result<void> start_program(const std::string& program, const std::vector<std::string>& args) {
    return program_starter()->start(program, args);
}
[[nodiscard]] inline Result<Elevation> start_elevated(const std::vector<std::string>& argv) {
    return program_starter()->start_elevated(argv);
}
[[nodiscard]] inline Result<ProgramRun> run_program(const std::string& program, const std::vector<std::string>& args,
                                                     std::string_view input = {}) {
    return program_starter()->run(program, args, input);
}

// The system's way, without any replacement (for the tests of the starter itself).
[[nodiscard]] std::shared_ptr<ProgramStarter> system_program_starter();

// ---- files the back end's own steps handle --------------------------------------------
// (The certificate's file. The erase job's own steps live with files and folders.)

// Creates the folder and every missing parent with `mode`; an existing folder is fine. Under
// pkexec the folders made are given to the user who asked for the elevation.
[[nodiscard]] Result<void> create_folders(const std::string& path, unsigned mode);

// Writes `bytes` as the whole content of the file at `path`, creating it with `mode` or
// replacing an existing one (which then gets `mode` too); a link in its place is refused.
// Under pkexec the file is given to the user who asked for the elevation.
[[nodiscard]] Result<void> write_whole_file(const std::string& path, std::string_view bytes, unsigned mode);
// The same for a file that must not exist yet: anything already at `path` fails it (EEXIST).
[[nodiscard]] Result<void> create_whole_file(const std::string& path, std::string_view bytes, unsigned mode);

// ---- threads and the end of the process -----------------------------------------------

// Runs `work` on a new thread with `stack_bytes` of stack reserved and the given name
// (at most 15 bytes are kept), and waits until it has finished. Fails only when the thread
// cannot be created; `work` itself runs to its end (an exception it throws is passed on).
[[nodiscard]] Result<void> run_on_thread_with_stack(std::size_t stack_bytes, const char* name,
                                                    const std::function<void()>& work);

// Flushes the standard streams and ends the process at once with `code`: no destructor and
// no exit handler runs, and threads that still work are stopped wherever they are.
[[noreturn]] void end_process(int code);

}  // namespace plataforma
