#pragma once
// The system's description of itself: mounted file systems, block devices in sysfs, the udev
// database, swap areas, file-system sizes and the running program's path.
//
// Everything is read through a SystemView whose root folder is "/" for the live system; tests
// point the root at a fixture tree (and replace fs_space), so the logic above runs without
// root and without real devices. Paths passed to a view are always absolute, as seen from its
// root ("/sys/block").

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "plataforma/erro.hpp"

namespace plataforma {

struct FsSpace {
    std::uint64_t total = 0;      // f_blocks * f_frsize
    std::uint64_t available = 0;  // f_bavail * f_frsize: free for an unprivileged caller
};

class SystemView {
public:
    explicit SystemView(std::string root = "/");
    virtual ~SystemView() = default;
    SystemView(const SystemView&) = default;
    SystemView& operator=(const SystemView&) = default;

    [[nodiscard]] const std::string& root() const { return root_; }

    // The whole contents of a (small) file.
    [[nodiscard]] virtual Result<std::string> read_file(std::string_view path) const;
    // The target of a symbolic link, as stored.
    [[nodiscard]] virtual Result<std::string> read_link(std::string_view path) const;
    // The names in a folder, sorted bytewise, without "." and "..".
    [[nodiscard]] virtual Result<std::vector<std::string>> list_folder(std::string_view path) const;
    // Whether something exists at the path (without following a final link).
    [[nodiscard]] virtual bool exists(std::string_view path) const;
    // statvfs of a mount point.
    [[nodiscard]] virtual Result<FsSpace> fs_space(std::string_view mount_point) const;

