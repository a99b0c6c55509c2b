#pragma once
// The file managers' right-click entries of the current user: a script for GNOME Files and one
// for Caja, an action for Nemo and a service menu for Dolphin. Each starts the program with
// --apagar and the chosen paths; a record beside the program's data lists what was written with
// the hash of its content, so that switching the entries off removes only what is still exactly
// that, and switching them on never replaces a file the program did not write.

#include <optional>
#include <string>
#include <vector>

#include "plataforma/erro.hpp"

namespace app {

// Where each file manager looks for the user's own entries.
struct MenuFolders {
    std::string nautilus_scripts;      // <data>/nautilus/scripts
    std::string caja_scripts;          // <config>/caja/scripts
    std::string nemo_actions;          // <data>/nemo/actions
    std::string dolphin_servicemenus;  // <data>/kio/servicemenus
};

// The folders of the user the program works for: $XDG_DATA_HOME and $XDG_CONFIG_HOME when set,
// else under the user's home; nullopt when there is no home.
[[nodiscard]] std::optional<MenuFolders> menu_folders();

// The record of what was written: a file in the program's data folder.
[[nodiscard]] std::string menu_record_path();

struct MenuEntry {
    std::string path;
    std::string content;
    unsigned mode = 0;
    int group = 0;  // one file manager's entries, written all or none
};

// The entries that start `program`, labelled `label`, in the order they are written.
[[nodiscard]] std::vector<MenuEntry> menu_entries(const MenuFolders& folders, const std::string& program,
                                                  const std::string& label);

// Removes what the record lists (as remove_menu_entries), then writes `entries` and records them
// with their contents' hashes. A file manager's entries are written only when none of their
// paths is taken: a file left there is not the program's. A failed write stops there; what was
// written before it stays recorded.
[[nodiscard]] plataforma::Result<void> install_menu_entries(const std::vector<MenuEntry>& entries,
                                                            const std::string& record, const MenuFolders& folders);
// Removes every recorded entry that is still a file holding exactly what was written (never one
// the user edited, nor a link or a folder put in its place), then the record. Only entries directly in one of `folders` count: the record lies in
// the user's folder, and an elevated copy must not remove whatever else it might list.
void remove_menu_entries(const std::string& record, const MenuFolders& folders);
// Whether a record exists and every entry it lists is in place (in `folders`, as above).
[[nodiscard]] bool menu_entries_in_place(const std::string& record, const MenuFolders& folders);

}  // namespace app
