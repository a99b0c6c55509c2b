// The disk list and the whole-disk erase: the identity checks, every volume of the disk locked
// and dismounted, the overwrite, and the empty disk left with one exFAT partition.

#include <algorithm>
#include <bit>
#include <chrono>
#include <mutex>
#include <thread>

#include "apagamento/idioma.hpp"
#include "app/comandos.hpp"
#include "app/runtime.hpp"
#include "plataforma/bloco.hpp"
#include "plataforma/sistema.hpp"

namespace app {

using apagamento::DeviceHandle;
using apagamento::DiskInfo;

namespace {

std::mutex disk_system_mutex;
DiskSystem& installed_disk_system() {
    static DiskSystem system = system_disk_system();
    return system;
}

DiskSystem current_disk_system() {
    const std::lock_guard lock(disk_system_mutex);
    return installed_disk_system();
}

const DiskInfo* numbered(const std::vector<DiskInfo>& disks, std::uint32_t numero) {
    const auto it = std::find_if(disks.begin(), disks.end(), [&](const DiskInfo& d) { return d.numero == numero; });
    return it == disks.end() ? nullptr : &*it;
}

CommandError fails_with(std::string_view message) {
    return CommandError::abrir(apagamento::localize_plain(message));
}

// How long the preparation waits for the kernel's node of the new partition.
constexpr auto kPartitionWait = std::chrono::seconds(5);
constexpr auto kPartitionPoll = std::chrono::milliseconds(100);

std::optional<std::string> partition_shown_by_sysfs(const std::string& disk_node) {
    // udev may still be making the partition's links; without udev the kernel's node is all.
    (void)plataforma::run_program("udevadm", {"settle", "--timeout=10"});
    const auto& view = plataforma::live_system();
    const auto disk = plataforma::block_device_by_node(view, disk_node);
    if (!disk) return std::nullopt;
    for (auto waited = std::chrono::milliseconds(0); waited <= kPartitionWait; waited += kPartitionPoll) {
        const auto partitions = plataforma::partition_names(view, disk->name);
        if (!partitions.empty() && view.exists("/dev/" + partitions.front())) return "/dev/" + partitions.front();
        std::this_thread::sleep_for(kPartitionPoll);
    }
    return std::nullopt;
}

// A file system the job unmounted, and the device to mount it from again.
struct Unmounted {
    plataforma::MountEntry was;
    std::string device;
};

// The mounts of the volume at `path` now.
std::vector<plataforma::MountEntry> mounts_of(DeviceHandle& volume, const std::string& path) {
    const auto number = plataforma::block_device_number(volume);
    std::vector<plataforma::MountEntry> found;
    for (auto& m : plataforma::read_mounts(plataforma::live_system()))
        if (m.source == path || (number && m.major == number->major && m.minor == number->minor))
            found.push_back(std::move(m));
    return found;
}

// A job refused part-way leaves the disk as it found it: what it unmounted is mounted back,
// the last unmounted first (a mount inside another goes back after it). The locks must be
// gone first, or the devices would still be claimed.
void mount_back(std::vector<DeviceHandle>&& locked, std::vector<Unmounted>& unmounted) {
    apagamento::close_handle_list(std::move(locked));
    for (auto it = unmounted.rbegin(); it != unmounted.rend(); ++it) (void)plataforma::mount_again(it->was, it->device);
    unmounted.clear();
}

// Every volume on disk `numero`, opened for reading and writing, locked and dismounted, in
// the order locked: holders (LVM, LUKS, md) before the partitions they sit on. `unmounted`
// gets what was unmounted on the way.
std::expected<std::vector<DeviceHandle>, CommandError> lock_volumes(std::uint32_t numero, std::vector<Unmounted>& unmounted) {
    std::vector<DeviceHandle> locked;
    const auto note_unmounted = [&](DeviceHandle& volume, const std::string& path,
                                    const std::vector<plataforma::MountEntry>& before) {
        const auto now = mounts_of(volume, path);
        for (const auto& m : before)
            if (std::none_of(now.begin(), now.end(), [&](const auto& n) { return n.mount_point == m.mount_point; }))
                unmounted.push_back({m, path});
    };
    for (const auto& path : apagamento::list_volume_devices()) {
        auto query = apagamento::open_device(path, 0);
        if (!query) continue;
        const auto disks = apagamento::volume_disk_numbers(*query);
        // A volume with any part on the disk is taken, not only one that starts there.
        if (std::find(disks.begin(), disks.end(), numero) == disks.end()) continue;
        auto volume = apagamento::open_device(path, apagamento::kGenericRead | apagamento::kGenericWrite);
        if (!volume) {
            mount_back(std::move(locked), unmounted);
            return std::unexpected(CommandError::abrir(apagamento::io_error_message(volume.error())));
        }
        const auto mounted = mounts_of(*volume, path);
        auto lock = apagamento::device_control(*volume, apagamento::kFsctlLockVolume, {});
        if (!lock) {
            // A plain unmount, which fails while a file stays open there: then the lock fails too.
            (void)apagamento::device_control(*volume, apagamento::kFsctlDismountVolume, {});
            note_unmounted(*volume, path, mounted);
            lock = apagamento::device_control(*volume, apagamento::kFsctlLockVolume, {});
        }
        if (!lock) {
            volume->close();
            mount_back(std::move(locked), unmounted);
            return std::unexpected(CommandError::abrir(apagamento::localize(
                apagamento::current_language(), "erro-unidade-em-uso", {{"erro", apagamento::io_error_message(lock.error())}})));
        }
        (void)apagamento::device_control(*volume, apagamento::kFsctlDismountVolume, {});
        note_unmounted(*volume, path, mounted);
        locked.push_back(std::move(*volume));
    }
    return locked;
}

// The disk itself, for direct, write-through I/O, and exclusively: no partition of it can be
// mounted or claimed while the erase runs, and a second erase of it is refused. It must be the
// very device listed as `numero` with `id`: a disk plugged in since can take the node's name.
std::expected<DeviceHandle, CommandError> open_disk(std::uint32_t numero, const std::string& id) {
    const auto drive = apagamento::physical_drive(numero);
    if (!drive) return std::unexpected(fails_with("erro-disco-desligado"));
    if (drive->id != id) return std::unexpected(fails_with("erro-lista-de-discos-mudou"));
    auto disk = plataforma::open_block_device(drive->path, plataforma::BlockAccess::ReadWrite,
                                              plataforma::BlockSharing::Exclusive, plataforma::BlockCaching::Direct);
    if (!disk) return std::unexpected(CommandError::abrir(apagamento::io_error_message(disk.error())));
    const auto number = plataforma::block_device_number(*disk);
    if (!number || *number != drive->number) return std::unexpected(fails_with("erro-lista-de-discos-mudou"));
    return std::move(*disk);
}

// The device length; the listed size when the device does not tell.
std::uint64_t disk_length(DeviceHandle& disk, std::uint64_t listed_bytes) {
    std::array<std::uint8_t, 8> out{};
    const auto returned = apagamento::device_control(disk, apagamento::kIoctlDiskGetLengthInfo, out);
    if (!returned || *returned != out.size()) return listed_bytes;
    std::uint64_t length = 0;
    for (std::size_t i = 0; i < out.size(); ++i) length |= std::uint64_t{out[i]} << (8 * i);
    return length;
}

// The logical sector size: 512 unless the device tells a power of two up to 4096.
std::uint64_t sector_size(DeviceHandle& disk) {
    std::array<std::uint8_t, 256> out{};
    const auto returned = apagamento::device_control(disk, apagamento::kIoctlDiskGetDriveGeometryEx, out);
    const auto size = returned ? apagamento::parse_geometry_sector_size(out, *returned) : std::nullopt;
    if (!size || *size < 512 || *size > 4096 || !std::has_single_bit(*size)) return 512;
    return *size;
}

// The page shows these texts and the certificate prints them: bytes that are not UTF-8 (a
// device's model, a tool's message) are shown replaced.
apagamento::DiskSummary displayable(apagamento::DiskSummary summary) {
    summary.modelo = lossy_utf8(summary.modelo);
    summary.serie = lossy_utf8(summary.serie);
    return summary;
}

}  // namespace

DiskSystem system_disk_system() {
    return {[] { return apagamento::list_disks(); }, partition_shown_by_sysfs};
}

DiskSystem replace_disk_system(DiskSystem system) {
    const std::lock_guard lock(disk_system_mutex);
    std::swap(installed_disk_system(), system);
    return system;
}

std::vector<DiskInfo> disk_list_task() { return current_disk_system().list_disks(); }

// Whether the disk now holds a partition table that sfdisk can read.
static bool has_partition_table(const std::string& disk_node) {
    const auto dump = plataforma::run_program("sfdisk", {"--dump", disk_node});
    return dump && dump->exit_code == 0 && dump->out.find("label:") != std::string::npos;
}

std::string partition_script(std::uint64_t listed_bytes) {
    // Above 2 TiB a DOS table cannot span the disk. Types: Microsoft basic data and its DOS
    // counterpart 7, the ones other systems expect under exFAT.
    constexpr std::uint64_t kTwoTiB = 2'199'023'255'552;
    if (listed_bytes > kTwoTiB) return "label: gpt\ntype=EBD0A0A2-B9E5-4433-87C0-68B6B72699C7\n";
    return "label: dos\ntype=7\n";
}

Preparation prepare_erased_disk(std::uint32_t numero, const std::string& id, std::uint64_t listed_bytes) {
    const auto failed = [](std::string text) { return Preparation{false, false, lossy_utf8(text)}; };
    // What the tool said last follows, untranslated, the step it failed in.
    const auto tool_failed = [&](std::string_view step, const std::string& err) {
        const auto said = last_telling_line(err);
        return failed(said ? apagamento::message_with_detail(step, *said) : apagamento::localize_plain("erro-diskpart"));
    };
    const DiskSystem system = current_disk_system();
    const auto disks = system.list_disks();
    const DiskInfo* disk = numbered(disks, numero);
    if (!disk) return failed(apagamento::localize_plain("erro-disco-desligado"));
    if (disk->id != id || disk->bloqueio) return failed(apagamento::localize_plain("erro-preparar-lista-mudou"));
    const auto drive = apagamento::physical_drive(numero);
    if (!drive) return failed(apagamento::localize_plain("erro-disco-desligado"));
    auto handle = plataforma::open_block_device(drive->path, plataforma::BlockAccess::Query);
    if (!handle) return failed(apagamento::io_error_message(handle.error()));
    if (drive->id != id || plataforma::block_device_number(*handle) != drive->number)
        return failed(apagamento::localize_plain("erro-preparar-lista-mudou"));

    const auto table = plataforma::run_program("sfdisk", {drive->path}, partition_script(listed_bytes));
    if (!table) return failed(apagamento::io_error_message(table.error()));
    if (table->exit_code != 0) {
        // sfdisk can fail after writing the table (the kernel refusing to read it again): what
        // the certificate says of the disk comes from the disk.
        Preparation outcome = tool_failed("erro-tabela-particoes", table->err);
        outcome.tabela = has_partition_table(drive->path);
        return outcome;
    }
    // sfdisk asks for the re-read too, but goes on when the kernel refuses; the partition
    // not showing up afterwards is what counts, and sfdisk said why.
    (void)plataforma::reread_partitions(*handle);
    handle->close();
    const auto with_table = [](Preparation p) {
        p.tabela = true;
        return p;
    };
    const auto partition = system.new_partition(drive->path);
    if (!partition) return with_table(tool_failed("erro-reler-particoes", table->err));
    const auto format = plataforma::run_program("mkfs.exfat", {"-L", "DISCO", *partition});
    if (!format) return with_table(failed(apagamento::io_error_message(format.error())));
    if (format->exit_code != 0) return with_table(tool_failed("erro-formatar", format->err));
    return {true, true, std::nullopt};
}

std::expected<DiskErase, CommandError> disk_erase_task(std::shared_ptr<AppHandle> app, const DiskEraseRequest& request,
                                                       std::shared_ptr<std::atomic<bool>> cancel) {
    const DiskSystem system = current_disk_system();
    const auto first = system.list_disks();
    const DiskInfo* listed = numbered(first, request.numero);
    if (!listed || listed->id != request.id) return std::unexpected(CommandError::lista_mudou());
    DiskErase erase;
    erase.disco = displayable(apagamento::summarize_disk(*listed));

    const auto second = system.list_disks();
    const DiskInfo* now = numbered(second, request.numero);
    if (!now) return std::unexpected(fails_with("erro-disco-desligado"));
    if (now->id != request.id) return std::unexpected(fails_with("erro-lista-de-discos-mudou"));
    if (now->bloqueio) return std::unexpected(fails_with(apagamento::block_reason_message(*now->bloqueio)));

    // An active volume built on the disk keeps it claimed: say which, before anything is unmounted.
    if (const auto holders = apagamento::disk_holders(request.numero); !holders.empty()) {
        std::string names;
        for (const auto& h : holders) names += (names.empty() ? "" : ", ") + h;
        return std::unexpected(CommandError::abrir(
            apagamento::localize(apagamento::current_language(), "erro-disco-em-uso-por", {{"nomes", names}})));
    }
    std::vector<Unmounted> unmounted;
    auto volumes = lock_volumes(request.numero, unmounted);
    if (!volumes) return std::unexpected(volumes.error());
    auto disk = open_disk(request.numero, request.id);
    if (!disk) {
        mount_back(std::move(*volumes), unmounted);
        return std::unexpected(disk.error());
    }
    const std::uint64_t length = disk_length(*disk, now->bytes);
    if (length == 0) {
        disk->close();
        mount_back(std::move(*volumes), unmounted);
        return std::unexpected(fails_with("erro-tamanho-do-disco"));
    }
    apagamento::DiskTarget target;
    target.sector_size = sector_size(*disk);
    target.length = length;
    target.lock.volumes = std::move(*volumes);
    target.lock.disk = std::move(*disk);

    erase.resultado = apagamento::overwrite_disk(target, request.metodo, request.conferencia, apagamento::run_seed(),
                                                 *cancel, emit_progress_disk(std::move(app)));
    apagamento::release_disk_lock(std::move(target.lock));

    // Refused writes and failed reads do not prevent it; a cancel does.
    if (request.preparar_depois && !erase.resultado.cancelado)
        erase.preparacao = prepare_erased_disk(request.numero, request.id, listed->bytes);
    return erase;
}

void ver_discos(Call& call) {
    runtime().spawn_blocking<std::vector<DiskInfo>>(
        [] { return disk_list_task(); },
        [responder = call.responder](JobOutcome<std::vector<DiskInfo>> disks) {
            // A list that failed is an empty list: this command never rejects.
            if (!disks) return responder.answer("[]");
            apagamento::json::Writer w;
            apagamento::write_json(w, *disks);
            responder.answer(std::move(w).finish());
        });
}

void apagar_disco(Call& call) {
    auto estado = call.app->managed_state();
    const auto numero = read_u32(call, "numero");
    if (!numero) return call.responder.reject_text(numero.error());
    const auto id = read_text(call, "id");
    if (!id) return call.responder.reject_text(id.error());
    const auto metodo = read_erase_method(call, "metodo");
    if (!metodo) return call.responder.reject_text(metodo.error());
    const auto conferencia = read_verify_mode(call, "conferencia");
    if (!conferencia) return call.responder.reject_text(conferencia.error());
    const auto preparar = read_bool(call, "prepararDepois");
    if (!preparar) return call.responder.reject_text(preparar.error());
    if (!plataforma::running_as_admin()) return reject_with(call.responder, CommandError::precisa_admin());
    const DiskEraseRequest request{*numero, *id, *metodo, *conferencia, *preparar};
    estado->cancel_flag->store(false);

    using Outcome = std::expected<DiskErase, CommandError>;
    runtime().spawn_blocking<Outcome>(
        [app = call.app, request, cancel = estado->cancel_flag] { return disk_erase_task(app, request, cancel); },
        [estado, responder = call.responder](JobOutcome<Outcome> outcome) {
            if (!outcome) return reject_with(responder, CommandError::interno(outcome.error()));
            if (!*outcome) return reject_with(responder, outcome->error());
            const DiskErase& erase = **outcome;
            const std::uint32_t number = store_finished_job(
                *estado, apagamento::DiskJob{erase.disco, erase.resultado, erase.preparacao.preparado,
                                             erase.preparacao.tabela});
            apagamento::json::Writer w;
            w.begin_object().field("trabalho", number).key("resultado");
            apagamento::write_json(w, erase.resultado);
            w.field("preparado", erase.preparacao.preparado).field("erro_ao_preparar", erase.preparacao.erro).end_object();
            responder.answer(std::move(w).finish());
        });
}

}  // namespace app
