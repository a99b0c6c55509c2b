#pragma once
// A loop device over a small image file, for tests that need a real block device. Attached
// with auto-clear, so the kernel detaches it when its last descriptor closes even if the test
// dies; the destructor detaches it at once and removes the image.

#include <fcntl.h>
#include <linux/loop.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

namespace bloco_io_teste {

class LoopDevice {
public:
    // Why no loop device can be had here, or "" when one can (root and /dev/loop-control).
    static std::string unavailable() {
        if (::geteuid() != 0) return "needs root to attach a loop device";
        if (::access("/dev/loop-control", F_OK) != 0) return "no /dev/loop-control on this machine";
        return "";
    }

    // Attaches an image of `size` bytes filled with `fill`; null with `why` set on failure.
    static std::unique_ptr<LoopDevice> attach(std::uint64_t size, std::uint8_t fill, std::string& why) {
        char image[] = "/tmp/velmora-loop-XXXXXX";
        const int image_fd = ::mkstemp(image);
        if (image_fd < 0) return fail(why, "mkstemp");
        std::unique_ptr<LoopDevice> loop(new LoopDevice(image));
        const std::vector<char> bytes(size, static_cast<char>(fill));
        const bool written = ::write(image_fd, bytes.data(), bytes.size()) == static_cast<ssize_t>(bytes.size());
        if (!written) {
            ::close(image_fd);
            return fail(why, "writing the image");
        }
        const int control = ::open("/dev/loop-control", O_RDWR | O_CLOEXEC);
        if (control < 0) {
            ::close(image_fd);
            return fail(why, "open /dev/loop-control");
        }
        // Another process may take the free number between asking and configuring: ask again.
        for (int attempt = 0; attempt < 20 && loop->fd_ < 0; ++attempt) {
            const int n = ::ioctl(control, LOOP_CTL_GET_FREE);
            if (n < 0) break;
            const std::string path = "/dev/loop" + std::to_string(n);
            const int fd = ::open(path.c_str(), O_RDWR | O_CLOEXEC);
            if (fd < 0) continue;
            loop_config config{};
            config.fd = static_cast<std::uint32_t>(image_fd);
            config.info.lo_flags = LO_FLAGS_AUTOCLEAR;
            if (::ioctl(fd, LOOP_CONFIGURE, &config) == 0) {
                loop->fd_ = fd;
                loop->path_ = path;
            } else {
                ::close(fd);
            }
        }
        ::close(control);
        ::close(image_fd);
        if (loop->fd_ < 0) return fail(why, "attaching a loop device");
        return loop;
    }

    ~LoopDevice() {
        if (fd_ >= 0) {
            (void)::ioctl(fd_, LOOP_CLR_FD, 0);
            ::close(fd_);
        }
        ::unlink(image_.c_str());
    }
    LoopDevice(const LoopDevice&) = delete;
    LoopDevice& operator=(const LoopDevice&) = delete;

    [[nodiscard]] const std::string& path() const { return path_; }

    // Detaches now (the image stays until destruction) and returns the image's bytes.
    std::vector<std::uint8_t> detach_and_read() {
        if (fd_ >= 0) {
            (void)::ioctl(fd_, LOOP_CLR_FD, 0);
            ::close(fd_);
            fd_ = -1;
        }
        std::ifstream in(image_, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }

private:
    explicit LoopDevice(std::string image) : image_(std::move(image)) {}
    static std::unique_ptr<LoopDevice> fail(std::string& why, const char* what) {
        why = std::string(what) + ": " + std::strerror(errno);
        return nullptr;
    }

    std::string image_;
    std::string path_;
    int fd_ = -1;
};

}  // namespace bloco_io_teste
