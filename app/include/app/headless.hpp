#pragma once
// A shell without a window: requests arrive as JSON lines, settlements and events leave as
// JSON lines. It runs the real back end (the same dispatcher, commands, jobs and events) and
// is what `velmora-headless` is made of.
//
// In:  {"id": 7, "cmd": "planejar", "args": {"caminhos": ["/tmp/x"]}}   (one per line;
//      "bytes": [1, 2] in place of "args" sends the arguments as raw bytes)
// Out: {"id": 7, "answer": …} or {"id": 7, "rejection": …}, and {"event": "andamento", "payload": …},
//      one line each, in the order they happen.
// Requests are dispatched as they arrive; at the end of the input every pending call is
// waited for, and the loop ends with 0.

#include <condition_variable>
#include <cstddef>
#include <iosfwd>
#include <memory>
#include <mutex>

#include "app/shell.hpp"

namespace app {

class HeadlessShell final : public Shell {
public:
    HeadlessShell(std::istream& in, std::ostream& out);
    ~HeadlessShell() override;

    void add_single_instance(SecondStartCallback on_second_start) override;
    void add_dialogs() override {}
    void manage(std::shared_ptr<Estado> estado) override;
    void set_command_handler(CommandHandler handler) override;
    std::unique_ptr<ApplicationContext> generated_context() override;
    std::expected<BuildOutcome, std::string> build(std::unique_ptr<ApplicationContext> context) override;
    int run() override;

    // The application handle commands receive.
    [[nodiscard]] std::shared_ptr<AppHandle> handle() const;

private:
    class Handle;
    void handle_line(const std::string& line);
    void write_line(const std::string& line);

    std::istream& in_;
    std::shared_ptr<Handle> handle_;
    CommandHandler handler_;
};

}  // namespace app
