/*
 * Reads Linux system state (the mount table, swap areas, the sysfs block-device tree and udev
 * records) through a SystemView that puts a root folder in front of every absolute path, so the
 * same code can run on the live system or on a fixture tree. Text parsers (parse_mountinfo,
 * parse_swaps, parse_udev_record) are kept apart from the readers that fetch their input through
 * the view, and the readers return empty results when a read fails. Block devices are found by
 * resolving sysfs links lexically with join_link_target, then followed through their slaves and
 * holders folders. Name lists are ordered with natural_less. mount_again and unmount call the
 * kernel directly on real paths and do not go through any view.
 */
#include "plataforma/sistema.hpp"

#include <dirent.h>
#include <fcntl.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <charconv>
#include <memory>
#include <set>
#include <utility>

namespace plataforma {

// ---- SystemView -----------------------------------------------------------------------------

SystemView::SystemView(std::string root) : root_(std::move(root)) {
    while (root_.size() > 1 && root_.back() == '/') root_.pop_back();
    // Trailing slashes are stripped down to one character, so "/tmp/fx/" becomes "/tmp/fx" and
    // "///" becomes "/". An empty root becomes "/" so host_path always has a root to test.
    if (root_.empty()) root_ = "/";
}

// Paths must be absolute. With root "/tmp/fx", "/proc/swaps" maps to "/tmp/fx/proc/swaps". With
// root "/" the path passes through unchanged, which avoids a leading "//".
std::string SystemView::host_path(std::string_view path) const {
    if (root_ == "/") return std::string(path);
    return root_ + std::string(path);
}

// Reads until read returns 0 and does not depend on the size the file reports. The whole content
// is collected into one string.
Result<std::string> SystemView::read_file(std::string_view path) const {
    const std::string host = host_path(path);
    int fd;
    do {
        // Retries when a signal interrupts open. O_CLOEXEC keeps the descriptor out of exec'd
        // children, and O_NOCTTY stops a terminal device from becoming the controlling terminal.
        fd = ::open(host.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY);
    } while (fd < 0 && errno == EINTR);
    if (fd < 0) return std::unexpected(last_error("open", host));
    std::string text;
    char buf[4096];
    for (;;) {
        ssize_t n = ::read(fd, buf, sizeof buf);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            // The error is captured before close so that close cannot overwrite errno.
            IoError e = last_error("read", host);
            ::close(fd);
            return std::unexpected(e);
        }
        if (n == 0) break;
        text.append(buf, static_cast<std::size_t>(n));
    }
    ::close(fd);
    return text;
}

// readlink neither terminates its output nor reports truncation. A result that fills the whole
// buffer may be cut short, so the buffer doubles (256, 512, …) until the result is strictly
// shorter than the buffer.
Result<std::string> SystemView::read_link(std::string_view path) const {
    const std::string host = host_path(path);
    std::string target(256, '\0');
    for (;;) {
        ssize_t n = ::readlink(host.c_str(), target.data(), target.size());
        if (n < 0) return std::unexpected(last_error("readlink", host));
        if (static_cast<std::size_t>(n) < target.size()) {
            target.resize(static_cast<std::size_t>(n));
            return target;
        }
        target.resize(target.size() * 2);
    }
}

Result<std::vector<std::string>> SystemView::list_folder(std::string_view path) const {
    const std::string host = host_path(path);
    // The closedir deleter closes the stream on every return path, including the readdir error
    // path.
    std::unique_ptr<DIR, int (*)(DIR*)> dir(::opendir(host.c_str()), ::closedir);
    if (!dir) return std::unexpected(last_error("opendir", host));
    std::vector<std::string> names;
    // readdir returns null both at the end and on error. Clearing errno first is the only way to
    // tell the two apart afterwards.
    errno = 0;
    while (dirent* e = ::readdir(dir.get())) {
        std::string_view n = e->d_name;
        if (n != "." && n != "..") names.emplace_back(n);
    }
    if (errno != 0) return std::unexpected(last_error("readdir", host));
    // Byte-order sorting makes results independent of the order in which the filesystem returns
    // entries.
    std::sort(names.begin(), names.end());
    return names;
}

bool SystemView::exists(std::string_view path) const {
    struct stat st {};
    // lstat does not follow links, so a dangling symlink still counts as existing.
    return ::lstat(host_path(path).c_str(), &st) == 0;
}