    // The path joined onto the root.
    [[nodiscard]] std::string host_path(std::string_view path) const;

private:
    std::string root_;
};

// The live system.
[[nodiscard]] const SystemView& live_system();

// ---- /proc/self/mountinfo -------------------------------------------------------------------

struct MountEntry {
    std::uint32_t major = 0;
    std::uint32_t minor = 0;
    std::string root;         // the folder of the file system that is mounted here ("/" for all of it)
    std::string mount_point;  // octal escapes decoded
    std::string fs_type;      // "ext4", "vfat", "fuseblk", …
    std::string source;       // "/dev/sda1", "tmpfs", "server:/export", … (escapes decoded)
    std::string options;      // the file system's own options: "rw,lowerdir=/a,upperdir=/b", …
    std::string mount_options;  // this mount's own: "ro,nosuid,nodev,relatime", …
};
// Lines that cannot be read are skipped.
[[nodiscard]] std::vector<MountEntry> parse_mountinfo(std::string_view text);
// The mounts of the view's /proc/self/mountinfo (empty when unreadable).
[[nodiscard]] std::vector<MountEntry> read_mounts(const SystemView& view);

// ---- /proc/swaps ----------------------------------------------------------------------------

struct SwapArea {
    std::string file;  // "/dev/sda3" or "/swapfile", escapes decoded
    bool partition = false;
};
[[nodiscard]] std::vector<SwapArea> parse_swaps(std::string_view text);
[[nodiscard]] std::vector<SwapArea> read_swaps(const SystemView& view);

// ---- the running program --------------------------------------------------------------------

// The link /proc/self/exe; absent when it cannot be read.
[[nodiscard]] std::optional<std::string> program_path(const SystemView& view);

// ---- block devices in sysfs -----------------------------------------------------------------

// One block device as sysfs shows it.
struct BlockDevice {
    std::string name;      // kernel name: "sda", "sda1", "dm-0", "nvme0n1p2", "loop3"
    std::string sys_path;  // its folder with links resolved, as seen from the root:
                           // "/sys/devices/pci0000:00/…/block/sda/sda1"
    bool partition = false;
};

// The device with this number (/sys/dev/block/MAJ:MIN), or with this kernel name
// (/sys/class/block/NAME), or behind this device node ("/dev/mapper/vg-root", "/dev/sda1").
[[nodiscard]] std::optional<BlockDevice> block_device_by_number(const SystemView& view, std::uint32_t major,
                                                                std::uint32_t minor);
[[nodiscard]] std::optional<BlockDevice> block_device_by_name(const SystemView& view, std::string_view name);
[[nodiscard]] std::optional<BlockDevice> block_device_by_node(const SystemView& view, std::string_view node);

// The whole disks a device is built on: a partition goes up to its disk, a holder (dm, md,
// LUKS, LVM) down through slaves/ to the disks of its members. A whole disk without slaves is
// its own answer. Names, sorted and without repeats.
[[nodiscard]] std::vector<std::string> backing_disks(const SystemView& view, const BlockDevice& device);

// The devices built on top of one (holders/), transitively, in no particular order.
[[nodiscard]] std::vector<std::string> holder_names(const SystemView& view, std::string_view name);

// The names under /sys/block (whole disks and holders; partitions are not listed there).
[[nodiscard]] std::vector<std::string> block_names(const SystemView& view);
// The partitions of a whole disk (its sub-folders that have a "partition" file), sorted.
[[nodiscard]] std::vector<std::string> partition_names(const SystemView& view, std::string_view disk);

// What the bus path of a device says about how it is attached.
enum class DeviceBus { Usb, Nvme, Ata, Mmc, Loop, NetworkBlock, Other };
// Read from the resolved sysfs path (and the kernel name for virtual devices).
[[nodiscard]] DeviceBus device_bus(const BlockDevice& device);

// What sysfs and the udev database tell of a whole disk.
struct DiskFacts {
    std::string vendor;   // device/vendor, trimmed ("" when none)
    std::string model;    // device/model (or device/name for MMC cards), trimmed
    std::string serial;   // udev ID_SERIAL_SHORT, else device/serial; "" when none
    bool removable = false;           // removable == "1"
    std::optional<bool> rotational;   // queue/rotational, absent when unreadable
    std::uint64_t size_bytes = 0;     // size * 512
    bool has_slaves = false;          // a holder (dm, md): not a physical disk
    bool backing_file = false;        // a loop device with a file attached
    bool hidden = false;              // hidden == "1": an NVMe multipath path, behind the disk it serves
    DeviceBus bus = DeviceBus::Other;
};
[[nodiscard]] DiskFacts disk_facts(const SystemView& view, const BlockDevice& disk);

// The udev database record of a device (/run/udev/data/bMAJ:MIN): its E: properties.
// Empty when there is none (no udev, or a container).
[[nodiscard]] std::map<std::string, std::string> udev_properties(const SystemView& view, std::string_view name);
// The E: lines of a record.
[[nodiscard]] std::map<std::string, std::string> parse_udev_record(std::string_view text);

// ---- small helpers shared by the readers ----------------------------------------------------

// "\040" and the other octal escapes of procfs decoded.
[[nodiscard]] std::string decode_octal_escapes(std::string_view text);
// udev's "\x20" escapes decoded.
[[nodiscard]] std::string decode_hex_escapes(std::string_view text);
// A path made from a folder and a link target, "." and ".." resolved lexically.
[[nodiscard]] std::string join_link_target(std::string_view folder, std::string_view target);
// The natural order of kernel names: "sda" < "sdb" < "sdaa", "nvme0n2" < "nvme0n10".
[[nodiscard]] bool natural_less(std::string_view a, std::string_view b);

// ---- changes ----------------------------------------------------------------------------------

// umount2(path, 0): a plain unmount, which fails while files stay open on it.
[[nodiscard]] Result<void> unmount(std::string_view mount_point);

// Mounts `device` again where `was` shows it was mounted, with that mount's options and the file
// system's own. A file system served by a program (FUSE) cannot be mounted back this way:
// Unsupported.
[[nodiscard]] Result<void> mount_again(const MountEntry& was, std::string_view device);

}  // namespace plataforma
