// Reaching a plan's paths again for the erase, bound to what the walk saw.

#include <cerrno>
#include <optional>
#include <unordered_map>

#include "apagamento/protecao.hpp"
#include "plataforma/diretorios.hpp"

namespace apagamento {

namespace {

using plataforma::ErrorKind;
using plataforma::FileIdentity;
using plataforma::Folder;
using plataforma::IoError;

std::string_view without_trailing_slashes(std::string_view path) {
    while (path.size() > 1 && path.back() == '/') path.remove_suffix(1);
    return path;
}

// Whether the plan path `path` is the chosen path `chosen` or lies below it.
bool holds(std::string_view chosen, std::string_view path) {
    if (chosen.empty()) return false;
    if (path == chosen) return true;
    return path.size() > chosen.size() && path.starts_with(chosen) &&
           (chosen.back() == '/' || path[chosen.size()] == '/');
}

IoError changed(std::string call, const std::string& path) {
    return IoError::from_errno_as(ESTALE, ErrorKind::Changed, std::move(call), path);
}

IoError mount_point(std::string call, const std::string& path) {
    return IoError::from_errno_as(EBUSY, ErrorKind::MountPoint, std::move(call), path);
}

// A folder that became a link or a file is no longer the folder the walk saw.
IoError open_failure(IoError error, const std::string& path) {
    const auto code = error.os_code();
    if (code && (*code == ELOOP || *code == ENOTDIR)) return changed("openat2", path);
    return error;
}

}  // namespace

struct PlanReach::State {
    struct Chosen {
        std::string path;  // without trailing "/"
        std::optional<FileIdentity> parent;
    };
    struct Link {
        std::string key;  // the folder's plan path, without trailing "/"
        Folder folder;
    };

    std::vector<Chosen> chosen;
    std::unordered_map<std::string, FileIdentity> folders;  // plan path of each walked folder
    std::size_t root = SIZE_MAX;                            // the chosen path in work
    std::optional<Folder> parent;                           // the folder that holds it
    std::vector<Link> chain;                                // the chosen folder, then folders below

