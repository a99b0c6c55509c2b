#pragma once
// The back end's entry points: start-up, the command dispatcher, the commands, the second
// start, and the settings the commands answer with.

#include <array>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "app/contrato.hpp"
#include "app/estado.hpp"
#include "app/shell.hpp"

namespace app {

// ---- settings ------------------------------------------------------------------------------

inline constexpr std::string_view kVersao = "0.1.1";

// The maker's five web addresses, the product's own first: the only ones `abrir_link` opens.
[[nodiscard]] const std::array<std::string_view, 5>& site_addresses();

// ---- start-up ------------------------------------------------------------------------------

// The language tag start-up resolves: $VELMORA_IDIOMA when it is valid UTF-8 and not only
// white space (untrimmed), else the first of $LANGUAGE (its first entry), $LC_ALL,
// $LC_MESSAGES, $LANG that is set and not empty, without codeset and modifier; else "".
[[nodiscard]] std::string requested_language_tag();

// Start-up in order, against `shell`; returns the process's exit code: the event loop's, 0 for
// a second start, 101 for a failed start (its message written to standard error).
[[nodiscard]] int run_app(Shell& shell, const std::vector<std::string>& arguments);

// run_app, then the end of the process with its code.
[[noreturn]] void app_main(Shell& shell, const std::vector<std::string>& arguments);

// ---- the dispatcher ------------------------------------------------------------------------

// Finds the command by name and runs it on this (the main) thread, or starts it as a task on
// the run time. False, with the call left unsettled, when the name is not a command.
bool invoke_handler(Call call);

// The second start's paths go to the page as `abrir`; the main window comes forward.
void on_second_instance(AppHandle& app, const std::vector<std::string>& arguments, const std::string& working_folder);

// ---- the commands (each reads its own arguments and settles its call) ----------------------

void sobre(Call& call);
void cancelar(Call& call);
void ver_unidades(Call& call);
void definir_idioma(Call& call);
void abrir_link(Call& call);
void abrir_recuperacao(Call& call);
void abrir_certificados(Call& call);
void certificado(Call& call);
void menu_contexto(Call& call);
void reabrir_como_admin(Call& call);
// Tasks: they run on a worker of the run time.
void planejar(Call& call);
void lixeira(Call& call);
void apagar(Call& call);
void limpar_espaco(Call& call);
void otimizar_ssd(Call& call);
void ver_discos(Call& call);
void apagar_disco(Call& call);

// Whether the file manager's right-click entries are installed: never on Linux.
[[nodiscard]] bool context_menu_installed();

// ---- plans ---------------------------------------------------------------------------------

// The protected places of `planejar`, in the order that decides which kind is reported.
[[nodiscard]] std::vector<apagamento::ProtectedEntry> protected_locations();
// The blocking jobs of the plan commands.
[[nodiscard]] apagamento::ErasePlan protected_locations_task(const std::vector<std::string>& paths);
[[nodiscard]] apagamento::ErasePlan recycle_bin_listing_task();
// The freedesktop trash entries of the user, sorted part by part.
[[nodiscard]] std::vector<std::string> trash_entries();

struct StoredPlan {
    std::vector<std::string> em_ssd;
    std::shared_ptr<const apagamento::ErasePlan> plan;
    std::uint32_t number = 0;
};
// Numbers and stores the plan as the one `apagar` may execute.
StoredPlan store_current_plan(Estado& estado, PlanKind kind, apagamento::ErasePlan plan);
// The listed drives on SSDs that hold the plan's items: the drive of an item is the listed
// mount point that is the longest prefix of its path.
[[nodiscard]] std::vector<std::string> drives_on_ssd(const apagamento::ErasePlan& plan,
                                                     const std::vector<apagamento::VolumeInfo>& volumes);

// ---- erasing files -------------------------------------------------------------------------

// The blocking job of `apagar`.
[[nodiscard]] apagamento::FilesResult file_erase_task(std::shared_ptr<AppHandle> app,
                                                      std::shared_ptr<const apagamento::ErasePlan> plan,
                                                      std::shared_ptr<std::atomic<bool>> cancel, bool conferir,
                                                      apagamento::EraseMethod metodo);

}  // namespace app