Result<FsSpace> SystemView::fs_space(std::string_view mount_point) const {
    const std::string host = host_path(mount_point);
    struct statvfs s {};
    int rc;
    do {
        rc = ::statvfs(host.c_str(), &s);
    } while (rc != 0 && errno == EINTR);
    if (rc != 0) return std::unexpected(last_error("statvfs", host));
    // Uses f_bavail (space free to unprivileged users), not f_bfree. Both counts are widened to 64
    // bits before being multiplied by the fragment size.
    return FsSpace{static_cast<std::uint64_t>(s.f_blocks) * s.f_frsize,
                   static_cast<std::uint64_t>(s.f_bavail) * s.f_frsize};
}

const SystemView& live_system() {
    // Function-local static: it is built once on the first call, and the language makes that
    // initialisation thread-safe.
    static const SystemView live("/");
    return live;
}

// ---- helpers --------------------------------------------------------------------------------

namespace {

// Splits on runs of spaces and tabs and never yields empty fields, so "a  b\t" gives {"a","b"}.
// The views point into line and must not outlive it.
std::vector<std::string_view> split_fields(std::string_view line) {
    std::vector<std::string_view> out;
    std::size_t i = 0;
    while (i < line.size()) {
        while (i < line.size() && (line[i] == ' ' || line[i] == '\t')) ++i;
        std::size_t j = i;
        while (j < line.size() && line[j] != ' ' && line[j] != '\t') ++j;
        if (j > i) out.push_back(line.substr(i, j - i));
        i = j;
    }
    return out;
}

template <class F>
void for_each_line(std::string_view text, F&& f) {
    while (!text.empty()) {
        std::size_t nl = text.find('\n');
        f(text.substr(0, nl));
        if (nl == std::string_view::npos) break;
        text.remove_prefix(nl + 1);
    }
}

// Succeeds only if the whole string is a decimal number that fits in 32 bits. Empty text, a sign
// or trailing text such as "1x" fails.
bool parse_u32(std::string_view s, std::uint32_t& out) {
    auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
    return ec == std::errc() && p == s.data() + s.size();
}

std::string trim(std::string_view s) {
    // NUL counts as whitespace, so stray terminators at either end are dropped along with spaces
    // and line ends.
    auto space = [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\0'; };
    while (!s.empty() && space(s.front())) s.remove_prefix(1);
    while (!s.empty() && space(s.back())) s.remove_suffix(1);
    return std::string(s);
}

// "/a/b" gives "b", "b" gives "b", and "/a/" gives the empty string.
std::string_view basename_of(std::string_view path) {
    std::size_t slash = path.rfind('/');
    return slash == std::string_view::npos ? path : path.substr(slash + 1);
}

// "/a/b" gives "/a", "/b" gives "/", and "b" with no slash gives ".".
std::string_view dirname_of(std::string_view path) {
    std::size_t slash = path.rfind('/');
    if (slash == std::string_view::npos) return ".";
    return slash == 0 ? std::string_view("/") : path.substr(0, slash);
}

std::string read_trimmed(const SystemView& view, const std::string& path) {
    auto text = view.read_file(path);
    // Any read error yields an empty string, so callers cannot tell a missing file from an empty
    // one.
    return text ? trim(*text) : std::string();
}

std::optional<BlockDevice> device_at_link(const SystemView& view, std::string_view link) {
    auto target = view.read_link(link);
    if (!target) return std::nullopt;
    BlockDevice d;
    // A relative link target is resolved against the link's own folder, giving the device's
    // absolute sysfs folder. The device is a partition when that folder holds a "partition"
    // attribute.
    d.sys_path = join_link_target(dirname_of(link), *target);
    d.name = std::string(basename_of(d.sys_path));
    d.partition = view.exists(d.sys_path + "/partition");
    return d;
}

int hex_value(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

}  // namespace

// Decodes a backslash followed by exactly three octal digits into one byte, the form mountinfo
// uses for a space ("\040"). Any other backslash is copied as it is.
std::string decode_octal_escapes(std::string_view text) {
    auto oct = [&](std::size_t k) { return text[k] >= '0' && text[k] <= '7'; };
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\\' && i + 3 < text.size() && oct(i + 1) && oct(i + 2) && oct(i + 3)) {
            out.push_back(static_cast<char>(((text[i + 1] - '0') << 6) | ((text[i + 2] - '0') << 3) | (text[i + 3] - '0')));
            i += 3;
            continue;
        }
        out.push_back(text[i]);
    }
    return out;
}

