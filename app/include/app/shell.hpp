#pragma once
// What the back end asks of the web-view application shell. The window shell, the headless
// test driver and the tests' own shell each implement it; the back end knows no other.

#include <expected>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "app/contrato.hpp"

namespace app {

class Estado;

// A window of the application.
class Window {
public:
    virtual ~Window() = default;
    // Requests only: the shell carries them out when it can; failures are not reported.
    virtual void unminimize() = 0;
    virtual void set_focus() = 0;
};

// The running application, as commands, jobs and callbacks see it. Every member may be called
// from any thread.
class AppHandle {
public:
    virtual ~AppHandle() = default;
    // Delivers an event with its JSON payload to every web view; a failed delivery is dropped.
    virtual void emit(std::string_view event, std::string payload) = 0;
    // The window with this label, or null.
    virtual std::shared_ptr<Window> window(std::string_view label) = 0;
    // Ends the event loop with `code` (the process then ends with it).
    virtual void request_exit(int code) = 0;
    // The managed state the shell was given.
    virtual std::shared_ptr<Estado> managed_state() = 0;
};

// Called on the main thread of the running copy when the program is started again, with the
// new start's full argument list (program path first) and its working folder.
using SecondStartCallback =
    std::function<void(AppHandle& app, const std::vector<std::string>& arguments, const std::string& working_folder)>;

// Handles one call; false when the name is not a command (the bridge then rejects the call).
using CommandHandler = std::function<bool(Call call)>;

// The application context the shell's build step consumes (configuration, package
// information, stored page files). The back end only hands it on.
class ApplicationContext {
public:
    virtual ~ApplicationContext() = default;
};

enum class BuildOutcome {
    Built,        // this process is the running copy
    SecondStart,  // another copy runs and has been handed this start
};

// Set up in this order by app_main: services, state, handler; then the context, the build
// and the event loop.
class Shell {
public:
    virtual ~Shell() = default;
    virtual void add_single_instance(SecondStartCallback on_second_start) = 0;
    virtual void add_dialogs() = 0;
    virtual void manage(std::shared_ptr<Estado> estado) = 0;
    virtual void set_command_handler(CommandHandler handler) = 0;
    // Runs on a thread of its own with an 8 MiB stack; throws when it fails.
    virtual std::unique_ptr<ApplicationContext> generated_context() = 0;
    // Builds the application; the text is the shell's description of a failure.
    virtual std::expected<BuildOutcome, std::string> build(std::unique_ptr<ApplicationContext> context) = 0;
    // The event loop; returns its exit code when it ends.
    virtual int run() = 0;
};

}  // namespace app
