#pragma once
// What the back end's tests share: an application handle that records what the back end asks
// of it, a way to call a command and wait for its settlement, a recorder in place of the
// system's program starter, temporary folders and environment variables.

#include <chrono>
#include <condition_variable>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <future>
#include <gtest/gtest.h>
#include <mutex>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include <unistd.h>

#include "apagamento/idioma.hpp"
#include "app/comandos.hpp"
#include "plataforma/processo.hpp"
#include "apoio/ambiente.hpp"

namespace teste {

namespace fs = std::filesystem;
using app::Json;

struct Event {
    std::string name;
    std::string payload;
};

class TestWindow final : public app::Window {
public:
    void unminimize() override { requests.push_back("unminimize"); }
    void set_focus() override { requests.push_back("set_focus"); }
    std::vector<std::string> requests;
};

// The application handle of the tests: events and exit requests are recorded; `on_event`
// runs on the thread that emits (a job's), before the event is recorded.
class TestApp final : public app::AppHandle {
public:
    TestApp() : estado(std::make_shared<app::Estado>()) {}

    void emit(std::string_view event, std::string payload) override {
        if (on_event) on_event(event, payload);
        const std::lock_guard lock(mutex);
        events.push_back({std::string(event), std::move(payload)});
    }
    std::shared_ptr<app::Window> window(std::string_view label) override {
        return label == "main" ? main_window : nullptr;
    }
    void request_exit(int code) override { exit_codes.push_back(code); }
    std::shared_ptr<app::Estado> managed_state() override { return estado; }

    std::vector<Event> recorded() {
        const std::lock_guard lock(mutex);
        return events;
    }

    std::shared_ptr<app::Estado> estado;
    std::shared_ptr<TestWindow> main_window;
    std::function<void(std::string_view, const std::string&)> on_event;
    std::vector<int> exit_codes;
    std::mutex mutex;
    std::vector<Event> events;
};

// Calls a command through the dispatcher and waits (at most a minute) for its settlement;
// nullopt when the dispatcher did not handle the name.
inline std::optional<app::Settlement> call(const std::shared_ptr<TestApp>& application, const std::string& command,
                                           app::Arguments arguments = Json::object()) {
    auto promise = std::make_shared<std::promise<app::Settlement>>();
    auto future = promise->get_future();
    app::Responder responder([promise](app::Settlement s) { promise->set_value(std::move(s)); });
    if (!app::invoke_handler(app::Call{command, std::move(arguments), responder, application})) {
        EXPECT_FALSE(responder.settled()) << command;
        return std::nullopt;
    }
    if (future.wait_for(std::chrono::minutes(1)) != std::future_status::ready) {
        ADD_FAILURE() << command << " was never settled";
        return std::nullopt;
    }
    return future.get();
}

inline app::Settlement answer_of(const std::shared_ptr<TestApp>& application, const std::string& command,
                                 app::Arguments arguments = Json::object()) {
    auto s = call(application, command, std::move(arguments));
    if (!s) return {app::Settlement::Kind::Rejection, "\"unhandled\""};
    return *s;
}

inline app::Settlement answered(std::string json) { return {app::Settlement::Kind::Answer, std::move(json)}; }
inline app::Settlement rejected(std::string json) { return {app::Settlement::Kind::Rejection, std::move(json)}; }
inline app::Settlement rejected_text(std::string_view text) { return rejected(Json(std::string(text)).dump()); }

// Starts nothing: records what would have been started.
class RecordingStarter final : public plataforma::ProgramStarter {
public:
    plataforma::Result<void> start(const std::string& program, const std::vector<std::string>& args) override {
        const std::lock_guard lock(mutex);
        std::vector<std::string> line{program};
        line.insert(line.end(), args.begin(), args.end());
        started.push_back(line);
        if (fail_start) return std::unexpected(plataforma::IoError::from_errno(ENOENT, "posix_spawnp", program));
        return {};
    }
    plataforma::Result<plataforma::Elevation> start_elevated(const std::vector<std::string>& argv) override {
        const std::lock_guard lock(mutex);
        elevated.push_back(argv);
        return elevation;
    }
    plataforma::Result<plataforma::ProgramRun> run(const std::string& program, const std::vector<std::string>& args,
                                                   std::string_view input) override {
        const std::lock_guard lock(mutex);
        std::vector<std::string> line{program};
        line.insert(line.end(), args.begin(), args.end());
        ran.push_back(line);
        inputs.emplace_back(input);
        return on_run ? on_run(line) : run_result;
    }
    std::mutex mutex;
    std::vector<std::vector<std::string>> started;
    std::vector<std::vector<std::string>> elevated;
    std::vector<std::vector<std::string>> ran;
    std::vector<std::string> inputs;
    // What `run` answers: `on_run` of the program and its arguments when set, else `run_result`.
    plataforma::Result<plataforma::ProgramRun> run_result = plataforma::ProgramRun{};
    std::function<plataforma::Result<plataforma::ProgramRun>(const std::vector<std::string>&)> on_run;
    bool fail_start = false;
    plataforma::Elevation elevation = plataforma::Elevation::Refused;
};

// Puts a recorder in place of the system's starter for one test.
class StarterScope {
public:
    StarterScope() : recorder(std::make_shared<RecordingStarter>()), previous_(plataforma::replace_program_starter(recorder)) {}
    ~StarterScope() { plataforma::replace_program_starter(previous_); }
    StarterScope(const StarterScope&) = delete;
    StarterScope& operator=(const StarterScope&) = delete;
    std::shared_ptr<RecordingStarter> recorder;

private:
    std::shared_ptr<plataforma::ProgramStarter> previous_;
};

using apoio::EnvVar;
using apoio::TempDir;

inline void write_file(const fs::path& path, std::string_view text) {
    fs::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << text;
}

inline std::string read_file(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// Every test starts and ends in pt-BR, whatever a test switched to.
class LanguageScope {
public:
    LanguageScope() { (void)apagamento::set_language("pt-BR"); }
    ~LanguageScope() { (void)apagamento::set_language("pt-BR"); }
};

// Without administrator rights for as long as it lives (the whole process: glibc changes every
// thread's identity together).
class NotAdmin {
public:
    NotAdmin() : root_(::geteuid() == 0) {
        if (root_) {
            EXPECT_EQ(::seteuid(65534), 0);
        }
    }
    ~NotAdmin() {
        if (root_) {
            EXPECT_EQ(::seteuid(0), 0);
        }
    }

private:
    bool root_;
};

}  // namespace teste