// Decodes "\xHH" with two hex digits of either case into one byte, so "\x41" becomes 'A'.
// Incomplete escapes are copied unchanged.
std::string decode_hex_escapes(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\\' && i + 3 < text.size() && text[i + 1] == 'x' && hex_value(text[i + 2]) >= 0 &&
            hex_value(text[i + 3]) >= 0) {
            out.push_back(static_cast<char>(hex_value(text[i + 2]) * 16 + hex_value(text[i + 3])));
            i += 3;
            continue;
        }
        out.push_back(text[i]);
    }
    return out;
}

// Lexical path join with no filesystem access: empty and "." parts are dropped, and ".." removes
// one part or is ignored at the root. With folder "/sys/dev/block" and target
// "../../devices/pci0/block/sda", the parts go sys,dev,block → sys → devices,pci0,block,sda,
// giving "/sys/devices/pci0/block/sda".
std::string join_link_target(std::string_view folder, std::string_view target) {
    std::vector<std::string_view> parts;
    auto push_all = [&](std::string_view p) {
        while (!p.empty()) {
            std::size_t slash = p.find('/');
            std::string_view part = p.substr(0, slash);
            if (part == "..") {
                if (!parts.empty()) parts.pop_back();
            } else if (!part.empty() && part != ".") {
                parts.push_back(part);
            }
            if (slash == std::string_view::npos) break;
            p.remove_prefix(slash + 1);
        }
    };
    // An absolute target discards the folder entirely.
    if (target.empty() || target.front() != '/') push_all(folder);
    push_all(target);
    std::string out;
    for (auto p : parts) {
        out += '/';
        out += p;
    }
    // When every part has been popped, the result is "/" rather than an empty string.
    return out.empty() ? "/" : out;
}

namespace {

// sd, vd, hd and xvd disks are lettered a…z, then aa…zz, then aaa…: the 27th disk "sdaa" comes
// after "sdz". Returns the length of the letter run after such a prefix, or 0.
std::size_t disk_letters(std::string_view name) {
    // Returns the length of the lowercase run after the first matching prefix, so "sdab1" gives 2
    // and "nvme0n1" gives 0.
    for (std::string_view prefix : {"xvd", "sd", "vd", "hd"}) {
        if (!name.starts_with(prefix)) continue;
        std::size_t i = prefix.size();
        while (i < name.size() && name[i] >= 'a' && name[i] <= 'z') ++i;
        return i - prefix.size();
    }
    return 0;
}

// Compares runs of digits by their numeric value, so "sda2" sorts before "sda10". Leading zeros
// are ignored when comparing values.
bool digit_aware_less(std::string_view a, std::string_view b) {
    std::size_t i = 0, j = 0;
    auto digit = [](char c) { return c >= '0' && c <= '9'; };
    while (i < a.size() && j < b.size()) {
        if (digit(a[i]) && digit(b[j])) {
            std::size_t i2 = i, j2 = j;
            while (i2 < a.size() && digit(a[i2])) ++i2;
            while (j2 < b.size() && digit(b[j2])) ++j2;
            std::string_view na = a.substr(i, i2 - i), nb = b.substr(j, j2 - j);
            while (na.size() > 1 && na.front() == '0') na.remove_prefix(1);
            while (nb.size() > 1 && nb.front() == '0') nb.remove_prefix(1);
            // After leading zeros are removed, a shorter digit run is the smaller number. Equal
            // lengths compare as text, which matches numeric order.
            if (na.size() != nb.size()) return na.size() < nb.size();
            if (na != nb) return na < nb;
            i = i2;
            j = j2;
        } else {
            if (a[i] != b[j]) return static_cast<unsigned char>(a[i]) < static_cast<unsigned char>(b[j]);
            ++i;
            ++j;
        }
    }
    // When one name is a prefix of the other, the shorter one wins, so "sda" sorts before "sda1".
    // A tie, such as "a01" against "a1", falls back to plain comparison. Distinct names therefore
    // never compare equal, which std::set relies on.
    if ((a.size() - i) != (b.size() - j)) return (a.size() - i) < (b.size() - j);
    return a < b;
}

}  // namespace

