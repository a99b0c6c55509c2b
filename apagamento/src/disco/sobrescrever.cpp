// The whole-disk overwrite: every pass of the method, then the read-back of the last pass.
#include <algorithm>

#include "apagamento/disco.hpp"
#include "plano.hpp"
#include "plataforma/bloco_io.hpp"

namespace apagamento {

namespace {

using namespace disco_plano;
using Instant = std::chrono::steady_clock::time_point;

double seconds_between(Instant from, Instant to) { return std::chrono::duration<double>(to - from).count(); }

std::uint64_t unix_seconds(std::chrono::system_clock::time_point t) {
    const auto s = std::chrono::duration_cast<std::chrono::seconds>(t.time_since_epoch()).count();
    return s < 0 ? 0 : static_cast<std::uint64_t>(s);
}

// Megabytes per second, never dividing by less than a millisecond.
double speed(std::uint64_t bytes, double seconds) {
    return static_cast<double>(bytes) / 1e6 / std::max(seconds, 0.001);
}

// Everything one overwrite_disk call works with.
class DiskOverwrite {
public:
    DiskOverwrite(const DiskTarget& target, EraseMethod method, std::uint64_t seed, const std::atomic<bool>& cancel,
                  const DiskProgressCallback& progress, const DiskClock& clock, DiskResult& result)
        : target_(target), method_(method), seed_(seed), cancel_(cancel), progress_(progress), clock_(clock),
          result_(result), length_(target.length), sector_(effective_sector(target.sector_size)),
          started_(clock.monotonic()), buffer_(kChunk), last_report_(clock.monotonic()) {}

    // False when the cancel flag stopped the pass.
    bool write_pass(std::uint64_t index, FillPattern pattern);
    void read_back(VerifyMode mode);

    [[nodiscard]] Instant started() const { return started_; }

private:
    [[nodiscard]] bool cancelled() const { return cancel_.load(std::memory_order_relaxed); }
    std::uint64_t write_chunk(std::uint64_t offset, std::span<const std::byte> chunk);
    void note_position(std::uint64_t offset);
    // Sends `make(now)` when a report is due on the single progress clock.
    template <class Make>
    void report_if_due(Make make);

    const DiskTarget& target_;
    EraseMethod method_;
    std::uint64_t seed_;
    const std::atomic<bool>& cancel_;
    const DiskProgressCallback& progress_;
    const DiskClock& clock_;
    DiskResult& result_;
    std::uint64_t length_;
    std::uint64_t sector_;
    Instant started_;
    plataforma::AlignedBuffer buffer_;
    Instant last_report_;  // the progress clock starts once the buffer is ready
};

template <class Make>
void DiskOverwrite::report_if_due(Make make) {
    const Instant now = clock_.monotonic();
    if (now - last_report_ < kDiskReportInterval) return;
    if (progress_) progress_(make(now));
    last_report_ = now;
}

void DiskOverwrite::note_position(std::uint64_t offset) {
    if (result_.posicoes_com_erro.size() < kMaxErrorPositions) result_.posicoes_com_erro.push_back(offset);
}

// Writes one chunk; when the disk refuses it, writes it again piece by piece so that only the
// pieces the disk really refuses are lost. Returns the number of refused pieces.
std::uint64_t DiskOverwrite::write_chunk(std::uint64_t offset, std::span<const std::byte> chunk) {
    if (write_disk_at(target_, offset, chunk)) return 0;
    std::uint64_t refused = 0;
    for (std::size_t at = 0; at < chunk.size(); at += kPiece) {
        const auto piece = chunk.subspan(at, std::min<std::size_t>(kPiece, chunk.size() - at));
        if (write_disk_at(target_, offset + at, piece)) continue;
        ++refused;
        note_position(offset + at);
    }
    return refused;
}

bool DiskOverwrite::write_pass(std::uint64_t index, FillPattern pattern) {
    const Instant pass_started = clock_.monotonic();
    std::uint64_t errors = 0;
    std::uint64_t done = 0;
    while (done < length_) {
        if (cancelled()) {
            // A cancelled pass is recorded as far as it went, and neither flushed nor read back.
            result_.passagens.push_back({pattern, done, seconds_between(pass_started, clock_.monotonic()), errors});
            result_.cancelado = true;
            return false;
        }
        const std::uint64_t n = transfer_length(length_, done, sector_);
        if (n == 0) break;  // a tail shorter than one sector is never written
        const auto chunk = buffer_.bytes().first(n);
        fill_pass_block(seed_, pattern, index, done, chunk);
        errors += write_chunk(done, chunk);
        done += n;
        report_if_due([&](Instant now) {
            return DiskProgress{DiskPhase::gravando, index, pass_count(method_), done, length_, errors,
                                seconds_between(started_, now), speed(done, seconds_between(pass_started, now))};
        });
    }
    // Each write already went through to the device; the flush also empties its own cache.
    if (!plataforma::flush_block_device(target_.lock.disk)) ++errors;
    result_.passagens.push_back({pattern, done, seconds_between(pass_started, clock_.monotonic()), errors});
    return true;
}

void DiskOverwrite::read_back(VerifyMode mode) {
    const FillPattern pattern = last_pass_pattern(method_);
    const std::uint64_t pass = last_pass_index(method_);
    const ReadBackPlan plan(mode, length_, sector_);
    const Instant read_started = clock_.monotonic();
    std::uint64_t attempted = 0;
    std::vector<std::uint8_t> scratch;
    for (std::size_t k = 0; k < plan.size(); ++k) {
        if (cancelled()) {
            result_.cancelado = true;
            return;
        }
        const std::uint64_t n = plan.read_size(k);
        if (n == 0) continue;
        const std::uint64_t offset = plan.offset(k);
        const auto block = buffer_.bytes().first(n);
        if (read_disk_at(target_.lock.disk, offset, block)) {
            const std::span<const std::byte> data = block;
            result_.divergencias += pattern_block_compare(seed_, pattern, pass, offset, data, scratch);
            result_.conferidos += n;
        } else {
            ++result_.erros_de_leitura;
            note_position(offset);
        }
        attempted += n;
        report_if_due([&](Instant now) {
            return DiskProgress{DiskPhase::conferindo, pass, pass_count(method_), attempted, plan.total(),
                                result_.erros_de_leitura, seconds_between(started_, now),
                                speed(attempted, seconds_between(read_started, now))};
        });
    }
}

}  // namespace

DiskResult overwrite_disk(const DiskTarget& target, EraseMethod method, VerifyMode verify, std::uint64_t seed,
                          const std::atomic<bool>& cancel, const DiskProgressCallback& progress,
                          const DiskClock& clock) {
    DiskResult result;
    result.metodo = method;
    result.conferencia = verify;
    result.tamanho = target.length;
    result.inicio = unix_seconds(clock.utc());
    DiskOverwrite run(target, method, seed, cancel, progress, clock, result);
    const auto passes = method_passes(method);
    bool finished = true;
    for (std::size_t i = 0; i < passes.size() && finished; ++i) finished = run.write_pass(i, passes[i]);
    if (finished) run.read_back(verify);
    result.fim = unix_seconds(clock.utc());
    result.segundos = seconds_between(run.started(), clock.monotonic());
    return result;
}

}  // namespace apagamento
