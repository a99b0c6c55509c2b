/*
 * Tests start-up through a Shell that records each call it gets: the order of run_app's steps, the
 * exit code and stderr message of each way a start can fail, how the requested language is
 * resolved from the environment, how display and language variables reach an elevated copy as
 * leading argument pairs, and what a second instance does with its paths. TestShell appends each
 * call's name to `steps` and keeps what run_app hands it (the second-start callback, the shared
 * state and the command handler), so a test can inspect or call them after run_app returns. Its
 * public fields decide what generated_context and build return.
 */
#include <pthread.h>

#include <stdexcept>
#include <thread>

#include "apoio.hpp"

using namespace teste;

namespace {

// A shell that records what start-up asks of it, in order, and can be made to fail.
class TestShell final : public app::Shell {
public:
    // Keeps the callback so a test can check that run_app installed one.
    void add_single_instance(app::SecondStartCallback cb) override {
        steps.push_back("single_instance");
        second_start = std::move(cb);
    }
    void add_dialogs() override { steps.push_back("dialogs"); }
    void manage(std::shared_ptr<app::Estado> e) override {
        steps.push_back("manage");
        estado = std::move(e);
    }
    void set_command_handler(app::CommandHandler h) override {
        steps.push_back("handler");
        handler = std::move(h);
    }
    // Records the stack size and thread of its caller before it can throw, so the tests can check
    // that the context is built off the calling thread on a stack of at least 8 MiB, and a failing
    // context still leaves "context" as the last step.
    std::unique_ptr<app::ApplicationContext> generated_context() override {
        steps.push_back("context");
        pthread_attr_t attributes;
        // pthread_getattr_np fills the attributes of the running thread; they must be destroyed
        // after reading, as the next lines do.
        pthread_getattr_np(pthread_self(), &attributes);
        pthread_attr_getstacksize(&attributes, &context_stack);
        pthread_attr_destroy(&attributes);
        context_thread = std::this_thread::get_id();
        if (context_fails) throw std::runtime_error("no page files");
        return std::make_unique<app::ApplicationContext>();
    }
    // A null context is logged as a different step, so the expected step list also proves run_app
    // passed on the context it got.
    std::expected<app::BuildOutcome, std::string> build(std::unique_ptr<app::ApplicationContext> context) override {
        steps.push_back(context ? "build" : "build without context");
        return outcome;
    }
    int run() override {
        steps.push_back("run");
        return loop_code;
    }

    std::vector<std::string> steps;
    app::SecondStartCallback second_start;
    std::shared_ptr<app::Estado> estado;
    app::CommandHandler handler;
    std::size_t context_stack = 0;
    std::thread::id context_thread;
    bool context_fails = false;
    // Built by default; tests set SecondStart or an error string to take the other exits of
    // run_app.
    std::expected<app::BuildOutcome, std::string> outcome = app::BuildOutcome::Built;
    int loop_code = 0;
};

// The language variables of one test; nullptr removes one.
struct LanguageEnv {
    EnvVar own, list, all, messages, lang;
    LanguageEnv(const char* v, const char* language, const char* lc_all, const char* lc_messages, const char* l)
        : own("VELMORA_IDIOMA", v), list("LANGUAGE", language), all("LC_ALL", lc_all),
          messages("LC_MESSAGES", lc_messages), lang("LANG", l) {}
};

}  // namespace

// Each case traced: a blank own variable falls through to LANGUAGE, and "fr_CA:en_US" gives its
// first entry "fr_CA", hence "fr"; ":es_ES" skips the empty first entry and wins over LC_ALL; an
// empty LANGUAGE lets LC_ALL win over LC_MESSAGES and LANG; "pt_PT.UTF-8@euro" loses codeset and
// modifier to give tag "pt_PT" and code "pt-PT", while "ar_EG" gives just "ar"; "C.UTF-8" gives
// "C", hence "en"; nothing set gives "" and start-up keeps "pt-BR".
TEST(StartUpLanguage, OwnVariableFirstThenTheLocaleVariables) {
    struct Case {
        const char *own, *language, *lc_all, *lc_messages, *lang;
        std::string tag;
        std::string code;
    };
    const Case cases[] = {
        {" de ", "fr", nullptr, nullptr, nullptr, " de ", "de"},  // untrimmed; resolving trims
        {"   ", "fr_CA:en_US", nullptr, nullptr, nullptr, "fr_CA", "fr"},
        {"\xe2\x80\x83", nullptr, nullptr, nullptr, "ja_JP.UTF-8", "ja_JP", "ja"},  // an em space is white space too
        {"\xff", nullptr, nullptr, nullptr, "it_IT", "it_IT", "it"},                // not text: as if not set
        {nullptr, ":es_ES", "de_DE", nullptr, nullptr, "es_ES", "es"},
        {nullptr, "", "pt_PT.UTF-8@euro", "fr_FR", "en_US", "pt_PT", "pt-PT"},
        {nullptr, nullptr, nullptr, "ar_EG.UTF-8", "en_US", "ar_EG", "ar"},
        {nullptr, nullptr, nullptr, nullptr, "C.UTF-8", "C", "en"},
        {nullptr, nullptr, nullptr, nullptr, nullptr, "", "pt-BR"},
    };
    LanguageScope language;
    TestShell shell;
    for (const auto& c : cases) {
        LanguageEnv env(c.own, c.language, c.lc_all, c.lc_messages, c.lang);
        EXPECT_EQ(app::requested_language_tag(), c.tag) << c.tag;
        (void)apagamento::set_language("pt-BR");
        EXPECT_EQ(app::run_app(shell, {"velmora"}), 0);
        EXPECT_EQ(apagamento::current_language(), c.code) << c.tag;
    }
}

