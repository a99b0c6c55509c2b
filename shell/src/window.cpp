/*
 * Builds the GTK window from WindowSettings and puts the web view inside it. Handlers on the view
 * turn a press on the border into a resize, and a press that start_dragging arms, followed by
 * enough pointer travel, into a window move. The drag-and-drop signals are reported to the
 * `drops_` sink as events carrying JSON payloads. press_ and move_armed_ are shared between
 * start_dragging and the pointer handlers. on_destroy clears window_ and view_ so that the later
 * operations, and the destructor, skip widgets that no longer exist.
 */
#include "window.hpp"

#include <cmath>

#include <nlohmann/json.hpp>

namespace shell {

namespace {

using Json = nlohmann::json;

// How close to the window's border a press resizes instead of reaching the page, and how
// far along each side a corner reaches.
constexpr double kBorder = 5;
// Example of the two sizes together: a press 3 pixels in from the left edge and 10 down from the
// top is within the 5-pixel border and within 16 of the top, so it resizes from the north-west
// corner.
constexpr double kCorner = 16;

// Each icon's pixels are read as 8-bit RGBA with no row padding, so a row is width * 4 bytes. The
// pixbuf takes its own reference on the bytes, which is why they are unreferenced at once.
GList* icon_list(const std::vector<RgbaImage>& icons) {
    GList* list = nullptr;
    for (const auto& icon : icons) {
        GBytes* bytes = g_bytes_new(icon.pixels.data(), icon.pixels.size());
        GdkPixbuf* pixbuf = gdk_pixbuf_new_from_bytes(bytes, GDK_COLORSPACE_RGB, TRUE, 8, static_cast<int>(icon.width),
                                                      static_cast<int>(icon.height), static_cast<int>(icon.width * 4));
        g_bytes_unref(bytes);
        // The returned list holds one reference per pixbuf; the caller frees it with
        // g_object_unref once GTK has taken the icons.
        list = g_list_append(list, pixbuf);
    }
    return list;
}

Json position(int x, int y) { return Json{{"x", x}, {"y", y}}; }

// The replace error handler turns invalid UTF-8 into replacement characters instead of throwing. A
// dropped file's path is raw file-name bytes and need not be valid UTF-8.
std::string dump(const Json& value) { return value.dump(-1, ' ', false, Json::error_handler_t::replace); }

}  // namespace

MainWindow::MainWindow(GtkApplication* application, const WindowSettings& settings,
                       const std::vector<RgbaImage>& icons, WebKitWebView* view, EventSink drops,
                       std::function<void()> on_destroyed)
    : view_(view), settings_(settings), drops_(std::move(drops)), on_destroyed_(std::move(on_destroyed)) {
    window_ = GTK_WINDOW(gtk_application_window_new(application));
    gtk_window_set_title(window_, settings.title.c_str());
    gtk_window_set_decorated(window_, settings.decorations);
    gtk_window_set_resizable(window_, settings.resizable);
    gtk_window_set_default_size(window_, settings.width, settings.height);
    GdkGeometry geometry{};
    int hints = 0;
    // A side with no limit gets 0 as its minimum, so giving only min_width still constrains
    // nothing vertically.
    if (settings.min_width || settings.min_height) {
        geometry.min_width = settings.min_width.value_or(0);
        geometry.min_height = settings.min_height.value_or(0);
        hints |= GDK_HINT_MIN_SIZE;
    }
    if (settings.max_width || settings.max_height) {
        // G_MAXSHORT stands in for "no limit" on a side that was not given. For example, max_width
        // 800 with no max_height gives 800 by G_MAXSHORT.
        geometry.max_width = settings.max_width.value_or(G_MAXSHORT);
        geometry.max_height = settings.max_height.value_or(G_MAXSHORT);
        hints |= GDK_HINT_MAX_SIZE;
    }
    if (hints) gtk_window_set_geometry_hints(window_, nullptr, &geometry, static_cast<GdkWindowHints>(hints));
    // Centering takes precedence over an explicit position, and an explicit position is used only
    // when both x and y are set.
    if (settings.center) gtk_window_set_position(window_, GTK_WIN_POS_CENTER);
    else if (settings.x && settings.y) gtk_window_move(window_, *settings.x, *settings.y);
    if (GList* list = icon_list(icons)) {
        gtk_window_set_icon_list(window_, list);
        // gtk_window_set_icon_list keeps its own references, so the list and this function's
        // references are released here.
        g_list_free_full(list, g_object_unref);
    }
    gtk_container_add(GTK_CONTAINER(window_), GTK_WIDGET(view_));
    connect_pointer();
    if (settings.drag_drop) connect_drops();
    // The id is kept so the destructor can disconnect the handler, which holds a raw `this`.
    destroy_signal_ = g_signal_connect(window_, "destroy", G_CALLBACK(on_destroy), this);
    if (settings.visible) gtk_widget_show_all(GTK_WIDGET(window_));
}

MainWindow::~MainWindow() {
    // A pending leave idle also holds a raw `this`, so it is removed whether or not the window
    // still exists.
    if (leave_source_) g_source_remove(leave_source_);
    // After on_destroy the widgets and their handlers are already gone, so there is nothing left
    // to disconnect.
    if (!window_) return;
    for (gulong id : view_signals_) g_signal_handler_disconnect(view_, id);
    g_signal_handler_disconnect(window_, destroy_signal_);
}

void MainWindow::on_destroy(GtkWidget*, gpointer self) {
    auto* w = static_cast<MainWindow*>(self);
    // Clearing these turns every later window operation into a no-op and tells the destructor that
    // the widgets are gone.
    w->window_ = nullptr;
    w->view_ = nullptr;
    w->view_signals_.clear();
    if (w->on_destroyed_) w->on_destroyed_();
}

// ---- window operations -------------------------------------------------------------------------

void MainWindow::minimize() {
    if (window_ && settings_.minimizable) gtk_window_iconify(window_);
}

void MainWindow::toggle_maximize() {
    // Disarms any pending move, so a double click that maximizes does not then also drag the
    // window.
    move_armed_ = false;
    if (!window_ || !settings_.maximizable || !settings_.resizable) return;
    if (gtk_window_is_maximized(window_)) gtk_window_unmaximize(window_);
    else gtk_window_maximize(window_);
}

void MainWindow::close() {
    if (window_ && settings_.closable) gtk_window_close(window_);
}

void MainWindow::start_dragging() {
    // A release that came before this call means the click is over: nothing to move.
    move_armed_ = window_ && press_.held;
}

void MainWindow::unminimize() {
    if (window_) gtk_window_deiconify(window_);
}

void MainWindow::focus() {
    if (window_) gtk_window_present(window_);
}

// ---- pointer: moving and resizing --------------------------------------------------------------

void MainWindow::connect_pointer() {
    // Without these masks the view would not deliver the press, release and motion signals
    // connected below.
    gtk_widget_add_events(GTK_WIDGET(view_), GDK_POINTER_MOTION_MASK | GDK_BUTTON_PRESS_MASK | GDK_BUTTON_RELEASE_MASK);
    view_signals_.push_back(g_signal_connect(view_, "button-press-event", G_CALLBACK(on_press), this));
    view_signals_.push_back(g_signal_connect(view_, "button-release-event", G_CALLBACK(on_release), this));
    view_signals_.push_back(g_signal_connect(view_, "motion-notify-event", G_CALLBACK(on_motion), this));
}

bool MainWindow::can_resize() const {
    // There is no edge resizing while the window is maximized, fullscreen or tiled. The GdkWindow
    // is null until the widget is realized.
    if (!window_ || !settings_.resizable || gtk_window_is_maximized(window_)) return false;
    GdkWindow* gdk = gtk_widget_get_window(GTK_WIDGET(window_));
    return gdk && !(gdk_window_get_state(gdk) & (GDK_WINDOW_STATE_FULLSCREEN | GDK_WINDOW_STATE_TILED));
}

GdkWindowEdge MainWindow::edge_at(double x, double y, bool& on_edge) const {
    const int width = gtk_widget_get_allocated_width(GTK_WIDGET(view_));
    const int height = gtk_widget_get_allocated_height(GTK_WIDGET(view_));
    // Example in an 800 by 600 view: x = 3, y = 100 is on the left border only, so it gives WEST.
    // x = 10, y = 2 is on the top border and within 16 of the left, so it gives NORTH_WEST.
    const bool left = x < kBorder, right = x >= width - kBorder, top = y < kBorder, bottom = y >= height - kBorder;
    const bool near_left = x < kCorner, near_right = x >= width - kCorner;
    const bool near_top = y < kCorner, near_bottom = y >= height - kCorner;
    on_edge = left || right || top || bottom;
    if ((top && near_left) || (left && near_top)) return GDK_WINDOW_EDGE_NORTH_WEST;
    if ((top && near_right) || (right && near_top)) return GDK_WINDOW_EDGE_NORTH_EAST;
    if ((bottom && near_left) || (left && near_bottom)) return GDK_WINDOW_EDGE_SOUTH_WEST;
    if ((bottom && near_right) || (right && near_bottom)) return GDK_WINDOW_EDGE_SOUTH_EAST;
    if (top) return GDK_WINDOW_EDGE_NORTH;
    if (bottom) return GDK_WINDOW_EDGE_SOUTH;
    if (left) return GDK_WINDOW_EDGE_WEST;
    // Reached only when right is the only border hit; when on_edge is false the result is ignored.
    return GDK_WINDOW_EDGE_EAST;
}

gboolean MainWindow::on_press(GtkWidget*, GdkEventButton* e, gpointer self) {
    auto* w = static_cast<MainWindow*>(self);
    // Double and triple click events return here before press_ is touched, so it keeps the data of
    // the first press.
    if (e->type != GDK_BUTTON_PRESS) return FALSE;
    w->press_ = {e->button, e->x_root, e->y_root, true};
    w->move_armed_ = false;
    bool on_edge = false;
    const GdkWindowEdge edge = w->edge_at(e->x, e->y, on_edge);
    if (e->button == GDK_BUTTON_PRIMARY && on_edge && w->can_resize()) {
        gtk_window_begin_resize_drag(w->window_, edge, static_cast<int>(e->button), static_cast<int>(e->x_root),
                                     static_cast<int>(e->y_root), e->time);
        // The window manager now owns the pointer for the resize, so the press no longer counts as
        // held and a later start_dragging arms nothing.
        w->press_.held = false;
        return TRUE;  // the border belongs to the window, not to the page
    }
    return FALSE;
}

gboolean MainWindow::on_release(GtkWidget*, GdkEventButton*, gpointer self) {
    auto* w = static_cast<MainWindow*>(self);
    // Returns FALSE so the page still receives the release.
    w->press_.held = false;
    w->move_armed_ = false;
    return FALSE;
}

gboolean MainWindow::on_motion(GtkWidget* widget, GdkEventMotion* e, gpointer self) {
    auto* w = static_cast<MainWindow*>(self);
    if (w->move_armed_) {
        // If no button is still down, the release never reached on_release, so the armed move is
        // dropped instead of starting later.
        const bool held = e->state & (GDK_BUTTON1_MASK | GDK_BUTTON2_MASK | GDK_BUTTON3_MASK);
        // 8 is only the starting value; g_object_get replaces it with GTK's drag threshold
        // setting.
        int threshold = 8;
        g_object_get(gtk_widget_get_settings(widget), "gtk-dnd-drag-threshold", &threshold, nullptr);
        if (!held) {
            w->move_armed_ = false;
        } else if (std::hypot(e->x_root - w->press_.x_root, e->y_root - w->press_.y_root) >= threshold) {
            w->move_armed_ = false;
            w->press_.held = false;
            // From the press point: the spot grabbed stays under the pointer.
            gtk_window_begin_move_drag(w->window_, static_cast<int>(w->press_.button),
                                       static_cast<int>(w->press_.x_root), static_cast<int>(w->press_.y_root), e->time);
            return TRUE;
        }
    }
    // The resize cursor near the border; elsewhere the page's own cursor.
    bool on_edge = false;
    const GdkWindowEdge edge = w->edge_at(e->x, e->y, on_edge);
    GdkWindow* gdk = gtk_widget_get_window(widget);
    // The cursor is skipped while button 1 is held, so a drag the page started that crosses the
    // border does not switch to a resize cursor.
    if (on_edge && w->can_resize() && !(e->state & GDK_BUTTON1_MASK)) {
        // The names follow the order of the GdkWindowEdge values, so the edge indexes the array
        // directly.
        static constexpr const char* kNames[] = {"nw-resize", "n-resize",  "ne-resize", "w-resize",
                                                 "e-resize",  "sw-resize", "s-resize",  "se-resize"};
        GdkCursor* cursor = gdk_cursor_new_from_name(gdk_window_get_display(gdk), kNames[edge]);
        gdk_window_set_cursor(gdk, cursor);
        if (cursor) g_object_unref(cursor);
        w->edge_cursor_ = true;
        // Returning TRUE keeps this motion from the page, so the page does not replace the resize
        // cursor.
        return TRUE;
    }
    // The cursor is reset only once, when the pointer leaves the border, so the page's own cursor
    // is otherwise left alone.
    if (w->edge_cursor_) {
        gdk_window_set_cursor(gdk, nullptr);
        w->edge_cursor_ = false;
    }
    return FALSE;
}

// ---- file drops --------------------------------------------------------------------------------
// The shell takes every drop itself: WebKit's own handling gives the page no paths, and a
// dropped file must never be loaded as the page.

void MainWindow::connect_drops() {
    view_signals_.push_back(g_signal_connect(view_, "drag-motion", G_CALLBACK(on_drag_motion), this));
    view_signals_.push_back(g_signal_connect(view_, "drag-leave", G_CALLBACK(on_drag_leave), this));
    view_signals_.push_back(g_signal_connect(view_, "drag-drop", G_CALLBACK(on_drag_drop), this));
    view_signals_.push_back(g_signal_connect(view_, "drag-data-received", G_CALLBACK(on_drag_data), this));
}

gboolean MainWindow::on_drag_motion(GtkWidget*, GdkDragContext* c, int x, int y, guint time, gpointer self) {
    auto* w = static_cast<MainWindow*>(self);
    // A motion after a leave means the pointer came back, so the queued drag-leave report is
    // dropped.
    if (w->leave_source_) {
        g_source_remove(w->leave_source_);
        w->leave_source_ = 0;
    }
    if (!w->drag_inside_) {
        w->drag_inside_ = true;
        // The paths stay empty here because they are only fetched when the drop happens.
        w->drops_("drag-enter", dump({{"paths", Json::array()}, {"position", position(x, y)}}));
    }
    w->drops_("drag-over", dump({{"position", position(x, y)}}));
    // Offers a copy, so the drag source keeps its files.
    gdk_drag_status(c, GDK_ACTION_COPY, time);
    return TRUE;  // returning TRUE keeps WebKit's own drag handling out
}

void MainWindow::on_drag_leave(GtkWidget* widget, GdkDragContext*, guint, gpointer self) {
    auto* w = static_cast<MainWindow*>(self);
    // GTK sends a leave right before every drop: report it only when no drop follows.
    if (!w->leave_source_) {
        // The idle runs only after the current event has been handled. If a drop arrives first,
        // on_drag_drop removes the idle and no drag-leave is reported.
        w->leave_source_ = g_idle_add(
            [](gpointer data) -> gboolean {
                auto* win = static_cast<MainWindow*>(data);
                win->leave_source_ = 0;
                if (win->drag_inside_) {
                    win->drag_inside_ = false;
                    win->drops_("drag-leave", "null");
                }
                return G_SOURCE_REMOVE;
            },
            w);
    }
    // Stops WebKit's own leave handler, which runs after this one.
    g_signal_stop_emission_by_name(widget, "drag-leave");
}

gboolean MainWindow::on_drag_drop(GtkWidget* widget, GdkDragContext* c, int x, int y, guint time, gpointer self) {
    auto* w = static_cast<MainWindow*>(self);
    if (w->leave_source_) {
        g_source_remove(w->leave_source_);
        w->leave_source_ = 0;
    }
    // Clearing the flag means the next drag over the window is reported as a fresh drag-enter.
    w->drag_inside_ = false;
    // The position is stored because the data arrives later, in on_drag_data.
    w->drop_x_ = x;
    w->drop_y_ = y;
    // Asks for the URI list; the answer arrives through the drag-data-received signal that
    // on_drag_data handles.
    gtk_drag_get_data(widget, c, gdk_atom_intern_static_string("text/uri-list"), time);
    return TRUE;
}

void MainWindow::on_drag_data(GtkWidget* widget, GdkDragContext* c, int, int, GtkSelectionData* data, guint,
                              guint time, gpointer self) {
    auto* w = static_cast<MainWindow*>(self);
    Json paths = Json::array();
    // A null list, when the drop carries no URIs, makes the loop run zero times.
    gchar** uris = gtk_selection_data_get_uris(data);
    for (gchar** uri = uris; uri && *uri; ++uri) {
        // Only local files have a path; a dropped web address is not one.
        if (gchar* file = g_filename_from_uri(*uri, nullptr, nullptr)) {
            paths.push_back(file);
            g_free(file);
        }
    }
    g_strfreev(uris);
    // The drop counts as successful only when at least one local path was found. FALSE means the
    // source is not asked to delete anything. A drag-drop event is sent even when the list of
    // paths is empty.
    gtk_drag_finish(c, !paths.empty(), FALSE, time);
    w->drops_("drag-drop", dump({{"paths", paths}, {"position", position(w->drop_x_, w->drop_y_)}}));
    // Keeps WebKit from also handling the data, which could load the dropped file as the page.
    g_signal_stop_emission_by_name(widget, "drag-data-received");
}

}  // namespace shell
