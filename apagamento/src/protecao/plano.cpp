// The plan walk: chosen paths in the caller's order, each folder depth-first with its
// children sorted by name, every item read without following links.
//
// The walk keeps its own stack and reaches every entry relative to its open folder, so no
// depth and no path length makes it fail; only the recorded paths grow.

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <cstddef>
#include <exception>
#include <functional>
#include <mutex>
#include <new>
#include <set>
#include <thread>
#include <sys/sysmacros.h>
#include <unordered_map>
#include <unordered_set>
#include <utility>

#include "apagamento/idioma.hpp"
#include "apagamento/protecao.hpp"
#include "plataforma/diretorios.hpp"
#include "plataforma/sistema.hpp"

namespace apagamento {

RefusalReason RefusalReason::protegida(ProtectionKind kind, std::string explanation) {
    RefusalReason r;
    r.tipo = Tag::protegida;
    r.recusa = kind;
    r.explicacao = std::move(explanation);
    return r;
}

RefusalReason RefusalReason::contains_protected(ProtectionKind kind, std::string explanation) {
    RefusalReason r = protegida(kind, std::move(explanation));
    r.contem = true;
    return r;
}

RefusalReason RefusalReason::several_names(std::uint32_t names) {
    RefusalReason r;
    r.tipo = Tag::varios_nomes;
    r.nomes = names;
    return r;
}

RefusalReason RefusalReason::missing() { return RefusalReason{}; }

RefusalReason RefusalReason::no_access(std::string message) {
    RefusalReason r;
    r.tipo = Tag::sem_acesso;
    r.mensagem = std::move(message);
    return r;
}

namespace {

using plataforma::EntryInfo;
using plataforma::EntryKind;
using plataforma::Folder;

// Folders deeper than this many levels above the current one give their descriptor back and
// are reopened through ".." on the way up, so a deep tree never runs out of descriptors.
constexpr std::size_t kOpenFolders = 64;

std::string_view without_trailing_slashes(std::string_view path) {
    while (path.size() > 1 && path.back() == '/') path.remove_suffix(1);
    return path;
}

void join(std::string& base, std::string_view name) {
    if (!base.ends_with('/')) base += '/';
    base += name;
}

// A folder's names, sorted, in one text: each name followed by a NUL (no name holds one), so
// a folder of a million entries costs its names' bytes, not a string apiece.
struct Names {
    std::string text;
    std::size_t next = 0;  // where the next name to walk begins

