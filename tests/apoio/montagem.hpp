#pragma once
// A small file system of its own for tests that need a real one: an image file made with the
// given mkfs, attached to a loop device and mounted on a fresh folder; a block device the test
// already holds, formatted and mounted; or a tmpfs of a given size. Unmounted, and the loop
// device it attached detached, on every way out, also when an assertion ends the test early.
// Needs root; `ready()` says whether it worked and `why()` why not, so a test can skip with a
// clear message. And a single mount (a bind, an overlay) undone at the end of its scope.

#include <sched.h>
#include <sys/mount.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <sstream>
#include <string>
#include <string_view>
#include <utility>

#include "apoio/laco.hpp"

namespace apoio {

inline bool run_quietly(const std::string& command) { return std::system((command + " >/dev/null 2>&1").c_str()) == 0; }

inline std::string run_output(const std::string& command) {
    std::string out;
    if (FILE* p = ::popen(command.c_str(), "r")) {
        char buffer[256];
        while (std::fgets(buffer, sizeof buffer, p)) out += buffer;
        ::pclose(p);
    }
    while (!out.empty() && (out.back() == '\n' || out.back() == ' ')) out.pop_back();
    return out;
}

inline std::string quoted(const std::filesystem::path& p) { return "'" + p.string() + "'"; }

// Whether every one of the space-separated programs is installed.
inline bool have_tools(const std::string& names) { return run_quietly("command -v " + names); }

// Moves the calling process into a mount namespace of its own whose mounts propagate nowhere.
// The new namespace starts with a copy of every mount, other tests' loop mounts under the
// temporary folder among them, and a copy keeps its file system and device busy until the
// process ends: the other test's unmount would leave its device held, and its exclusive open
// or detach would fail. So those copies are let go here at once. False where it is not allowed.
inline bool own_mount_namespace() {
    if (::geteuid() != 0 || ::unshare(CLONE_NEWNS) != 0) return false;
    if (::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0) return false;
    const std::string temp = std::filesystem::temp_directory_path().lexically_normal().string();
    const std::string below = temp.ends_with('/') ? temp : temp + "/";
    std::ifstream table("/proc/self/mountinfo");
    for (std::string line; std::getline(table, line);) {
        std::istringstream fields(line);
        std::string id, parent, devno, root, point;
        if (!(fields >> id >> parent >> devno >> root >> point)) continue;
        // Mount points are written with octal escapes for space, tab, newline and backslash.
        std::string path;
        for (std::size_t i = 0; i < point.size(); ++i) {
            if (point[i] == '\\' && i + 3 < point.size()) {
                path += static_cast<char>(std::stoi(point.substr(i + 1, 3), nullptr, 8));
                i += 3;
            } else {
                path += point[i];
            }
        }
        // A folder above is detached with everything below it; a later entry then fails harmlessly.
        if (path.starts_with(below)) ::umount2(path.c_str(), MNT_DETACH);
    }
    return true;
}

class Montagem {
public:
    // `mkfs` is the command that formats the image, its path appended ("mkfs.ext4 -q -F");
    // `fallback_type` is a mount type to try when the kernel cannot mount it ("exfat-fuse").
    static Montagem loop(const std::filesystem::path& dir, std::uint64_t mib, const std::string& mkfs,
                         const std::string& options = "", const std::string& fallback_type = "") {
        Montagem m(dir);
        if (!m.can_mount(true)) return m;
        {
            std::ofstream(m.image_).close();
        }
        std::filesystem::resize_file(m.image_, mib << 20);
        if (!m.format(mkfs, m.image_.string())) return m;
        m.loop_ = LoopDevice::attach_window(m.image_.string(), 0, 0, m.why_);
        if (!m.loop_) return m;
        m.device_ = m.loop_->path();
        m.mount_device(options, fallback_type);
        return m;
    }

