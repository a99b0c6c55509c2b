#pragma once
// The application configuration: the fixed record the shell is given once at start-up, before
// any window exists. It says who the program is, which window the shell opens and how it
// behaves, the content security policy of the page, the stored page files, and which of the
// shell's own operations the page may call. Nothing in it changes while the program runs.

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "app/shell.hpp"
#include "shell/assets.hpp"

namespace shell {

// The origin under which the shell serves the stored page; the only one that may call it.
inline constexpr std::string_view kScheme = "velmora";
inline constexpr std::string_view kOwnOrigin = "velmora://app";

// A window's settings; the defaults are the shell's, `main` sets the values it needs.
struct WindowSettings {
    std::string label = "main";
    std::string url = "index.html";
    std::string title;
    int width = 800;
    int height = 600;
    std::optional<int> min_width, min_height, max_width, max_height;
    std::optional<int> x, y;
    bool center = false;
    bool decorations = true;
    bool create = true;
    bool resizable = true, maximizable = true, minimizable = true, closable = true;
    bool drag_drop = true;
    bool visible = true, focus = true, focusable = true;
    bool fullscreen = false, maximized = false, transparent = false;
    bool always_on_top = false, always_on_bottom = false, visible_on_all_workspaces = false;
    bool shadow = true;
    bool skip_taskbar = false, content_protected = false;
    bool incognito = false, zoom_hotkeys = false, browser_extensions = false;
    bool scripts_disabled = false;
    bool link_preview = true;
};

struct SecuritySettings {
    std::string csp;
    bool freeze_prototype = false;
};

struct AppSettings {
    std::string product_name;
    std::string version;
    // Reverse-domain identifier; it also names the folder where the web view keeps its data.
    std::string identifier;
    std::vector<WindowSettings> windows;
    SecuritySettings security;
    std::string front_end_folder;
    std::vector<std::string> bundle_icons;
};

struct SemanticVersion {
    std::uint64_t major = 0, minor = 0, patch = 0;
    std::string pre_release, build;
    bool operator==(const SemanticVersion&) const = default;
};
// "1.2.3", "1.2.3-rc.1", "1.2.3+b5": nullopt when the text is not one.
[[nodiscard]] std::optional<SemanticVersion> parse_semantic_version(std::string_view text);

struct PackageIdentity {
    std::string name;
    SemanticVersion version;
    std::string authors;
    std::string description;
    std::string package_name;
};

// An image as RGBA bytes, row by row.
struct RgbaImage {
    std::vector<std::uint8_t> pixels;
    std::uint32_t width = 0, height = 0;
};

// One shell operation the page may call, and from where.
struct AllowedCommand {
    std::string command;                  // "area|operation"
    std::vector<std::string> windows;     // window-label patterns
    std::vector<std::string> web_views;   // web-view label patterns (none: any)
    bool local_only = true;               // the program's own page only, no remote address
};

class AccessList {
public:
    AccessList() = default;
    explicit AccessList(std::vector<AllowedCommand> allowed) : allowed_(std::move(allowed)) {}

    // True when the operation is on the list for this window and the call comes from the
    // program's own page.
    [[nodiscard]] bool allows(std::string_view command, std::string_view window_label, std::string_view origin) const;
    [[nodiscard]] const std::vector<AllowedCommand>& allowed() const { return allowed_; }

private:
    std::vector<AllowedCommand> allowed_;
    // The denied list and both scope lists stay empty under this configuration.
};

// The refusal of an operation that is not on the access list.
[[nodiscard]] std::string not_allowed_text(std::string_view command);

// Whether a label matches a glob pattern ('*' any run, '?' one character).
[[nodiscard]] bool glob_matches(std::string_view pattern, std::string_view text);

// The whole record the shell is built from.
struct AppContext final : app::ApplicationContext {
    AppSettings config;
    const StoredAssets* assets = nullptr;
    std::vector<RgbaImage> window_icons;  // empty: the window has no icon of its own
    PackageIdentity package;
    AccessList access_list;
};

// Builds the record around the stored files; throws only when memory runs out.
[[nodiscard]] std::unique_ptr<AppContext> generated_context(const StoredAssets& assets);

// The policy sent with a page: the configured one, with each hash source added to the
// directive of its kind (a missing directive is added with 'self', so the page's own files
// still load: hash sources alone would block them).
[[nodiscard]] std::string page_security_policy(std::string_view configured, std::span<const PolicyHash> hashes);

}  // namespace shell