bool natural_less(std::string_view a, std::string_view b) {
    std::size_t la = disk_letters(a), lb = disk_letters(b);
    // Applies only when both names carry disk letter runs of different lengths and share their
    // first two characters. Then "sdb" (1 letter) sorts before "sdaa" (2 letters), which plain
    // comparison would reverse.
    if (la && lb && la != lb && a.substr(0, 2) == b.substr(0, 2)) return la < lb;
    return digit_aware_less(a, b);
}

// ---- mounts, swaps, program -----------------------------------------------------------------

std::vector<MountEntry> parse_mountinfo(std::string_view text) {
    std::vector<MountEntry> mounts;
    for_each_line(text, [&](std::string_view line) {
        auto f = split_fields(line);
        // id parent major:minor root mount-point options [optional…] - fstype source super-options
        auto dash = std::find(f.begin() + std::min<std::size_t>(f.size(), 6), f.end(), "-");
        // Lines without a separator, or without both fs type and source after it, are skipped
        // silently.
        if (f.size() < 6 || dash == f.end() || f.end() - dash < 3) return;
        std::string_view dev = f[2];
        std::size_t colon = dev.find(':');
        MountEntry m;
        // Field 2 such as "8:1" gives major 8 and minor 1. Any malformed number drops the whole
        // line.
        if (colon == std::string_view::npos || !parse_u32(dev.substr(0, colon), m.major) ||
            !parse_u32(dev.substr(colon + 1), m.minor))
            return;
        m.root = decode_octal_escapes(f[3]);
        m.mount_point = decode_octal_escapes(f[4]);
        m.mount_options = decode_octal_escapes(f[5]);
        m.fs_type = decode_octal_escapes(dash[1]);
        m.source = decode_octal_escapes(dash[2]);
        // Super options are optional, so options stays at its default when the line ends after the
        // source.
        if (f.end() - dash >= 4) m.options = decode_octal_escapes(dash[3]);
        mounts.push_back(std::move(m));
    });
    return mounts;
}

std::vector<MountEntry> read_mounts(const SystemView& view) {
    auto text = view.read_file("/proc/self/mountinfo");
    // A read failure gives an empty list, the same result as a system with no mounts.
    return text ? parse_mountinfo(*text) : std::vector<MountEntry>{};
}

std::vector<SwapArea> parse_swaps(std::string_view text) {
    std::vector<SwapArea> areas;
    bool header = true;
    for_each_line(text, [&](std::string_view line) {
        // std::exchange returns true only for the first line, so only the header is skipped.
        if (std::exchange(header, false)) return;  // "Filename Type Size Used Priority"
        auto f = split_fields(line);
        if (f.size() < 2) return;
        // The second column says whether the area is a partition or something else, such as a swap
        // file.
        areas.push_back({decode_octal_escapes(f[0]), f[1] == "partition"});
    });
    return areas;
}

std::vector<SwapArea> read_swaps(const SystemView& view) {
    auto text = view.read_file("/proc/swaps");
    return text ? parse_swaps(*text) : std::vector<SwapArea>{};
}

std::optional<std::string> program_path(const SystemView& view) {
    auto target = view.read_link("/proc/self/exe");
    if (!target) return std::nullopt;
    return *target;
}

// ---- block devices --------------------------------------------------------------------------

std::optional<BlockDevice> block_device_by_number(const SystemView& view, std::uint32_t major, std::uint32_t minor) {
    // For example, major 8 and minor 1 look up the link "/sys/dev/block/8:1".
    return device_at_link(view, "/sys/dev/block/" + std::to_string(major) + ":" + std::to_string(minor));
}

std::optional<BlockDevice> block_device_by_name(const SystemView& view, std::string_view name) {
    // Rejects names that could leave /sys/class/block through a slash or a dot entry.
    if (name.empty() || name.find('/') != std::string_view::npos || name == "." || name == "..") return std::nullopt;
    return device_at_link(view, "/sys/class/block/" + std::string(name));
}