TEST(StartUp, TheElevatedCopyTakesItsDisplayAndLanguageFromItsArguments) {
    // What one copy hands on, the elevated copy sets again; only the display and language
    // variables, only as leading pairs; everything after them stays an argument.
    std::vector<std::string> handed;
    {
        EnvVar display("DISPLAY", ":3"), wayland("WAYLAND_DISPLAY", "wayland-1"), runtime("XDG_RUNTIME_DIR", "/run/user/7");
        LanguageEnv env("ja", nullptr, nullptr, nullptr, "de_DE.UTF-8");
        // Collected while DISPLAY, WAYLAND_DISPLAY, XDG_RUNTIME_DIR and two language variables are
        // set; LANGUAGE and the others are removed and so must not be handed on.
        handed = app::elevated_copy_arguments();
    }
    EnvVar display("DISPLAY", nullptr), wayland("WAYLAND_DISPLAY", nullptr), path("PATH", "/usr/bin:/bin");
    LanguageEnv env(nullptr, nullptr, nullptr, nullptr, nullptr);
    std::vector<std::string> arguments = {"/usr/bin/velmora"};
    arguments.insert(arguments.end(), handed.begin(), handed.end());
    arguments.insert(arguments.end(), {"--ambiente", "PATH=/tmp/x", "--ambiente", "LANG=C"});
    const auto left = app::take_handed_variables(arguments);
    EXPECT_EQ(left, (std::vector<std::string>{"/usr/bin/velmora", "--ambiente", "PATH=/tmp/x", "--ambiente", "LANG=C"}));
    EXPECT_EQ(plataforma::environment_variable("DISPLAY"), ":3");
    // A relative Wayland name comes back joined to the runtime folder of the handing copy:
    // "/run/user/7" and "wayland-1" give "/run/user/7/wayland-1", even though XDG_RUNTIME_DIR is
    // not set in this scope.
    EXPECT_EQ(plataforma::environment_variable("WAYLAND_DISPLAY"), "/run/user/7/wayland-1");
    EXPECT_EQ(plataforma::environment_variable("VELMORA_IDIOMA"), "ja");
    EXPECT_EQ(plataforma::environment_variable("LANG"), "de_DE.UTF-8");
    // The trailing "PATH=/tmp/x" and "LANG=C" pairs follow the handed ones, so they stay arguments
    // and set nothing.
    EXPECT_EQ(plataforma::environment_variable("PATH"), "/usr/bin:/bin");
    EXPECT_FALSE(plataforma::environment_variable("LANGUAGE"));

    // Input without leading pairs comes back unchanged: empty, program only, a "--ambiente" with
    // no value, and a pair placed after another argument.
    for (const std::vector<std::string>& plain : {std::vector<std::string>{}, {"velmora"}, {"velmora", "--ambiente"},
                                                  {"velmora", "--apagar", "--ambiente", "DISPLAY=:9"}})
        EXPECT_EQ(app::take_handed_variables(plain), plain);
    // The "DISPLAY=:9" pair after "--apagar" was not applied.
    EXPECT_EQ(plataforma::environment_variable("DISPLAY"), ":3");
}

