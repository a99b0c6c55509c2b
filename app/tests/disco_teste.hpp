#pragma once
// Real file systems for the back end's tests: shell commands, and a small ext4 file system on a
// loop device, mounted in a folder of the test's own and undone on every way out.

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

namespace teste {

namespace fs = std::filesystem;

inline bool run(const std::string& command) { return std::system(command.c_str()) == 0; }

inline std::string run_output(const std::string& command) {
    std::string out;
    if (FILE* p = popen(command.c_str(), "r")) {
        char buffer[256];
        while (fgets(buffer, sizeof buffer, p)) out += buffer;
        pclose(p);
    }
    while (!out.empty() && (out.back() == '\n' || out.back() == ' ')) out.pop_back();
    return out;
}

// Why these tests cannot run here, or "" when they can (root, loop devices, mkfs.ext4).
inline std::string loop_unavailable() {
    if (::geteuid() != 0) return "needs root to attach and mount a loop device";
    if (!fs::exists("/dev/loop-control")) return "no /dev/loop-control on this machine";
    if (!run("command -v mkfs.ext4 >/dev/null 2>&1")) return "mkfs.ext4 is not installed";
    return "";
}

// A loop device with an ext4 file system, mounted; undone on every way out.
class LoopFileSystem {
public:
    // `mkfs_options` go to mkfs.ext4 ("-b 1024 -m 0": small blocks, none kept back for root).
    LoopFileSystem(const fs::path& dir, std::uint64_t mib, const std::string& mkfs_options = "")
        : image_(dir / "disco.img"), mount_(dir / "montado") {
        fs::create_directories(mount_);
        {
            std::ofstream(image_).close();
        }
        fs::resize_file(image_, mib << 20);
        if (!run("mkfs.ext4 -q -F " + mkfs_options + " '" + image_.string() + "' >/dev/null 2>&1")) return;
        device_ = run_output("losetup -f --show '" + image_.string() + "' 2>/dev/null");
        if (device_.empty()) return;
        mounted_ = run("mount '" + device_ + "' '" + mount_.string() + "' 2>/dev/null");
    }
    ~LoopFileSystem() {
        unmount();
        if (!device_.empty()) (void)run("losetup -d '" + device_ + "' 2>/dev/null");
    }
    LoopFileSystem(const LoopFileSystem&) = delete;
    LoopFileSystem& operator=(const LoopFileSystem&) = delete;

    [[nodiscard]] bool ready() const { return mounted_; }
    void unmount() {
        if (mounted_) mounted_ = !run("umount '" + mount_.string() + "'");
    }
    std::string operator/(std::string_view name) const { return (mount_ / name).string(); }
    const fs::path& image() const { return image_; }

private:
    fs::path image_;
    fs::path mount_;
    std::string device_;
    bool mounted_ = false;
};

}  // namespace teste