std::optional<BlockDevice> block_device_by_node(const SystemView& view, std::string_view node) {
    if (!node.starts_with("/dev/")) return std::nullopt;
    std::string path(node);
    // udev makes /dev/mapper/*, /dev/disk/by-*/* and friends links to the kernel's node.
    for (int hop = 0; hop < 16; ++hop) {
        auto target = view.read_link(path);
        if (!target) break;
        path = join_link_target(dirname_of(path), *target);
    }
    // For example, /dev/disk/by-uuid/X pointing to ../../sda1 resolves to /dev/sda1 and looks up
    // "sda1".
    if (auto d = block_device_by_name(view, basename_of(path))) return d;
    // Without udev, device-mapper makes /dev/mapper/NAME a node of its own: find the dm device
    // that carries that name.
    if (path.starts_with("/dev/mapper/")) {
        std::string_view wanted = basename_of(path);
        // A linear scan over every dm-* device, comparing its dm/name attribute with the node's
        // name.
        for (const auto& name : block_names(view))
            if (name.starts_with("dm-") && read_trimmed(view, "/sys/block/" + name + "/dm/name") == wanted)
                return block_device_by_name(view, name);
    }
    return std::nullopt;
}

std::vector<std::string> backing_disks(const SystemView& view, const BlockDevice& device) {
    // The set is ordered by natural_less and removes duplicates, so a disk reached through several
    // slaves is listed once.
    std::set<std::string, bool (*)(std::string_view, std::string_view)> found(natural_less);
    // Depth-limited: sysfs links form no cycles, but a damaged fixture or a race must not hang.
    auto visit = [&](auto& self, BlockDevice d, int depth) -> void {
        if (depth > 16) return;
        // A partition folder sits inside its disk's folder, so the disk is the parent:
        // ".../block/sda/sda1" becomes ".../block/sda".
        if (d.partition) {
            d.sys_path = std::string(dirname_of(d.sys_path));
            d.name = std::string(basename_of(d.sys_path));
            d.partition = false;
        }
        auto slaves = view.list_folder(d.sys_path + "/slaves");
        // A device with slaves is replaced by them recursively. A device whose slaves folder is
        // missing, unreadable or empty is a leaf and is recorded.
        if (slaves && !slaves->empty()) {
            for (const auto& s : *slaves)
                if (auto member = device_at_link(view, d.sys_path + "/slaves/" + s)) self(self, *member, depth + 1);
            return;
        }
        found.insert(d.name);
    };
    visit(visit, device, 0);
    return {found.begin(), found.end()};
}

// Collects holders transitively with a stack, in discovery order and without duplicates. The
// starting name is not included unless it shows up as a holder. The guard caps the work at 256
// lookups.
std::vector<std::string> holder_names(const SystemView& view, std::string_view name) {
    std::vector<std::string> out;
    std::vector<std::string> pending{std::string(name)};
    for (int guard = 0; !pending.empty() && guard < 256; ++guard) {
        std::string current = pending.back();
        pending.pop_back();
        auto dev = block_device_by_name(view, current);
        if (!dev) continue;
        auto holders = view.list_folder(dev->sys_path + "/holders");
        if (!holders) continue;
        for (const auto& h : *holders) {
            if (std::find(out.begin(), out.end(), h) != out.end()) continue;
            out.push_back(h);
            pending.push_back(h);
        }
    }
    return out;
}

std::vector<std::string> block_names(const SystemView& view) {
    auto names = view.list_folder("/sys/block");
    if (!names) return {};
    // Re-sorts the byte-ordered listing into natural order, so "sdz" comes before "sdaa".
    std::sort(names->begin(), names->end(), [](const std::string& a, const std::string& b) { return natural_less(a, b); });
    return *names;
}

std::vector<std::string> partition_names(const SystemView& view, std::string_view disk) {
    auto dev = block_device_by_name(view, disk);
    if (!dev) return {};
    auto entries = view.list_folder(dev->sys_path);
    if (!entries) return {};
    std::vector<std::string> parts;
    for (const auto& e : *entries)
        if (view.exists(dev->sys_path + "/" + e + "/partition")) parts.push_back(e);
    std::sort(parts.begin(), parts.end(), [](const std::string& a, const std::string& b) { return natural_less(a, b); });
    return parts;
}

