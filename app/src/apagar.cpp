// The file erase command: checks the plan number, runs the erase job and files its result.

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <optional>
#include <string_view>
#include <utility>

#include "apagamento/idioma.hpp"
#include "app/comandos.hpp"
#include "app/runtime.hpp"
#include "plataforma/arquivos.hpp"
#include "plataforma/diretorios.hpp"

namespace app {

using apagamento::ErasePlan;
using apagamento::FileFailure;
using apagamento::FilesResult;
using apagamento::OverwriteOutcome;

namespace {

using Clock = std::chrono::steady_clock;

double seconds_since(Clock::time_point start) {
    return std::chrono::duration<double>(Clock::now() - start).count();
}

// What a file counts for in progress: its size (an empty file as 1 byte) for every pass.
std::uint64_t budget_of(const apagamento::PlanItem& item, std::uint64_t passes) {
    return apagamento::saturating_mul(std::max<std::uint64_t>(item.bytes, 1), passes);
}

std::uint64_t unix_seconds() { return plataforma::realtime_nanoseconds() / 1'000'000'000u; }

using plataforma::FileIdentity;
using plataforma::IoError;
using Place = apagamento::PlanReach::Place;

// The renamed entry must still be the item itself when it goes: a name swapped in since the
// rename is left alone.
plataforma::Result<void> check_renamed(const plataforma::Folder& folder, const std::string& renamed,
                                       FileIdentity expected) {
    const auto now = plataforma::entry_info(folder, renamed);
    if (!now) return std::unexpected(now.error());
    if (now->identity() != expected) return std::unexpected(IoError::of_kind(plataforma::ErrorKind::Changed));
    return {};
}

// The plan path of the folder that holds the plan path `path`.
std::string folder_of(std::string_view path) {
    while (path.size() > 1 && path.back() == '/') path.remove_suffix(1);
    const std::size_t slash = path.rfind('/');
    if (slash == std::string_view::npos) return ".";
    return std::string(slash == 0 ? path.substr(0, 1) : path.substr(0, slash));
}

// The folder the job works in, held open, with the entries it renamed there. They are removed
// only after one sync has put all their new names on the medium, so no original name comes back
// after a power cut; that sync also carries the removals before it, and the folder's last
// removals are synced when its work is finished: when the job turns to another folder, before
// the folder itself goes, and at the end. A folder costs two syncs, not two per entry; a power
// cut loses at most kWaiting renames, of files already overwritten. A failed sync fails the
// entries that waited for it (they keep their random names) or, after removals, the folder,
// which then stays.
class FolderWork {
public:
    explicit FolderWork(FilesResult& result) : result_(result) {}

    // The entry of `at`, the plan's `expected`, is now `renamed`; `item` is its plan item, or
    // null for a folder.
    void renamed(const Place& at, std::string renamed, FileIdentity expected, const std::string& path,
                 const apagamento::PlanItem* item) {
        const bool held = hold(at, path);
        waiting_.push_back({std::move(renamed), expected, path, item});
        if (!held) return settle(*at.folder, folder_of(path), Then::Sync);
        if (waiting_.size() >= kWaiting) settle(*folder_, path_, Then::Wait);
    }
    // The entry of `at` was removed without a rename (a shortcut).
    void removed(const Place& at, const std::string& path) {
        const bool held = hold(at, path);
        removals_ = true;
        if (!held) settle(*at.folder, folder_of(path), Then::Sync);
    }
    // Before the folder `identity` itself is looked at for removal.
    void finish_if(FileIdentity identity) {
        if (folder_ && folder_->identity() == identity) finish();
    }
    void finish() {
        if (!folder_) return;
        settle(*folder_, path_, Then::Sync);
        folder_.reset();
    }
    [[nodiscard]] bool failed(FileIdentity identity) const {
        return std::find(failed_.begin(), failed_.end(), identity) != failed_.end();
    }

private:
    static constexpr std::size_t kWaiting = 128;
    struct Waiting {
        std::string renamed;
        FileIdentity expected;
        std::string path;
        const apagamento::PlanItem* item;
    };
    enum class Then { Wait, Sync };

    // Holds the folder of `at`, finishing the one held before; false when it cannot be held.
    bool hold(const Place& at, const std::string& path) {
        if (folder_ && folder_->identity() == at.folder->identity()) return true;
        finish();
        auto held = plataforma::duplicate_folder(*at.folder);
        if (!held) return false;
        folder_ = std::move(*held);
        path_ = folder_of(path);
        return true;
    }

    // Syncs the renames, removes the renamed entries and, with Then::Sync, syncs the removals.
    void settle(const plataforma::Folder& folder, const std::string& path, Then then) {
        if (!waiting_.empty()) {
            const bool removed_before = std::exchange(removals_, false);
            if (auto synced = plataforma::sync_folder(folder); !synced) {
                for (const auto& w : waiting_) result_.falhas.push_back({w.path, apagamento::io_error_message(synced.error())});
                if (removed_before) fail(folder.identity(), path, synced.error());
            } else {
                for (const auto& w : waiting_) remove(folder, w);
            }
            waiting_.clear();
        }
        if (then == Then::Wait || !removals_) return;
        removals_ = false;
        if (auto synced = plataforma::sync_folder(folder); !synced) fail(folder.identity(), path, synced.error());
    }

    void remove(const plataforma::Folder& folder, const Waiting& w) {
        auto removed = check_renamed(folder, w.renamed, w.expected);
        if (removed)
            removed = w.item ? plataforma::remove_file_in(folder, w.renamed, w.path)
                             : plataforma::remove_folder_in(folder, w.renamed, w.path);
        if (!removed) return result_.falhas.push_back({w.path, apagamento::io_error_message(removed.error())});
        removals_ = true;
        if (!w.item) {
            ++result_.pastas;
            return;
        }
        ++result_.arquivos;
        if (w.item->incerto) ++result_.incertos;
        result_.bytes = apagamento::saturating_add(result_.bytes, w.item->bytes);
        result_.fluxos += w.item->fluxos.size();
    }

    void fail(FileIdentity identity, const std::string& path, const IoError& error) {
        failed_.push_back(identity);
        result_.falhas.push_back({path, apagamento::io_error_message(error)});
    }

    FilesResult& result_;
    std::optional<plataforma::Folder> folder_;
    std::string path_;
    std::vector<Waiting> waiting_;
    bool removals_ = false;  // removals in the held folder not yet synced
    std::vector<FileIdentity> failed_;
};

// Renames an entry the plan saw to random names and hands it to `work`, which removes it. A
// failure is the text that says why. Only the item itself is renamed: its name is checked
// against `expected` (what the job holds) just before, and since something may take the name
// between that check and the rename, the renamed entry is checked again; a stranger found
// there is given its name back, never replacing anything, and the failure says so. A folder a
// layered file system cannot rename (EXDEV: it lies on the read-only layer too, which keeps its
// name whatever is done above) is removed by its name at once; the answer is then true.
std::expected<bool, std::string> rename_for_removal(const Place& at, FileIdentity expected, const std::string& path,
                                                    const apagamento::PlanItem* item, FolderWork& work) {
    const int folder = at.folder->fd();
    if (const auto now = plataforma::entry_info(*at.folder, at.name); !now || now->identity() != expected) {
        const IoError why = now ? IoError::of_kind(plataforma::ErrorKind::Changed) : now.error();
        return std::unexpected(apagamento::io_error_message(why));
    }
    auto renamed = apagamento::rename_random_at(folder, at.name, path);
    if (!renamed && !item && renamed.error().os_code() == EXDEV) {
        if (auto removed = plataforma::remove_folder_in(*at.folder, at.name, path); !removed)
            return std::unexpected(apagamento::io_error_message(removed.error()));
        work.removed(at, path);
        return true;
    }
    if (!renamed) return std::unexpected(apagamento::io_error_message(renamed.error()));
    if (const auto now = plataforma::entry_info(*at.folder, *renamed); now && now->identity() == expected) {
        work.renamed(at, std::move(*renamed), expected, path, item);
        return false;
    }
    if (plataforma::rename_no_replace_at(folder, *renamed, at.name, path))
        return std::unexpected(apagamento::localize_plain("erro-outro-devolvido"));
    return std::unexpected(apagamento::localize(apagamento::current_language(), "erro-outro-sem-nome",
                                                {{"nome", lossy_utf8(*renamed)}}));
}

// One plan item: its streams, then the file itself, renamed and handed to `work` for removal
// (which counts it). Success, or the first outcome that was not Done; a failed rename is Failed
// with its text in `said`. Nothing is written, renamed or deleted unless the file and every
// folder on its way are what the plan saw.
OverwriteOutcome erase_item(apagamento::PlanReach& reach, const apagamento::PlanItem& item, FileIdentity identity,
                            apagamento::Verify verify, apagamento::EraseMethod metodo, std::uint64_t seed,
                            const std::atomic<bool>& cancel, apagamento::FileProgressSink& sink, FolderWork& work,
                            std::optional<std::string>& said) {
    auto at = reach.place_checked(item.caminho, identity);
    if (!at) return OverwriteOutcome::failed(at.error());
    const int folder = at->folder->fd();
    // The read-only bit here is the owner's missing write permission; a failure only means
    // the overwrite will say what is wrong.
    (void)plataforma::grant_owner_write_at(folder, at->name, item.caminho, identity);
    for (const auto& stream : item.fluxos) {
        auto outcome = apagamento::overwrite_file(item.caminho + ":" + stream, verify, metodo, seed, cancel, sink);
        if (outcome.kind() != OverwriteOutcome::Kind::Done) return outcome;
    }
    auto opened = plataforma::open_exclusive_at(folder, at->name, item.caminho, identity);
    if (!opened) return OverwriteOutcome::failed(opened.error());
    // The file stays open until it is renamed: while held, its inode number cannot pass to
    // another file, so the identity of the descriptor tells it from any stranger. On a layered
    // file system the open for writing has copied the file up, which gave it that new identity.
    const auto held = plataforma::identity_of_descriptor(opened->descriptor());
    if (!held) return OverwriteOutcome::failed(held.error());
    auto outcome = apagamento::overwrite_held(*opened, verify, metodo, seed, cancel, sink);
    if (outcome.kind() != OverwriteOutcome::Kind::Done) return outcome;
    if (auto renamed = rename_for_removal(*at, *held, item.caminho, &item, work); !renamed) {
        said = std::move(renamed.error());
        return OverwriteOutcome::failed(IoError::of_kind(plataforma::ErrorKind::Other));
    }
    return OverwriteOutcome::done();
}

// Deletes a planned shortcut by its own name, when what stands there is still the shortcut the
// plan saw (a link, a special file or a mount point; a mount point's removal fails as busy).
plataforma::Result<void> remove_shortcut(apagamento::PlanReach& reach, const std::string& shortcut,
                                         FileIdentity identity, FolderWork& work) {
    auto at = reach.place_checked(shortcut, identity);
    if (!at) return std::unexpected(at.error());
    // Without a creation time to compare, a freed inode number can come back as a file or a
    // folder; neither is a shortcut, and neither is deleted unwritten.
    const auto now = plataforma::entry_info(*at->folder, at->name);
    if (!now) return std::unexpected(now.error());
    if (now->kind == plataforma::EntryKind::Directory || now->kind == plataforma::EntryKind::File)
        return std::unexpected(IoError::of_kind(plataforma::ErrorKind::Changed));
    if (auto removed = plataforma::remove_file_in(*at->folder, at->name, shortcut); !removed) return removed;
    work.removed(*at, shortcut);
    return {};
}

void remove_shortcuts(const ErasePlan& plan, apagamento::PlanReach& reach, FilesResult& result,
                      FolderWork& work) {
    for (std::size_t i = 0; i < plan.atalhos.size(); ++i) {
        const auto& shortcut = plan.atalhos[i];
        if (auto removed = remove_shortcut(reach, shortcut, plan.identities.atalhos.at(i), work); removed) ++result.atalhos;
        else result.falhas.push_back({shortcut, apagamento::io_error_message(removed.error())});
    }
}

void remove_folders(const ErasePlan& plan, apagamento::PlanReach& reach, FilesResult& result,
                    FolderWork& work) {
    for (std::size_t i = 0; i < plan.pastas.size(); ++i) {
        const auto& folder = plan.pastas[i];
        const FileIdentity identity = plan.identities.pastas.at(i);
        auto at = reach.place_checked(folder, identity);
        if (!at) {
            // A folder already gone stays unmentioned, as one that cannot be listed does.
            if (at.error().kind() != plataforma::ErrorKind::NotFound)
                result.falhas.push_back({folder, apagamento::io_error_message(at.error())});
            continue;
        }
        // Its own renamed entries go first. A folder that cannot be listed or still holds
        // something (a file that failed) stays, silently; one whose removals could not be synced
        // has its failure already.
        work.finish_if(identity);
        if (work.failed(identity) || !plataforma::empty_folder_at(*at->folder, at->name)) continue;
        if (auto renamed = rename_for_removal(*at, identity, folder, nullptr, work); !renamed)
            result.falhas.push_back({folder, std::move(renamed.error())});
        else if (*renamed)
            ++result.pastas;
    }
}

}  // namespace

FilesResult file_erase_task(std::shared_ptr<AppHandle> app, std::shared_ptr<const ErasePlan> plan,
                            std::shared_ptr<std::atomic<bool>> cancel, bool conferir, apagamento::EraseMethod metodo) {
    const std::uint64_t seed = apagamento::run_seed();
    const auto started = Clock::now();
    const std::uint64_t passes = apagamento::pass_count(metodo);
    const auto verify = conferir ? apagamento::Verify::LastPass : apagamento::Verify::Off;

    FilesResult result;
    result.escolhidos = plan->escolhidos;
    result.recusados = plan->recusados.size();
    result.conferido = conferir;
    result.metodo = metodo;
    result.inicio = unix_seconds();

    std::uint64_t total = 0;
    for (const auto& item : plan->itens) total = apagamento::saturating_add(total, budget_of(item, passes));

    apagamento::FileProgressSink sink;
    sink.template_.arquivos = plan->itens.size();
    sink.template_.total = total;
    sink.template_.passagens = passes;
    sink.started = started;
    sink.last_report = started;
    sink.report = file_progress_callback(app);
    FileProgress& progress = sink.template_;

    apagamento::PlanReach reach(*plan);
    FolderWork work(result);
    for (std::size_t index = 0; index < plan->itens.size(); ++index) {
        const auto& item = plan->itens[index];
        if (cancel->load()) {
            result.cancelado = true;
            break;
        }
        const std::uint64_t base = progress.feitos;
        const std::uint64_t budget = budget_of(item, passes);
        progress.atual = item.caminho;
        progress.passagem = 0;
        emit_progress_files(*app, progress);  // start of the file

        sink.counter = base;
        sink.base = base;
        sink.file_bytes = budget;
        sink.pass = 0;
        std::optional<std::string> said;
        const auto outcome = erase_item(reach, item, plan->identities.itens.at(index), verify, metodo, seed, *cancel,
                                        sink, work, said);
        progress.feitos = apagamento::saturating_add(base, budget);

        switch (outcome.kind()) {
            case OverwriteOutcome::Kind::Done:  // counted by `work` once removed
                break;
            case OverwriteOutcome::Kind::Failed:
                result.falhas.push_back(
                    {item.caminho, said ? std::move(*said) : apagamento::io_error_message(outcome.error())});
                break;
            case OverwriteOutcome::Kind::Diverged: {
                const std::uint64_t n = outcome.differing_bytes();
                result.divergencias += n;
                result.falhas.push_back(
                    {item.caminho,
                     apagamento::localize(apagamento::current_language(), "falha-divergiu",
                                          {{"n", static_cast<double>(n)},
                                           {"qtd", apagamento::format_count(apagamento::current_language(), n)}})});
                break;
            }
            case OverwriteOutcome::Kind::Cancelled:
                result.cancelado = true;
                result.falhas.push_back({item.caminho, apagamento::localize_plain("falha-interrompido")});
                break;
        }
        if (result.cancelado) break;
        ++progress.arquivos_feitos;
        progress.passagem = 0;
        progress.segundos = seconds_since(started);
        emit_progress_files(*app, progress);  // end of the file
    }

    // Shortcuts and folders only once every file is done; a cancelled job leaves them.
    if (!result.cancelado) {
        remove_shortcuts(*plan, reach, result, work);
        remove_folders(*plan, reach, result, work);
    }
    work.finish();
    result.fim = unix_seconds();
    result.segundos = seconds_since(started);
    return result;
}

void apagar(Call& call) {
    auto estado = call.app->managed_state();
    const auto id = read_u32(call, "id");
    if (!id) return call.responder.reject_text(id.error());
    const auto metodo = read_erase_method(call, "metodo");
    if (!metodo) return call.responder.reject_text(metodo.error());
    const auto conferir = read_bool(call, "conferir");
    if (!conferir) return call.responder.reject_text(conferir.error());

    PlanKind kind;
    std::shared_ptr<const ErasePlan> plan;
    {
        auto current = estado->current_plan.lock();
        if (current.broken() || !current->has_value() || (*current)->number != *id || (*current)->running)
            return reject_with(call.responder, CommandError::lista_mudou());
        kind = (*current)->kind;
        plan = (*current)->plan;  // a second reference; the stored plan stays in place
        (*current)->running = true;
    }
    estado->cancel_flag->store(false);

    runtime().spawn_blocking<FilesResult>(
        [app = call.app, plan, cancel = estado->cancel_flag, conferir = *conferir, metodo = *metodo] {
            return file_erase_task(app, plan, cancel, conferir, metodo);
        },
        [estado, kind, plan_number = *id, responder = call.responder](JobOutcome<FilesResult> outcome) {
            if (!outcome) {
                {
                    // The plan stays and may be erased again.
                    auto current = estado->current_plan.lock();
                    if (!current.broken() && current->has_value() && (*current)->number == plan_number)
                        (*current)->running = false;
                }
                return reject_with(responder, CommandError::interno(outcome.error()));
            }
            {
                auto current = estado->current_plan.lock();
                if (!current.broken()) current->reset();  // whatever plan is stored now
            }
            apagamento::JobReport report;
            if (kind == PlanKind::files) report = apagamento::FilesJob{*outcome};
            else report = apagamento::RecycleBinJob{*outcome};
            const std::uint32_t number = store_finished_job(*estado, std::move(report));

            apagamento::json::Writer w;
            w.begin_object().field("trabalho", number);
            apagamento::write_files_result(w, *outcome);
            w.end_object();
            responder.answer(std::move(w).finish());
        });
}

}  // namespace app
