// Whole-disk overwrite against dd on the same loop device, in the same run.
//
//   disco_bench [--size-mib N] [--rounds R] [--dir FOLDER]
//
// Needs root. Makes an image of N MiB (default 1024) in FOLDER (default /var/tmp), attaches it
// with `losetup --direct-io=on` (without it, "direct" writes land in the backing file's page
// cache and both sides measure memory), then per round times
//   dd if=/dev/zero of=DEV bs=1M oflag=direct,dsync  +  dd if=DEV of=/dev/null bs=1M iflag=direct
// and overwrite_disk with one zero pass and a whole read-back, alternating which goes first.
// Prints MB/s of both and the ratio ours / dd (1.0 = as fast as dd).

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "apagamento/disco.hpp"

namespace {

using Clock = std::chrono::steady_clock;

struct Options {
    std::uint64_t size_mib = 1024;
    int rounds = 3;
    std::string dir = "/var/tmp";
};

bool parse(int argc, char** argv, Options& o) {
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string k = argv[i], v = argv[i + 1];
        if (k == "--size-mib") o.size_mib = std::strtoull(v.c_str(), nullptr, 10);
        else if (k == "--rounds") o.rounds = std::atoi(v.c_str());
        else if (k == "--dir") o.dir = v;
        else return false;
    }
    return argc % 2 == 1 && o.size_mib > 0 && o.rounds > 0;
}

std::string run_output(const std::string& command) {
    std::string out;
    if (FILE* p = ::popen(command.c_str(), "r")) {
        char buf[256];
        while (std::fgets(buf, sizeof buf, p)) out += buf;
        ::pclose(p);
    }
    while (!out.empty() && (out.back() == '\n' || out.back() == ' ')) out.pop_back();
    return out;
}

double timed_shell(const std::string& command) {
    const auto t0 = Clock::now();
    const int status = std::system(command.c_str());
    const double s = std::chrono::duration<double>(Clock::now() - t0).count();
    if (status == -1 || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        std::fprintf(stderr, "failed: %s\n", command.c_str());
        std::exit(1);
    }
    return s;
}

// The image and its loop device; both go away with it.
class Loop {
public:
    Loop(const std::string& dir, std::uint64_t bytes) {
        image_ = dir + "/velmora-disco-bench-" + std::to_string(::getpid()) + ".img";
        const int fd = ::open(image_.c_str(), O_CREAT | O_RDWR | O_TRUNC, 0600);
        // Allocated up front, so neither side pays for the backing file's block allocation.
        if (fd < 0 || ::posix_fallocate(fd, 0, static_cast<off_t>(bytes)) != 0) {
            std::fprintf(stderr, "cannot make %s\n", image_.c_str());
            if (fd >= 0) ::close(fd);
            return;
        }
        ::close(fd);
        device_ = run_output("losetup --find --show --direct-io=on " + image_);
        if (device_.empty()) return;
        const std::string name = device_.substr(device_.rfind('/') + 1);
        std::ifstream dio("/sys/block/" + name + "/loop/dio");
        std::string on;
        dio >> on;
        direct_ = on == "1";
    }
    ~Loop() {
        if (!device_.empty()) (void)std::system(("losetup -d " + device_).c_str());
        ::unlink(image_.c_str());
    }
    Loop(const Loop&) = delete;
    Loop& operator=(const Loop&) = delete;

    [[nodiscard]] const std::string& device() const { return device_; }
    [[nodiscard]] bool direct() const { return direct_; }

private:
    std::string image_;
    std::string device_;
    bool direct_ = false;
};

// Seconds spent writing and reading back.
struct Timing {
    double write = 0;
    double read = 0;
    [[nodiscard]] double total() const { return write + read; }
};

Timing dd_seconds(const Loop& loop, std::uint64_t mib) {
    const std::string n = std::to_string(mib);
    Timing t;
    t.write =
        timed_shell("dd if=/dev/zero of=" + loop.device() + " bs=1M count=" + n + " oflag=direct,dsync status=none");
    t.read = timed_shell("dd if=" + loop.device() + " of=/dev/null bs=1M count=" + n + " iflag=direct status=none");
    return t;
}

Timing ours_seconds(const Loop& loop) {
    auto disk = plataforma::open_block_device(loop.device(), plataforma::BlockAccess::ReadWrite,
                                              plataforma::BlockSharing::Exclusive, plataforma::BlockCaching::Direct);
    if (!disk) {
        std::fprintf(stderr, "open %s: %s\n", loop.device().c_str(), disk.error().text().c_str());
        std::exit(1);
    }
    apagamento::DiskTarget target;
    target.length = plataforma::block_device_size(*disk).value_or(0);
    target.sector_size = plataforma::block_logical_sector_size(*disk).value_or(512);
    target.lock.disk = std::move(*disk);
    const std::atomic<bool> never{false};
    const auto t0 = Clock::now();
    const apagamento::DiskResult r = apagamento::overwrite_disk(target, apagamento::EraseMethod::zeros,
                                                                apagamento::VerifyMode::completa, 1, never, nullptr);
    const double s = std::chrono::duration<double>(Clock::now() - t0).count();
    if (r.passagens.at(0).erros || r.erros_de_leitura || r.divergencias || r.conferidos != target.length) {
        std::fprintf(stderr, "overwrite_disk reported errors or divergences\n");
        std::exit(1);
    }
    apagamento::release_disk_lock(std::move(target.lock));
    // The pass record times the writing (flush included); the rest is the read-back.
    return {r.passagens[0].segundos, s - r.passagens[0].segundos};
}

}  // namespace

int main(int argc, char** argv) {
    Options o;
    if (!parse(argc, argv, o)) {
        std::fprintf(stderr, "usage: %s [--size-mib N] [--rounds R] [--dir FOLDER]\n", argv[0]);
        return 2;
    }
    if (::geteuid() != 0) {
        std::fprintf(stderr, "needs root (loop devices)\n");
        return 2;
    }
    const std::uint64_t bytes = o.size_mib << 20;
    Loop loop(o.dir, bytes);
    if (loop.device().empty()) return 1;
    if (!loop.direct())
        std::printf("warning: %s has no direct I/O; figures measure the page cache\n", loop.device().c_str());

    // Both sides write then read the whole device: 2 * bytes moved per run.
    const double moved_mb = 2.0 * static_cast<double>(bytes) / 1e6;
    std::vector<double> ratios;
    for (int round = 0; round < o.rounds; ++round) {
        Timing dd, ours;
        if (round % 2 == 0) {
            dd = dd_seconds(loop, o.size_mib);
            ours = ours_seconds(loop);
        } else {
            ours = ours_seconds(loop);
            dd = dd_seconds(loop, o.size_mib);
        }
        ratios.push_back(dd.total() / ours.total());
        const double mb = moved_mb / 2;
        std::printf("round %d: dd %.1f MB/s (write %.1f, read %.1f), overwrite_disk %.1f MB/s (write %.1f, read %.1f), "
                    "ratio %.3f\n",
                    round + 1, moved_mb / dd.total(), mb / dd.write, mb / dd.read, moved_mb / ours.total(),
                    mb / ours.write, mb / ours.read, ratios.back());
    }
    std::sort(ratios.begin(), ratios.end());
    std::printf("disco: %llu MiB on %s, median ratio overwrite_disk/dd = %.3f\n",
                static_cast<unsigned long long>(o.size_mib), loop.device().c_str(), ratios[ratios.size() / 2]);
    return 0;
}