// Tests whole components of the resolved sysfs path, and the first match wins. "usb1" and "ata3"
// match, but bare "usb" does not.
DeviceBus device_bus(const BlockDevice& device) {
    std::string_view p = device.sys_path;
    auto has_component = [&](auto&& pred) {
        std::string_view rest = p;
        while (!rest.empty()) {
            std::size_t slash = rest.find('/');
            if (pred(rest.substr(0, slash))) return true;
            if (slash == std::string_view::npos) break;
            rest.remove_prefix(slash + 1);
        }
        return false;
    };
    auto digits_after = [](std::string_view c, std::string_view prefix) {
        return c.size() > prefix.size() && c.starts_with(prefix) &&
               std::all_of(c.begin() + static_cast<std::ptrdiff_t>(prefix.size()), c.end(),
                           [](char ch) { return ch >= '0' && ch <= '9'; });
    };
    // USB first: a card reader or an NVMe enclosure on USB is a USB device to the user.
    if (has_component([&](std::string_view c) { return digits_after(c, "usb"); })) return DeviceBus::Usb;
    if (has_component([](std::string_view c) { return c.starts_with("nvme"); })) return DeviceBus::Nvme;
    if (has_component([&](std::string_view c) { return digits_after(c, "ata"); })) return DeviceBus::Ata;
    if (has_component([](std::string_view c) { return c.starts_with("mmc"); })) return DeviceBus::Mmc;
    // Loop and network block devices are recognised by name when no bus component matched.
    if (device.name.starts_with("loop")) return DeviceBus::Loop;
    if (device.name.starts_with("nbd")) return DeviceBus::NetworkBlock;
    return DeviceBus::Other;
}

// Only "E:" lines are used. "E:ID_FS_TYPE=ext4" maps ID_FS_TYPE to ext4. The split is at the first
// '=', so values may contain '='. emplace keeps the first value of a repeated key.
std::map<std::string, std::string> parse_udev_record(std::string_view text) {
    std::map<std::string, std::string> props;
    for_each_line(text, [&](std::string_view line) {
        if (!line.starts_with("E:")) return;
        line.remove_prefix(2);
        std::size_t eq = line.find('=');
        if (eq == std::string_view::npos) return;
        props.emplace(std::string(line.substr(0, eq)), std::string(line.substr(eq + 1)));
    });
    return props;
}

std::map<std::string, std::string> udev_properties(const SystemView& view, std::string_view name) {
    auto dev = block_device_by_name(view, name);
    if (!dev) return {};
    // The dev attribute holds "major:minor", so disk 8:0 is read from "/run/udev/data/b8:0".
    std::string number = read_trimmed(view, dev->sys_path + "/dev");
    if (number.empty()) return {};
    auto text = view.read_file("/run/udev/data/b" + number);
    return text ? parse_udev_record(*text) : std::map<std::string, std::string>{};
}

DiskFacts disk_facts(const SystemView& view, const BlockDevice& disk) {
    const std::string& s = disk.sys_path;
    auto udev = udev_properties(view, disk.name);
    // Prefers the hex-escaped KEY_ENC form once decoded, then the plain KEY, otherwise empty. Both
    // forms are trimmed.
    auto from_udev = [&](const char* key) -> std::string {
        std::string enc = std::string(key) + "_ENC";
        if (auto it = udev.find(enc); it != udev.end()) return trim(decode_hex_escapes(it->second));
        if (auto it = udev.find(key); it != udev.end()) return trim(it->second);
        return {};
    };
    DiskFacts f;
    f.vendor = read_trimmed(view, s + "/device/vendor");
    // Virtio and PCI ids ("0x1af4") are numbers, not names.
    if (f.vendor.starts_with("0x")) f.vendor.clear();
    f.model = read_trimmed(view, s + "/device/model");
    if (f.model.empty()) f.model = read_trimmed(view, s + "/device/name");
    // udev supplies vendor and model only when sysfs gave neither, so the two sources are never
    // mixed in one pair.
    if (f.vendor.empty() && f.model.empty()) {
        f.vendor = from_udev("ID_VENDOR");
        f.model = from_udev("ID_MODEL");
    }
    // Serial sources are tried in order: udev's short serial, then device/serial, then serial.
    f.serial = from_udev("ID_SERIAL_SHORT");
    if (f.serial.empty()) f.serial = read_trimmed(view, s + "/device/serial");
    if (f.serial.empty()) f.serial = read_trimmed(view, s + "/serial");
    f.removable = read_trimmed(view, s + "/removable") == "1";
    std::string rot = read_trimmed(view, s + "/queue/rotational");
    // Anything other than exactly "0" or "1" leaves rotational at its default.
    if (rot == "0" || rot == "1") f.rotational = rot == "1";
    std::uint64_t sectors = 0;
    std::string size = read_trimmed(view, s + "/size");
    // The whole trimmed text must parse. Counts above UINT64_MAX/512 are rejected so that the
    // multiplication cannot wrap. On any failure size_bytes keeps its default.
    auto [p, ec] = std::from_chars(size.data(), size.data() + size.size(), sectors);
    // The size file counts 512-byte units whatever the device's sector size.
    if (ec == std::errc() && p == size.data() + size.size() && sectors <= UINT64_MAX / 512) f.size_bytes = sectors * 512;
    auto slaves = view.list_folder(s + "/slaves");
    f.has_slaves = slaves && !slaves->empty();
    // Missing or empty loop/backing_file both mean no backing file.
    f.backing_file = !read_trimmed(view, s + "/loop/backing_file").empty();
    f.hidden = read_trimmed(view, s + "/hidden") == "1";
    f.bus = device_bus(disk);
    return f;
}