// Paths after "--apagar" are kept as launch paths, and the installed handler is the one that
// answers named calls.
TEST(StartUp, StepsInOrderAndTheLaunchPathsKept) {
    LanguageScope language;
    TestShell shell;
    shell.loop_code = 0;
    EXPECT_EQ(app::run_app(shell, {"/usr/bin/velmora", "--apagar", "/a", "b"}), 0);
    EXPECT_EQ(shell.steps, (std::vector<std::string>{"single_instance", "dialogs", "manage", "handler", "context",
                                                     "build", "run"}));
    EXPECT_EQ(*shell.estado->launch_paths.lock(), (std::vector<std::string>{"/a", "b"}));
    EXPECT_GE(shell.context_stack, 8u * 1024 * 1024);
    EXPECT_NE(shell.context_thread, std::this_thread::get_id());
    EXPECT_TRUE(shell.second_start);
    // The handler installed is the dispatcher.
    auto application = std::make_shared<TestApp>();
    application->estado = shell.estado;
    auto promise = std::make_shared<std::promise<app::Settlement>>();
    // The handler returns true when it takes the call; the responder settles the promise, and
    // get() below waits for it.
    ASSERT_TRUE(shell.handler(app::Call{"sobre", Json::object(),
                                        app::Responder([promise](app::Settlement s) { promise->set_value(s); }),
                                        application}));
    EXPECT_NE(promise->get_future().get().json.find(R"("abertos":["/a","b"])"), std::string::npos);
    // Names are matched exactly: "Sobre" differs from "sobre" only in case and is not taken.
    EXPECT_FALSE(shell.handler(app::Call{"Sobre", Json::object(), app::Responder([](app::Settlement) {}), application}));
}

// Four exits: a normal loop gives its code; a second start returns 0 right after build; a build
// error gives 101 and prints the error after a fixed prefix; a throwing context gives 101 with one
// line on stderr and never reaches build.
TEST(StartUp, ExitCodesAndTheMessagesOfAFailedStart) {
    LanguageScope language;
    {
        TestShell shell;
        shell.loop_code = 0;
        EXPECT_EQ(app::run_app(shell, {"velmora"}), 0);
    }
    {
        TestShell shell;
        shell.outcome = app::BuildOutcome::SecondStart;
        EXPECT_EQ(app::run_app(shell, {"velmora", "--apagar", "x"}), 0);
        EXPECT_EQ(shell.steps.back(), "build");  // a second start never runs the loop
    }
    {
        TestShell shell;
        shell.outcome = std::unexpected(std::string("no display"));
        testing::internal::CaptureStderr();
        EXPECT_EQ(app::run_app(shell, {"velmora"}), 101);
        EXPECT_EQ(testing::internal::GetCapturedStderr(), "erro ao iniciar o Velmora: no display\n");
        EXPECT_EQ(shell.steps.back(), "build");
    }
    {
        TestShell shell;
        shell.context_fails = true;
        testing::internal::CaptureStderr();
        EXPECT_EQ(app::run_app(shell, {"velmora"}), 101);
        const std::string message = testing::internal::GetCapturedStderr();
        EXPECT_TRUE(message.starts_with("the generated context failed during its creation")) << message;
        EXPECT_EQ(std::count(message.begin(), message.end(), '\n'), 1);
        EXPECT_EQ(shell.steps.back(), "context");
    }
}

// Arguments after "--apagar" go in one "abrir" event as a JSON array, relative ones joined to cwd
// with one slash ("/w/" and "rel/x" give "/w/rel/x"), and "--x" is dropped. With no paths no event
// is sent. The window is unminimized and focused every time, and the running copy's own launch
// paths stay as they were.
TEST(SecondStart, PathsGoToThePageMadeAbsoluteAndTheWindowComesForward) {
    struct Case {
        std::vector<std::string> args;
        std::string cwd;
        std::optional<std::string> payload;
    };
    const Case cases[] = {
        {{"velmora", "--apagar", "a", "b", "--x", "c"}, "/home/u", R"(["/home/u/a","/home/u/b","/home/u/c"])"},
        {{"velmora", "--apagar", "/abs", "rel/x"}, "/w/", R"(["/abs","/w/rel/x"])"},
        {{"velmora", "--apagar", ""}, "/w", R"([""])"},  // never the working folder itself
        {{"velmora", "--apagar"}, "/w", std::nullopt},
        {{"velmora"}, "/w", std::nullopt},
    };
    for (const auto& c : cases) {
        TestApp application;
        application.main_window = std::make_shared<TestWindow>();
        const auto launch_before = *application.estado->launch_paths.lock();
        app::on_second_instance(application, c.args, c.cwd);
        const auto events = application.recorded();
        if (c.payload) {
            ASSERT_EQ(events.size(), 1u);
            EXPECT_EQ(events[0].name, "abrir");
            EXPECT_EQ(events[0].payload, *c.payload);
        } else {
            EXPECT_TRUE(events.empty());
        }
        EXPECT_EQ(application.main_window->requests, (std::vector<std::string>{"unminimize", "set_focus"}));
        EXPECT_EQ(*application.estado->launch_paths.lock(), launch_before);
    }
    TestApp without_window;  // nothing more happens
    app::on_second_instance(without_window, {"velmora", "--apagar", "/a"}, "/");
    // Without a main window the event is still sent.
    EXPECT_EQ(without_window.recorded().size(), 1u);
}
