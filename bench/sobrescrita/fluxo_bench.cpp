// The keyed fill stream and its compare, in GB/s, beside memset of the same 1 MiB buffer.
// After the usual table it prints each result as a ratio to memset. Every build is checked
// byte for byte against the scalar reference before it is measured.

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstring>
#include <map>
#include <string>
#include <vector>

#include "apagamento/sobrescrita.hpp"
#include "fluxo.hpp"

namespace {

namespace fluxo = apagamento::fluxo;

constexpr std::size_t kBuffer = 1 << 20;
constexpr std::size_t kWords = kBuffer / 8;
const std::uint64_t kKey = apagamento::pass_key(0x0123456789ABCDEFULL, 0);

using FillFn = void (*)(std::uint8_t*, std::size_t, std::uint64_t, std::uint64_t);
using CompareFn = std::uint64_t (*)(const std::uint8_t*, std::size_t, std::uint64_t, std::uint64_t);

bool needs_avx2(benchmark::State& state, bool avx2) {
    if (avx2 && !fluxo::cpu_has_avx2()) {
        state.SkipWithError("this processor has no AVX2");
        return true;
    }
    return false;
}

void BM_memset(benchmark::State& state) {
    std::vector<std::uint8_t> buf(kBuffer);
    int v = 0;
    for (auto _ : state) {
        std::memset(buf.data(), ++v, buf.size());
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * kBuffer));
}

void BM_fill(benchmark::State& state, FillFn fn, bool avx2) {
    if (needs_avx2(state, avx2)) return;
    std::vector<std::uint8_t> buf(kBuffer), ref(kBuffer);
    fluxo::fill_words_scalar(ref.data(), kWords, kKey, 77);
    fn(buf.data(), kWords, kKey, 77);
    if (buf != ref) {
        state.SkipWithError("differs from the scalar reference");
        return;
    }
    std::uint64_t w0 = 0;
    for (auto _ : state) {
        fn(buf.data(), kWords, kKey, w0);
        w0 += kWords;  // a new stretch of the stream each time, as an overwrite does
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * kBuffer));
}

void BM_fill_pass_block(benchmark::State& state) {
    std::vector<std::uint8_t> buf(kBuffer);
    std::uint64_t position = 0;
    for (auto _ : state) {
        apagamento::fill_pass_block(0x0123456789ABCDEFULL, apagamento::FillPattern::aleatorio, 0, position, buf);
        position += kBuffer;
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * kBuffer));
}

// The common case of a read-back: the data matches.
void BM_compare(benchmark::State& state, CompareFn fn, bool avx2) {
    if (needs_avx2(state, avx2)) return;
    std::vector<std::uint8_t> buf(kBuffer);
    fluxo::fill_words_scalar(buf.data(), kWords, kKey, 0);
    if (fn(buf.data(), kWords, kKey, 0) != 0) {
        state.SkipWithError("counts differences in matching data");
        return;
    }
    for (auto _ : state) benchmark::DoNotOptimize(fn(buf.data(), kWords, kKey, 0));
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * kBuffer));
}

void BM_pattern_block_compare(benchmark::State& state) {
    std::vector<std::uint8_t> buf(kBuffer), scratch;
    apagamento::fill_pass_block(0x0123456789ABCDEFULL, apagamento::FillPattern::aleatorio, 0, 0, buf);
    for (auto _ : state)
        benchmark::DoNotOptimize(apagamento::pattern_block_compare(
            0x0123456789ABCDEFULL, apagamento::FillPattern::aleatorio, 0, 0, std::span<const std::uint8_t>(buf), scratch));
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * kBuffer));
}

BENCHMARK(BM_memset);
BENCHMARK_CAPTURE(BM_fill, scalar, fluxo::fill_words_scalar, false);
BENCHMARK_CAPTURE(BM_fill, portable, fluxo::fill_words_portable, false);
BENCHMARK_CAPTURE(BM_fill, avx2, fluxo::fill_words_avx2, true);
BENCHMARK(BM_fill_pass_block);
BENCHMARK_CAPTURE(BM_compare, scalar, fluxo::compare_words_scalar, false);
BENCHMARK_CAPTURE(BM_compare, portable, fluxo::compare_words_portable, false);
BENCHMARK_CAPTURE(BM_compare, avx2, fluxo::compare_words_avx2, true);
BENCHMARK(BM_pattern_block_compare);

// Keeps each benchmark's bytes per second for the ratio table.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& r : runs) {
            if (r.error_occurred || !r.aggregate_name.empty()) continue;
            const auto it = r.counters.find("bytes_per_second");
            if (it != r.counters.end()) {
                if (!rates_.count(r.benchmark_name())) order_.push_back(r.benchmark_name());
                rates_[r.benchmark_name()] = it->second.value;
            }
        }
    }
    void print_ratios() const {
        const auto base = rates_.find("BM_memset");
        if (base == rates_.end()) return;
        std::printf("\n%-34s %9s %10s\n", "benchmark", "GB/s", "vs memset");
        for (const auto& name : order_)
            std::printf("%-34s %9.2f %10.3f\n", name.c_str(), rates_.at(name) / 1e9, rates_.at(name) / base->second);
        std::printf("dispatch chooses: %s\n", fluxo::cpu_has_avx2() ? "avx2" : "portable");
    }

private:
    std::map<std::string, double> rates_;
    std::vector<std::string> order_;
};

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.print_ratios();
    benchmark::Shutdown();
    return 0;
}
