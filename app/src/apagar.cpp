// The file erase command: checks the plan number, runs the erase job and files its result.

#include <algorithm>
#include <chrono>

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

std::uint64_t unix_seconds() { return plataforma::realtime_nanoseconds() / 1'000'000'000u; }

std::string strip_trailing_slashes(std::string path) {
    while (path.size() > 1 && path.back() == '/') path.pop_back();
    return path;
}

// Where a plan entry lies now: the folder that holds it and its name there. The walk entered
// no link below a chosen path, so the chosen path (the longest in `escolhidos` that holds the
// entry) is looked up as the walk did and no name below it may be a link: a folder swapped
// for a link since the plan fails here instead of leading outside it.
struct Placed {
    plataforma::Folder folder;
    std::string name;
};

plataforma::Result<Placed> place(const ErasePlan& plan, const std::string& entry) {
    const std::string path = strip_trailing_slashes(entry);
    std::string root;
    for (const auto& chosen : plan.escolhidos) {
        std::string c = strip_trailing_slashes(chosen);
        const bool holds = path == c || (path.size() > c.size() && path.starts_with(c) &&
                                         (c.back() == '/' || path[c.size()] == '/'));
        if (holds && c.size() > root.size()) root = std::move(c);
    }
    if (root.empty()) return std::unexpected(plataforma::IoError::of_kind(plataforma::ErrorKind::NotFound));
    // The chosen path's own folder is reached as the walk reached it, links and all.
    const std::size_t slash = root == "/" ? std::string::npos : root.rfind('/');
    const std::string base = slash == std::string::npos ? "" : slash == 0 ? "/" : root.substr(0, slash);
    const std::string rest = slash == std::string::npos ? path : path.substr(slash + 1);
    const std::size_t last = rest.rfind('/');
    const std::string below = last == std::string::npos ? "" : rest.substr(0, last);
    auto folder = plataforma::open_folder_below(base, below);
    if (!folder) return std::unexpected(folder.error());
    return Placed{std::move(*folder), last == std::string::npos ? rest : rest.substr(last + 1)};
}

// One plan item: its streams, then the file itself, renamed and deleted. Success, or the
// first outcome that was not Done (with the error of a failed rename or deletion).
OverwriteOutcome erase_item(const ErasePlan& plan, const apagamento::PlanItem& item, apagamento::Verify verify,
                            apagamento::EraseMethod metodo, std::uint64_t seed, const std::atomic<bool>& cancel,
                            apagamento::FileProgressSink& sink) {
    auto at = place(plan, item.caminho);
    if (!at) return OverwriteOutcome::failed(at.error());
    // The read-only bit here is the owner's missing write permission; a failure only means
    // the overwrite will say what is wrong.
    (void)plataforma::grant_owner_write_at(at->folder.fd(), at->name, item.caminho);
    for (const auto& stream : item.fluxos) {
        auto outcome = apagamento::overwrite_file(item.caminho + ":" + stream, verify, metodo, seed, cancel, sink);
        if (outcome.kind() != OverwriteOutcome::Kind::Done) return outcome;
    }
    auto outcome = apagamento::overwrite_file_at(at->folder.fd(), at->name, item.caminho, verify, metodo, seed,
                                                 cancel, sink);
    if (outcome.kind() != OverwriteOutcome::Kind::Done) return outcome;
    const auto renamed = apagamento::rename_random_at(at->folder.fd(), at->name, item.caminho);
    if (!renamed) return OverwriteOutcome::failed(renamed.error());
    if (auto removed = plataforma::remove_file_in(at->folder, *renamed, item.caminho); !removed)
        return OverwriteOutcome::failed(removed.error());
    return OverwriteOutcome::done();
}

// Deletes a planned shortcut by its own name. What stands there now must still be no regular
// file and no folder: one put in the shortcut's place since the plan would be deleted unwritten.
plataforma::Result<void> remove_shortcut(const ErasePlan& plan, const std::string& shortcut) {
    auto at = place(plan, shortcut);
    if (!at) return std::unexpected(at.error());
    const auto now = plataforma::entry_info(at->folder, at->name);
    if (!now) return std::unexpected(now.error());
    if (now->kind == plataforma::EntryKind::Directory)
        return std::unexpected(plataforma::IoError::of_kind(plataforma::ErrorKind::InvalidInput, "is a folder"));
    if (now->kind == plataforma::EntryKind::File)
        return std::unexpected(plataforma::IoError::of_kind(plataforma::ErrorKind::InvalidInput, "is a regular file"));
    return plataforma::remove_file_in(at->folder, at->name, shortcut);
}

void remove_shortcuts(const ErasePlan& plan, FilesResult& result) {
    for (const auto& shortcut : plan.atalhos) {
        if (auto removed = remove_shortcut(plan, shortcut); removed) ++result.atalhos;
        else result.falhas.push_back({shortcut, apagamento::io_error_message(removed.error())});
    }
}

void remove_folders(const ErasePlan& plan, FilesResult& result) {
    for (const auto& folder : plan.pastas) {
        auto at = place(plan, folder);
        if (!at) {
            // A folder already gone stays unmentioned, as one that cannot be listed does.
            if (at.error().kind() != plataforma::ErrorKind::NotFound)
                result.falhas.push_back({folder, apagamento::io_error_message(at.error())});
            continue;
        }
        // A folder that cannot be listed or still holds something (a file that failed) stays,
        // silently.
        if (!plataforma::empty_folder_at(at->folder, at->name)) continue;
        const auto renamed = apagamento::rename_random_at(at->folder.fd(), at->name, folder);
        if (!renamed) {
            result.falhas.push_back({folder, apagamento::io_error_message(renamed.error())});
            continue;
        }
        if (auto removed = plataforma::remove_folder_in(at->folder, *renamed, folder); !removed)
            result.falhas.push_back({folder, apagamento::io_error_message(removed.error())});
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
    for (const auto& item : plan->itens) total += std::max<std::uint64_t>(item.bytes, 1) * passes;

    apagamento::FileProgressSink sink;
    sink.template_.arquivos = plan->itens.size();
    sink.template_.total = total;
    sink.template_.passagens = passes;
    sink.started = started;
    sink.last_report = started;
    sink.report = file_progress_callback(app);
    FileProgress& progress = sink.template_;

    for (const auto& item : plan->itens) {
        if (cancel->load()) {
            result.cancelado = true;
            break;
        }
        const std::uint64_t base = progress.feitos;
        const std::uint64_t budget = std::max<std::uint64_t>(item.bytes, 1) * passes;
        progress.atual = lossy_utf8(item.caminho);
        progress.passagem = 0;
        emit_progress_files(*app, progress);  // start of the file

        sink.counter = base;
        sink.base = base;
        sink.file_bytes = budget;
        sink.pass = 0;
        const auto outcome = erase_item(*plan, item, verify, metodo, seed, *cancel, sink);
        progress.feitos = base + budget;

        switch (outcome.kind()) {
            case OverwriteOutcome::Kind::Done:
                ++result.arquivos;
                result.bytes += item.bytes;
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
        remove_shortcuts(*plan, result);
        remove_folders(*plan, result);
    }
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
