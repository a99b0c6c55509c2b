// The plan commands: the protected places of a plan, the trash listing, and the storing of a
// plan as the one `apagar` may execute.

#include <algorithm>

#include "apagamento/windows.hpp"
#include "app/comandos.hpp"
#include "app/runtime.hpp"
#include "plataforma/diretorios.hpp"
#include "plataforma/processo.hpp"
#include "plataforma/sistema.hpp"

namespace app {

using apagamento::CoversContents;
using apagamento::ErasePlan;
using apagamento::ProtectionKind;

namespace {

std::string join(std::string_view base, std::string_view part) {
    std::string path(base);
    if (path.empty() || path.back() != '/') path += '/';
    path += part;
    return path;
}

// The names in a folder, read without following a link to it; nothing when it cannot be read.
std::vector<std::string> folder_names(const std::string& path) {
    const auto here = plataforma::Folder::working();
    const auto info = plataforma::entry_info(here, path);
    if (!info || info->kind != plataforma::EntryKind::Directory) return {};
    const auto folder = plataforma::open_folder(here, path, *info);
    if (!folder) return {};
    auto names = plataforma::list_folder(*folder);
    return names ? std::move(*names) : std::vector<std::string>{};
}

// The folders directly inside `parent` (links and files left out), sorted.
std::vector<std::string> subfolders(const std::string& parent) {
    std::vector<std::string> folders;
    for (const auto& name : folder_names(parent)) {
        const std::string path = join(parent, name);
        if (const auto status = plataforma::path_status(path); status && status->directory) folders.push_back(path);
    }
    std::sort(folders.begin(), folders.end());
    return folders;
}

std::string config_folder(const std::string& home) {
    if (auto config = plataforma::folder_variable("XDG_CONFIG_HOME")) return *config;
    return join(home, ".config");
}

// A folder of the trash: a real folder (never a link), owned by the user when asked.
enum class OwnedBy { User, Anyone };
bool trash_level(const std::string& path, OwnedBy owner, bool sticky = false) {
    const auto status = plataforma::path_status(path);
    if (!status || status->symlink || !status->directory) return false;
    if (owner == OwnedBy::User && status->owner != plataforma::user_id()) return false;
    if (sticky && !(status->mode & 01000)) return false;
    return true;
}

// Every entry of files/ and info/ of one trash folder, and its cache of trashed folders' sizes,
// which names them too.
void take_trash(const std::string& trash, std::vector<std::string>& out) {
    if (!trash_level(trash, OwnedBy::User)) return;
    const std::string sizes = join(trash, "directorysizes");
    if (const auto info = plataforma::entry_info(plataforma::Folder::working(), sizes);
        info && info->kind == plataforma::EntryKind::File)
        out.push_back(sizes);
    for (const char* part : {"files", "info"}) {
        const std::string level = join(trash, part);
        if (!trash_level(level, OwnedBy::User)) continue;
        for (const auto& name : folder_names(level)) out.push_back(join(level, name));
    }
}

// Path order part by part, each part as bytes; a shorter part that is a prefix comes first.
bool path_less(std::string_view a, std::string_view b) {
    for (;;) {
        const auto ea = a.find('/');
        const auto eb = b.find('/');
        const std::string_view pa = a.substr(0, ea);
        const std::string_view pb = b.substr(0, eb);
        if (pa != pb) return pa < pb;
        if (ea == std::string_view::npos || eb == std::string_view::npos) return ea == std::string_view::npos && eb != ea;
        a.remove_prefix(ea + 1);
        b.remove_prefix(eb + 1);
    }
}

}  // namespace

std::vector<apagamento::ProtectedEntry> protected_locations() {
    std::vector<apagamento::ProtectedEntry> list;
    const auto add = [&list](std::string path, ProtectionKind kind, CoversContents covers) {
        apagamento::add_protected(list, std::move(path), kind, covers);
    };
    // The system's own trees, everything in them.
    for (const char* path : {"/bin", "/boot", "/dev", "/efi", "/etc", "/lib", "/lib32", "/lib64", "/libx32",
                             "/lost+found", "/nix", "/proc", "/sbin", "/sys", "/usr"})
        add(path, ProtectionKind::sistema, CoversContents::Yes);
    // /run and /var are the system's, except what users keep there: drives mounted for them in
    // /run/media/<user>, homes in /var/home (Fedora Atomic), and the shared /var/tmp. So each
    // of their other folders covers its contents; they themselves are protected alone.
    for (const char* tree : {"/run", "/var"}) {
        add(tree, ProtectionKind::sistema, CoversContents::No);
        for (const auto& name : folder_names(tree)) {
            std::string path = join(tree, name);
            if (path == "/run/media" || path == "/run/user" || path == "/var/home" || path == "/var/tmp") continue;
            // A link (/var/run) is kept itself; what it leads to has its own row.
            const auto info = plataforma::entry_info(plataforma::Folder::working(), path);
            const bool link = info && info->kind == plataforma::EntryKind::Symlink;
            add(std::move(path), ProtectionKind::sistema, link ? CoversContents::No : CoversContents::Yes);
        }
    }
    // Each user's runtime folder is the session's (its sockets, keys and caches), except the
    // network shares the desktop mounts in its gvfs folder, which are the user's files.
    add("/run/user", ProtectionKind::sistema, CoversContents::No);
    for (auto& folder : subfolders("/run/user")) {
        add(join(folder, "gvfs"), ProtectionKind::sistema, CoversContents::No);
        for (const auto& name : folder_names(folder))
            if (name != "gvfs") add(join(folder, name), ProtectionKind::sistema, CoversContents::Yes);
        add(std::move(folder), ProtectionKind::sistema, CoversContents::No);
    }
    // The folders drives are mounted in for each user (Fedora's /run/media/<user>, Ubuntu's
    // /media/<user>), themselves only.
    add("/run/media", ProtectionKind::sistema, CoversContents::No);
    for (auto& folder : subfolders("/run/media")) add(std::move(folder), ProtectionKind::sistema, CoversContents::No);
    for (auto& folder : subfolders("/media")) add(std::move(folder), ProtectionKind::sistema, CoversContents::No);
    // Shared temporary folders themselves, and the sockets of the display and session in /tmp.
    for (const char* path : {"/tmp", "/var/tmp"}) add(path, ProtectionKind::sistema, CoversContents::No);
    for (const char* path : {"/tmp/.X11-unix", "/tmp/.ICE-unix", "/tmp/.XIM-unix", "/tmp/.font-unix"})
        add(path, ProtectionKind::sistema, CoversContents::Yes);
    // root's home is a home, not a system tree; a /root that is nobody's home stays the system's.
    const bool root_home = plataforma::password_home_of(0) == std::optional<std::string>("/root");
    add("/root", root_home ? ProtectionKind::pasta_pessoal : ProtectionKind::sistema,
        root_home ? CoversContents::No : CoversContents::Yes);
    // Installed programs outside the system's trees.
    for (const char* path : {"/opt", "/snap"}) add(path, ProtectionKind::programas, CoversContents::Yes);
    // The folders drives are mounted in, and active swap files: themselves only.
    for (const char* path : {"/media", "/mnt"}) add(path, ProtectionKind::sistema, CoversContents::No);
    // The site's data is the user's; the folder that holds it is the system's.
    add("/srv", ProtectionKind::sistema, CoversContents::No);
    for (const auto& swap : plataforma::read_swaps(plataforma::live_system()))
        if (!swap.partition) add(swap.file, ProtectionKind::sistema, CoversContents::No);
    // Personal folders: the folders themselves, never what the user put in them.
    const auto home = plataforma::user_home();
    for (const char* homes : {"/home", "/var/home"}) {
        add(homes, ProtectionKind::pasta_pessoal, CoversContents::No);
        for (auto& h : subfolders(homes)) add(std::move(h), ProtectionKind::pasta_pessoal, CoversContents::No);
    }
    if (home && !home->empty()) {
        add(*home, ProtectionKind::pasta_pessoal, CoversContents::No);
        for (const char* name : {"Desktop", "Documents", "Downloads", "Pictures", "Music", "Videos"})
            add(join(*home, name), ProtectionKind::pasta_pessoal, CoversContents::No);
        for (auto& folder : plataforma::read_user_dirs(config_folder(*home), *home))
            add(std::move(folder.path), ProtectionKind::pasta_pessoal, CoversContents::No);
        for (const char* name : {".config", ".local", ".local/share", ".cache"})
            add(join(*home, name), ProtectionKind::sistema, CoversContents::No);
    }
    // The program's own folders last: inside an earlier place they keep that place's kind.
    add(app_data_folder().string(), ProtectionKind::proprio_programa, CoversContents::Yes);
    if (const auto program = plataforma::own_program_path()) {
        const auto parent = std::filesystem::path(*program).parent_path();
        if (!parent.empty()) add(parent.string(), ProtectionKind::proprio_programa, CoversContents::Yes);
    }
    return list;
}

ErasePlan protected_locations_task(const std::vector<std::string>& paths) {
    // Each file's probe comes from the walk's own read of it: one lookup per entry, and
    // files below paths longer than the system's limit are planned too.
    return apagamento::build_plan(paths, protected_locations());
}

std::vector<std::string> trash_entries() {
    std::vector<std::string> entries;
    // The home trash.
    std::string home_trash;
    if (auto data = plataforma::folder_variable("XDG_DATA_HOME")) {
        home_trash = join(*data, "Trash");
    } else if (auto home = plataforma::user_home(); home && !home->empty()) {
        home_trash = join(join(*home, ".local/share"), "Trash");
    }
    if (!home_trash.empty()) take_trash(home_trash, entries);
    // The trash of every drive: the shared sticky .Trash with one folder per user, and the
    // user's own .Trash-<uid>.
    const std::string uid = std::to_string(plataforma::user_id());
    for (const auto& mount : apagamento::logical_drive_letters()) {
        const std::string shared = join(mount, ".Trash");
        if (trash_level(shared, OwnedBy::Anyone, /*sticky=*/true)) take_trash(join(shared, uid), entries);
        take_trash(join(mount, ".Trash-" + uid), entries);
    }
    std::sort(entries.begin(), entries.end(), [](const auto& a, const auto& b) { return path_less(a, b); });
    entries.erase(std::unique(entries.begin(), entries.end()), entries.end());
    return entries;
}

// The trash's entries pass the protection chosen paths pass: a trash folder may be a bind mount
// of anything.
ErasePlan recycle_bin_listing_task() { return apagamento::build_plan(trash_entries(), protected_locations()); }

std::vector<std::string> drives_on_ssd(const ErasePlan& plan, const std::vector<apagamento::VolumeInfo>& volumes) {
    std::vector<std::string> drives;
    std::string working;
    std::string joined;
    for (const auto& item : plan.itens) {
        // Absolute paths, nearly all of a big plan, are looked at where they lie.
        std::string_view path = item.caminho;
        if (!path.starts_with('/')) {
            if (working.empty()) working = plataforma::working_folder().value_or("/");
            joined = join(working, path);
            path = joined;
        }
        const apagamento::VolumeInfo* best = nullptr;
        for (const auto& v : volumes) {
            const std::string& m = v.letra;
            const bool under = path == m || (path.starts_with(m) && (m.ends_with('/') || path[m.size()] == '/'));
            if (under && (!best || m.size() > best->letra.size())) best = &v;
        }
        if (!best || best->ssd != true) continue;
        std::string drive = lossy_utf8(best->letra);
        if (std::find(drives.begin(), drives.end(), drive) == drives.end()) drives.push_back(std::move(drive));
    }
    return drives;
}

StoredPlan store_current_plan(Estado& estado, PlanKind kind, ErasePlan plan) {
    StoredPlan stored;
    stored.em_ssd = drives_on_ssd(plan, apagamento::list_volumes());
    stored.number = next_number(estado);
    stored.plan = std::make_shared<const ErasePlan>(std::move(plan));
    auto current = estado.current_plan.lock();
    // A broken lock keeps what it holds; the page still gets the number, and an `apagar`
    // with it is then told the list changed.
    if (!current.broken()) *current = CurrentPlan{stored.number, kind, stored.plan};
    return stored;
}

namespace {

// The common road of the two plan commands, from the blocking job to the answer.
void plan_command(Call& call, PlanKind kind, std::move_only_function<ErasePlan()> job) {
    auto estado = call.app->managed_state();
    runtime().spawn_blocking<ErasePlan>(
        std::move(job), [estado, kind, responder = call.responder](JobOutcome<ErasePlan> outcome) {
            if (!outcome) return responder.reject_text(outcome.error());
            auto stored = store_current_plan(*estado, kind, std::move(*outcome));
            const PlanAnswer answer{stored.number, stored.plan, std::move(stored.em_ssd)};
            responder.answer_streamed([&answer](const Responder::Put& put) { write_plan_answer(answer, put); });
        });
}

}  // namespace

void planejar(Call& call) {
    auto caminhos = read_texts(call, "caminhos");
    if (!caminhos) return call.responder.reject_text(caminhos.error());
    plan_command(call, PlanKind::files, [paths = std::move(*caminhos)] { return protected_locations_task(paths); });
}

void lixeira(Call& call) { plan_command(call, PlanKind::recycle_bin, [] { return recycle_bin_listing_task(); }); }

}  // namespace app
