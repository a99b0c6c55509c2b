// Velmora's entry point. The window shell is not part of this build yet: a stand-in shell
// starts the back end as the window would and says that there is no window.

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "app/comandos.hpp"

namespace {

class StandInShell final : public app::Shell {
public:
    void add_single_instance(app::SecondStartCallback) override {}
    void add_dialogs() override {}
    void manage(std::shared_ptr<app::Estado>) override {}
    void set_command_handler(app::CommandHandler) override {}
    std::unique_ptr<app::ApplicationContext> generated_context() override {
        return std::make_unique<app::ApplicationContext>();
    }
    std::expected<app::BuildOutcome, std::string> build(std::unique_ptr<app::ApplicationContext>) override {
        return app::BuildOutcome::Built;
    }
    int run() override {
        std::fprintf(stderr,
                     "Velmora %.*s: this build has no window yet. Every command of the back end can be "
                     "called through velmora-headless (one JSON request per line on its standard input).\n",
                     static_cast<int>(app::kVersao.size()), app::kVersao.data());
        return 0;
    }
};

}  // namespace

int main(int argc, char** argv) {
    StandInShell shell;
    app::app_main(shell, std::vector<std::string>(argv, argv + argc));
}
