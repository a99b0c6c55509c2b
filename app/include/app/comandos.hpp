#pragma once
// The back end's entry points: start-up, the command dispatcher, the commands, the second
// start, and the settings the commands answer with.

#include <array>
#include <chrono>
#include <cstdint>
#include <expected>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "apagamento/windows.hpp"
#include "app/contrato.hpp"
#include "app/estado.hpp"
#include "app/shell.hpp"
#include "plataforma/processo.hpp"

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

// pkexec clears the environment. The elevated copy is handed the display and language variables
// it needs as leading "--ambiente NAME=VALUE" pairs of its command line instead.
inline constexpr std::string_view kHandedVariableOption = "--ambiente";

// The arguments after the program's path for the elevated copy of this one.
[[nodiscard]] std::vector<std::string> elevated_copy_arguments();

// Sets the variables handed by the leading pairs (those of the display and the language only)
// and returns the arguments without the pairs. To be called before anything reads them.
[[nodiscard]] std::vector<std::string> take_handed_variables(std::vector<std::string> arguments);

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

// Whether the file managers' right-click entries are in place.
[[nodiscard]] bool context_menu_installed();
// Writes the entries again with the label of the current language, when they are in place.
void relabel_context_menu();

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

// ---- whole disks ---------------------------------------------------------------------------

// What the disk jobs ask of the system besides the disk itself: the disk list, and the node of
// the partition the preparation has just made on a disk once the system shows it (nullopt when
// it does not appear). Tests put scripted lists and their own partition in place.
struct DiskSystem {
    std::function<std::vector<apagamento::DiskInfo>()> list_disks;
    std::function<std::optional<std::string>(const std::string& disk_node)> new_partition;
};
// The system's own: list_disks, and the partition that sysfs shows once udev has settled.
[[nodiscard]] DiskSystem system_disk_system();
// Puts another in place for the jobs that start from now on; returns the one it replaces.
DiskSystem replace_disk_system(DiskSystem system);

// The blocking job of `ver_discos`.
[[nodiscard]] std::vector<apagamento::DiskInfo> disk_list_task();

// What `apagar_disco` asks for.
struct DiskEraseRequest {
    std::uint32_t numero = 0;
    std::string id;
    apagamento::EraseMethod metodo = apagamento::EraseMethod::zeros;
    apagamento::VerifyMode conferencia = apagamento::VerifyMode::amostras;
    bool preparar_depois = false;
};

// Whether the preparation left one exFAT partition, and why not.
struct Preparation {
    bool preparado = false;
    bool tabela = false;  // a partition table was written, whether or not the rest followed
    std::optional<std::string> erro;  // absent when it succeeded or was not attempted
};

// A finished whole-disk erase.
struct DiskErase {
    apagamento::DiskResult resultado;
    apagamento::DiskSummary disco;  // the disk as first listed
    Preparation preparacao;
};

// The blocking job of `apagar_disco`: identity checks, locking and dismounting every volume of
// the disk, the overwrite with progress as `andamento_disco`, the release, the preparation.
[[nodiscard]] std::expected<DiskErase, CommandError> disk_erase_task(std::shared_ptr<AppHandle> app,
                                                                     const DiskEraseRequest& request,
                                                                     std::shared_ptr<std::atomic<bool>> cancel);

// Leaves the erased disk `numero` (still listed with `id`) with one exFAT partition labelled
// "DISCO": a partition table by `partition_script`, the table re-read, the partition formatted.
[[nodiscard]] Preparation prepare_erased_disk(std::uint32_t numero, const std::string& id, std::uint64_t listed_bytes);

// The partition table as sfdisk reads it from its standard input: GPT above 2 TiB, else MBR;
// one partition over the whole disk, of the type that holds exFAT.
[[nodiscard]] std::string partition_script(std::uint64_t listed_bytes);

// The line of a tool's output that tells why it failed: the output decoded as UTF-8 (invalid
// sequences as U+FFFD), cut at "\n" (a "\r" before it belongs to the line end), and the
// first / last line that holds something besides white space, unchanged; nullopt when none does.
[[nodiscard]] std::optional<std::string> first_telling_line(std::string_view output);
[[nodiscard]] std::optional<std::string> last_telling_line(std::string_view output);

// ---- SSD retrim ----------------------------------------------------------------------------

// The blocking job of `otimizar_ssd`: `fstrim -v <mount point>`, run to its end.
[[nodiscard]] plataforma::Result<plataforma::ProgramRun> ssd_retrim_task(const std::string& letra);

// ---- wiping free space ---------------------------------------------------------------------

// The monotonic clock a job reads; tests replace it to drive the progress throttle.
using MonotonicClock = std::function<std::chrono::steady_clock::time_point()>;

// The blocking job of `limpar_espaco`: `letra` and `livre` as listed.
[[nodiscard]] apagamento::FreeSpaceResult free_space_wipe_task(
    std::shared_ptr<AppHandle> app, std::string letra, std::shared_ptr<std::atomic<bool>> cancel, std::uint64_t livre,
    apagamento::EraseMethod metodo, const MonotonicClock& now = std::chrono::steady_clock::now);

}  // namespace app
