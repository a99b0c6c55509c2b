// The file erase command: checks the plan number, runs the erase job and files its result.

#include <algorithm>
#include <chrono>
#include <optional>
#include <string_view>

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

// The renamed entry must still be the item itself before it goes: a name swapped in between
// the two steps is left alone.
plataforma::Result<void> check_renamed(const Place& at, const std::string& renamed, FileIdentity expected) {
    const auto now = plataforma::entry_info(*at.folder, renamed);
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

// The folder whose removals have not reached the medium yet. It is synced once the job removes
// something from another folder, before the folder itself is removed, and at the end: one sync
// per folder, not one per removal. A failed sync is a failure of that folder, which then stays.
class PendingSync {
public:
    explicit PendingSync(FilesResult& result) : result_(result) {}

    void removed_in(const Place& at, const std::string& entry_path) {
        if (folder_ && folder_->identity() == at.folder->identity()) return;
        flush();
        auto held = plataforma::duplicate_folder(*at.folder);
        if (held) {
            folder_ = std::move(*held);
            path_ = folder_of(entry_path);
        } else if (auto synced = plataforma::sync_folder(*at.folder); !synced) {
            fail(at.folder->identity(), folder_of(entry_path), synced.error());
        }
    }
    // Before the folder `identity` itself goes.
    void flush_if(FileIdentity identity) {
        if (folder_ && folder_->identity() == identity) flush();
    }
    void flush() {
        if (!folder_) return;
        if (auto synced = plataforma::sync_folder(*folder_); !synced) fail(folder_->identity(), path_, synced.error());
        folder_.reset();
    }
    [[nodiscard]] bool failed(FileIdentity identity) const {
        return std::find(failed_.begin(), failed_.end(), identity) != failed_.end();
    }

private:
    void fail(FileIdentity identity, const std::string& path, const IoError& error) {
        failed_.push_back(identity);
        result_.falhas.push_back({path, apagamento::io_error_message(error)});
    }

    FilesResult& result_;
    std::optional<plataforma::Folder> folder_;
    std::string path_;
    std::vector<FileIdentity> failed_;
};

// Renames an entry the plan saw to random names and syncs its folder, so the old name cannot
// come back after a power cut, then removes it; the removal waits in `pending` for its sync.
plataforma::Result<void> rename_and_remove(const Place& at, FileIdentity expected, const std::string& path,
                                           plataforma::Result<void> (*remove)(const plataforma::Folder&,
                                                                              const std::string&,
                                                                              const std::string&),
                                           PendingSync& pending) {
    const auto renamed = apagamento::rename_random_at(at.folder->fd(), at.name, path);
    if (!renamed) return std::unexpected(renamed.error());
    if (auto same = check_renamed(at, *renamed, expected); !same) return same;
    if (auto synced = plataforma::sync_folder(*at.folder); !synced) return synced;
    if (auto removed = remove(*at.folder, *renamed, path); !removed) return removed;
    pending.removed_in(at, path);
    return {};
}

// One plan item: its streams, then the file itself, renamed and deleted. Success, or the
// first outcome that was not Done (with the error of a failed rename or deletion). Nothing is
// written, renamed or deleted unless the file and every folder on its way are what the plan saw.
OverwriteOutcome erase_item(apagamento::PlanReach& reach, const apagamento::PlanItem& item, FileIdentity identity,
                            apagamento::Verify verify, apagamento::EraseMethod metodo, std::uint64_t seed,
                            const std::atomic<bool>& cancel, apagamento::FileProgressSink& sink,
                            PendingSync& pending) {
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
    auto outcome =
        apagamento::overwrite_file_at(folder, at->name, item.caminho, verify, metodo, seed, cancel, sink, identity);
    if (outcome.kind() != OverwriteOutcome::Kind::Done) return outcome;
    if (auto gone = rename_and_remove(*at, identity, item.caminho, plataforma::remove_file_in, pending);
        !gone)
        return OverwriteOutcome::failed(gone.error());
    return OverwriteOutcome::done();
}

// Deletes a planned shortcut by its own name, when what stands there is still the shortcut the
// plan saw (a link, a special file or a mount point; a mount point's removal fails as busy).
plataforma::Result<void> remove_shortcut(apagamento::PlanReach& reach, const std::string& shortcut,
                                         FileIdentity identity, PendingSync& pending) {
    auto at = reach.place_checked(shortcut, identity);
    if (!at) return std::unexpected(at.error());
    // Without a creation time to compare, a freed inode number can come back as a file or a
    // folder; neither is a shortcut, and neither is deleted unwritten.
    const auto now = plataforma::entry_info(*at->folder, at->name);
    if (!now) return std::unexpected(now.error());
    if (now->kind == plataforma::EntryKind::Directory || now->kind == plataforma::EntryKind::File)
        return std::unexpected(IoError::of_kind(plataforma::ErrorKind::Changed));
    if (auto removed = plataforma::remove_file_in(*at->folder, at->name, shortcut); !removed) return removed;
    pending.removed_in(*at, shortcut);
    return {};
}

void remove_shortcuts(const ErasePlan& plan, apagamento::PlanReach& reach, FilesResult& result,
                      PendingSync& pending) {
    for (std::size_t i = 0; i < plan.atalhos.size(); ++i) {
        const auto& shortcut = plan.atalhos[i];
        if (auto removed = remove_shortcut(reach, shortcut, plan.identities.atalhos.at(i), pending); removed) ++result.atalhos;
        else result.falhas.push_back({shortcut, apagamento::io_error_message(removed.error())});
    }
}

void remove_folders(const ErasePlan& plan, apagamento::PlanReach& reach, FilesResult& result,
                    PendingSync& pending) {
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
        // A folder that cannot be listed or still holds something (a file that failed) stays,
        // silently; one whose removals could not be synced has its failure already.
        if (!plataforma::empty_folder_at(*at->folder, at->name)) continue;
        pending.flush_if(identity);
        if (pending.failed(identity)) continue;
        if (auto gone = rename_and_remove(*at, identity, folder, plataforma::remove_folder_in, pending); !gone)
            result.falhas.push_back({folder, apagamento::io_error_message(gone.error())});
        else ++result.pastas;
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
    PendingSync pending(result);
    for (std::size_t index = 0; index < plan->itens.size(); ++index) {
        const auto& item = plan->itens[index];
        if (cancel->load()) {
            result.cancelado = true;
            break;
        }
        const std::uint64_t base = progress.feitos;
        const std::uint64_t budget = budget_of(item, passes);
        progress.atual = lossy_utf8(item.caminho);
        progress.passagem = 0;
        emit_progress_files(*app, progress);  // start of the file

        sink.counter = base;
        sink.base = base;
        sink.file_bytes = budget;
        sink.pass = 0;
        const auto outcome = erase_item(reach, item, plan->identities.itens.at(index), verify, metodo, seed, *cancel,
                                        sink, pending);
        progress.feitos = apagamento::saturating_add(base, budget);

        switch (outcome.kind()) {
            case OverwriteOutcome::Kind::Done:
                ++result.arquivos;
                result.bytes = apagamento::saturating_add(result.bytes, item.bytes);
                result.fluxos += item.fluxos.size();
                break;
            case OverwriteOutcome::Kind::Failed:
                result.falhas.push_back({item.caminho, apagamento::io_error_message(outcome.error())});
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
        remove_shortcuts(*plan, reach, result, pending);
        remove_folders(*plan, reach, result, pending);
    }
    pending.flush();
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
            auto text = std::move(w).finish();
            if (!text) return responder.reject_text(apagamento::json::kInvalidUtf8);
            responder.answer(std::move(*text));
        });
}

}  // namespace app
