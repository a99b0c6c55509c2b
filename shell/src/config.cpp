/*
 * Builds the shell's fixed configuration: the main window's settings, the access list, the
 * embedded icons decoded to RGBA, and the helpers the rest of the shell calls to check a command,
 * parse a version and extend a page's security policy. generated_context puts these together into
 * a new AppContext on each call. AccessList::allows combines an exact origin check, an exact
 * command match and glob_matches on the window label. page_security_policy works on text only: it
 * adds hash sources to existing directives or appends new ones.
 */
#include "shell/config.hpp"

#include <gdk-pixbuf/gdk-pixbuf.h>

#include <algorithm>
#include <charconv>
#include <stdexcept>

namespace shell {

namespace icons {
// The program's icon at seven sizes, PNG, embedded at build time.
extern const std::string_view png16, png24, png32, png48, png64, png128, png256;
}  // namespace icons

namespace {

// The shell's operations the page may call, area by area. Of these the page uses the window
// buttons, dragging, listening and the open dialog; the rest are read-only queries and
// operations of areas it never touches.
constexpr std::string_view kWindow[] = {
    "minimize", "toggle_maximize", "close", "start_dragging", "internal_toggle_maximize", "get_all_windows",
    "scale_factor", "inner_position", "outer_position", "inner_size", "outer_size", "is_fullscreen",
    "is_minimized", "is_maximized", "is_focused", "is_decorated", "is_resizable", "is_maximizable",
    "is_minimizable", "is_closable", "is_visible", "is_enabled", "title", "current_monitor", "primary_monitor",
    "monitor_from_point", "available_monitors", "cursor_position", "theme", "is_always_on_top", "activity_name",
    "scene_identifier"};
constexpr std::string_view kWebView[] = {"get_all_webviews", "webview_position", "webview_size",
                                         "internal_toggle_devtools"};
constexpr std::string_view kEvent[] = {"listen", "unlisten", "emit", "emit_to"};
constexpr std::string_view kApp[] = {"name",           "version",           "shell_version",
                                     "identifier",     "package_type",      "register_listener",
                                     "remove_listener", "supports_multiple_windows"};
constexpr std::string_view kPath[] = {"resolve_directory", "resolve", "normalize", "join",
                                      "dirname",           "extname", "basename",  "is_absolute"};
constexpr std::string_view kImage[] = {"new", "from_bytes", "from_path", "rgba", "size"};
constexpr std::string_view kMenu[] = {
    "new",         "append",          "prepend",         "insert",           "remove",
    "remove_at",   "items",           "get",             "popup",            "create_default",
    "set_as_app_menu", "set_as_window_menu", "text",     "set_text",         "is_enabled",
    "set_enabled", "set_accelerator", "set_as_windows_menu", "set_as_help_menu", "is_checked",
    "set_checked", "set_icon"};
constexpr std::string_view kTray[] = {"new",         "get_by_id",   "remove_by_id",        "set_icon",
                                      "set_menu",    "set_tooltip", "set_title",           "set_visible",
                                      "set_temp_dir_path", "set_icon_as_template", "set_icon_with_as_template",
                                      "set_show_menu_on_left_click"};
constexpr std::string_view kResources[] = {"close"};
constexpr std::string_view kDialog[] = {"open", "save"};

// Pairs an area name with its operation list; build_access_list joins the two as "area|operation".
struct Area {
    std::string_view name;
    std::span<const std::string_view> operations;
};
constexpr Area kAreas[] = {{"window", kWindow}, {"webview", kWebView}, {"event", kEvent},
                           {"app", kApp},       {"path", kPath},       {"image", kImage},
                           {"menu", kMenu},     {"tray", kTray},       {"resources", kResources},
                           {"dialog", kDialog}};

// Each command is the area name, '|' and the operation, so "window" and "minimize" give
// "window|minimize". Every entry admits only window labels matching the pattern "main", which has
// no wildcard and so matches exactly that label.
AccessList build_access_list() {
    std::vector<AllowedCommand> allowed;
    for (const auto& area : kAreas) {
        for (auto op : area.operations) {
            AllowedCommand entry;
            entry.command.reserve(area.name.size() + 1 + op.size());
            entry.command.append(area.name).append("|").append(op);
            entry.windows = {"main"};
            allowed.push_back(std::move(entry));
        }
    }
    return AccessList(std::move(allowed));
}

// The one window generated_context lists. Fields not set here, label and url among them, keep
// WindowSettings' defaults.
WindowSettings main_window() {
    WindowSettings w;
    w.title = "Velmora";
    w.width = 1280;
    w.height = 800;
    w.min_width = 1024;
    w.min_height = 560;
    w.center = true;
    // The page draws its own title bar and window buttons.
    w.decorations = false;
    return w;
}

// Decodes one embedded PNG into tightly packed 8-bit RGBA, row by row. Gives nullopt when the
// loader cannot be made, the data does not decode, or the result is not 4-channel 8-bit with
// alpha; an RGB image without alpha is rejected, not converted.
std::optional<RgbaImage> decode_png(std::string_view png) {
    GError* error = nullptr;
    GdkPixbufLoader* loader = gdk_pixbuf_loader_new_with_type("png", &error);
    if (!loader) {
        g_clear_error(&error);
        return std::nullopt;
    }
    std::optional<RgbaImage> image;
    // The pixbuf is complete only after close succeeds, and && skips close when write fails.
    const bool loaded =
        gdk_pixbuf_loader_write(loader, reinterpret_cast<const guchar*>(png.data()), png.size(), &error) &&
        gdk_pixbuf_loader_close(loader, &error);
    GdkPixbuf* pixbuf = loaded ? gdk_pixbuf_loader_get_pixbuf(loader) : nullptr;
    if (pixbuf && gdk_pixbuf_get_has_alpha(pixbuf) && gdk_pixbuf_get_n_channels(pixbuf) == 4 &&
        gdk_pixbuf_get_bits_per_sample(pixbuf) == 8) {
        RgbaImage out;
        out.width = static_cast<std::uint32_t>(gdk_pixbuf_get_width(pixbuf));
        out.height = static_cast<std::uint32_t>(gdk_pixbuf_get_height(pixbuf));
        // Rows may be padded up to rowstride, so each row is copied on its own: a 3-pixel row is
        // 12 bytes of pixels even when rowstride is 16.
        const auto stride = static_cast<std::size_t>(gdk_pixbuf_get_rowstride(pixbuf));
        const guchar* src = gdk_pixbuf_read_pixels(pixbuf);
        out.pixels.resize(std::size_t{out.width} * out.height * 4);
        for (std::uint32_t row = 0; row < out.height; ++row)
            std::copy_n(src + row * stride, std::size_t{out.width} * 4, out.pixels.data() + std::size_t{row} * out.width * 4);
        image = std::move(out);
    }
    // After a failed write the loader was never closed; it is closed here before unref, and its
    // error is discarded.
    if (!loaded) gdk_pixbuf_loader_close(loader, nullptr);
    g_clear_error(&error);
    g_object_unref(loader);
    return image;
}

// An icon that cannot be decoded is left out without a word: the window then has fewer
// sizes, or no icon of its own.
std::vector<RgbaImage> window_icons() {
    std::vector<RgbaImage> out;
    for (auto png : {icons::png16, icons::png24, icons::png32, icons::png48, icons::png64, icons::png128,
                     icons::png256}) {
        if (auto image = decode_png(png)) out.push_back(std::move(*image));
    }
    return out;
}

// Accepts only an unsigned decimal with no sign, no leading zero and no trailing text. '0' and
// '12' pass; '', '01', '1x' and values beyond the uint64 range fail.
bool parse_number(std::string_view text, std::uint64_t& out) {
    if (text.empty() || (text.size() > 1 && text.front() == '0')) return false;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    return ec == std::errc{} && end == text.data() + text.size();
}

}  // namespace

std::optional<SemanticVersion> parse_semantic_version(std::string_view text) {
    SemanticVersion v;
    if (const auto plus = text.find('+'); plus != std::string_view::npos) {
        v.build = text.substr(plus + 1);
        text = text.substr(0, plus);
        if (v.build.empty()) return std::nullopt;
    }
    if (const auto dash = text.find('-'); dash != std::string_view::npos) {
        v.pre_release = text.substr(dash + 1);
        text = text.substr(0, dash);
        if (v.pre_release.empty()) return std::nullopt;
    }
    const auto first = text.find('.');
    const auto second = first == std::string_view::npos ? first : text.find('.', first + 1);
    if (second == std::string_view::npos) return std::nullopt;
    if (!parse_number(text.substr(0, first), v.major) ||
        !parse_number(text.substr(first + 1, second - first - 1), v.minor) ||
        !parse_number(text.substr(second + 1), v.patch))
        return std::nullopt;
    return v;
}

// '?' matches any one character, '*' matches any run including none, and every other character
// matches itself. Tracing 'ma*' on 'main': 'm' and 'a' match, '*' records star 2 and mark 2, then
// each remaining character finds no pattern left and restarts t at ++mark until the text ends with
// p at 3, the pattern's end, so the result is true.
bool glob_matches(std::string_view pattern, std::string_view text) {
    // Iterative match with one backtrack point for the last '*'.
    std::size_t p = 0, t = 0, star = std::string_view::npos, mark = 0;
    while (t < text.size()) {
        if (p < pattern.size() && (pattern[p] == '?' || pattern[p] == text[t])) {
            ++p;
            ++t;
        } else if (p < pattern.size() && pattern[p] == '*') {
            star = p++;
            mark = t;
        } else if (star != std::string_view::npos) {
            // Retry with the last '*' absorbing one more text character.
            p = star + 1;
            t = ++mark;
        } else {
            return false;
        }
    }
    while (p < pattern.size() && pattern[p] == '*') ++p;
    return p == pattern.size();
}

// Any origin other than kOwnOrigin, compared exactly, is refused. Otherwise every entry with
// exactly this command is tried, and one of its window patterns matching the label is enough. No
// such entry, or no matching pattern, gives false.
bool AccessList::allows(std::string_view command, std::string_view window_label, std::string_view origin) const {
    if (origin != kOwnOrigin) return false;
    for (const auto& entry : allowed_) {
        if (entry.command != command) continue;
        for (const auto& pattern : entry.windows)
            if (glob_matches(pattern, window_label)) return true;
    }
    return false;
}

std::string not_allowed_text(std::string_view command) {
    std::string text = "Command ";
    text.append(command).append(" not allowed by ACL");
    return text;
}

// Handles script hashes, then style hashes. The hash texts of each kind are appended to the first
// directive named exactly script-src or style-src; if there is none, the directive is added with
// 'self' in front. A kind with no hashes leaves the policy unchanged.
std::string page_security_policy(std::string_view configured, std::span<const PolicyHash> hashes) {
    std::string policy(configured);
    for (const auto kind : {PolicyHashKind::Script, PolicyHashKind::Style}) {
        const std::string_view directive = kind == PolicyHashKind::Script ? "script-src" : "style-src";
        std::string sources;
        for (const auto& h : hashes)
            if (h.kind == kind) sources.append(" ").append(h.text);
        if (sources.empty()) continue;
        // Find the directive as a whole name at the start of a directive.
        std::size_t at = std::string::npos;
        for (std::size_t start = 0; start < policy.size();) {
            while (start < policy.size() && (policy[start] == ' ' || policy[start] == ';')) ++start;
            const std::size_t end = std::min(policy.find(';', start), policy.size());
            const std::string_view item = std::string_view(policy).substr(start, end - start);
            // The directive name must match whole: 'script-src-elem' starts with 'script-src' but
            // is followed by '-', so it is skipped.
            if (item.starts_with(directive) && (item.size() == directive.size() || item[directive.size()] == ' ')) {
                // The insertion point is the directive's end, which is its ';' or the end of the
                // text.
                at = end;
                break;
            }
            start = end;
        }
        if (at != std::string::npos) {
            policy.insert(at, sources);
        } else {
            // For example, 'default-src 'self'' plus one script hash H becomes 'default-src
            // 'self'; script-src 'self' H', and an empty configured policy becomes 'script-src
            // 'self' H'.
            if (!policy.empty() && policy.back() != ';') policy += ";";
            if (!policy.empty()) policy += " ";
            policy.append(directive).append(" 'self'").append(sources);
        }
    }
    return policy;
}

// The context keeps the address of assets, so the StoredAssets must outlive it. Throws
// std::runtime_error if the version text does not parse, and decodes the window icons again on
// every call.
std::unique_ptr<AppContext> generated_context(const StoredAssets& assets) {
    auto context = std::make_unique<AppContext>();
    AppSettings& c = context->config;
    c.product_name = "Velmora";
    c.version = "0.1.1";
    c.identifier = "com.orvane.velmora.eraser";
    c.windows = {main_window()};
    c.security.csp = "default-src 'self'; img-src 'self' data:; style-src 'self' 'unsafe-inline'; font-src 'self' data:";
    c.front_end_folder = "ui/dist";
    c.bundle_icons = {"icons/32x32.png", "icons/128x128.png", "icons/128x128@2x.png", "icons/icon.ico"};

    context->assets = &assets;
    context->window_icons = window_icons();

    const auto version = parse_semantic_version(c.version);
    if (!version) throw std::runtime_error("the version text is not a semantic version");
    context->package = {"Velmora", *version, "", "Velmora: o app com telas", "velmora-app"};

    context->access_list = build_access_list();
    return context;
}

}  // namespace shell
