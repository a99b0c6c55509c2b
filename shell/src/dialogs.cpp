/*
 * Shows GTK's native file chooser for the page's open request and settles the page's reply when
 * the user responds. open_dialog builds and shows the chooser and hands the response handler an
 * OpenRequest that owns the PageReply. on_response takes that ownership back, answers with JSON
 * and leaves the chooser to be released later from the main loop.
 */
#include "dialogs.hpp"

#include <memory>

namespace shell {

namespace {

using Json = nlohmann::json;

struct OpenRequest {
    PageReply reply;
    bool multiple;
};

// True only for a key that holds the JSON boolean true; a string 'true' or the number 1 counts as
// false.
bool option(const Json& options, const char* key) {
    const auto it = options.find(key);
    return it != options.end() && it->is_boolean() && it->get<bool>();
}

// Files without a local path are skipped, so the array can be shorter than the selection.
Json chosen_paths(GtkFileChooser* chooser) {
    Json paths = Json::array();
    GSList* files = gtk_file_chooser_get_files(chooser);
    for (GSList* item = files; item; item = item->next) {
        if (gchar* path = g_file_get_path(G_FILE(item->data))) {
            paths.push_back(path);
            g_free(path);
        }
    }
    g_slist_free_full(files, g_object_unref);
    return paths;
}

void on_response(GtkNativeDialog* dialog, int response, gpointer data) {
    std::unique_ptr<OpenRequest> request(static_cast<OpenRequest*>(data));
    Json answer = nullptr;
    if (response == GTK_RESPONSE_ACCEPT) {
        Json paths = chosen_paths(GTK_FILE_CHOOSER(dialog));
        if (request->multiple) answer = std::move(paths);
        else if (!paths.empty()) answer = paths.front();
    }
    // Invalid UTF-8 in a file name is replaced instead of making dump throw. Any response other
    // than accept, including a closed dialog, answers null. An accept with no local path answers
    // null, or [] when multiple is set.
    request->reply.answer(answer.dump(-1, ' ', false, Json::error_handler_t::replace));
    // Freed from the main loop, not inside its own response emission (that has crashed).
    g_idle_add(
        [](gpointer d) -> gboolean {
            g_object_unref(d);
            return G_SOURCE_REMOVE;
        },
        dialog);
}

}  // namespace

void open_dialog(GtkWindow* parent, const Json& args, PageReply reply) {
    const auto nested = args.find("options");
    // Options are read from args.options when that is an object, otherwise from args itself.
    const Json& options = nested != args.end() && nested->is_object() ? *nested : args;
    const bool directory = option(options, "directory");
    const bool multiple = option(options, "multiple");
    const auto title = options.find("title");
    const std::string title_text = title != options.end() && title->is_string() ? title->get<std::string>() : "";

    GtkFileChooserNative* dialog = gtk_file_chooser_native_new(
        title_text.c_str(), parent, directory ? GTK_FILE_CHOOSER_ACTION_SELECT_FOLDER : GTK_FILE_CHOOSER_ACTION_OPEN,
        nullptr, nullptr);
    gtk_file_chooser_set_select_multiple(GTK_FILE_CHOOSER(dialog), multiple);
    gtk_file_chooser_set_local_only(GTK_FILE_CHOOSER(dialog), TRUE);
    // GTK 3 opens on "Recent", where a typed folder is not accepted: start in a real folder.
    gtk_file_chooser_set_current_folder(GTK_FILE_CHOOSER(dialog), g_get_home_dir());
    gtk_native_dialog_set_modal(GTK_NATIVE_DIALOG(dialog), TRUE);
    auto* request = new OpenRequest{std::move(reply), multiple};
    g_signal_connect(dialog, "response", G_CALLBACK(on_response), request);
    gtk_native_dialog_show(GTK_NATIVE_DIALOG(dialog));
}

}  // namespace shell