namespace {

// Each option of a comma-separated list ("rw,nosuid,relatime").
template <typename F>
void for_each_option(std::string_view options, F&& f) {
    // An empty list makes no calls, and "a,,b" yields "a", "", "b". A trailing comma adds no empty
    // item.
    while (!options.empty()) {
        const auto comma = options.find(',');
        f(options.substr(0, comma));
        options = comma == std::string_view::npos ? std::string_view() : options.substr(comma + 1);
    }
}

// The mount(2) flag of one of a mount's own options; 0 for those it does not set.
unsigned long mount_flag(std::string_view option) {
    static constexpr std::pair<std::string_view, unsigned long> flags[] = {
        {"ro", MS_RDONLY},        {"nosuid", MS_NOSUID},         {"nodev", MS_NODEV},
        {"noexec", MS_NOEXEC},    {"sync", MS_SYNCHRONOUS},      {"dirsync", MS_DIRSYNC},
        {"noatime", MS_NOATIME},  {"nodiratime", MS_NODIRATIME}, {"relatime", MS_RELATIME},
        {"strictatime", MS_STRICTATIME}, {"lazytime", MS_LAZYTIME}, {"nosymfollow", MS_NOSYMFOLLOW},
    };
    // A linear lookup. "rw" and unknown options give 0, so a mount without "ro" is remounted
    // read-write.
    for (const auto& [name, flag] : flags)
        if (option == name) return flag;
    return 0;
}

}  // namespace

Result<void> mount_again(const MountEntry& was, std::string_view device) {
    // FUSE types are refused with ENOTSUP before any system call.
    if (was.fs_type.starts_with("fuse")) return std::unexpected(IoError::from_errno(ENOTSUP, "mount", was.mount_point));
    unsigned long flags = 0;
    // The per-mount options (field 5 of mountinfo) become mount(2) flags, and unrecognised options
    // add nothing.
    for_each_option(was.mount_options, [&](std::string_view option) { flags |= mount_flag(option); });
    // The file system's own options, less the read-only state that the mount's flags carry.
    std::string data;
    for_each_option(was.options, [&](std::string_view option) {
        // The super options go to the filesystem as data, minus rw and ro. For example,
        // "rw,errors=remount-ro" becomes "errors=remount-ro".
        if (option != "rw" && option != "ro") data += (data.empty() ? "" : ",") + std::string(option);
    });
    const std::string source(device);
    // Mounts the given device, not was.source, at the old mount point, on the real filesystem
    // rather than through any SystemView root.
    if (::mount(source.c_str(), was.mount_point.c_str(), was.fs_type.c_str(), flags, data.c_str()) != 0)
        return std::unexpected(last_error("mount", was.mount_point));
    return {};
}

Result<void> unmount(std::string_view mount_point) {
    std::string p(mount_point);
    // Flags 0 means no forced or lazy detach, so a busy mount fails with the errno that umount2
    // sets.
    if (::umount2(p.c_str(), 0) != 0) return std::unexpected(last_error("umount", p));
    return {};
}

}  // namespace plataforma
