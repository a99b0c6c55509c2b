#pragma once
// The native open dialog for files or a folder.

#include <gtk/gtk.h>

#include <nlohmann/json.hpp>

#include "bridge.hpp"

namespace shell {

// Options {multiple, directory, title}, each optional (as `options` or at the top level).
// Answers null when cancelled, one path, or an array of paths when `multiple` is set.
void open_dialog(GtkWindow* parent, const nlohmann::json& args, PageReply reply);

}  // namespace shell
