/*
 * Answers the web view's requests on the program's own scheme from the stored files. on_request
 * turns the request into a key through key_of, reads the key from app.assets, and hands the bytes,
 * a content type from content_type_for and, for HTML pages only, a content security policy to
 * respond, which finishes the request. serve_stored_files must be called first, and the AppContext
 * it is given is used by every later request.
 */
#include "scheme.hpp"

#include <libsoup/soup.h>

#include <memory>
#include <string>
#include <vector>

namespace shell {

namespace {

// The request's key: "/" maps to the start page; another host than the program's own has no
// files at all.
std::string key_of(WebKitURISchemeRequest* request, const AppContext& app) {
    const char* uri = webkit_uri_scheme_request_get_uri(request);
    const std::string_view text = uri ? uri : "";
    // Only the exact origin, or the origin followed by "/", is accepted, so an address that merely
    // begins with the origin's text is turned away. An empty key is never stored, so a rejected
    // request ends as a 404.
    if (text != kOwnOrigin && !(text.starts_with(kOwnOrigin) && text.substr(kOwnOrigin.size()).starts_with("/")))
        return {};
    const char* path = webkit_uri_scheme_request_get_path(request);
    std::string key = path && *path ? path : "/";
    // Needs at least one configured window. If that window's url is "index.html", a bare "/"
    // becomes "/index.html".
    if (key == "/") key = "/" + app.config.windows.front().url;
    return key;
}

void respond(WebKitURISchemeRequest* request, int status, const char* reason, const char* type,
             std::vector<std::uint8_t> body, const std::string& policy) {
    // The vector moves to the heap so the GBytes can own it; the free function deletes it once the
    // last reference to the bytes is dropped.
    auto* owned = new std::vector<std::uint8_t>(std::move(body));
    GBytes* bytes = g_bytes_new_with_free_func(owned->data(), owned->size(),
                                               [](gpointer p) { delete static_cast<std::vector<std::uint8_t>*>(p); },
                                               owned);
    GInputStream* stream = g_memory_input_stream_new_from_bytes(bytes);
    WebKitURISchemeResponse* response =
        webkit_uri_scheme_response_new(stream, static_cast<gint64>(g_bytes_get_size(bytes)));
    webkit_uri_scheme_response_set_status(response, static_cast<guint>(status), reason);
    webkit_uri_scheme_response_set_content_type(response, type);
    // Setting headers replaces them all: the content type goes in the same set.
    SoupMessageHeaders* headers = soup_message_headers_new(SOUP_MESSAGE_HEADERS_RESPONSE);
    soup_message_headers_append(headers, "Content-Type", type);
    soup_message_headers_append(headers, "X-Content-Type-Options", "nosniff");
    if (!policy.empty()) soup_message_headers_append(headers, "Content-Security-Policy", policy.c_str());
    webkit_uri_scheme_response_set_http_headers(response, headers);
    webkit_uri_scheme_request_finish_with_response(request, response);
    // The response and the stream keep their own references, so these three unrefs only drop this
    // function's share.
    g_object_unref(response);
    g_object_unref(stream);
    g_bytes_unref(bytes);
}

std::vector<std::uint8_t> text_body(std::string_view text) { return {text.begin(), text.end()}; }

void on_request(WebKitURISchemeRequest* request, gpointer data) {
    const auto& app = *static_cast<const AppContext*>(data);
    const std::string key = key_of(request, app);
    auto content = app.assets->read(key);
    if (!content) {
        // Any failure other than NotFound, such as a stored stream that fails to decompress, is
        // answered 500.
        if (content.error() == ReadError::NotFound)
            return respond(request, 404, "Not Found", "text/plain", text_body("not found"), {});
        return respond(request, 500, "Internal Server Error", "text/plain",
                       text_body("the stored file does not decompress"), {});
    }
    std::string policy;
    // Only HTML documents get a policy; other files go out with an empty policy and so with no
    // Content-Security-Policy header.
    if (key.ends_with(".html"))
        policy = page_security_policy(app.config.security.csp, app.assets->page_policy_hashes(key));
    respond(request, 200, "OK", content_type_for(key), std::move(*content), policy);
}

}  // namespace

// The first suffix that matches wins, e.g. "/assets/app.css" gives "text/css; charset=utf-8". An
// unknown extension falls back to a generic binary type, and the nosniff header stops the browser
// from guessing a different one.
const char* content_type_for(std::string_view key) {
    static constexpr std::pair<std::string_view, const char*> kTypes[] = {
        {".html", "text/html; charset=utf-8"}, {".js", "text/javascript; charset=utf-8"},
        {".mjs", "text/javascript; charset=utf-8"}, {".css", "text/css; charset=utf-8"},
        {".json", "application/json"}, {".svg", "image/svg+xml"}, {".png", "image/png"},
        {".ico", "image/x-icon"}, {".woff2", "font/woff2"}, {".woff", "font/woff"},
        {".ttf", "font/ttf"}, {".otf", "font/otf"}, {".txt", "text/plain; charset=utf-8"}};
    for (const auto& [ext, type] : kTypes)
        if (key.ends_with(ext)) return type;
    return "application/octet-stream";
}

void serve_stored_files(WebKitWebContext* context, const AppContext& app) {
    // kScheme is copied into a std::string so the call gets a null-terminated string. No destroy
    // function is passed, so `app` stays borrowed for as long as the context can call on_request.
    webkit_web_context_register_uri_scheme(context, std::string(kScheme).c_str(), on_request,
                                           const_cast<AppContext*>(&app), nullptr);
    WebKitSecurityManager* security = webkit_web_context_get_security_manager(context);
    // Secure, so the page is a secure context; CORS-enabled, so its module scripts (loaded
    // with crossorigin) load. Never "local": that breaks the module scripts.
    webkit_security_manager_register_uri_scheme_as_secure(security, std::string(kScheme).c_str());
    webkit_security_manager_register_uri_scheme_as_cors_enabled(security, std::string(kScheme).c_str());
}

}  // namespace shell
