#include "bridge.hpp"

#include "app/contrato.hpp"

namespace shell {

namespace {

using Json = nlohmann::json;

// The page's global object. It captures the message channel and the JSON functions before
// any page script runs, so the page cannot swap them underneath it. Calls travel as JSON
// text: the channel's own object conversion does not keep key order. The reply is "A" or "R"
// (answer or rejection) followed by the JSON value, and a rejection rejects with that value
// itself, a text or an error object, as the page expects.
constexpr char kBridgeScript[] = R"JS((function () {
  'use strict';
  if (window.__VELMORA_BRIDGE__ !== undefined) return;
  var channel = window.webkit && window.webkit.messageHandlers && window.webkit.messageHandlers.velmora;
  if (!channel) return;
  var post = channel.postMessage.bind(channel);
  var parse = JSON.parse, stringify = JSON.stringify;
  var handlers = new Map();
  var nextId = 1;
  function send(command, args) {
    var text;
    try { text = stringify({ cmd: String(command), args: args === undefined ? {} : args }); }
    catch (e) { return Promise.reject(e); }
    return post(text).then(function (reply) {
      var value = parse(reply.slice(1));
      if (reply.charAt(0) === 'A') return value;
      throw value;
    });
  }
  var bridge = {
    invoke: function (command, args) { return send(command, args); },
    listen: function (event, handler) {
      if (typeof handler !== 'function') return Promise.reject(new TypeError('the handler is not a function'));
      var id = nextId++;
      var name = String(event);
      handlers.set(id, { event: name, handler: handler });
      return send('event|listen', { event: name, handler: id }).then(
        function () { return id; },
        function (e) { handlers.delete(id); throw e; });
    },
    unlisten: function (id) {
      handlers.delete(id);
      return send('event|unlisten', { handler: id }).then(function () {});
    }
  };
  Object.defineProperty(bridge, '__emit', {
    value: function (event, text) {
      var payload = parse(text);
      Array.from(handlers.values()).forEach(function (h) {
        if (h.event !== event) return;
        try { h.handler(payload); } catch (e) { console.error(e); }
      });
    }
  });
  Object.defineProperty(window, '__VELMORA_BRIDGE__', { value: Object.freeze(bridge) });
})();)JS";

constexpr std::string_view kChannel = "velmora";
// Events held for a page that has not listened yet; past this the oldest are dropped.
constexpr std::size_t kHeldLimit = 1024;

// The answer slot handed to the back end: its responder may settle from any thread, and the
// last copy may go away on any thread; both reach the page reply on the main loop only.
class ReplyBox : public std::enable_shared_from_this<ReplyBox> {
public:
    ReplyBox(std::shared_ptr<MainLoopQueue> queue, PageReply reply)
        : queue_(std::move(queue)), reply_(std::make_unique<PageReply>(std::move(reply))) {}
    ReplyBox(const ReplyBox&) = delete;
    ReplyBox& operator=(const ReplyBox&) = delete;
    ~ReplyBox() {
        if (reply_) queue_->post([reply = std::move(reply_)] {});
    }

    void settle(app::Settlement s) {
        queue_->post([self = shared_from_this(), s = std::move(s)] {
            auto reply = std::move(self->reply_);
            if (!reply) return;
            if (s.kind == app::Settlement::Kind::Answer) reply->answer(s.json);
            else reply->reject(s.json);
        });
    }

private:
    std::shared_ptr<MainLoopQueue> queue_;
    std::unique_ptr<PageReply> reply_;
};

}  // namespace

// ---- the reply ---------------------------------------------------------------------------------

PageReply::PageReply(WebKitScriptMessageReply* reply, JSCContext* context)
    : reply_(webkit_script_message_reply_ref(reply)), context_(JSC_CONTEXT(g_object_ref(context))) {}

PageReply::PageReply(PageReply&& other) noexcept : reply_(other.reply_), context_(other.context_) {
    other.reply_ = nullptr;
    other.context_ = nullptr;
}

