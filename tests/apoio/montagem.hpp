#pragma once
// A small file system of its own for tests that need a real one: an image file made with the
// given mkfs, attached to a free loop device and mounted on a fresh folder; or a tmpfs of a
// given size. Unmounted and detached on every way out. Needs root; `ready()` says whether it
// worked and `why()` why not, so a test can skip with a clear message.

#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>
#include <utility>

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
        if (!run_quietly(mkfs + " " + quoted(m.image_))) {
            m.why_ = "`" + mkfs + "` failed or is not installed";
            return m;
        }
        m.device_ = run_output("losetup -f --show " + quoted(m.image_) + " 2>/dev/null");
        if (m.device_.empty()) {
            m.why_ = "no free loop device";
            return m;
        }
        const std::string with = options.empty() ? "" : "-o " + options + " ";
        m.mount("mount " + with + m.device_);
        if (!m.mounted_ && !fallback_type.empty()) m.mount("mount -t " + fallback_type + " " + with + m.device_);
        return m;
    }

    static Montagem tmpfs(const std::filesystem::path& dir, std::uint64_t bytes) {
        Montagem m(dir);
        if (m.can_mount(false)) m.mount("mount -t tmpfs -o size=" + std::to_string(bytes) + ",mode=0755 tmpfs");
        return m;
    }

    Montagem(Montagem&& other) noexcept
        : image_(std::move(other.image_)), point_(std::move(other.point_)), device_(std::exchange(other.device_, {})),
          why_(std::move(other.why_)), mounted_(std::exchange(other.mounted_, false)) {}
    Montagem& operator=(Montagem&&) = delete;
    Montagem(const Montagem&) = delete;
    Montagem& operator=(const Montagem&) = delete;
    ~Montagem() {
        unmount();
        if (!device_.empty()) (void)run_quietly("losetup -d " + device_);
    }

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

    // ext4 holds a share of its blocks back from every file (README); a test whose fill must
    // reach every free block has it given up.
    void give_up_ext4_reserve() const {
        std::ofstream(("/sys/fs/ext4/" + std::filesystem::path(device_).filename().string() + "/reserved_clusters")) << 0;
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
    void mount(const std::string& command) {
        mounted_ = run_quietly(command + " " + quoted(point_));
        if (!mounted_) why_ = "`" + command + "` failed (the kernel may lack this file system)";
    }

    std::filesystem::path image_;
    std::filesystem::path point_;
    std::string device_;
    std::string why_;
    bool mounted_ = false;
};

}  // namespace apoio