    [[nodiscard]] bool done() const { return next >= text.size(); }
    // Whether more than one name is left to walk.
    [[nodiscard]] bool several() const {
        const std::size_t end = text.find('\0', next);
        return end != std::string::npos && end + 1 < text.size();
    }
    // The next name, and the walk moves past it.
    std::string_view take() {
        const std::size_t end = text.find('\0', next);
        const std::string_view name(text.data() + next, end - next);
        next = end + 1;
        return name;
    }
    // A binary search over the sorted text: a chosen item is looked up in folders of any size.
    [[nodiscard]] bool holds(std::string_view name) const {
        const std::string_view all(text);
        std::size_t low = 0, high = all.size();  // both at the start of a name (or the end)
        while (low < high) {
            const std::size_t mid = low + (high - low) / 2;
            const std::size_t start = mid == 0 ? 0 : all.rfind('\0', mid - 1) + 1;  // npos + 1 is 0
            const std::size_t end = all.find('\0', start);
            const int order = all.substr(start, end - start).compare(name);
            if (order == 0) return true;
            if (order < 0) low = end + 1;
            else high = start;
        }
        return false;
    }
};

Names sorted_names(std::vector<std::string> names) {
    std::sort(names.begin(), names.end());  // byte order: "B.txt" before "a.txt", "a" before "a.txt"
    std::size_t bytes = 0;
    for (const std::string& n : names) bytes += n.size() + 1;
    Names joined;
    joined.text.reserve(bytes);
    for (const std::string& n : names) {
        joined.text += n;
        joined.text += '\0';
    }
    return joined;
}

// A folder being walked. Its path and canonical form are prefixes of the walk's buffers.
struct Frame {
    Folder folder;
    std::uint64_t device = 0;
    std::uint64_t inode = 0;
    plataforma::FileIdentity identity;
    Names names;
    std::size_t path_length = 0;
    std::size_t canonical_length = 0;
    WriteReach reach = WriteReach::InPlace;  // of the file system the folder lies on
};

// Where a chosen path leads: what the item is and its canonical absolute form.
struct Located {
    std::string_view item;  // the path without trailing "/", as used to reach the item
    plataforma::Result<EntryInfo> info;
    plataforma::Result<std::string> canonical;
};

// What one walker found below one entry of a chosen folder, to be joined in the entries' order.
struct Part {
    ErasePlan plan;
    std::vector<std::pair<std::string, Names>> listed;
    bool walked = false;
};

class PlanWalk {
public:
    // Without a probe, a file's probe comes from the walk's own read of its entry.
    PlanWalk(const std::vector<ProtectedEntry>& list, const FileProbeAtFn* probe);
    void walk_chosen(const std::string& path);
    ErasePlan take() { return std::move(plan_); }

private:
    // A walker for other threads: the same rules, list and caches, a plan of its own.
    struct Helper {};
    PlanWalk(const PlanWalk& main, Helper);
    void run_chosen_folder();
    void run_in_parts();
    void make_room_for_files(const Folder& folder);
    void walk_part(Frame& base, const std::string& path, const std::string& canonical, Part& part);
    void join_part(Part& part);
    void refuse(std::string_view path, RefusalReason reason);
    void refuse_protected(std::string_view path, ProtectionKind kind);
    void refuse_error(std::string_view path, const plataforma::IoError& error);
    void chosen_item(const std::string& path, const std::string& form, const Located& at);
    bool is_root(const std::string& path, const std::string& form, const Located& at) const;
    const ProtectedEntry* protection(const std::string& form, const Located& at) const;
    bool refuse_by_other_names(const std::string& path, const Located& at);
    plataforma::FileIdentity recorded(const EntryInfo& info);
    const plataforma::MountEntry* mount_of(std::uint64_t device) const;
    void add_shortcut(std::string path, const EntryInfo& info);
    std::optional<plataforma::FileIdentity> parent_identity(std::string_view item) const;
    void file_item(const Folder& folder, const std::string& name, const std::string& path, const EntryInfo& info,
                   WriteReach reach);
    WriteReach reach_of(std::uint64_t device, const std::function<plataforma::Result<std::uint64_t>()>& type);
    void enter(Folder folder, const EntryInfo& info);
    void run();
    void step();
    void leave();

    bool already_met(const std::string& canonical) const;
    bool met_by_earlier_choice() const;

    const ProtectedEntry* protected_identity(plataforma::FileIdentity id) const;
    const ProtectedEntry* protection_by_identity(const Located& at) const;

