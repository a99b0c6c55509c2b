#pragma once
// The window `main` around the web view: created from its settings, kept from becoming
// smaller than its minimum, moved by the page's drag region, resized from its edges (an
// undecorated window gets no resize borders from the window manager), and the file drops
// that land on it turned into events with real paths. Main thread only; the class owns its
// signal connections and ends them when the window goes away.

#include <webkit2/webkit2.h>

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "shell/config.hpp"

namespace shell {

class MainWindow {
public:
    using EventSink = std::function<void(std::string_view event, std::string payload)>;

    // Builds the window around `view` and shows it. `on_destroyed` runs once the window is gone.
    MainWindow(GtkApplication* application, const WindowSettings& settings, const std::vector<RgbaImage>& icons,
               WebKitWebView* view, EventSink drops, std::function<void()> on_destroyed);
    ~MainWindow();
    MainWindow(const MainWindow&) = delete;
    MainWindow& operator=(const MainWindow&) = delete;

    [[nodiscard]] GtkWindow* gtk() const { return window_; }

    void minimize();
    void toggle_maximize();
    void close();
    // Arms a move: it begins once the pointer moves with the button still held, so a click
    // (or the first half of a double click) leaves the window where it is.
    void start_dragging();
    void unminimize();
    void focus();

private:
    struct Press {
        guint button = 0;
        double x_root = 0, y_root = 0;
        bool held = false;
    };

    void connect_pointer();
    void connect_drops();
    [[nodiscard]] GdkWindowEdge edge_at(double x, double y, bool& on_edge) const;
    [[nodiscard]] bool can_resize() const;

    static gboolean on_press(GtkWidget*, GdkEventButton* e, gpointer self);
    static gboolean on_release(GtkWidget*, GdkEventButton* e, gpointer self);
    static gboolean on_motion(GtkWidget*, GdkEventMotion* e, gpointer self);
    static gboolean on_drag_motion(GtkWidget*, GdkDragContext* c, int x, int y, guint time, gpointer self);
    static void on_drag_leave(GtkWidget* w, GdkDragContext*, guint, gpointer self);
    static gboolean on_drag_drop(GtkWidget* w, GdkDragContext* c, int x, int y, guint time, gpointer self);
    static void on_drag_data(GtkWidget* w, GdkDragContext* c, int x, int y, GtkSelectionData* data, guint,
                             guint time, gpointer self);
    static void on_destroy(GtkWidget*, gpointer self);

    GtkWindow* window_ = nullptr;
    WebKitWebView* view_ = nullptr;
    const WindowSettings& settings_;
    EventSink drops_;
    std::function<void()> on_destroyed_;
    std::vector<gulong> view_signals_;
    gulong destroy_signal_ = 0;

    Press press_;
    bool move_armed_ = false;
    bool edge_cursor_ = false;
    bool drag_inside_ = false;
    int drop_x_ = 0, drop_y_ = 0;
    guint leave_source_ = 0;
};

}  // namespace shell
