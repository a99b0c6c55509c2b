/*
 * Runs the program as a GTK application with one WebKit web view window. GtkShell collects
 * settings before build. build then either forwards a second start to the running copy, or creates
 * the Core's handle, web context, bridge, view and window in that order; run enters the GLib main
 * loop. Core is the shared state all of this hangs on. Handles given to the back end keep only a
 * weak reference to Core and post each action to the main loop queue, so they can be called from
 * any thread and do nothing once Core is gone.
 */
#include "shell/gtk_shell.hpp"

#include <webkit2/webkit2.h>

#include <cstdio>
#include <string>
#include <vector>

#include "bridge.hpp"
#include "dialogs.hpp"
#include "elevation.hpp"
#include "main_loop.hpp"
#include "scheme.hpp"
#include "shell/config.hpp"
#include "plataforma/processo.hpp"
#include "window.hpp"

namespace shell {

using Json = nlohmann::json;

// Owned by GtkShell through a shared_ptr so that handles can hold weak_ptrs to it. Raw pointers to
// it are also passed as signal user data.
struct GtkShell::Core {
    std::vector<std::string> arguments;
    bool automation = false;
    std::shared_ptr<MainLoopQueue> queue = std::make_shared<MainLoopQueue>();

    app::SecondStartCallback on_second_start;
    bool dialogs = false;
    std::shared_ptr<app::Estado> estado;
    app::CommandHandler handler;

    std::unique_ptr<AppContext> context;
    std::shared_ptr<app::AppHandle> handle;
    GtkApplication* application = nullptr;
    WebKitWebContext* web_context = nullptr;
    std::unique_ptr<Bridge> bridge;
    WebKitWebView* view = nullptr;
    std::unique_ptr<MainWindow> window;
    std::unique_ptr<ElevatedSession> elevated;
    int exit_code = 0;

    ~Core();
    [[nodiscard]] int run_application();
    void open_main_window();
    void make_web_context();
    void make_view(const WindowSettings& settings);
    void shell_operation(std::string_view command, const Json& args, PageReply reply);
    void exit(int code);
};

namespace {

// ---- handles that commands, jobs and callbacks hold: any thread, main loop only inside ------

class WindowHandle final : public app::Window {
public:
    WindowHandle(std::weak_ptr<GtkShell::Core> core, std::shared_ptr<MainLoopQueue> queue)
        : core_(std::move(core)), queue_(std::move(queue)) {}
    // The posted lambda copies the weak_ptr and checks both Core and its window again on the main
    // loop, since either may be gone by then.
    void unminimize() override {
        queue_->post([core = core_] {
            if (auto c = core.lock(); c && c->window) c->window->unminimize();
        });
    }
    void set_focus() override {
        queue_->post([core = core_] {
            if (auto c = core.lock(); c && c->window) c->window->focus();
        });
    }

private:
    std::weak_ptr<GtkShell::Core> core_;
    std::shared_ptr<MainLoopQueue> queue_;
};

class Handle final : public app::AppHandle {
public:
    Handle(std::weak_ptr<GtkShell::Core> core, std::shared_ptr<MainLoopQueue> queue,
           std::shared_ptr<app::Estado> estado, std::string window_label)
        : core_(std::move(core)), queue_(std::move(queue)), estado_(std::move(estado)),
          window_label_(std::move(window_label)) {}