    plataforma::Result<const Folder*> open_parent(const std::string& chosen_path);
    plataforma::Result<const Folder*> open_chosen_folder(const std::string& path);
    plataforma::Result<const Folder*> open_below(const std::string& key, const std::string& name);
    bool parent_mounted_since() const;
};

bool PlanReach::State::parent_mounted_since() const {
    const auto& seen = chosen[root].parent;
    return parent && seen && parent->identity() != *seen && plataforma::is_mount_root(*parent);
}

plataforma::Result<const Folder*> PlanReach::State::open_parent(const std::string& chosen_path) {
    if (parent) return &*parent;
    const std::size_t slash = chosen_path.rfind('/');
    const std::string folder = slash == std::string::npos ? "" : slash == 0 ? "/" : chosen_path.substr(0, slash);
    auto opened = plataforma::open_folder_path(folder);
    if (!opened) return std::unexpected(opened.error());
    parent = std::move(*opened);
    return &*parent;
}

plataforma::Result<const Folder*> PlanReach::State::open_chosen_folder(const std::string& path) {
    if (!chain.empty()) return &chain.front().folder;
    auto held = open_parent(path);
    if (!held) return std::unexpected(held.error());
    const std::size_t slash = path.rfind('/');
    const std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
    auto opened = plataforma::open_folder_beneath(**held, name, path);
    if (!opened) {
        if (opened.error().kind() != ErrorKind::MountPoint && parent_mounted_since()) return std::unexpected(mount_point("openat2", path));
        return std::unexpected(open_failure(opened.error(), path));
    }
    const auto seen = folders.find(path);
    if (seen == folders.end() || opened->identity() != seen->second) {
        if (plataforma::is_mount_root(*opened) || parent_mounted_since()) return std::unexpected(mount_point("openat2", path));
        return std::unexpected(changed("openat2", path));
    }
    chain.push_back(Link{path, std::move(*opened)});
    return &chain.back().folder;
}

plataforma::Result<const Folder*> PlanReach::State::open_below(const std::string& key, const std::string& name) {
    auto opened = plataforma::open_folder_beneath(chain.back().folder, name, key);
    if (!opened) return std::unexpected(open_failure(opened.error(), key));
    const auto seen = folders.find(key);
    if (seen == folders.end() || opened->identity() != seen->second) {
        if (plataforma::is_mount_root(*opened)) return std::unexpected(mount_point("openat2", key));
        return std::unexpected(changed("openat2", key));
    }
    chain.push_back(Link{key, std::move(*opened)});
    return &chain.back().folder;
}

PlanReach::PlanReach(const ErasePlan& plan) : state_(std::make_unique<State>()) {
    const auto& ids = plan.identities;
    for (std::size_t i = 0; i < plan.escolhidos.size(); ++i)
        state_->chosen.push_back({std::string(without_trailing_slashes(plan.escolhidos[i])),
                                  i < ids.chosen_parents.size() ? ids.chosen_parents[i] : std::nullopt});
    for (std::size_t i = 0; i < plan.pastas.size() && i < ids.pastas.size(); ++i)
        state_->folders.emplace(std::string(without_trailing_slashes(plan.pastas[i])), ids.pastas[i]);
}

PlanReach::~PlanReach() = default;

plataforma::Result<PlanReach::Place> PlanReach::place(const std::string& entry) {
    State& s = *state_;
    const std::string path(without_trailing_slashes(entry));
    std::size_t root = SIZE_MAX;
    for (std::size_t i = 0; i < s.chosen.size(); ++i)
        if (holds(s.chosen[i].path, path) && (root == SIZE_MAX || s.chosen[i].path.size() > s.chosen[root].path.size()))
            root = i;
    if (root == SIZE_MAX) return std::unexpected(IoError::of_kind(ErrorKind::NotFound));
    if (root != s.root) {
        s.root = root;
        s.parent.reset();
        s.chain.clear();
    }
    const std::string& chosen = s.chosen[root].path;
    if (path == chosen) {
        auto held = s.open_parent(chosen);
        if (!held) return std::unexpected(held.error());
        const std::size_t slash = chosen.rfind('/');
        return Place{*held, slash == std::string::npos ? chosen : chosen.substr(slash + 1)};
    }

    // The folders on the way: the chosen one, then each prefix of the path that ends at a "/".
    auto folder = s.open_chosen_folder(chosen);
    if (!folder) return std::unexpected(folder.error());
    std::size_t depth = 1;
    std::size_t start = chosen.size();
    while (start < path.size() && path[start] == '/') ++start;
    for (;;) {
        const std::size_t slash = path.find('/', start);
        if (slash == std::string::npos) break;
        const std::string key = path.substr(0, slash);
        if (depth < s.chain.size() && s.chain[depth].key != key) s.chain.resize(depth);
        if (depth == s.chain.size()) {
            folder = s.open_below(key, path.substr(start, slash - start));
            if (!folder) return std::unexpected(folder.error());
        }
        ++depth;
        start = slash + 1;
    }
    s.chain.resize(depth);
    return Place{&s.chain.back().folder, path.substr(start)};
}

plataforma::Result<PlanReach::Place> PlanReach::place_checked(const std::string& path, FileIdentity expected) {
    auto at = place(path);
    if (!at) return at;
    const auto now = plataforma::entry_info(*at->folder, at->name);
    if (!now) return std::unexpected(now.error());
    if (now->identity() == expected) return at;
    const bool chosen = state_->chosen[state_->root].path == without_trailing_slashes(path);
    if (now->mount_root || (chosen && state_->parent_mounted_since())) return std::unexpected(mount_point("statx", path));
    return std::unexpected(changed("statx", path));
}

}  // namespace apagamento
