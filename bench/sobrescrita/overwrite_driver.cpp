// Overwrites one file with one random pass, read-back off, as the file-erase job would, and
// prints two figures in seconds: the whole call, and the pass alone (up to its flush, before
// the truncation that dd does not do). overwrite_vs_dd.sh times it beside dd on the same file.

#include <atomic>
#include <chrono>
#include <cstdio>

#include "apagamento/sobrescrita.hpp"
#include "plataforma/arquivos.hpp"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s FILE\n", argv[0]);
        return 2;
    }
    apagamento::FileProgressSink sink;
    const std::atomic<bool> cancel{false};
    const auto start = std::chrono::steady_clock::now();
    auto pass_end = start;
    plataforma::test_hooks::FileHooks hooks;
    bool first_flush = true;
    hooks.after_flush = [&](plataforma::ExclusiveFile&) {
        if (first_flush) pass_end = std::chrono::steady_clock::now();
        first_flush = false;
    };
    plataforma::test_hooks::install_file_hooks(&hooks);
    const auto outcome = apagamento::overwrite_file(argv[1], apagamento::Verify::Off, apagamento::EraseMethod::aleatorio,
                                                    apagamento::run_seed(), cancel, sink);
    const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
    plataforma::test_hooks::install_file_hooks(nullptr);
    const std::chrono::duration<double> pass = pass_end - start;
    if (outcome.kind() != apagamento::OverwriteOutcome::Kind::Done) {
        std::fprintf(stderr, "overwrite did not finish: %s\n",
                     outcome.kind() == apagamento::OverwriteOutcome::Kind::Failed ? outcome.error().text().c_str() : "");
        return 1;
    }
    std::printf("%.6f %.6f\n", took.count(), pass.count());
    return 0;
}