PageReply::~PageReply() {
    if (reply_) reject_text("the call ended without an answer");
    if (context_) g_object_unref(context_);
}

void PageReply::answer(std::string_view json) { settle('A', json); }
void PageReply::reject(std::string_view json) { settle('R', json); }
void PageReply::reject_text(std::string_view text) { settle('R', app::quote_lossy(text)); }

void PageReply::settle(char kind, std::string_view json) {
    if (!reply_) return;
    std::string text;
    text.reserve(json.size() + 1);
    text += kind;
    text += json;
    GBytes* bytes = g_bytes_new(text.data(), text.size());
    JSCValue* value = jsc_value_new_string_from_bytes(context_, bytes);
    g_bytes_unref(bytes);
    webkit_script_message_reply_return_value(reply_, value);
    g_object_unref(value);
    webkit_script_message_reply_unref(reply_);
    reply_ = nullptr;
}

// ---- the bridge --------------------------------------------------------------------------------

Bridge::Bridge(std::shared_ptr<MainLoopQueue> queue, const AccessList& access_list, std::string window_label)
    : queue_(std::move(queue)), access_list_(access_list), window_label_(std::move(window_label)) {
    content_manager_ = webkit_user_content_manager_new();
    // Only documents of the program's own origin get the object; the shell refuses calls from
    // anywhere else all the same.
    static const char* const kOwnPages[] = {"velmora://app/*", nullptr};
    WebKitUserScript* script = webkit_user_script_new(kBridgeScript, WEBKIT_USER_CONTENT_INJECT_TOP_FRAME,
                                                      WEBKIT_USER_SCRIPT_INJECT_AT_DOCUMENT_START, kOwnPages, nullptr);
    webkit_user_content_manager_add_script(content_manager_, script);
    webkit_user_script_unref(script);
    webkit_user_content_manager_register_script_message_handler_with_reply(content_manager_, kChannel.data(), nullptr);
    message_signal_ = g_signal_connect(content_manager_, "script-message-with-reply-received::velmora",
                                       G_CALLBACK(on_message), this);
}

Bridge::~Bridge() {
    detach();
    g_signal_handler_disconnect(content_manager_, message_signal_);
    g_object_unref(content_manager_);
}

void Bridge::attach(WebKitWebView* view) {
    view_ = view;
    load_signal_ = g_signal_connect(view, "load-changed", G_CALLBACK(on_load_changed), this);
}

void Bridge::detach() {
    if (view_) g_signal_handler_disconnect(view_, load_signal_);
    view_ = nullptr;
}

void Bridge::set_back_end(app::CommandHandler handler, std::shared_ptr<app::AppHandle> app) {
    handler_ = std::move(handler);
    app_ = std::move(app);
}

void Bridge::on_load_changed(WebKitWebView*, WebKitLoadEvent event, gpointer self) {
    // A new document has none of the old one's listeners: hold its events until it listens.
    if (event != WEBKIT_LOAD_STARTED) return;
    auto* bridge = static_cast<Bridge*>(self);
    bridge->listeners_.clear();
    bridge->heard_.clear();
}

void Bridge::on_message(WebKitUserContentManager*, JSCValue* value, WebKitScriptMessageReply* reply, gpointer self) {
    PageReply page_reply(reply, jsc_value_get_context(value));
    if (!jsc_value_is_string(value)) {
        page_reply.reject_text("the bridge takes JSON text");
        return;
    }
    GBytes* bytes = jsc_value_to_string_as_bytes(value);
    gsize size = 0;
    const auto* data = static_cast<const char*>(g_bytes_get_data(bytes, &size));
    static_cast<Bridge*>(self)->handle(std::string_view(data, size), std::move(page_reply));
    g_bytes_unref(bytes);
}

std::string Bridge::page_origin() const {
    const char* uri = view_ ? webkit_web_view_get_uri(view_) : nullptr;
    const std::string_view text = uri ? uri : "";
    const auto scheme_end = text.find("://");
    if (scheme_end == std::string_view::npos) return {};
    const auto path = text.find_first_of("/?#", scheme_end + 3);
    return std::string(text.substr(0, path));
}

