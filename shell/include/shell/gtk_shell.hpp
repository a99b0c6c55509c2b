#pragma once
// The web-view application shell on GTK 3 and WebKitGTK 4.1: the window `main` hosting the
// stored page under the program's own origin, the page bridge to the back end's dispatcher,
// the shell's own operations under the access list, the open dialog, file drops, and the
// single-instance service over the session bus.
//
//   shell::GtkShell shell(argc, argv);
//   app::app_main(shell, {argv, argv + argc});
//
// With the switch `--automation` the web view accepts a WebDriver session (WebKitWebDriver
// starts the program with it).

#include <memory>

#include "app/shell.hpp"

namespace shell {

class GtkShell final : public app::Shell {
public:
    // The process's own command line: a second start hands it to the running copy.
    GtkShell(int argc, char** argv);
    ~GtkShell() override;
    GtkShell(const GtkShell&) = delete;
    GtkShell& operator=(const GtkShell&) = delete;

    void add_single_instance(app::SecondStartCallback on_second_start) override;
    void add_dialogs() override;
    void manage(std::shared_ptr<app::Estado> estado) override;
    void set_command_handler(app::CommandHandler handler) override;
    [[nodiscard]] std::unique_ptr<app::ApplicationContext> generated_context() override;
    [[nodiscard]] std::expected<app::BuildOutcome, std::string> build(
        std::unique_ptr<app::ApplicationContext> context) override;
    int run() override;

    struct Core;

private:
    std::shared_ptr<Core> core_;
};

}  // namespace shell
