#pragma once
// A loop device over an image file, for tests that need a real block device. Attached with
// auto-clear, so the kernel detaches it when its last descriptor closes even if the test dies;
// the destructor detaches it at once and removes the image it made.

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

namespace apoio {

struct LoopOptions {
    bool direct_io = false;  // transfers bypass the image's page cache, as losetup --direct-io=on
    bool sparse = false;     // the image is one hole (reads as zeros, takes no room); `fill` unused
};

class LoopDevice {
public:
    // Why no loop device can be had here, or "" when one can (root and /dev/loop-control).
    static std::string unavailable() {
        if (::geteuid() != 0) return "needs root to attach a loop device";
        if (::access("/dev/loop-control", F_OK) != 0) return "no /dev/loop-control on this machine";
        return "";
    }

    // Attaches a new image of `size` bytes filled with `fill`; null with `why` set on failure.
    static std::unique_ptr<LoopDevice> attach(std::uint64_t size, std::uint8_t fill, std::string& why,
                                              LoopOptions options = {}) {
        char image[] = "/tmp/velmora-loop-XXXXXX";
        const int image_fd = ::mkstemp(image);
        if (image_fd < 0) return fail(why, "mkstemp");
        std::unique_ptr<LoopDevice> loop(new LoopDevice(image, true));
        bool made = false;
        if (options.sparse) {
            made = ::ftruncate(image_fd, static_cast<off_t>(size)) == 0;
        } else {
            const std::vector<char> bytes(size, static_cast<char>(fill));
            made = ::write(image_fd, bytes.data(), bytes.size()) == static_cast<ssize_t>(bytes.size());
        }
        if (!made) {
            ::close(image_fd);
            return fail(why, "making the image");
        }
        loop_config config{};
        config.fd = static_cast<std::uint32_t>(image_fd);
        config.info.lo_flags = LO_FLAGS_AUTOCLEAR | (options.direct_io ? LO_FLAGS_DIRECT_IO : 0);
        const bool attached = loop->configure(config);
        ::close(image_fd);
        if (!attached) return fail(why, "attaching a loop device");
        return loop;
    }

    // Attaches the bytes [offset, offset + size) of an existing image, which stays afterwards;
    // a size of 0 reaches to the image's end.
    static std::unique_ptr<LoopDevice> attach_window(const std::string& image, std::uint64_t offset,
                                                     std::uint64_t size, std::string& why) {
        const int image_fd = ::open(image.c_str(), O_RDWR | O_CLOEXEC);
        if (image_fd < 0) return fail(why, "open the image");
        std::unique_ptr<LoopDevice> loop(new LoopDevice(image, false));
        loop_config config{};
        config.fd = static_cast<std::uint32_t>(image_fd);
        config.info.lo_flags = LO_FLAGS_AUTOCLEAR;
        config.info.lo_offset = offset;
        config.info.lo_sizelimit = size;
        const bool attached = loop->configure(config);
        ::close(image_fd);
        if (!attached) return fail(why, "attaching a loop device");
        return loop;
    }

    ~LoopDevice() {
        detach();
        if (owns_image_) ::unlink(image_.c_str());
    }
    LoopDevice(const LoopDevice&) = delete;
    LoopDevice& operator=(const LoopDevice&) = delete;

    [[nodiscard]] const std::string& path() const { return path_; }
    [[nodiscard]] const std::string& image() const { return image_; }

    void detach() {
        if (fd_ >= 0) {
            (void)::ioctl(fd_, LOOP_CLR_FD, 0);
            ::close(fd_);
            fd_ = -1;
        }
    }

    // The image's bytes as they are now.
    [[nodiscard]] std::vector<std::uint8_t> read_image() const {
        std::ifstream in(image_, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }

    // Detaches now (the image stays until destruction) and returns the image's bytes.
    std::vector<std::uint8_t> detach_and_read() {
        detach();
        return read_image();
    }

private:
    LoopDevice(std::string image, bool owns_image) : image_(std::move(image)), owns_image_(owns_image) {}

    // Another process may take the free number between asking and configuring: ask again.
    bool configure(loop_config& config) {
        const int control = ::open("/dev/loop-control", O_RDWR | O_CLOEXEC);
        if (control < 0) return false;
        for (int attempt = 0; attempt < 20 && fd_ < 0; ++attempt) {
            const int n = ::ioctl(control, LOOP_CTL_GET_FREE);
            if (n < 0) break;
            const std::string path = "/dev/loop" + std::to_string(n);
            const int fd = ::open(path.c_str(), O_RDWR | O_CLOEXEC);
            if (fd < 0) continue;
            if (::ioctl(fd, LOOP_CONFIGURE, &config) == 0) {
                fd_ = fd;
                path_ = path;
            } else {
                ::close(fd);
            }
        }
        ::close(control);
        return fd_ >= 0;
    }

    static std::unique_ptr<LoopDevice> fail(std::string& why, const char* what) {
        why = std::string(what) + ": " + std::strerror(errno);
        return nullptr;
    }

    std::string image_;
    bool owns_image_ = false;
    std::string path_;
    int fd_ = -1;
};

}  // namespace apoio