void Bridge::handle(std::string_view text, PageReply reply) {
    auto read = app::read_call_text(text);
    if (!read || !read->is_object() || !read->contains("cmd") || !(*read)["cmd"].is_string()) {
        reply.reject_text("the bridge could not read the call");
        return;
    }
    Json& message = *read;
    std::string command = message["cmd"].get<std::string>();
    Json args = message.contains("args") ? std::move(message["args"]) : Json::object();
    const std::string origin = page_origin();

    if (command.find('|') == std::string::npos) {
        // The back end's own commands are always callable, but only by the program's own page.
        if (origin != kOwnOrigin) return reply.reject_text(not_allowed_text(command));
        return call_back_end(std::move(command), std::move(args), std::move(reply));
    }
    if (!access_list_.allows(command, window_label_, origin)) return reply.reject_text(not_allowed_text(command));
    if (command == "event|listen") return listen(args, std::move(reply));
    if (command == "event|unlisten") return unlisten(args, std::move(reply));
    if (operations_) return operations_(command, args, std::move(reply));
    reply.reject_text("Command " + command + " is not available in this shell");
}

void Bridge::call_back_end(std::string command, Json args, PageReply reply) {
    if (!handler_) return reply.reject_text(app::command_not_found_text(command));
    auto box = std::make_shared<ReplyBox>(queue_, std::move(reply));
    app::Responder responder([box](app::Settlement s) { box->settle(std::move(s)); });
    box.reset();  // the responder's copies own the slot from here on
    app::Call call{command, std::move(args), responder, app_};
    if (!handler_(std::move(call))) responder.reject_text(app::command_not_found_text(command));
}

void Bridge::listen(const Json& args, PageReply reply) {
    const auto event = args.find("event");
    const auto handler = args.find("handler");
    if (event == args.end() || !event->is_string() || handler == args.end() || !handler->is_number_integer())
        return reply.reject_text("invalid args for command event|listen: expected {event: text, handler: integer}");
    const auto id = handler->get<std::int64_t>();
    const std::string name = event->get<std::string>();
    listeners_[id] = name;
    heard_.insert(name);
    reply.answer(std::to_string(id));
    // What was held for this name goes out now, in the order it was sent.
    for (auto it = held_.begin(); it != held_.end();) {
        if (it->first != name) {
            ++it;
            continue;
        }
        deliver(it->first, it->second);
        it = held_.erase(it);
    }
}

void Bridge::unlisten(const Json& args, PageReply reply) {
    const auto handler = args.find("handler");
    if (handler == args.end() || !handler->is_number_integer())
        return reply.reject_text("invalid args for command event|unlisten: expected {handler: integer}");
    listeners_.erase(handler->get<std::int64_t>());
    reply.answer("null");
}

void Bridge::emit(std::string_view event, std::string payload) {
    for (const auto& [id, name] : listeners_) {
        if (name == event) return deliver(event, payload);
    }
    if (heard_.contains(event)) return;  // listened to before and no longer: nobody wants it
    if (held_.size() == kHeldLimit) held_.pop_front();
    held_.emplace_back(std::string(event), std::move(payload));
}

void Bridge::deliver(std::string_view event, std::string_view payload) {
    if (!view_) return;
    // The payload travels as a JSON text inside a string literal and is parsed by the page:
    // no text of the back end is ever evaluated as script.
    const auto quote = [](std::string_view s) {
        return Json(std::string(s)).dump(-1, ' ', false, Json::error_handler_t::replace);
    };
    const std::string script = "window.__VELMORA_BRIDGE__&&window.__VELMORA_BRIDGE__.__emit(" + quote(event) + "," +
                               quote(payload) + ");";
    webkit_web_view_evaluate_javascript(view_, script.data(), static_cast<gssize>(script.size()), nullptr, nullptr,
                                        nullptr, nullptr, nullptr);
}

}  // namespace shell
