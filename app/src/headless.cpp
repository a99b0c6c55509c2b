#include "app/headless.hpp"

#include <atomic>
#include <istream>
#include <ostream>

namespace app {

// The application as the commands see it: events and settlements go to the one output, one
// whole line at a time.
class HeadlessShell::Handle final : public AppHandle {
public:
    explicit Handle(std::ostream& out) : out_(out) {}

    void emit(std::string_view event, std::string payload) override {
        write("{\"event\": " + quote_lossy(event) + ", \"payload\": " + payload + "}");
    }
    std::shared_ptr<Window> window(std::string_view) override { return nullptr; }
    void request_exit(int code) override {
        exit_code_.store(code);
        exit_requested_.store(true);
    }
    std::shared_ptr<Estado> managed_state() override { return estado_; }

    void write(const std::string& line) {
        const std::lock_guard lock(out_mutex_);
        out_ << line << '\n';
        out_.flush();
    }
    // One line whose middle is written piece by piece, never held whole.
    void write_streamed(std::string_view start, const Responder::AnswerWriter& middle) {
        const std::lock_guard lock(out_mutex_);
        out_ << start;
        middle([this](std::string_view piece) { out_.write(piece.data(), static_cast<std::streamsize>(piece.size())); });
        out_ << "}\n";
        out_.flush();
    }

    void call_started() {
        const std::lock_guard lock(pending_mutex_);
        ++pending_;
    }
    void call_settled() {
        {
            const std::lock_guard lock(pending_mutex_);
            --pending_;
        }
        settled_.notify_all();
    }
    void wait_for_every_call() {
        std::unique_lock lock(pending_mutex_);
        settled_.wait(lock, [this] { return pending_ == 0; });
    }

    std::shared_ptr<Estado> estado_;
    std::atomic<bool> exit_requested_{false};
    std::atomic<int> exit_code_{0};

private:
    std::ostream& out_;
    std::mutex out_mutex_;
    std::mutex pending_mutex_;
    std::condition_variable settled_;
    std::size_t pending_ = 0;
};

HeadlessShell::HeadlessShell(std::istream& in, std::ostream& out) : in_(in), handle_(std::make_shared<Handle>(out)) {
    // A tied input flushes the output before every read, from the reading thread and outside
    // the writers' lock, racing the jobs' answers: lines came out twice, torn or not at all.
    // Every write flushes its own line under the lock instead.
    in_.tie(nullptr);
}

HeadlessShell::~HeadlessShell() = default;

// There is no other copy to hand a start to: every driver runs on its own.
void HeadlessShell::add_single_instance(SecondStartCallback) {}

void HeadlessShell::manage(std::shared_ptr<Estado> estado) { handle_->estado_ = std::move(estado); }

void HeadlessShell::set_command_handler(CommandHandler handler) { handler_ = std::move(handler); }

std::unique_ptr<ApplicationContext> HeadlessShell::generated_context() { return std::make_unique<ApplicationContext>(); }

std::expected<BuildOutcome, std::string> HeadlessShell::build(std::unique_ptr<ApplicationContext>) {
    return BuildOutcome::Built;
}

std::shared_ptr<AppHandle> HeadlessShell::handle() const { return handle_; }

void HeadlessShell::write_line(const std::string& line) { handle_->write(line); }

void HeadlessShell::handle_line(const std::string& line) {
    if (line.find_first_not_of(" \t\r") == std::string::npos) return;
    const auto refuse = [this](const Json& id) {
        write_line("{\"id\": " + id.dump(-1, ' ', false, Json::error_handler_t::replace) +
                   ", \"rejection\": " + quote_lossy("invalid request: expected {\"id\", \"cmd\", \"args\"}") + "}");
    };
    auto read = read_call_text(line);
    if (!read) return refuse(read.error());
    Json& request = *read;
    if (!request.is_object() || !request.contains("cmd") || !request["cmd"].is_string())
        return refuse(request.is_object() && request.contains("id") ? request["id"] : Json());
    const std::string id = request.contains("id") ? request["id"].dump(-1, ' ', false, Json::error_handler_t::replace)
                                                  : "null";
    Arguments arguments = Json::object();
    if (request.contains("bytes") && request["bytes"].is_array()) {
        RawBytes bytes;
        for (const auto& b : request["bytes"]) bytes.push_back(b.is_number_unsigned() ? b.get<std::uint8_t>() : 0);
        arguments = std::move(bytes);
    } else if (request.contains("args")) {
        arguments = std::move(request["args"]);
    }

    auto handle = handle_;
    handle->call_started();
    Responder responder(
        [handle, id](Settlement s) {
            handle->write("{\"id\": " + id +
                          (s.kind == Settlement::Kind::Answer ? ", \"answer\": " : ", \"rejection\": ") + s.json + "}");
            handle->call_settled();
        },
        [handle, id](const Responder::AnswerWriter& write) {
            handle->write_streamed("{\"id\": " + id + ", \"answer\": ", write);
            handle->call_settled();
        });
    const std::string command = request["cmd"].get<std::string>();
    const bool handled = handler_ && handler_(Call{command, std::move(arguments), responder, handle_});
    if (!handled) responder.reject_text(command_not_found_text(command));
}

int HeadlessShell::run() {
    std::string line;
    while (!handle_->exit_requested_.load() && std::getline(in_, line)) handle_line(line);
    // An exit request ends the loop at once, as closing the window does.
    if (handle_->exit_requested_.load()) return handle_->exit_code_.load();
    handle_->wait_for_every_call();
    return 0;
}

}  // namespace app