    // `device`, which the test attached and keeps, formatted by `mkfs` and mounted with `options`.
    static Montagem device(const std::filesystem::path& dir, const std::string& device, const std::string& mkfs,
                           const std::string& options = "") {
        Montagem m(dir);
        if (!m.can_mount(false) || !m.format(mkfs, device)) return m;
        m.device_ = device;
        m.mount_device(options, "");
        return m;
    }

    static Montagem tmpfs(const std::filesystem::path& dir, std::uint64_t bytes) {
        Montagem m(dir);
        if (m.can_mount(false)) m.mount("mount -t tmpfs -o size=" + std::to_string(bytes) + ",mode=0755 tmpfs");
        return m;
    }

    Montagem(Montagem&& other) noexcept
        : image_(std::move(other.image_)), point_(std::move(other.point_)), loop_(std::move(other.loop_)),
          device_(std::move(other.device_)), why_(std::move(other.why_)),
          mounted_(std::exchange(other.mounted_, false)) {}
    Montagem& operator=(Montagem&&) = delete;
    Montagem(const Montagem&) = delete;
    Montagem& operator=(const Montagem&) = delete;
    // The loop device, if it made one, is detached after the unmount.
    ~Montagem() { unmount(); }

    [[nodiscard]] bool ready() const { return mounted_; }
    [[nodiscard]] const std::string& why() const { return why_; }
    [[nodiscard]] const std::filesystem::path& point() const { return point_; }
    [[nodiscard]] const std::filesystem::path& image() const { return image_; }
    [[nodiscard]] const std::string& device() const { return device_; }
    std::string operator/(std::string_view name) const { return (point_ / name).string(); }

    void unmount() {
        if (mounted_) mounted_ = !run_quietly("umount " + quoted(point_));
    }

    // Whether the raw image holds `text` anywhere (unmount first, so that all of it is written).
    [[nodiscard]] bool image_holds(std::string_view text) const {
        std::ifstream in(image_, std::ios::binary);
        const std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
        return bytes.find(text) != std::string::npos;
    }

private:
    explicit Montagem(const std::filesystem::path& dir) : image_(dir / "disco.img"), point_(dir / "montado") {
        std::filesystem::create_directories(point_);
    }
    bool can_mount(bool loop) {
        if (::geteuid() != 0) why_ = "needs root to mount a file system";
        else if (loop && ::access("/dev/loop-control", F_OK) != 0) why_ = "no loop devices on this machine";
        return why_.empty();
    }
    bool format(const std::string& mkfs, const std::string& target) {
        if (run_quietly(mkfs + " " + apoio::quoted(target))) return true;
        why_ = "`" + mkfs + "` failed or is not installed";
        return false;
    }
    void mount_device(const std::string& options, const std::string& fallback_type) {
        const std::string with = options.empty() ? "" : "-o " + options + " ";
        mount("mount " + with + device_);
        if (!mounted_ && !fallback_type.empty()) mount("mount -t " + fallback_type + " " + with + device_);
    }
    void mount(const std::string& command) {
        mounted_ = run_quietly(command + " " + quoted(point_));
        if (!mounted_) why_ = "`" + command + "` failed (the kernel may lack this file system)";
    }

    std::filesystem::path image_;
    std::filesystem::path point_;
    std::unique_ptr<LoopDevice> loop_;
    std::string device_;
    std::string why_;
    bool mounted_ = false;
};

// One mount(2) for one test, undone at the end of the scope. Detached lazily, so that even a
// busy mount has left the tree before the folders below it are removed.
class MountGuard {
public:
    MountGuard(const char* source, const std::string& target, const char* type, unsigned long flags,
               const char* data = nullptr)
        : target_(target), ok_(::mount(source, target.c_str(), type, flags, data) == 0) {}
    ~MountGuard() {
        if (ok_) (void)::umount2(target_.c_str(), MNT_DETACH);
    }
    MountGuard(const MountGuard&) = delete;
    MountGuard& operator=(const MountGuard&) = delete;
    [[nodiscard]] bool ok() const { return ok_; }

private:
    std::string target_;
    bool ok_;
};

}  // namespace apoio
