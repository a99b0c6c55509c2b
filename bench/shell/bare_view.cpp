// The reference of the start-up benchmark: a bare WebKitGTK window of the same size showing a
// one-line page. It prints when the page, after its first paint, says so: the same moment the
// real page marks by sending its first command after its first render.

#include <time.h>
#include <webkit2/webkit2.h>

#include <cstdio>

namespace {

long long monotonic_ns() {
    timespec ts{};
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return static_cast<long long>(ts.tv_sec) * 1'000'000'000LL + ts.tv_nsec;
}

constexpr char kPage[] =
    "<!doctype html><html><body><div id=r></div><script>"
    "document.getElementById('r').textContent = 'hello';"
    "requestAnimationFrame(() => setTimeout(() => webkit.messageHandlers.bench.postMessage('rendered')));"
    "</script></body></html>";

}  // namespace

int main(int argc, char** argv) {
    gtk_init(&argc, &argv);
    WebKitUserContentManager* content = webkit_user_content_manager_new();
    webkit_user_content_manager_register_script_message_handler(content, "bench");
    g_signal_connect(content, "script-message-received::bench", G_CALLBACK(+[](WebKitUserContentManager*, WebKitJavascriptResult*, gpointer) {
                         std::printf("bare: rendered at %lld\n", monotonic_ns());
                         std::fflush(stdout);
                     }),
                     nullptr);
    GtkWidget* window = gtk_window_new(GTK_WINDOW_TOPLEVEL);
    gtk_window_set_default_size(GTK_WINDOW(window), 1280, 800);
    GtkWidget* view = webkit_web_view_new_with_user_content_manager(content);
    gtk_container_add(GTK_CONTAINER(window), view);
    g_signal_connect(window, "destroy", G_CALLBACK(gtk_main_quit), nullptr);
    webkit_web_view_load_html(WEBKIT_WEB_VIEW(view), kPage, "about:blank");
    gtk_widget_show_all(window);
    gtk_main();
    return 0;
}