    std::vector<ProtectedEntry> list_;
    // The mount table, read once per plan: every path an item is shown at, and each file
    // system's options.
    std::vector<plataforma::MountEntry> mounts_;
    // File systems (by device) where a small file may keep its data in its inode.
    std::unordered_map<std::uint64_t, bool> inline_possible_;
    // Layered file systems (by device): the first write copies a file and the folders above it
    // up, which gives them new creation times while their device and inode stay.
    std::unordered_map<std::uint64_t, bool> layered_;
    // The identity of each native protected location, read once per plan, with its entry: a bind
    // mount or another spelling of a protected folder is still that folder.
    std::vector<std::pair<plataforma::FileIdentity, std::size_t>> protected_ids_;
    const FileProbeAtFn* probe_;
    ErasePlan plan_;
    // What was met, by canonical form: on Linux two texts name the same item exactly when
    // their canonical forms are equal (case kept, links in parent folders resolved). Rather
    // than one key per item, the walk keeps the chosen items and the listing of every folder
    // it walked: an item was met when it was chosen or was listed in a walked folder. Inside
    // one chosen folder no item comes twice (links and mounts are not entered), so its
    // entries need checking only against chosen items that lie below it.
    std::set<std::string> chosen_met_;  // ordered: what lies below a folder is one range
    std::unordered_map<std::string, Names> listed_;
    bool chosen_inside_ = false;  // an earlier chosen item lies inside the folder being walked
    // Chosen paths that lead to no item, by comparison form.
    std::unordered_set<std::string> seen_forms_;
    // How each file system met takes an overwrite, by device: one statfs per file system.
    std::unordered_map<std::uint64_t, WriteReach> reach_by_device_;
    // File systems (by device) already asked whether they keep data in inodes at all.
    std::unordered_set<std::uint64_t> inline_asked_;
    std::vector<Frame> stack_;
    std::string path_;       // the item in work as met; each frame's path is a prefix
    std::string canonical_;  // its canonical form; each frame's canonical form is a prefix
    std::string name_;       // the entry in work, in its folder
};

PlanWalk::PlanWalk(const PlanWalk& main, Helper)
    : list_(main.list_), mounts_(main.mounts_), inline_possible_(main.inline_possible_), layered_(main.layered_),
      protected_ids_(main.protected_ids_), probe_(main.probe_), chosen_met_(main.chosen_met_),
      chosen_inside_(main.chosen_inside_), reach_by_device_(main.reach_by_device_), inline_asked_(main.inline_asked_) {}

PlanWalk::PlanWalk(const std::vector<ProtectedEntry>& list, const FileProbeAtFn* probe)
    : mounts_(plataforma::read_mounts(plataforma::live_system())), probe_(probe) {
    // A location named through a link is protected under its canonical form too, right after
    // the entry itself so that list order still decides the kind.
    for (const ProtectedEntry& e : list) {
        list_.push_back(e);
        if (!e.path.starts_with('/')) continue;
        auto real = plataforma::resolve_path(e.path);
        if (real && *real != e.path) list_.push_back(ProtectedEntry{std::move(*real), e.kind, e.covers_contents});
    }
    for (std::size_t i = 0; i < list_.size(); ++i) {
        if (!list_[i].path.starts_with('/')) continue;
        if (auto id = plataforma::identity_of(list_[i].path)) protected_ids_.emplace_back(*id, i);
    }
}

// The first entry, in list order, that is this very item.
const ProtectedEntry* PlanWalk::protected_identity(plataforma::FileIdentity id) const {
    for (const auto& [protected_id, index] : protected_ids_)
        if (protected_id == id) return &list_[index];
    return nullptr;
}

// A chosen item that is a protected location, or lies in one that covers its contents, by
// identity: the item itself, then every folder above it as the kernel sees them.
const ProtectedEntry* PlanWalk::protection_by_identity(const Located& at) const {
    if (protected_ids_.empty() || !at.info) return nullptr;
    if (const ProtectedEntry* e = protected_identity(at.info->identity())) return e;
    const std::size_t slash = at.item.rfind('/');
    const std::string folder = slash == std::string_view::npos ? "." : slash == 0 ? "/" : std::string(at.item.substr(0, slash));
    const auto above = plataforma::folders_up_from(folder);
    if (!above) return nullptr;
    for (const auto& id : *above) {
        for (const auto& [protected_id, index] : protected_ids_)
            if (protected_id == id && list_[index].covers_contents == CoversContents::Yes) return &list_[index];
    }
    return nullptr;
}

void PlanWalk::refuse(std::string_view path, RefusalReason reason) {
    plan_.recusados.push_back(RefusedItem{std::string(path), std::move(reason)});
}

void PlanWalk::refuse_protected(std::string_view path, ProtectionKind kind) {
    const LanguageCode language = current_language();
    refuse(path, RefusalReason::protegida(kind, localize(language, explanation_id(kind))));
}

void PlanWalk::refuse_error(std::string_view path, const plataforma::IoError& error) {
    if (error.kind() == plataforma::ErrorKind::NotFound) return refuse(path, RefusalReason::missing());
    refuse(path, RefusalReason::no_access(io_error_message(error)));
}

// Whether a native path's last component is "." or "..": a folder named by a name it does not
// have, which could be neither renamed nor removed by it.
bool named_by_dots(std::string_view path) {
    if (is_windows_form(path)) return false;
    path = without_trailing_slashes(path);
    const std::size_t slash = path.rfind('/');
    const std::string_view last = slash == std::string_view::npos ? path : path.substr(slash + 1);
    return last == "." || last == "..";
}

void PlanWalk::walk_chosen(const std::string& given) {
    // "dir/." and "dir/.." are planned, and so later removed, as the folder they name ("/" is
    // refused whatever its spelling).
    std::string named;
    if (named_by_dots(given))
        if (auto canonical = plataforma::canonical_location(given); canonical && *canonical != "/")
            named = std::move(*canonical);
    const std::string& path = named.empty() ? given : named;
    const std::string form = normalize_path(path);
    const std::string_view item = without_trailing_slashes(path);
    const Located at{item, plataforma::entry_info(Folder::working(), std::string(item)),
                     plataforma::canonical_location(path)};
    if (at.info && at.canonical) {
        if (already_met(*at.canonical)) return;
        chosen_met_.insert(*at.canonical);
    } else if (!seen_forms_.insert(form).second) {
        return;
    }
    plan_.escolhidos.push_back(path);
    plan_.identities.chosen_parents.push_back(parent_identity(at.item));
    chosen_item(path, form, at);
}

bool PlanWalk::already_met(const std::string& canonical) const {
    if (chosen_met_.contains(canonical)) return true;
    const std::size_t slash = canonical.rfind('/');
    if (slash == std::string::npos || slash + 1 == canonical.size()) return false;
    const auto folder = listed_.find(canonical.substr(0, std::max<std::size_t>(slash, 1)));
    return folder != listed_.end() && folder->second.holds(std::string_view(canonical).substr(slash + 1));
}

// Whether the entry in the buffers is an item chosen (and met) before this walk.
bool PlanWalk::met_by_earlier_choice() const { return chosen_inside_ && chosen_met_.contains(canonical_); }

bool PlanWalk::is_root(const std::string& path, const std::string& form, const Located& at) const {
    // On Linux only "/" (and nothing) is a root by its text; a drive root is the top of any
    // mounted file system, told by the item itself.
    if (is_windows_form(path) ? is_root_form(form) : form.empty() || form == "/") return true;
    if (at.canonical && *at.canonical == "/") return true;
    return at.info && at.info->mount_root;
}

const ProtectedEntry* PlanWalk::protection(const std::string& form, const Located& at) const {
    if (const ProtectedEntry* e = protected_match(form, list_)) return e;
    return at.canonical ? protected_match(*at.canonical, list_) : nullptr;
}

// An item is protected when any path that shows it is: a bind mount of a protected folder's
// subfolder shows its contents under a path of no protection, and climbing ".." from the bind's
// root never meets the protected folder. A folder is refused, too, when one of its names holds
// a protected place, or when a part of it is shown inside one.
bool PlanWalk::refuse_by_other_names(const std::string& path, const Located& at) {
    if (list_.empty()) return false;
    const MountedNames shown = mounted_names(*at.canonical, mounts_);
    for (std::size_t i = 1; i < shown.names.size(); ++i)
        if (const ProtectedEntry* e = protected_match(shown.names[i], list_)) {
            refuse_protected(path, e->kind);
            return true;
        }
    if (at.info->kind != EntryKind::Directory) return false;
    const ProtectedEntry* inside = nullptr;
    for (std::size_t i = 1; i < shown.names.size() && !inside; ++i) inside = contained_protected(shown.names[i], list_);
    for (const auto& point : shown.shown_below) {
        if (inside) break;
        inside = protected_match(point, list_);
        if (!inside) inside = contained_protected(point, list_);
    }
    if (!inside) return false;
    refuse(path, RefusalReason::contains_protected(inside->kind, localize_plain("recusa-contem")));
    return true;
}

// The identity the erase will check an item by.
plataforma::FileIdentity PlanWalk::recorded(const EntryInfo& info) {
    auto known = layered_.find(info.device);
    if (known == layered_.end()) {
        const plataforma::MountEntry* mount = mount_of(info.device);
        known = layered_.emplace(info.device, mount && mount->fs_type == "overlay").first;
    }
    if (known->second) return {info.device, info.inode};
    return info.identity();
}

// The mount of the file system `device`, as the kernel numbers it.
const plataforma::MountEntry* PlanWalk::mount_of(std::uint64_t device) const {
    for (const auto& m : mounts_)
        if (makedev(m.major, m.minor) == device) return &m;
    return nullptr;
}

void PlanWalk::chosen_item(const std::string& path, const std::string& form, const Located& at) {
    if (is_root(path, form, at)) return refuse_protected(path, ProtectionKind::raiz);
    if (const ProtectedEntry* e = protection(form, at)) return refuse_protected(path, e->kind);
    if (!at.info) return refuse_error(path, at.info.error());
    if (const ProtectedEntry* e = protection_by_identity(at)) return refuse_protected(path, e->kind);
    // Without its canonical form the item's protection cannot be told: leave it alone.
    if (!at.canonical) return refuse_error(path, at.canonical.error());
    if (refuse_by_other_names(path, at)) return;
    const EntryInfo& info = *at.info;
    // "file/" names nothing (ENOTDIR), as for every other program on this system.
    if (at.item.size() != path.size() && (info.kind == EntryKind::File || info.kind == EntryKind::Special))
        return refuse(path, RefusalReason::missing());
    if (info.kind == EntryKind::Symlink || info.kind == EntryKind::Special) {
        // A shortcut is deleted by its own name: "link/" would name the link's target.
        add_shortcut(std::string(at.item), info);
        return;
    }
    // For a file, the item is the path itself ("file/" was refused above).
    if (info.kind == EntryKind::File) {
        const WriteReach reach =
            reach_of(info.device, [&path] { return plataforma::file_system_type_at(Folder::working(), path); });
        return file_item(Folder::working(), path, path, info, reach);
    }

    const ProtectedEntry* inside = contained_protected(form, list_);
    if (!inside) inside = contained_protected(*at.canonical, list_);
    if (inside) {
        refuse(path, RefusalReason::contains_protected(inside->kind, localize_plain("recusa-contem")));
        return;
    }
    auto folder = plataforma::open_folder(Folder::working(), std::string(at.item), info);
    if (!folder) return refuse_error(path, folder.error());
    path_ = path;
    canonical_ = *at.canonical;
    const std::string below = canonical_ + "/";
    const auto first_below = chosen_met_.lower_bound(below);
    chosen_inside_ = first_below != chosen_met_.end() && first_below->starts_with(below);
    enter(std::move(*folder), info);
    run_chosen_folder();
}

// A chosen folder's entries are walked each on its own, several at a time, and what each found is
// joined in the entries' order: the plan comes out as one walker would make it. A caller's probe
// is asked on the caller's thread only, so a walk with one goes alone.
void PlanWalk::run_chosen_folder() {
    if (probe_ || stack_.size() != 1 || !stack_.back().names.several() || std::thread::hardware_concurrency() < 2)
        return run();
    run_in_parts();
    leave();
}

// The hand-over between the helpers and the joiner of one chosen folder's parts.
class PartsSchedule {
public:
    explicit PartsSchedule(std::size_t parts) : ready_(parts, 0) {}