    void emit(std::string_view event, std::string payload) override {
        queue_->post([core = core_, event = std::string(event), payload = std::move(payload)]() mutable {
            if (auto c = core.lock(); c && c->bridge) c->bridge->emit(event, std::move(payload));
        });
    }
    // Only the configured label has a window, and any other label gives nullptr. Each call returns
    // a new handle.
    std::shared_ptr<app::Window> window(std::string_view label) override {
        if (label != window_label_) return nullptr;
        return std::make_shared<WindowHandle>(core_, queue_);
    }
    void request_exit(int code) override {
        queue_->post([core = core_, code] {
            if (auto c = core.lock()) c->exit(code);
        });
    }
    std::shared_ptr<app::Estado> managed_state() override { return estado_; }

private:
    std::weak_ptr<GtkShell::Core> core_;
    std::shared_ptr<MainLoopQueue> queue_;
    std::shared_ptr<app::Estado> estado_;
    std::string window_label_;
};

// ---- web view policy ---------------------------------------------------------------------------

bool is_own_page(std::string_view uri) {
    if (uri == "about:blank" || uri == "about:srcdoc") return true;
    // A prefix match is not enough: the origin must be followed by '/' or by nothing, so the
    // origin followed by '.other' or ':8080' is refused.
    return uri == kOwnOrigin || (uri.starts_with(kOwnOrigin) && uri.substr(kOwnOrigin.size()).starts_with("/"));
}

// Only the program's own page is ever shown: any other address, a dropped file among them,
// and every new window are refused.
gboolean on_decide_policy(WebKitWebView*, WebKitPolicyDecision* decision, WebKitPolicyDecisionType type, gpointer) {
    // Response decisions are left to WebKit's default handling. Only navigation actions are
    // checked here.
    if (type == WEBKIT_POLICY_DECISION_TYPE_RESPONSE) return FALSE;
    if (type == WEBKIT_POLICY_DECISION_TYPE_NAVIGATION_ACTION) {
        WebKitNavigationAction* action =
            webkit_navigation_policy_decision_get_navigation_action(WEBKIT_NAVIGATION_POLICY_DECISION(decision));
        const char* uri = webkit_uri_request_get_uri(webkit_navigation_action_get_request(action));
        if (uri && is_own_page(uri)) return FALSE;
    }
    // New-window decisions, navigations to other addresses and any other decision type end here,
    // ignored.
    webkit_policy_decision_ignore(decision);
    return TRUE;
}

// Returning no view refuses every request for a new web view.
GtkWidget* on_create(WebKitWebView*, WebKitNavigationAction*, gpointer) { return nullptr; }

void on_web_process_terminated(WebKitWebView* view, WebKitWebProcessTerminationReason reason, gpointer) {
    // A termination the program itself requested is not treated as a crash.
    if (reason == WEBKIT_WEB_PROCESS_TERMINATED_BY_API) return;
    // A crashed page would leave an empty window: load it again.
    std::fprintf(stderr, "velmora: the page's process ended (%d); reloading the page\n", static_cast<int>(reason));
    webkit_web_view_reload(view);
}

// ---- automation (WebDriver) ----------------------------------------------------------------

WebKitWebView* on_automation_create_view(WebKitAutomationSession*, gpointer core) {
    // WebDriver sessions drive the existing view instead of getting a new one.
    return static_cast<GtkShell::Core*>(core)->view;
}

// Reports the product name and the parsed major.minor.patch version to the session, then sends the
// session's view requests to on_automation_create_view.
void on_automation_started(WebKitWebContext*, WebKitAutomationSession* session, gpointer core) {
    auto* c = static_cast<GtkShell::Core*>(core);
    WebKitApplicationInfo* info = webkit_application_info_new();
    webkit_application_info_set_name(info, c->context->config.product_name.c_str());
    const auto& v = c->context->package.version;
    webkit_application_info_set_version(info, static_cast<guint64>(v.major), static_cast<guint64>(v.minor),
                                        static_cast<guint64>(v.patch));
    webkit_automation_session_set_application_info(session, info);
    webkit_application_info_unref(info);
    g_signal_connect(session, "create-web-view", G_CALLBACK(on_automation_create_view), core);
}

// ---- single instance ---------------------------------------------------------------------------

int on_command_line(GApplication*, GApplicationCommandLine* line, gpointer core) {
    auto* c = static_cast<GtkShell::Core*>(core);
    // This process's own start has its window already; only a second start is handed on.
    if (!g_application_command_line_get_is_remote(line) || !c->on_second_start) return 0;
    int argc = 0;
    gchar** argv = g_application_command_line_get_arguments(line, &argc);
    std::vector<std::string> arguments(argv, argv + argc);
    g_strfreev(argv);
    const gchar* cwd = g_application_command_line_get_cwd(line);
    c->on_second_start(*c->handle, arguments, cwd ? cwd : "");
    // This is the exit status the forwarding process gets.
    return 0;
}

// The pointers point into the buffers of arguments, so those strings must stay unchanged while
// argv is in use. The trailing nullptr follows C's argv convention.
std::vector<char*> argv_of(std::vector<std::string>& arguments) {
    std::vector<char*> argv;
    for (auto& a : arguments) argv.push_back(a.data());
    argv.push_back(nullptr);
    return argv;
}

}  // namespace

// ---- the core ----------------------------------------------------------------------------------

GtkShell::Core::~Core() {
    // The bridge is detached first so that no event reaches a view that is being torn down.
    if (bridge) bridge->detach();
    if (window && window->gtk()) {
        // The widget pointer is taken before the MainWindow goes, and the widget is destroyed
        // after it.
        GtkWidget* widget = GTK_WIDGET(window->gtk());
        window.reset();
        gtk_widget_destroy(widget);
    }
    window.reset();
    bridge.reset();
    // The web context and the application are released last, after everything built from them.
    if (web_context) g_object_unref(web_context);
    if (application) g_object_unref(application);
}

int GtkShell::Core::run_application() {
    auto argv = argv_of(arguments);
    // In the primary copy this runs the main loop until quit. In a forwarding copy it sends the
    // command line to the running copy and returns.
    return g_application_run(G_APPLICATION(application), static_cast<int>(arguments.size()), argv.data());
}

// The code is kept for run to return. Without an application, only the code is stored.
void GtkShell::Core::exit(int code) {
    exit_code = code;
    if (application) g_application_quit(G_APPLICATION(application));
}

void GtkShell::Core::make_web_context() {
    const std::string& id = context->config.identifier;
    // The page's data (its local storage among it) lives in the user's data folder, under the
    // program's identifier; an elevated copy keeps to its private copy of it.
    gchar* data = elevated ? g_strdup(elevated->data_folder().c_str())
                           : g_build_filename(g_get_user_data_dir(), id.c_str(), nullptr);
    gchar* cache = elevated ? g_strdup(elevated->cache_folder().c_str())
                            : g_build_filename(g_get_user_cache_dir(), id.c_str(), nullptr);
    WebKitWebsiteDataManager* manager = webkit_website_data_manager_new("base-data-directory", data,
                                                                        "base-cache-directory", cache, nullptr);
    g_free(data);
    g_free(cache);
    web_context = webkit_web_context_new_with_website_data_manager(manager);
    g_object_unref(manager);
    // One local page: no memory spent on caching other documents.
    webkit_web_context_set_cache_model(web_context, WEBKIT_CACHE_MODEL_DOCUMENT_VIEWER);
    serve_stored_files(web_context, *context);
    // Automation is allowed only when --automation was among the arguments.
    if (automation) {
        webkit_web_context_set_automation_allowed(web_context, TRUE);
        g_signal_connect(web_context, "automation-started", G_CALLBACK(on_automation_started), this);
    }
}

void GtkShell::Core::make_view(const WindowSettings& settings) {
    // The view must be made with the bridge's content manager, so the bridge has to exist first;
    // open_main_window keeps that order.
    view = WEBKIT_WEB_VIEW(g_object_new(WEBKIT_TYPE_WEB_VIEW, "web-context", web_context, "user-content-manager",
                                        bridge->content_manager(), "is-controlled-by-automation", automation,
                                        nullptr));
    WebKitSettings* s = webkit_web_view_get_settings(view);
    webkit_settings_set_enable_javascript(s, !settings.scripts_disabled);
    webkit_settings_set_javascript_can_open_windows_automatically(s, FALSE);
    webkit_settings_set_enable_developer_extras(s, FALSE);
    // Under automation the page's console goes to standard output, where the tests read it.
    webkit_settings_set_enable_write_console_messages_to_stdout(s, automation);
    g_signal_connect(view, "decide-policy", G_CALLBACK(on_decide_policy), nullptr);
    g_signal_connect(view, "create", G_CALLBACK(on_create), nullptr);
    g_signal_connect(view, "web-process-terminated", G_CALLBACK(on_web_process_terminated), nullptr);
    if (automation) {
        // A WebDriver session that ends closes the view: the window goes with it.
        g_signal_connect(view, "close", G_CALLBACK(+[](WebKitWebView*, gpointer core) {
                             auto* c = static_cast<GtkShell::Core*>(core);
                             if (c->window) c->window->close();
                         }),
                         this);
    }
    bridge->attach(view);
}

void GtkShell::Core::open_main_window() {
    // Only the first configured window is opened; build has already checked that the list is not
    // empty.
    const WindowSettings& settings = context->config.windows.front();
    make_web_context();
    // The bridge is made after the web context and before the view, which needs its content
    // manager.
    bridge = std::make_unique<Bridge>(queue, context->access_list, settings.label);
    bridge->set_back_end(handler, handle);
    bridge->set_shell_operations(
        [this](std::string_view command, const Json& args, PageReply reply) {
            shell_operation(command, args, std::move(reply));
        });
    make_view(settings);
    // The load starts the page's process: it comes up while the window is built and shown.
    const std::string start = std::string(kOwnOrigin) + "/" + settings.url;
    webkit_web_view_load_uri(view, start.c_str());
    window = std::make_unique<MainWindow>(
        application, settings, context->window_icons, view,
        [this](std::string_view event, std::string payload) { bridge->emit(event, std::move(payload)); },
        [this] {
            bridge->detach();
            view = nullptr;
        });
}

void GtkShell::Core::shell_operation(std::string_view command, const Json& args, PageReply reply) {
    // Every operation needs the window; once it is gone, each call is rejected with a text.
    if (!window || !window->gtk()) return reply.reject_text("the window is gone");
    if (command == "window|minimize") {
        window->minimize();
    } else if (command == "window|toggle_maximize" || command == "window|internal_toggle_maximize") {
        window->toggle_maximize();
    } else if (command == "window|start_dragging") {
        window->start_dragging();
    } else if (command == "window|close") {
        // The reply is answered before closing, since closing may tear down the window and its
        // view.
        reply.answer("null");
        window->close();
        return;
    } else if (command == "window|is_maximized") {
        return reply.answer(gtk_window_is_maximized(window->gtk()) ? "true" : "false");
    } else if (command == "window|title") {
        return reply.answer(Json(gtk_window_get_title(window->gtk())).dump());
    } else if (command == "app|name") {
        return reply.answer(Json(context->config.product_name).dump());
    } else if (command == "app|version") {
        return reply.answer(Json(context->config.version).dump());
    } else if (command == "app|identifier") {
        return reply.answer(Json(context->config.identifier).dump());
    } else if (command == "dialog|open" && dialogs) {
        return open_dialog(window->gtk(), args, std::move(reply));
    } else {
        return reply.reject_text("Command " + std::string(command) + " is not available in this shell");
    }
    // Actions that have no result answer null after they run.
    reply.answer("null");
}

// ---- the shell ---------------------------------------------------------------------------------

GtkShell::GtkShell(int argc, char** argv) : core_(std::make_shared<Core>()) {
    // --automation is recognised at any position and also stays in the arguments handed to GLib.
    for (int i = 0; i < argc; ++i) {
        core_->arguments.emplace_back(argv[i]);
        if (core_->arguments.back() == "--automation") core_->automation = true;
    }
}

GtkShell::~GtkShell() = default;

void GtkShell::add_single_instance(app::SecondStartCallback on_second_start) {
    core_->on_second_start = std::move(on_second_start);
}

void GtkShell::add_dialogs() { core_->dialogs = true; }

void GtkShell::manage(std::shared_ptr<app::Estado> estado) { core_->estado = std::move(estado); }

void GtkShell::set_command_handler(app::CommandHandler handler) { core_->handler = std::move(handler); }

std::unique_ptr<app::ApplicationContext> GtkShell::generated_context() {
    return shell::generated_context(stored_front_end_files());
}

std::expected<app::BuildOutcome, std::string> GtkShell::build(std::unique_ptr<app::ApplicationContext> context) {
    // Only a context this shell made is accepted. On refusal the unique_ptr still owns the context
    // and frees it on return.
    auto* own = dynamic_cast<AppContext*>(context.get());
    if (!own || own->config.windows.empty()) return std::unexpected("the application context was not made by this shell");
    // Ownership moves from the unique_ptr to Core without a second delete.
    context.release();
    core_->context.reset(own);
    const auto& config = core_->context->config;

    g_set_prgname("velmora");
    g_set_application_name(config.product_name.c_str());
    // Before GTK starts: it places its runtime files where XDG_RUNTIME_DIR says.
    if (elevated_for_a_user())
        core_->elevated = ElevatedSession::start(plataforma::user_home().value_or(""), config.identifier);
    if (!gtk_init_check(nullptr, nullptr))
        return std::unexpected(
            "cannot open a display: Velmora needs a graphical session (DISPLAY or WAYLAND_DISPLAY unset or unreachable)");

    // Without a session bus GLib runs the program as a lone copy, which is the right fallback.
    const auto flags = static_cast<GApplicationFlags>(G_APPLICATION_HANDLES_COMMAND_LINE |
                                                      (core_->on_second_start ? 0 : G_APPLICATION_NON_UNIQUE));
    core_->application = gtk_application_new(config.identifier.c_str(), flags);
    g_signal_connect(core_->application, "command-line", G_CALLBACK(on_command_line), core_.get());
    GError* error = nullptr;
    // Registration decides whether this process is the primary copy or a remote one.
    if (!g_application_register(G_APPLICATION(core_->application), nullptr, &error)) {
        std::string text = error ? error->message : "the application could not be registered";
        g_clear_error(&error);
        return std::unexpected(text);
    }
    if (g_application_get_is_remote(G_APPLICATION(core_->application))) {
        // Another copy runs: hand it this start's command line and working folder.
        (void)core_->run_application();
        // A forwarding process builds nothing else: no handle, bridge or window.
        return app::BuildOutcome::SecondStart;
    }
    // The handle takes the label of the first window, the one open_main_window opens.
    core_->handle = std::make_shared<Handle>(core_, core_->queue, core_->estado, config.windows.front().label);
    core_->open_main_window();
    return app::BuildOutcome::Built;
}

int GtkShell::run() {
    // Returns 1 when build never created the application.
    if (!core_->application) return 1;
    (void)core_->run_application();
    // The process ends without unwinding: the private folder goes here.
    core_->elevated.reset();
    return core_->exit_code;
}

}  // namespace shell
