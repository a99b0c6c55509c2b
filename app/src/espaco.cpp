// The free-space wipe: fills a drive with fill files once per pass until it reports that it is
// full, covers the file table with small files after the last pass, removes everything it
// made, and files the outcome.

#include <algorithm>
#include <condition_variable>
#include <mutex>
#include <optional>
#include <stop_token>
#include <thread>
#include <vector>

#include "apagamento/idioma.hpp"
#include "apagamento/windows.hpp"
#include "app/comandos.hpp"
#include "app/runtime.hpp"
#include "plataforma/arquivos.hpp"
#include "plataforma/preenchimento.hpp"
#include "plataforma/processo.hpp"

namespace app {

using apagamento::EraseMethod;
using apagamento::FillPattern;
using apagamento::FreeSpaceResult;
using plataforma::Folder;
using plataforma::IoError;

namespace {

using Clock = std::chrono::steady_clock;

constexpr std::size_t kFillBuffer = 1u << 20;
constexpr std::size_t kSmallestBlock = 4096;
constexpr std::uint64_t kLargestFillFile = 1ull << 30;
constexpr std::uint64_t kSmallFiles = 4000;
constexpr std::size_t kSmallFileBytes = 700;
constexpr std::uint64_t kSmallFileSlot = 1024;
constexpr std::uint64_t kSmallFilePass = 9;
constexpr std::chrono::milliseconds kProgressInterval{150};
// Bytes of a fill file whose writing to the device is started at a time.
constexpr std::uint64_t kWritebackStep = 8ull << 20;
// Rounds of filling again what a full drive hands back once its files are on the device.
constexpr int kTopUpRounds = 3;

double seconds_between(Clock::time_point from, Clock::time_point to) {
    return to < from ? 0.0 : std::chrono::duration<double>(to - from).count();
}

std::uint64_t unix_seconds() { return plataforma::realtime_nanoseconds() / 1'000'000'000u; }

// A quota is a failure, not a full disk: the rest of the device may still be free.
bool disk_full(const IoError& e) { return e.kind() == plataforma::ErrorKind::StorageFull; }

// A counter in decimal with at least five digits: 00001, …, 99999, 100000.
std::string counter_name(std::uint64_t n) {
    std::string digits = std::to_string(n);
    if (digits.size() < 5) digits.insert(0, 5 - digits.size(), '0');
    return digits;
}

std::string join(const std::string& folder, const std::string& name) {
    return folder.ends_with('/') ? folder + name : folder + "/" + name;
}

// How a pass's fill ended.
struct FillEnd {
    enum class Kind { Full, Cancelled, Failed } kind = Kind::Full;
    std::optional<IoError> error;
};

// Starts the writing of a fill file's bytes to the device as they are written, a step at a
// time, from a thread of its own: the device keeps busy while the next bytes are made, the fill
// never waits for it to take them, and the flush at the end of the file finds little left to
// do. Left to the system, a whole file would wait in the cache for its flush while the device
// idled.
class WriteBehind {
public:
    WriteBehind() : thread_([this](std::stop_token stop) { run(stop); }) {}
    WriteBehind(const WriteBehind&) = delete;
    WriteBehind& operator=(const WriteBehind&) = delete;

    // Follows `file` from its first byte, or nothing. Returns once the thread no longer uses the
    // file it followed before, which may then be flushed or closed.
    void follow(const plataforma::NewFile* file) {
        std::unique_lock lock(mutex_);
        idle_.wait(lock, [&] { return !busy_; });
        file_ = file;
        written_ = started_ = 0;
    }
    // The followed file's first `bytes` are written.
    void written(std::uint64_t bytes) {
        std::lock_guard lock(mutex_);
        written_ = bytes;
        if (written_ - started_ >= kWritebackStep) wake_.notify_one();
    }

private:
    void run(std::stop_token stop) {
        std::unique_lock lock(mutex_);
        while (wake_.wait(lock, stop, [&] { return file_ && written_ - started_ >= kWritebackStep; })) {
            // One step per call, so that follow() never waits long for the thread to let go.
            const plataforma::NewFile& file = *file_;
            const std::uint64_t from = started_;
            busy_ = true;
            lock.unlock();
            plataforma::start_writeback(file, from, kWritebackStep);
            lock.lock();
            busy_ = false;
            started_ = from + kWritebackStep;
            idle_.notify_all();
        }
    }

    std::mutex mutex_;
    std::condition_variable_any wake_;
    std::condition_variable idle_;
    const plataforma::NewFile* file_ = nullptr;
    std::uint64_t written_ = 0;
    std::uint64_t started_ = 0;  // bytes whose writing was started
    bool busy_ = false;
    std::jthread thread_;  // last: stopped and joined before the rest goes
};

// While it lives, `behind` follows `file`.
class Following {
public:
    Following(WriteBehind& behind, const plataforma::NewFile& file) : behind_(behind) { behind_.follow(&file); }
    ~Following() { behind_.follow(nullptr); }
    Following(const Following&) = delete;
    Following& operator=(const Following&) = delete;

private:
    WriteBehind& behind_;
};

// One job's state across its passes.
class Wipe {
public:
    Wipe(AppHandle& app, const std::atomic<bool>& cancel, FreeSpaceResult& result, const MonotonicClock& now)
        : app_(app), cancel_(cancel), result_(result), now_(now), seed_(apagamento::run_seed()),
          started_(now()), admin_(plataforma::running_as_admin()), buffer_(kFillBuffer) {}

    [[nodiscard]] Clock::time_point started() const { return started_; }

    // One pass: fill files until the drive is full. A drive that said it was full can show room
    // again once its files are on the device (ext4 hands back blocks it held for their
    // bookkeeping); that room is filled too, for as long as a round still finds some.
    FillEnd fill_pass(const Folder& root, const Folder& folder, const std::string& path, std::uint64_t pass,
                      std::uint64_t passes, FillPattern pattern, std::size_t smallest) {
        pass_started_ = now_();
        last_report_ = pass_started_;
        progress_ = {pass, passes, 0, result_.livre, 0, 0, 0};
        result_.coberto = 0;
        std::uint64_t n = 1;
        for (int round = 0;; ++round) {
            const std::uint64_t before = result_.coberto;
            FillEnd end = fill_files(folder, path, pass, pattern, smallest, n);
            if (end.kind != FillEnd::Kind::Full || round == kTopUpRounds || result_.coberto == before) return end;
            const auto space = plataforma::space_of(root);
            if (!space || fillable(*space) < smallest) return end;
        }
    }

    // What this job may fill of `space`: root reaches the blocks kept for root too.
    [[nodiscard]] std::uint64_t fillable(const plataforma::SpaceFigures& space) const {
        return admin_ ? space.free : space.available;
    }

    // Small files in "p" of the fill folder, while the drive is full; the number written whole.
    std::uint64_t small_files(const Folder& p, const std::string& path) {
        std::uint8_t bytes[kSmallFileBytes];
        std::uint64_t written = 0;
        for (std::uint64_t i = 0; i < kSmallFiles; ++i) {
            if (cancel_.load()) break;
            const std::string name = counter_name(i);
            auto file = plataforma::create_new_file_at(p, name, join(path, "p/" + name));
            if (!file) break;
            apagamento::fill_pass_block(seed_, FillPattern::aleatorio, kSmallFilePass, i * kSmallFileSlot, bytes);
            std::size_t took = 0;
            if (!plataforma::append_all(*file, bytes, took)) break;
            ++written;  // closed unflushed: the cache writes them out with the rest
        }
        return written;
    }

private:
    // Fill files from number `n` on, until the drive is full; `n` ends at the next free number.
    FillEnd fill_files(const Folder& folder, const std::string& path, std::uint64_t pass, FillPattern pattern,
                       std::size_t smallest, std::uint64_t& n) {
        for (;; ++n) {
            const std::string name = counter_name(n) + ".vl";
            auto file = plataforma::create_new_file_at(folder, name, join(path, name));
            if (!file) return disk_full(file.error()) ? FillEnd{} : FillEnd{FillEnd::Kind::Failed, file.error()};
            std::optional<Following> following(std::in_place, behind_, *file);  // let go before the file
            std::size_t block = kFillBuffer;
            for (std::uint64_t in_file = 0; in_file < kLargestFillFile;) {
                if (cancel_.load()) return {FillEnd::Kind::Cancelled, {}};  // closed unflushed
                const std::size_t size = static_cast<std::size_t>(std::min<std::uint64_t>(block, kLargestFillFile - in_file));
                const std::span<std::uint8_t> bytes(buffer_.data(), size);
                apagamento::fill_pass_block(seed_, pattern, pass, result_.coberto, bytes);
                // A write cut short by a full drive still put its first bytes on it: they count,
                // and the stream goes on from there.
                std::size_t took = 0;
                auto written = plataforma::append_all(*file, bytes, took);
                result_.coberto += took;
                in_file += took;
                if (written) {
                    behind_.written(in_file);
                    report_progress();
                    continue;
                }
                if (!disk_full(written.error())) return {FillEnd::Kind::Failed, written.error()};
                // The last few blocks of a full drive take smaller writes; below the smallest
                // the drive counts as full.
                if (block > smallest) {
                    block /= 2;
                    continue;
                }
                following.reset();
                (void)plataforma::flush_new_file(*file);  // what it wrote stays written either way
                ++n;
                return {};
            }
            // One flush per file: what the writing behind has not yet sent, and the file's size.
            following.reset();
            if (auto flushed = plataforma::flush_new_file(*file); !flushed && !disk_full(flushed.error()))
                return {FillEnd::Kind::Failed, flushed.error()};
        }
    }

    void report_progress() {
        const auto now = now_();
        if (now - last_report_ < kProgressInterval) return;
        last_report_ = now;
        progress_.gravados = result_.coberto;
        progress_.segundos = seconds_between(started_, now);
        progress_.velocidade = (static_cast<double>(result_.coberto) / 1e6) /
                               std::max(seconds_between(pass_started_, now), 0.001);
        emit_progress_space(app_, progress_);
    }

    AppHandle& app_;
    const std::atomic<bool>& cancel_;
    FreeSpaceResult& result_;
    const MonotonicClock& now_;
    std::uint64_t seed_;
    Clock::time_point started_;
    bool admin_;
    Clock::time_point pass_started_{};
    Clock::time_point last_report_{};
    SpaceProgress progress_;
    std::vector<std::uint8_t> buffer_;
    WriteBehind behind_;  // after all it may use
};

// The smallest block a fill tries: 4096 bytes, or the drive's allocation unit where that is
// smaller (ext4 with 1 KiB blocks, FAT with small clusters), so that no free unit is left
// unwritten with whatever a deleted file left in it.
std::size_t smallest_block(const Folder& root) {
    const auto unit = plataforma::allocation_unit(root);
    if (!unit || *unit == 0 || *unit >= kSmallestBlock || (*unit & (*unit - 1)) != 0) return kSmallestBlock;
    return static_cast<std::size_t>(*unit);
}

// The fill folder, removed on every way out (unwinding included) through the drive's root held
// open: should the drive be unmounted meanwhile, it is still the folder on that drive that goes,
// whatever its path leads to now.
class FillFolderGuard {
public:
    FillFolderGuard(const Folder& root, std::string name, std::string path)
        : root_(root), name_(std::move(name)), path_(std::move(path)) {}
    ~FillFolderGuard() { remove(); }
    FillFolderGuard(const FillFolderGuard&) = delete;
    FillFolderGuard& operator=(const FillFolderGuard&) = delete;

    // A removal that fails leaves files the next pass fills around; the end tries again.
    void remove() noexcept { (void)plataforma::remove_tree_at(root_.fd(), name_, path_); }

private:
    const Folder& root_;
    std::string name_;
    std::string path_;
};

// Empties the full drive at the end of a pass. What the fill's own bookkeeping took must reach
// the device first, or a journal would drop it and leave those blocks as they were (without
// such a journal, or the rights to ask, there is nothing more to do).
void empty_fill_folder(const Folder& root, Folder& folder, FillFolderGuard& guard) {
    (void)plataforma::checkpoint_journal(root);
    folder.close();
    guard.remove();
}

bool keeps_blocks_for_root(const std::string& mount_point) {
    const auto root = plataforma::open_mount_root(mount_point);
    if (!root) return false;  // the job says why it cannot start
    const auto space = plataforma::space_of(*root);
    return space && space->free > space->available;
}

const apagamento::VolumeInfo* listed_drive(const std::vector<apagamento::VolumeInfo>& volumes, std::string_view letra) {
    for (const auto& v : volumes)
        if (v.letra == letra) return &v;
    return nullptr;
}

}  // namespace

FreeSpaceResult free_space_wipe_task(std::shared_ptr<AppHandle> app, std::string letra,
                                     std::shared_ptr<std::atomic<bool>> cancel, std::uint64_t livre,
                                     EraseMethod metodo, const MonotonicClock& now) {
    FreeSpaceResult result;
    result.unidade = letra;
    result.metodo = metodo;
    result.livre = livre;
    result.inicio = unix_seconds();
    Wipe wipe(*app, *cancel, result, now);

    // Everything is made below the drive's root held open: should the drive go away, nothing
    // can land on the file system beneath its mount point.
    const std::string name = "Velmora-limpeza-" + apagamento::random_name(8);
    const std::string path = join(letra, name);
    auto root = plataforma::open_mount_root(letra);
    auto folder = root ? plataforma::create_folder_at(*root, name, path)
                       : plataforma::Result<Folder>(std::unexpected(root.error()));
    if (!folder) {
        result.falha = apagamento::localize(apagamento::current_language(), "erro-pasta-temporaria",
                                            {{"erro", apagamento::io_error_message(folder.error())}});
        result.fim = result.inicio;
        return result;
    }
    FillFolderGuard guard(*root, name, path);
    // What the file system keeps back even from root is given up for the job and put back on
    // every way out; what this job can fill is then what the drive reports free to it.
    plataforma::LoweredReserve reserve = plataforma::LoweredReserve::lower(*root);
    if (const auto space = plataforma::space_of(*root)) result.livre = wipe.fillable(*space);
    // A drive that compresses would take a pass of zeros in a few blocks; one that cannot be
    // asked does not compress.
    (void)plataforma::ask_no_compression(*folder);

    const std::size_t smallest = smallest_block(*root);
    const auto patterns = apagamento::method_passes(metodo);
    for (std::uint64_t k = 0; k < patterns.size(); ++k) {
        result.passagens = k + 1;
        const bool last = k + 1 == patterns.size();
        // The small files' folder is made while there is room for it; on a full drive it could
        // not be, and file systems that keep small files inside their own records take them then.
        std::optional<Folder> small;
        if (last)
            if (auto p = plataforma::create_folder_at(*folder, "p", join(path, "p"))) small = std::move(*p);
        const FillEnd end = wipe.fill_pass(*root, *folder, path, k, patterns.size(), patterns[k], smallest);
        if (end.kind == FillEnd::Kind::Cancelled) {
            result.cancelado = true;
            break;
        }
        if (end.kind == FillEnd::Kind::Failed) {
            result.falha = apagamento::io_error_message(*end.error);
            break;
        }
        if (last) {
            if (small) result.pequenos = wipe.small_files(*small, path);
            result.cancelado = result.cancelado || cancel->load();
            // Whatever the full drive still reports free was kept out of the files' reach.
            if (const auto space = plataforma::space_of(*root)) result.fora_do_alcance = space->free;
            if (small) small->close();
            empty_fill_folder(*root, *folder, guard);
            break;
        }
        empty_fill_folder(*root, *folder, guard);
        folder = plataforma::create_folder_at(*root, name, path);
        if (!folder) {
            result.falha = apagamento::io_error_message(folder.error());
            break;
        }
        (void)plataforma::ask_no_compression(*folder);
    }

    if (folder) folder->close();
    guard.remove();
    reserve.restore();
    // The journal's earlier copies of folder blocks (the names of deleted files among them) go
    // with it; where it cannot be asked, the README says what stays.
    (void)plataforma::checkpoint_journal(*root, plataforma::JournalAfter::Zeroed);
    result.limpou = plataforma::entry_absent(*root, name);
    const auto ended = now();
    result.fim = unix_seconds();
    result.segundos = seconds_between(wipe.started(), ended);
    return result;
}

void limpar_espaco(Call& call) {
    auto estado = call.app->managed_state();
    const auto letra = read_text(call, "letra");
    if (!letra) return call.responder.reject_text(letra.error());
    const auto metodo = read_erase_method(call, "metodo");
    if (!metodo) return call.responder.reject_text(metodo.error());

    // The drive as listed now, byte for byte: on Linux names differ by case.
    const auto volumes = apagamento::list_volumes();
    const apagamento::VolumeInfo* drive = listed_drive(volumes, *letra);
    if (!drive)
        return reject_with(call.responder, CommandError::abrir(apagamento::localize_plain("erro-unidade-desligada")));
    std::string unidade = drive->letra;
    const std::uint64_t livre = drive->livre;
    // Blocks a file system keeps for root are filled only by root: without administrator
    // rights a wipe would leave them as deleted files left them, and report a clean drive.
    if (!plataforma::running_as_admin() && keeps_blocks_for_root(unidade))
        return reject_with(call.responder, CommandError::precisa_admin());
    estado->cancel_flag->store(false);

    runtime().spawn_blocking<FreeSpaceResult>(
        [app = call.app, unidade = std::move(unidade), cancel = estado->cancel_flag, livre, metodo = *metodo] {
            return free_space_wipe_task(app, unidade, cancel, livre, metodo);
        },
        [estado, responder = call.responder](JobOutcome<FreeSpaceResult> outcome) {
            if (!outcome) return reject_with(responder, CommandError::interno(outcome.error()));
            const std::uint32_t number = store_finished_job(*estado, apagamento::FreeSpaceJob{*outcome});
            apagamento::json::Writer w;
            w.begin_object().field("trabalho", number);
            apagamento::write_free_space_result(w, *outcome);
            w.end_object();
            responder.answer(std::move(w).finish());
        });
}

}  // namespace app