    // A helper may walk part `i` once the joiner is near enough; false when it must end.
    bool may_walk(std::size_t i) {
        std::unique_lock held(lock_);
        progress_.wait(held, [&] { return failed_ || stopped_ || i < joined_ + kAhead; });
        return !failed_ && !stopped_;
    }
    void walked(std::size_t i) { change([&] { ready_[i] = 1; }); }
    // The joiner waits for part `i`; false when a helper failed.
    bool wait_for(std::size_t i) {
        std::unique_lock held(lock_);
        progress_.wait(held, [&] { return failed_ || ready_[i]; });
        return !failed_;
    }
    void joined(std::size_t count) { change([&] { joined_ = count; }); }
    void stop() { change([&] { stopped_ = true; }); }
    [[nodiscard]] bool stopped() const { return stopped_; }  // set by the joiner alone
    // Ends every waiter; the first failure is the one rethrown.
    void fail(std::exception_ptr failure) {
        change([&] {
            if (!failure_) failure_ = std::move(failure);
            failed_ = true;
        });
    }
    [[nodiscard]] std::exception_ptr failure() const { return failure_; }

private:
    // Helpers run at most this many parts ahead of the joining, so what waits to be joined stays
    // small beside the plan.
    static constexpr std::size_t kAhead = 16;
    template <class F>
    void change(F f) {
        const std::lock_guard held(lock_);
        f();
        progress_.notify_all();
    }
    std::mutex lock_;
    std::condition_variable progress_;
    std::vector<char> ready_;
    std::size_t joined_ = 0;
    bool failed_ = false;
    bool stopped_ = false;
    std::exception_ptr failure_;
};

// Fresh memory is dear (every page is faulted in one at a time, and on some virtual machines
// that costs more than reading the entry): the lists of files are given room once, as much as
// the file system has files, instead of being copied each time they double. Room not written
// is only address space.
void PlanWalk::make_room_for_files(const Folder& folder) {
    constexpr std::uint64_t kAtMost = std::uint64_t{1} << 22;
    const auto files = plataforma::files_in_use(folder);
    if (!files || *files == 0) return;
    const std::size_t room = plan_.itens.size() + static_cast<std::size_t>(std::min(*files, kAtMost));
    try {
        plan_.itens.reserve(room);
        plan_.identities.itens.reserve(room);
    } catch (const std::bad_alloc&) {
        // Where address space is not lent beyond memory, the lists grow as they fill.
    }
}

void PlanWalk::run_in_parts() {
    Frame& top = stack_.back();
    make_room_for_files(top.folder);
    std::vector<std::string> names;
    while (!top.names.done()) names.emplace_back(top.names.take());
    std::vector<Part> parts(names.size());
    PartsSchedule schedule(parts.size());
    std::atomic<std::size_t> next{0};
    const auto work = [&] {
        try {
            PlanWalk helper(*this, Helper{});
            for (std::size_t i = next++; i < parts.size() && schedule.may_walk(i); i = next++) {
                // Each helper reads through a descriptor of its own: a deep walk may close and
                // reopen the ones it holds. Without one, the part is left to the joiner.
                if (auto base = plataforma::duplicate_folder(top.folder)) {
                    Frame frame{std::move(*base), top.device,       top.inode,          top.identity,
                                {names[i] + '\0'},  top.path_length, top.canonical_length, top.reach};
                    helper.walk_part(frame, path_, canonical_, parts[i]);
                }
                schedule.walked(i);
            }
        } catch (...) {
            schedule.fail(std::current_exception());
        }
    };
    std::vector<std::jthread> pool;
    for (unsigned t = std::min(std::thread::hardware_concurrency(), 4u); t > 0; --t) pool.emplace_back(work);
    try {
        for (std::size_t i = 0; i < parts.size(); ++i) {
            if (!schedule.stopped() && !schedule.wait_for(i)) break;
            if (!parts[i].walked) {
                // No descriptor to spare: the helpers end, and the folder's own descriptor is lent
                // for each part left; its names stay recorded whole.
                if (!schedule.stopped()) {
                    schedule.stop();
                    pool.clear();
                }
                Names all = std::exchange(top.names, Names{names[i] + '\0'});
                PlanWalk(*this, Helper{}).walk_part(top, path_, canonical_, parts[i]);
                top.names = std::move(all);
            }
            join_part(parts[i]);
            schedule.joined(i + 1);
        }
    } catch (...) {
        schedule.fail(std::current_exception());
    }
    pool.clear();
    if (schedule.failure()) std::rethrow_exception(schedule.failure());
}

// Walks the names of `base` as the walk would from there, into `part`; `base` itself is left
// for the caller (it is not this walker's folder to remove). `path` and `canonical` begin with
// the folder's path and canonical form.
void PlanWalk::walk_part(Frame& base, const std::string& path, const std::string& canonical, Part& part) {
    path_.assign(path, 0, base.path_length);
    canonical_.assign(canonical, 0, base.canonical_length);
    stack_.push_back(std::move(base));
    for (;;) {
        if (!stack_.back().names.done()) step();
        else if (stack_.size() > 1) leave();
        else break;
    }
    base = std::move(stack_.back());
    stack_.clear();
    part.plan = std::exchange(plan_, ErasePlan{});
    for (auto& entry : listed_) part.listed.emplace_back(entry.first, std::move(entry.second));
    listed_.clear();
    part.walked = true;
}

template <class T>
void append_moved(std::vector<T>& to, std::vector<T>& from) {
    to.insert(to.end(), std::make_move_iterator(from.begin()), std::make_move_iterator(from.end()));
    from = {};
}

void PlanWalk::join_part(Part& part) {
    ErasePlan& p = part.plan;
    append_moved(plan_.itens, p.itens);
    append_moved(plan_.pastas, p.pastas);
    append_moved(plan_.atalhos, p.atalhos);
    append_moved(plan_.recusados, p.recusados);
    append_moved(plan_.identities.itens, p.identities.itens);
    append_moved(plan_.identities.pastas, p.identities.pastas);
    append_moved(plan_.identities.atalhos, p.identities.atalhos);
    plan_.bytes = saturating_add(plan_.bytes, p.bytes);
    plan_.limpar_espaco_depois = plan_.limpar_espaco_depois || p.limpar_espaco_depois;
    for (auto& [folder, names] : part.listed) listed_.emplace(std::move(folder), std::move(names));
    part = Part{};
}

void PlanWalk::add_shortcut(std::string path, const EntryInfo& info) {
    plan_.atalhos.push_back(std::move(path));
    plan_.identities.atalhos.push_back(recorded(info));
}

// The folder that holds a chosen item, as its path names it (links followed).
std::optional<plataforma::FileIdentity> PlanWalk::parent_identity(std::string_view item) const {
    const std::size_t slash = item.rfind('/');
    const std::string folder = slash == std::string_view::npos ? "." : slash == 0 ? "/" : std::string(item.substr(0, slash));
    auto id = plataforma::identity_of(folder);
    if (!id) return std::nullopt;
    return *id;
}

WriteReach PlanWalk::reach_of(std::uint64_t device,
                              const std::function<plataforma::Result<std::uint64_t>()>& type) {
    if (const auto known = reach_by_device_.find(device); known != reach_by_device_.end()) return known->second;
    const auto answer = type();
    // A file system that cannot be asked gives no promise that an overwrite lands in place.
    WriteReach reach = answer ? write_reach(*answer) : WriteReach::Elsewhere;
    const plataforma::MountEntry* mount = mount_of(device);
    const bool ext4 = mount && (mount->fs_type == "ext4" || mount->fs_type == "ext3");
    // With data=journal every write goes to the journal first, and the old contents stay there.
    if (ext4 && ("," + mount->options + ",").find(",data=journal,") != std::string::npos) reach = WriteReach::Elsewhere;
    // A network share the desktop mounts keeps its own copies (server snapshots, caches).
    if (mount && mount->fs_type == "fuse.gvfsd-fuse") reach = WriteReach::Elsewhere;
    inline_possible_.emplace(device, ext4);
    reach_by_device_.emplace(device, reach);
    return reach;
}

void PlanWalk::file_item(const Folder& folder, const std::string& name, const std::string& path,
                         const EntryInfo& info, WriteReach reach) {
    const std::uint64_t size = info.size;
    auto probe = probe_ ? (*probe_)(folder, name, path)
                        : plataforma::Result<FileProbe>(probe_from_attributes(info.attributes));
    if (!probe) return refuse(path, RefusalReason::no_access(io_error_message(probe.error())));
    if (probe->links >= 2) return refuse(path, RefusalReason::several_names(probe->links));
    bool uncertain = probe->compressed || probe->encrypted || probe->sparse || reach == WriteReach::Elsewhere;
    if (!uncertain && reach == WriteReach::UnlessShared) {
        // Writing a shared extent copies it first: the old blocks stay under the other file.
        const auto shared = plataforma::has_shared_extents_at(folder, name, path);
        uncertain = !shared || *shared;
    }
    // Data kept inside the inode (ext4's inline_data, small files only) is written through the
    // journal, where the old bytes stay.
    if (!uncertain && size < 4096 && inline_possible_[info.device]) uncertain = plataforma::inline_data_at(folder, name);
    plataforma::FileIdentity identity = recorded(info);
    // Without a creation time, the generation tells a new file from one whose inode number it
    // reuses (a layered file system answers for the layer that holds the file now: not asked).
    if (info.birth == 0) identity.generation = plataforma::generation_at(folder, name);
    plan_.itens.push_back(PlanItem{path, size, std::move(probe->streams), uncertain});
    plan_.identities.itens.push_back(identity);
    plan_.bytes = saturating_add(plan_.bytes, size);
    plan_.limpar_espaco_depois = plan_.limpar_espaco_depois || uncertain;
}

// Lists the folder whose path and canonical form are in the buffers and puts it on the stack;
// a folder that cannot be listed is refused and not removed later.
void PlanWalk::enter(Folder folder, const EntryInfo& info) {
    auto names = plataforma::list_folder(folder);
    if (!names) return refuse_error(path_, names.error());
    // A folder on its parent's file system needs no question; the walk never enters a mount.
    const WriteReach reach = !stack_.empty() && stack_.back().device == info.device
                                 ? stack_.back().reach
                                 : reach_of(info.device, [&folder] { return plataforma::file_system_type(folder); });
    // An ext4 that says it keeps no data in inodes spares opening every small file on it to ask.
    if (inline_possible_[info.device] && inline_asked_.insert(info.device).second)
        if (const auto feature = plataforma::ext4_inline_data_feature(folder); feature && !*feature)
            inline_possible_[info.device] = false;
    if (stack_.size() >= kOpenFolders) stack_[stack_.size() - kOpenFolders].folder.close();
    stack_.push_back(Frame{std::move(folder), info.device, info.inode, recorded(info), sorted_names(std::move(*names)),
                           path_.size(), canonical_.size(), reach});
}

void PlanWalk::run() {
    while (!stack_.empty()) {
        if (!stack_.back().names.done()) step();
        else leave();
    }
}

void PlanWalk::step() {
    Frame& top = stack_.back();
    name_.assign(top.names.take());
    const std::string& name = name_;
    path_.resize(top.path_length);
    join(path_, name);
    canonical_.resize(top.canonical_length);
    join(canonical_, name);
    if (met_by_earlier_choice()) return;
    // No protected location lies below a chosen folder that was walked (the contained check
    // refused it otherwise), so nothing found inside can match the list.
    auto info = plataforma::entry_info(top.folder, name);
    if (!info) return refuse_error(path_, info.error());
    const bool mount = info->mount_root || (!info->mount_root_known && info->device != top.device);
    // Another drive mounted inside: neither it nor what it holds is part of the choice.
    if (mount) return refuse(path_, RefusalReason::no_access(localize_plain("erro-montado-aqui")));
    if (info->kind == EntryKind::Symlink || info->kind == EntryKind::Special) return add_shortcut(path_, *info);
    if (info->kind == EntryKind::File) return file_item(top.folder, name, path_, *info, top.reach);
    // A protected folder met under another name (a bind mount the kernel could not tell).
    if (const ProtectedEntry* e = protected_identity(info->identity())) return refuse_protected(path_, e->kind);
    auto folder = plataforma::open_folder(top.folder, name, *info);
    if (!folder) return refuse_error(path_, folder.error());
    enter(std::move(*folder), *info);  // `top` may move: not used after this
}

// The folder on top is done: it goes to `pastas` after everything found inside it.
void PlanWalk::leave() {
    Frame done = std::move(stack_.back());
    stack_.pop_back();
    plan_.pastas.push_back(path_.substr(0, done.path_length));
    plan_.identities.pastas.push_back(done.identity);
    listed_.emplace(canonical_.substr(0, done.canonical_length), std::move(done.names));
    if (stack_.empty() || stack_.back().folder.is_open()) return;
    Frame& parent = stack_.back();
    auto reopened = plataforma::open_parent_folder(done.folder, parent.device, parent.inode);
    if (reopened) {
        parent.folder = std::move(*reopened);
        return;
    }
    // The folder moved while its descendants were walked: what is left in it was listed but
    // cannot be reached, so it is refused rather than silently dropped.
    while (!parent.names.done()) {
        const std::string_view name = parent.names.take();
        path_.resize(parent.path_length);
        join(path_, name);
        canonical_.resize(parent.canonical_length);
        join(canonical_, name);
        if (!met_by_earlier_choice()) refuse(path_, RefusalReason::no_access(io_error_message(reopened.error())));
    }
}

}  // namespace

ErasePlan build_plan(const std::vector<std::string>& chosen, const std::vector<ProtectedEntry>& protected_list,
                     const FileProbeFn& probe) {
    // A path probe looks the whole path up again: it is asked with the path alone.
    return build_plan(chosen, protected_list,
                      FileProbeAtFn([&probe](const Folder&, const std::string&, const std::string& path) {
                          return probe(path);
                      }));
}

ErasePlan build_plan(const std::vector<std::string>& chosen, const std::vector<ProtectedEntry>& protected_list,
                     const FileProbeAtFn& probe) {
    PlanWalk walk(protected_list, &probe);
    for (const std::string& path : chosen) walk.walk_chosen(path);
    return walk.take();
}

ErasePlan build_plan(const std::vector<std::string>& chosen, const std::vector<ProtectedEntry>& protected_list) {
    PlanWalk walk(protected_list, nullptr);
    for (const std::string& path : chosen) walk.walk_chosen(path);
    return walk.take();
}

}  // namespace apagamento
