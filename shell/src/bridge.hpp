#pragma once
// The page's road to the native side: one global object injected at document start, calls
// carried as JSON text both ways, the back end's commands handed to its dispatcher, the
// shell's own operations checked against the access list, and events delivered in order to
// the page's listeners. Main thread only, except where a member says otherwise.

#include <webkit2/webkit2.h>

#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "app/shell.hpp"
#include "main_loop.hpp"
#include "shell/config.hpp"

namespace shell {

// The answer slot of one page call. Settles once; one left unsettled is rejected when it goes
// away, so the page's promise never hangs. Main thread only.
class PageReply {
public:
    PageReply(WebKitScriptMessageReply* reply, JSCContext* context);
    PageReply(PageReply&& other) noexcept;
    PageReply& operator=(PageReply&&) = delete;
    PageReply(const PageReply&) = delete;
    ~PageReply();

    void answer(std::string_view json);
    void reject(std::string_view json);
    // A rejection that carries a text.
    void reject_text(std::string_view text);

private:
    void settle(char kind, std::string_view json);
    WebKitScriptMessageReply* reply_;
    JSCContext* context_;
};

// The shell's own operations past the access list: "window|minimize", "dialog|open", …
using ShellOperations = std::function<void(std::string_view command, const nlohmann::json& args, PageReply reply)>;

class Bridge {
public:
    Bridge(std::shared_ptr<MainLoopQueue> queue, const AccessList& access_list, std::string window_label);
    ~Bridge();
    Bridge(const Bridge&) = delete;
    Bridge& operator=(const Bridge&) = delete;

    // The content manager the web view must be built with: it carries the injected object
    // and the message channel.
    [[nodiscard]] WebKitUserContentManager* content_manager() const { return content_manager_; }
    void attach(WebKitWebView* view);
    // The view is going away: events are dropped from now on.
    void detach();

    void set_back_end(app::CommandHandler handler, std::shared_ptr<app::AppHandle> app);
    void set_shell_operations(ShellOperations operations) { operations_ = std::move(operations); }

    // Delivers an event to the page's listeners of `event`. Until the page has listened to an
    // event name for the first time, its events are held and handed over when it does.
    void emit(std::string_view event, std::string payload);

private:
    static void on_message(WebKitUserContentManager*, JSCValue* value, WebKitScriptMessageReply* reply,
                           gpointer self);
    static void on_load_changed(WebKitWebView*, WebKitLoadEvent event, gpointer self);
    void handle(std::string_view text, PageReply reply);
    void call_back_end(std::string command, nlohmann::json args, PageReply reply);
    void listen(const nlohmann::json& args, PageReply reply);
    void unlisten(const nlohmann::json& args, PageReply reply);
    void deliver(std::string_view event, std::string_view payload);
    [[nodiscard]] std::string page_origin() const;

    std::shared_ptr<MainLoopQueue> queue_;
    const AccessList& access_list_;
    std::string window_label_;
    WebKitUserContentManager* content_manager_ = nullptr;
    gulong message_signal_ = 0;
    WebKitWebView* view_ = nullptr;
    gulong load_signal_ = 0;

    app::CommandHandler handler_;
    std::shared_ptr<app::AppHandle> app_;
    ShellOperations operations_;

    std::map<std::int64_t, std::string> listeners_;  // the page's handler id -> event name
    std::set<std::string, std::less<>> heard_;       // event names listened to since the page loaded
    std::deque<std::pair<std::string, std::string>> held_;
};

}  // namespace shell
