// The application configuration: the policy text sent with the page, the access list's check,
// and the values of the record the shell is built from.

#include "shell/config.hpp"

#include <gtest/gtest.h>

#include <set>

using shell::PolicyHash;
using shell::PolicyHashKind;

namespace {

// The policy the record is expected to carry. It has no script-src, so page_security_policy must
// append one whenever there are script hashes. Its length, 97, is pinned further down.
constexpr std::string_view kConfigured =
    "default-src 'self'; img-src 'self' data:; style-src 'self' 'unsafe-inline'; font-src 'self' data:";

}  // namespace

// Each Script hash goes into script-src and each Style hash into style-src, kept in the order
// given. A directive that is missing is appended with 'self' first, script-src before style-src,
// and the directives already present keep their place.
TEST(PagePolicy, HashesGoIntoTheDirectiveOfTheirKind) {
    const PolicyHash hashes[] = {{PolicyHashKind::Script, "'sha256-a'"},
                                 {PolicyHashKind::Style, "'sha256-b'"},
                                 {PolicyHashKind::Script, "'sha256-c'"}};
    struct Case {
        std::string_view configured;
        std::string_view expected;
    };
    const Case cases[] = {
        // No script-src of its own: one is added with 'self', or the bundle itself would be blocked.
        {kConfigured,
         "default-src 'self'; img-src 'self' data:; style-src 'self' 'unsafe-inline' 'sha256-b'; "
         "font-src 'self' data:; script-src 'self' 'sha256-a' 'sha256-c'"},
        {"script-src 'self'; img-src data:", "script-src 'self' 'sha256-a' 'sha256-c'; img-src data:; style-src 'self' 'sha256-b'"},
        // A directive whose name only begins like script-src is another directive.
        {"script-src-elem 'none'", "script-src-elem 'none'; script-src 'self' 'sha256-a' 'sha256-c'; style-src 'self' 'sha256-b'"},
    };
    // Streaming the configured text makes a failing case name its input.
    for (const auto& c : cases) EXPECT_EQ(shell::page_security_policy(c.configured, hashes), c.expected) << c.configured;
    // With no hashes the configured text comes back unchanged, and no script-src is appended.
    EXPECT_EQ(shell::page_security_policy(kConfigured, {}), kConfigured);
}

// The expected text is built from whatever script hashes the page build stored for /index.html, so
// this holds for any set the generator wrote.
TEST(PagePolicy, TheStoredPageGoesOutWithTheConfiguredPolicyAndItsScriptHashes) {
    const auto context = shell::generated_context(shell::stored_front_end_files());
    EXPECT_EQ(context->config.security.csp, kConfigured);
    // Pinning the length catches stray whitespace or an extra directive that a differently spelled
    // equality might hide.
    EXPECT_EQ(context->config.security.csp.size(), 97u);
    const auto hashes = context->assets->page_policy_hashes("/index.html");
    std::string expected(kConfigured);
    expected += "; script-src 'self'";
    for (const auto& h : hashes) expected.append(" ").append(h.text);
    EXPECT_EQ(shell::page_security_policy(context->config.security.csp, hashes), expected);
}

