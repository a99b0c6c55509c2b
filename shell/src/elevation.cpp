/*
 * Carries out an elevated session. start makes a private temporary folder, points XDG_RUNTIME_DIR
 * inside it and copies the user's page data into it; the destructor removes the whole tree. Both
 * walks enumerate with NOFOLLOW_SYMLINKS, so a link is seen as a link rather than as its target:
 * copy_tree skips it and remove_tree deletes only the link.
 */
#include "elevation.hpp"

#include <gio/gio.h>
#include <glib/gstdio.h>

#include "plataforma/processo.hpp"

namespace shell {

namespace {

GFileInfo* next_entry(GFileEnumerator* entries) { return g_file_enumerator_next_file(entries, nullptr, nullptr); }

GFileEnumerator* entries_of(GFile* folder) {
    return g_file_enumerate_children(folder, G_FILE_ATTRIBUTE_STANDARD_NAME "," G_FILE_ATTRIBUTE_STANDARD_TYPE,
                                     G_FILE_QUERY_INFO_NOFOLLOW_SYMLINKS, nullptr, nullptr);
}

// Folders and plain files only: a link in the user's tree is not followed out of it.
void copy_tree(GFile* from, GFile* to) {
    GFileEnumerator* entries = entries_of(from);
    if (!entries) return;
    // A target folder that already exists or cannot be made stops the copy of this subtree. A
    // failure on a single file is ignored.
    if (!g_file_make_directory(to, nullptr, nullptr)) {
        g_object_unref(entries);
        return;
    }
    while (GFileInfo* info = next_entry(entries)) {
        GFile* source = g_file_get_child(from, g_file_info_get_name(info));
        GFile* target = g_file_get_child(to, g_file_info_get_name(info));
        const GFileType type = g_file_info_get_file_type(info);
        if (type == G_FILE_TYPE_DIRECTORY) copy_tree(source, target);
        else if (type == G_FILE_TYPE_REGULAR)
            (void)g_file_copy(source, target, G_FILE_COPY_NOFOLLOW_SYMLINKS, nullptr, nullptr, nullptr, nullptr);
        g_object_unref(source);
        g_object_unref(target);
        g_object_unref(info);
    }
    g_object_unref(entries);
}

void remove_tree(GFile* path) {
    // Children go first because a folder can be deleted only once it is empty. A folder that
    // cannot be listed still gets one delete attempt.
    if (GFileEnumerator* entries = entries_of(path)) {
        while (GFileInfo* info = next_entry(entries)) {
            GFile* child = g_file_get_child(path, g_file_info_get_name(info));
            if (g_file_info_get_file_type(info) == G_FILE_TYPE_DIRECTORY) remove_tree(child);
            else (void)g_file_delete(child, nullptr, nullptr);
            g_object_unref(child);
            g_object_unref(info);
        }
        g_object_unref(entries);
    }
    (void)g_file_delete(path, nullptr, nullptr);
}

}  // namespace

bool elevated_for_a_user() { return plataforma::running_as_admin() && plataforma::user_id() != 0; }

std::unique_ptr<ElevatedSession> ElevatedSession::start(const std::string& user_home, const std::string& identifier) {
    // g_dir_make_tmp creates the folder in the system temporary folder with mode 0700.
    gchar* made = g_dir_make_tmp("velmora-elevated-XXXXXX", nullptr);
    if (!made) return nullptr;
    std::unique_ptr<ElevatedSession> session(new ElevatedSession(made));
    g_free(made);
    const std::string runtime = session->folder_ + "/runtime";
    // XDG_RUNTIME_DIR changes only if the runtime folder was made; otherwise the inherited value
    // stays.
    if (g_mkdir(runtime.c_str(), 0700) == 0) g_setenv("XDG_RUNTIME_DIR", runtime.c_str(), TRUE);
    if (!user_home.empty()) {
        GFile* from = g_file_new_build_filename(user_home.c_str(), ".local", "share", identifier.c_str(), nullptr);
        GFile* to = g_file_new_for_path(session->data_folder().c_str());
        copy_tree(from, to);
        g_object_unref(from);
        g_object_unref(to);
    }
    return session;
}

ElevatedSession::~ElevatedSession() {
    GFile* folder = g_file_new_for_path(folder_.c_str());
    remove_tree(folder);
    g_object_unref(folder);
}

}  // namespace shell
