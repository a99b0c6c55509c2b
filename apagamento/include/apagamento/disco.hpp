#pragma once
// Whole-disk overwrite and verification: every pass of a method over the whole device, then a
// read-back of the last pass (the whole disk, or its start, end and spread sample points).
// Refused writes and failed reads are counted and located, never fatal; the result is what the
// erase job answers and what the certificate prints.

#include <atomic>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "apagamento/json.hpp"
#include "apagamento/sobrescrita.hpp"
#include "plataforma/bloco.hpp"
#include "plataforma/erro.hpp"

namespace apagamento {

// How much of the disk is read back. JSON key "conferencia", written as its name.
enum class VerifyMode : std::uint8_t {
    amostras = 0,  // the start, the end and spread sample points
    completa = 1,  // the whole disk
};

// The phase a progress report belongs to. JSON key "fase", written as its name.
enum class DiskPhase : std::uint8_t {
    gravando = 0,    // writing a pass
    conferindo = 1,  // reading back
};

[[nodiscard]] std::string_view to_name(VerifyMode mode);
[[nodiscard]] std::string_view to_name(DiskPhase phase);
[[nodiscard]] std::optional<VerifyMode> verify_mode_from_name(std::string_view name);

// What the erase job holds while the disk is erased: every volume of the disk, locked, in the
// order locked, and the disk itself opened for reading and writing.
struct DiskLock {
    std::vector<plataforma::DeviceHandle> volumes;
    plataforma::DeviceHandle disk;
};

// Gives the disk and its volumes back to the system and makes it read the (now erased)
// partition table again. Every step's failure is ignored. Call exactly once, after the
// overwrite.
void release_disk_lock(DiskLock lock);

// The disk as the overwrite sees it. All writes and reads use `lock.disk`.
struct DiskTarget {
    DiskLock lock;
    std::uint64_t length = 0;       // device length in bytes
    std::uint64_t sector_size = 0;  // logical sector size; the overwrite uses at least 512
};

// One pass. Fields in JSON order.
struct PassRecord {
    FillPattern padrao = FillPattern::zeros;
    std::uint64_t bytes = 0;  // covered from offset 0, refused chunks included
    double segundos = 0;      // duration of the pass
    std::uint64_t erros = 0;  // refused 64 KiB pieces, plus 1 for a failed flush
    bool operator==(const PassRecord&) const = default;
};

// The result of a whole-disk overwrite. Fields in JSON order.
struct DiskResult {
    EraseMethod metodo = EraseMethod::zeros;
    VerifyMode conferencia = VerifyMode::amostras;  // as asked, even when the read-back did not run
    std::uint64_t tamanho = 0;                      // device length
    std::vector<PassRecord> passagens;              // one per pass started, in order
    std::uint64_t conferidos = 0;                   // bytes read back successfully
    std::uint64_t divergencias = 0;                 // bytes read back that differ from the last pass
    std::uint64_t erros_de_leitura = 0;             // failed reads of the read-back
    std::vector<std::uint64_t> posicoes_com_erro;   // offsets of refused pieces and failed reads, at most 100
    bool cancelado = false;
    std::uint64_t inicio = 0;  // Unix seconds (UTC); 0 before 1970
    std::uint64_t fim = 0;     // Unix seconds (UTC)
    double segundos = 0;       // start to end on a monotonic clock
    bool operator==(const DiskResult&) const = default;
};

// A progress report. Fields in JSON order (the payload of "andamento_disco").
struct DiskProgress {
    DiskPhase fase = DiskPhase::gravando;
    std::uint64_t passagem = 0;   // current pass; the last pass while reading back
    std::uint64_t passagens = 0;  // passes of the method
    std::uint64_t feitos = 0;     // bytes covered in this pass / read-back bytes attempted
    std::uint64_t total = 0;      // device length / sum of the planned read sizes
    std::uint64_t erros = 0;      // this pass's errors / failed reads so far
    double segundos = 0;          // since the start of the whole operation
    double velocidade = 0;        // MB/s of this pass / of the read-back
    bool operator==(const DiskProgress&) const = default;
};

using DiskProgressCallback = std::function<void(const DiskProgress&)>;

// The clocks the overwrite reads; tests replace them to drive the 200 ms report throttle.
struct DiskClock {
    std::function<std::chrono::steady_clock::time_point()> monotonic = [] {
        return std::chrono::steady_clock::now();
    };
    std::function<std::chrono::system_clock::time_point()> utc = [] { return std::chrono::system_clock::now(); };
};

// Reports come at most once per this interval, on one clock for the whole operation.
inline constexpr std::chrono::milliseconds kDiskReportInterval{200};

// Overwrites the whole disk with every pass of `method` and reads the last pass back as
// `verify` asks. Never fails: refused writes, failed flushes and failed reads are counted in
// the result. `cancel` is only read, before every chunk written and every block read back.
// `progress` runs on the calling thread.
[[nodiscard]] DiskResult overwrite_disk(const DiskTarget& target, EraseMethod method, VerifyMode verify,
                                        std::uint64_t seed, const std::atomic<bool>& cancel,
                                        const DiskProgressCallback& progress, const DiskClock& clock = {});

// Writes all of `data` at `offset` on the target's disk, going on with the rest after a
// partial write. A write that takes nothing is a write-zero error with the text of
// `erro-nao-aceitou`; any other failure is the system's error.
[[nodiscard]] plataforma::Result<void> write_disk_at(const DiskTarget& target, std::uint64_t offset,
                                                     std::span<const std::byte> data);

// Reads exactly `buffer.size()` bytes at `offset`, going on after a short read. Reaching the
// end of the device is an unexpected-end-of-file error with the text of `erro-fim-do-disco`;
// any other failure is the system's error.
[[nodiscard]] plataforma::Result<void> read_disk_at(const plataforma::DeviceHandle& disk, std::uint64_t offset,
                                                    std::span<std::byte> buffer);

// JSON forms, compact, keys in field order, enums as their names.
void write_json(json::Writer& w, const PassRecord& pass);
void write_json(json::Writer& w, const DiskResult& result);
void write_json(json::Writer& w, const DiskProgress& progress);
[[nodiscard]] std::string to_json(const DiskResult& result);
[[nodiscard]] std::string to_json(const DiskProgress& progress);

}  // namespace apagamento
