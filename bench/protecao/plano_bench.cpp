// build_plan against `du -s` over the same generated tree, in the same run.
//
//   bench_protecao_plano [--files N] [--per-folder K] [--rounds R] [--dir FOLDER]
//
// Makes N empty files (default 10,000; use --files 100000 for the figure of record), K per
// folder (default 100) in folders grouped ten to a parent, under a fresh folder in FOLDER
// (default /var/tmp). One untimed run of each warms the caches; then per round it times
// `du -s` (a child process, output discarded) and build_plan with each file's probe taken from
// the walk's own read (one lookup per entry, as du makes; what the back end runs), alternating
// which goes first; then build_plan with the descriptor-relative probe (probe_file_at: a
// second lookup per file, in the open folder), with the path probe
// (probe_file: one more lookup of the whole path per file, which du does not make) and with a
// probe that does nothing (the walk alone). Prints the medians and the ratios to du (1.0 = as
// fast as du). The tree is removed at the end.

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "apagamento/protecao.hpp"
#include "plataforma/arquivos.hpp"

extern char** environ;

namespace {

using Clock = std::chrono::steady_clock;

struct Options {
    std::size_t files = 10000;
    std::size_t per_folder = 100;
    int rounds = 5;
    std::string dir = "/var/tmp";
};

bool parse(int argc, char** argv, Options& o) {
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string k = argv[i], v = argv[i + 1];
        if (k == "--files") o.files = std::strtoull(v.c_str(), nullptr, 10);
        else if (k == "--per-folder") o.per_folder = std::strtoull(v.c_str(), nullptr, 10);
        else if (k == "--rounds") o.rounds = std::atoi(v.c_str());
        else if (k == "--dir") o.dir = v;
        else return false;
    }
    return argc % 2 == 1 && o.files > 0 && o.per_folder > 0 && o.rounds > 0;
}

std::string make_tree(const Options& o) {
    namespace fs = std::filesystem;
    const std::string root = o.dir + "/velmora-plano-bench-" + std::to_string(::getpid());
    const std::size_t group = o.per_folder * 10;
    for (std::size_t i = 0; i < o.files; ++i) {
        const std::string folder =
            root + "/g" + std::to_string(i / group) + "/d" + std::to_string((i / o.per_folder) % 10);
        if (i % o.per_folder == 0) fs::create_directories(folder);
        std::ofstream(folder + "/f" + std::to_string(i % o.per_folder));
    }
    return root;
}

double time_du(const std::string& root) {
    const char* argv[] = {"du", "-s", root.c_str(), nullptr};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    const auto t0 = Clock::now();
    pid_t pid = 0;
    int status = 0;
    const bool ok = posix_spawnp(&pid, "du", &actions, nullptr, const_cast<char**>(argv), environ) == 0 &&
                    ::waitpid(pid, &status, 0) == pid && WIFEXITED(status) && WEXITSTATUS(status) == 0;
    const double s = std::chrono::duration<double>(Clock::now() - t0).count();
    posix_spawn_file_actions_destroy(&actions);
    if (!ok) {
        std::fprintf(stderr, "du -s %s failed\n", root.c_str());
        std::exit(1);
    }
    return s;
}

// Stands for "no probe": the plan takes each file's probe from the walk's own read.
struct OneRead {};

apagamento::ErasePlan plan_with(const std::string& root, OneRead) { return apagamento::build_plan({root}, {}); }

template <class Probe>
apagamento::ErasePlan plan_with(const std::string& root, const Probe& probe) {
    return apagamento::build_plan({root}, {}, probe);
}

template <class Probe>
double time_plan(const std::string& root, std::size_t files, const Probe& probe) {
    const auto t0 = Clock::now();
    const apagamento::ErasePlan plan = plan_with(root, probe);
    const double s = std::chrono::duration<double>(Clock::now() - t0).count();
    if (plan.itens.size() != files || !plan.recusados.empty()) {
        std::fprintf(stderr, "the plan holds %zu files and %zu refusals, expected %zu and 0\n", plan.itens.size(),
                     plan.recusados.size(), files);
        std::exit(1);
    }
    return s;
}

double median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

}  // namespace

int main(int argc, char** argv) {
    Options o;
    if (!parse(argc, argv, o)) {
        std::fprintf(stderr, "usage: %s [--files N] [--per-folder K] [--rounds R] [--dir FOLDER]\n", argv[0]);
        return 2;
    }
    const apagamento::FileProbeFn probe = [](const std::string& p) { return apagamento::probe_file(p); };
    const OneRead one_read;
    const apagamento::FileProbeAtFn probe_at = apagamento::probe_file_at;
    const apagamento::FileProbeAtFn no_probe = [](const plataforma::Folder&, const std::string&,
                                                  const std::string&) -> plataforma::Result<apagamento::FileProbe> {
        return apagamento::FileProbe{};
    };
    const std::string root = make_tree(o);
    (void)time_du(root);
    (void)time_plan(root, o.files, one_read);
    std::vector<double> du, plan_one, plan_at, plan, walk;
    for (int r = 0; r < o.rounds; ++r) {
        if (r % 2 == 0) du.push_back(time_du(root));
        plan_one.push_back(time_plan(root, o.files, one_read));
        if (r % 2 == 1) du.push_back(time_du(root));
        plan_at.push_back(time_plan(root, o.files, probe_at));
        plan.push_back(time_plan(root, o.files, probe));
        walk.push_back(time_plan(root, o.files, no_probe));
    }
    (void)plataforma::remove_tree(root);
    const double d = median(du), one = median(plan_one), a = median(plan_at), p = median(plan), w = median(walk);
    std::printf("files %zu, %zu per folder, %d rounds (medians, warm cache)\n", o.files, o.per_folder, o.rounds);
    std::printf("du -s                          %.3f s\n", d);
    std::printf("build_plan, one read per entry %.3f s   ratio to du %.2f\n", one, one / d);
    std::printf("build_plan, probe_file_at      %.3f s   ratio to du %.2f\n", a, a / d);
    std::printf("build_plan, probe_file         %.3f s   ratio to du %.2f\n", p, p / d);
    std::printf("build_plan, no-op probe (walk) %.3f s   ratio to du %.2f\n", w, w / d);
    return 0;
}