// allows needs all three at once: the command spelled exactly as listed (case and trailing space
// matter, and the plugin prefix is required), a label that matches the entry's window pattern, and
// the app's own origin exactly. A lookalike host or an empty origin is refused.
TEST(AccessList, OnlyListedOperationsFromTheOwnPageInWindowMainPass) {
    const auto context = shell::generated_context(shell::stored_front_end_files());
    const auto& acl = context->access_list;
    struct Case {
        std::string_view command, label, origin;
        bool allowed;
    };
    const Case cases[] = {
        // What the page uses.
        {"window|minimize", "main", "velmora://app", true},
        {"window|toggle_maximize", "main", "velmora://app", true},
        {"window|close", "main", "velmora://app", true},
        {"window|start_dragging", "main", "velmora://app", true},
        {"window|internal_toggle_maximize", "main", "velmora://app", true},
        {"event|listen", "main", "velmora://app", true},
        {"event|unlisten", "main", "velmora://app", true},
        {"dialog|open", "main", "velmora://app", true},
        // On the list though the page never calls them.
        {"window|title", "main", "velmora://app", true},
        {"dialog|save", "main", "velmora://app", true},
        // Not on the list.
        {"window|set_title", "main", "velmora://app", false},
        {"window|set_size", "main", "velmora://app", false},
        {"webview|print", "main", "velmora://app", false},
        {"shell|execute", "main", "velmora://app", false},
        {"Window|minimize", "main", "velmora://app", false},
        {"window|minimize ", "main", "velmora://app", false},
        {"minimize", "main", "velmora://app", false},
        // Another window, another origin.
        {"window|minimize", "mainx", "velmora://app", false},
        {"window|minimize", "main", "https://velmora.example", false},
        {"window|minimize", "main", "velmora://app.example", false},
        {"window|minimize", "main", "", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(acl.allows(c.command, c.label, c.origin), c.allowed) << c.command << " " << c.label << " " << c.origin;

    // Collecting names into a set and comparing its size with the list's size shows that no
    // command appears twice. Each entry is bound to the window "main" alone and marked local-only.
    std::set<std::string> names;
    for (const auto& entry : acl.allowed()) {
        names.insert(entry.command);
        EXPECT_EQ(entry.windows, std::vector<std::string>{"main"}) << entry.command;
        EXPECT_TRUE(entry.local_only) << entry.command;
    }
    // 98 distinct names equal to 98 entries means the list has no duplicates.
    EXPECT_EQ(names.size(), 98u);
    EXPECT_EQ(acl.allowed().size(), 98u);
    // The rejection text embeds the command as given.
    EXPECT_EQ(shell::not_allowed_text("window|set_title"), "Command window|set_title not allowed by ACL");
}

// '*' matches any run of characters, including none, and '?' matches exactly one. The match is
// case-sensitive and must cover the whole label, so "main" does not match "main2". An empty
// pattern does not match "main".
TEST(AccessList, WindowPatternsAreGlobs) {
    struct Case {
        std::string_view pattern, label;
        bool matches;
    };
    const Case cases[] = {{"main", "main", true},   {"main", "Main", false}, {"main", "main2", false},
                          {"ma*", "main", true},    {"*", "", true},         {"m?in", "main", true},
                          {"*n", "main", true},     {"*x*", "main", false},  {"", "main", false}};
    for (const auto& c : cases) EXPECT_EQ(shell::glob_matches(c.pattern, c.label), c.matches) << c.pattern << " " << c.label;
}

TEST(Configuration, TheRecordHoldsTheProgramsValues) {
    const auto context = shell::generated_context(shell::stored_front_end_files());
    const auto& c = context->config;
    EXPECT_EQ(c.product_name, "Velmora");
    EXPECT_EQ(c.version, "0.1.1");
    // Only the identifier's length and its lack of capitals are checked, not its text.
    EXPECT_EQ(c.identifier.size(), 25u);
    EXPECT_TRUE(std::none_of(c.identifier.begin(), c.identifier.end(), [](char ch) { return std::isupper(ch); }));
    ASSERT_EQ(c.windows.size(), 1u);
    const auto& w = c.windows.front();
    EXPECT_EQ(w.label, "main");
    EXPECT_EQ(w.url, "index.html");
    EXPECT_EQ(w.title, "Velmora");
    EXPECT_EQ(std::pair(w.width, w.height), std::pair(1280, 800));
    // The minimum sizes are optional in the record, so both sides are compared as optionals.
    EXPECT_EQ(std::pair(w.min_width, w.min_height), std::pair(std::optional(1024), std::optional(560)));
    EXPECT_TRUE(w.center);
    // The window is created without the system's decorations, while all its other capabilities
    // stay on.
    EXPECT_FALSE(w.decorations);
    EXPECT_TRUE(w.resizable && w.maximizable && w.minimizable && w.closable && w.drag_drop && w.shadow);
    EXPECT_EQ(c.front_end_folder, "ui/dist");
    EXPECT_EQ(context->package.name, "Velmora");
    // The package version is the parsed form of the record's version text, with empty pre-release
    // and build parts.
    EXPECT_EQ(context->package.version, (shell::SemanticVersion{0, 1, 1, "", ""}));
    EXPECT_EQ(context->package.package_name, "velmora-app");
    // The window icon: the program's images, square, at every size.
    ASSERT_EQ(context->window_icons.size(), 7u);
    // Icons are square RGBA, four bytes per pixel. For example, a 32×32 icon holds 32·32·4 = 4096
    // bytes.
    for (const auto& icon : context->window_icons) {
        EXPECT_EQ(icon.width, icon.height);
        EXPECT_EQ(icon.pixels.size(), std::size_t{icon.width} * icon.height * 4);
    }
}

// Exactly three numeric parts with no leading zeros. A '-' must be followed by a non-empty
// pre-release, and a '+' by a non-empty build part. "1.20.3-rc.1+b5" splits into both.
TEST(Configuration, SemanticVersions) {
    using V = shell::SemanticVersion;
    EXPECT_EQ(shell::parse_semantic_version("0.1.1"), (V{0, 1, 1, "", ""}));
    EXPECT_EQ(shell::parse_semantic_version("1.20.3-rc.1+b5"), (V{1, 20, 3, "rc.1", "b5"}));
    for (std::string_view bad : {"", "1.2", "1.2.3.4", "01.2.3", "1.2.x", "1.2.3-", "1.2.3+", "-1.2.3"})
        EXPECT_FALSE(shell::parse_semantic_version(bad).has_value()) << bad;
}
