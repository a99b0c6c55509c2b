// The drive list and the disk list, from mountinfo, sysfs and the udev database.

#include <algorithm>
#include <charconv>
#include <mutex>
#include <set>

#include "discos_linux.hpp"

namespace apagamento {

using plataforma::BlockDevice;
using plataforma::DeviceBus;
using plataforma::DiskFacts;
using plataforma::MountEntry;
using plataforma::SystemView;

namespace linux_discos {

namespace {

constexpr std::uint32_t kMaxDisks = 32;

bool digits_only(std::string_view s) {
    return !s.empty() && std::all_of(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// RAM disks, compressed RAM and optical drives are not disks the system counts as physical
// drives, nor their file systems as fixed or removable drives.
bool is_excluded_kind(std::string_view name) {
    return name.starts_with("ram") || name.starts_with("zram") || name.starts_with("sr");
}

// Names that are not physical disks even though /sys/block lists them: device-mapper and MD
// holders, and the boot and RPMB areas of an eMMC chip.
bool is_not_physical(std::string_view name, const DiskFacts& facts) {
    if (facts.has_slaves || facts.hidden || name.starts_with("dm-")) return true;
    if (name.starts_with("md") && digits_only(name.substr(2))) return true;
    if (name.starts_with("mmcblk")) {
        std::size_t i = 6;
        while (i < name.size() && name[i] >= '0' && name[i] <= '9') ++i;
        std::string_view rest = name.substr(i);
        if (rest == "rpmb" || (rest.starts_with("boot") && digits_only(rest.substr(4)))) return true;
    }
    return false;
}

bool is_virtual_kind(DeviceBus bus) { return bus == DeviceBus::Loop || bus == DeviceBus::NetworkBlock; }

std::mutex test_disks_mutex;
std::vector<std::string>& test_disk_nodes() {
    static std::vector<std::string> nodes;
    return nodes;
}

// The test disks first, in the order given, as USB sticks: their numbers then do not move
// when other images are attached or detached meanwhile.
void put_test_disks_first(const SystemView& view, std::vector<NumberedDisk>& disks) {
    std::vector<std::string> nodes;
    {
        const std::lock_guard lock(test_disks_mutex);
        nodes = test_disk_nodes();
    }
    auto next = disks.begin();
    for (const auto& node : nodes) {
        auto device = plataforma::block_device_by_node(view, node);
        if (!device) continue;
        auto it = std::find_if(next, disks.end(), [&](const NumberedDisk& d) { return d.device.name == device->name; });
        if (it == disks.end()) continue;
        it->facts.bus = DeviceBus::Usb;
        it->facts.removable = true;
        std::rotate(next, it, it + 1);
        ++next;
    }
}

}  // namespace

std::vector<NumberedDisk> numbered_disks(const SystemView& view) {
    std::vector<NumberedDisk> disks;
    for (const auto& name : plataforma::block_names(view)) {
        if (is_excluded_kind(name)) continue;
        auto device = plataforma::block_device_by_name(view, name);
        if (!device) continue;
        DiskFacts facts = plataforma::disk_facts(view, *device);
        if (is_not_physical(name, facts)) continue;
        // A loop device without a file, or an unconnected network block device, is no disk yet.
        if (facts.bus == DeviceBus::Loop && !facts.backing_file) continue;
        if (facts.bus == DeviceBus::NetworkBlock && facts.size_bytes == 0) continue;
        disks.push_back({0, std::move(*device), std::move(facts)});
    }
    // Real disks take the low numbers, so attaching images never renumbers them; within each
    // group the kernel's names in natural order keep the numbers stable between listings.
    std::stable_sort(disks.begin(), disks.end(), [](const NumberedDisk& a, const NumberedDisk& b) {
        bool va = is_virtual_kind(a.facts.bus), vb = is_virtual_kind(b.facts.bus);
        if (va != vb) return !va;
        return plataforma::natural_less(a.device.name, b.device.name);
    });
    put_test_disks_first(view, disks);
    if (disks.size() > kMaxDisks) disks.resize(kMaxDisks);
    for (std::uint32_t i = 0; i < disks.size(); ++i) disks[i].numero = i;
    return disks;
}

std::vector<std::uint32_t> disk_numbers_under(const SystemView& view, const std::vector<NumberedDisk>& disks,
                                              const BlockDevice& device) {
    std::vector<std::uint32_t> numbers;
    for (const auto& name : plataforma::backing_disks(view, device))
        for (const auto& d : disks)
            if (d.device.name == name) numbers.push_back(d.numero);
    std::sort(numbers.begin(), numbers.end());
    return numbers;
}

std::uint32_t bus_type_of(DeviceBus b) {
    switch (b) {
        case DeviceBus::Usb: return bus::kUsb;
        case DeviceBus::Nvme: return bus::kNvme;
        case DeviceBus::Ata: return bus::kSata;
        case DeviceBus::Mmc: return bus::kSd;
        case DeviceBus::Loop: return bus::kFileBackedVirtual;
        case DeviceBus::NetworkBlock: return bus::kVirtual;
        case DeviceBus::Other: break;
    }
    return bus::kUnknown;
}

SeekPenalty seek_penalty_of(const DiskFacts& facts) {
    if (!facts.rotational) return SeekPenalty::NoAnswer;
    if (!*facts.rotational) return SeekPenalty::No;
    // The kernel marks every SCSI disk rotational until the device says otherwise, and USB
    // bridges seldom pass that page on: behind USB a "1" is the default, not an answer.
    if (facts.bus == DeviceBus::Usb) return SeekPenalty::NoAnswer;
    return SeekPenalty::Yes;
}

std::optional<BlockDevice> mount_device(const SystemView& view, const MountEntry& mount) {
    // Btrfs and a few others report an anonymous device number (major 0); their source names
    // the device instead.
    if (mount.major != 0)
        if (auto d = plataforma::block_device_by_number(view, mount.major, mount.minor)) return d;
    return plataforma::block_device_by_node(view, mount.source);
}

// Read-only images (a snap, a live system's squashfs, a mounted ISO) hold nothing to erase and
// no free space to wipe.
bool is_read_only_image(std::string_view fs_type) {
    return fs_type == "squashfs" || fs_type == "erofs" || fs_type == "iso9660";
}

std::vector<Drive> block_drives(const SystemView& view, const std::vector<MountEntry>& mounts) {
    std::vector<Drive> drives;
    // Which of several mounts of one device names the drive: "/" first, then a mount of the
    // whole file system over a bind mount of one of its folders, then the shorter path.
    auto better = [](const MountEntry& a, const MountEntry& b) {
        if ((a.mount_point == "/") != (b.mount_point == "/")) return a.mount_point == "/";
        if ((a.root == "/") != (b.root == "/")) return a.root == "/";
        return a.mount_point.size() < b.mount_point.size();
    };
    for (const auto& m : mounts) {
        if (!m.mount_point.starts_with("/") || is_read_only_image(m.fs_type)) continue;
        auto device = mount_device(view, m);
        if (!device) continue;  // pseudo, network and overlay file systems have no block device
        auto disks = plataforma::backing_disks(view, *device);
        if (std::any_of(disks.begin(), disks.end(), [](const std::string& n) { return is_excluded_kind(n); }))
            continue;
        auto same = std::find_if(drives.begin(), drives.end(),
                                 [&](const Drive& d) { return d.device.name == device->name; });
        if (same == drives.end())
            drives.push_back({m, std::move(*device)});
        else if (better(m, same->mount))
            same->mount = m;
    }
    std::sort(drives.begin(), drives.end(),
              [](const Drive& a, const Drive& b) { return a.mount.mount_point < b.mount.mount_point; });
    return drives;
}

const MountEntry* containing_mount(const std::vector<MountEntry>& mounts, std::string_view path) {
    const MountEntry* best = nullptr;
    for (const auto& m : mounts) {
        std::string_view mp = m.mount_point;
        bool inside = mp == "/" || path == mp || (path.starts_with(mp) && path.size() > mp.size() && path[mp.size()] == '/');
        if (!path.starts_with("/") || !inside) continue;
        // Later entries are mounted over earlier ones at the same place.
        if (!best || mp.size() >= best->mount_point.size()) best = &m;
    }
    return best;
}

}  // namespace linux_discos

namespace {

using namespace linux_discos;

// The file-system names the system's own tools show for the formats both know.
std::string file_system_name(const MountEntry& mount, const std::map<std::string, std::string>& udev) {
    std::string type = mount.fs_type;
    if (type == "fuseblk")  // ntfs-3g and exfat-fuse mount as fuseblk; udev knows the format
        if (auto it = udev.find("ID_FS_TYPE"); it != udev.end()) type = it->second;
    if (type == "ntfs" || type == "ntfs3") return "NTFS";
    if (type == "exfat") return "exFAT";
    if (type == "vfat") {
        auto it = udev.find("ID_FS_VERSION");
        return it != udev.end() && (it->second == "FAT12" || it->second == "FAT16") ? "FAT" : "FAT32";
    }
    return type;
}

std::string volume_label(const std::map<std::string, std::string>& udev) {
    if (auto it = udev.find("ID_FS_LABEL_ENC"); it != udev.end()) return plataforma::decode_hex_escapes(it->second);
    if (auto it = udev.find("ID_FS_LABEL"); it != udev.end()) return it->second;
    return {};
}

const NumberedDisk* disk_numbered(const std::vector<NumberedDisk>& disks, std::uint32_t numero) {
    for (const auto& d : disks)
        if (d.numero == numero) return &d;
    return nullptr;
}

std::vector<VolumeInfo> volumes_of(const SystemView& view, const std::vector<MountEntry>& mounts,
                                   const std::vector<NumberedDisk>& disks) {
    std::vector<VolumeInfo> volumes;
    for (const auto& drive : block_drives(view, mounts)) {
        auto space = view.fs_space(drive.mount.mount_point);
        if (!space) continue;
        auto udev = plataforma::udev_properties(view, drive.device.name);
        VolumeInfo v;
        v.letra = drive.mount.mount_point;
        v.rotulo = volume_label(udev);
        v.sistema_de_arquivos = file_system_name(drive.mount, udev);
        v.total = space->total;
        v.livre = space->available;
        auto numbers = disk_numbers_under(view, disks, drive.device);
        if (!numbers.empty()) {
            v.disco = numbers.front();
            const NumberedDisk* d = disk_numbered(disks, numbers.front());
            SeekPenalty p = seek_penalty_of(d->facts);
            if (p != SeekPenalty::NoAnswer) v.ssd = p == SeekPenalty::No;
            v.removivel = d->facts.removable;
        }
        v.sistema = v.letra == "/";
        volumes.push_back(std::move(v));
    }
    return volumes;
}

// The value of `key` in a file system's options ("lowerdir" in "rw,lowerdir=/a:/b,upperdir=/c").
std::optional<std::string_view> option_value(std::string_view options, std::string_view key) {
    while (!options.empty()) {
        const auto comma = options.find(',');
        const std::string_view option = options.substr(0, comma);
        if (option.size() > key.size() && option.starts_with(key) && option[key.size()] == '=')
            return option.substr(key.size() + 1);
        if (comma == std::string_view::npos) break;
        options.remove_prefix(comma + 1);
    }
    return std::nullopt;
}

// Every device of the btrfs file system that `device` belongs to: its entry under /sys/fs/btrfs
// names them all, while the mount names one.
std::vector<BlockDevice> btrfs_members(const SystemView& view, const BlockDevice& device) {
    for (const auto& fs : view.list_folder("/sys/fs/btrfs").value_or(std::vector<std::string>{})) {
        const auto names = view.list_folder("/sys/fs/btrfs/" + fs + "/devices");
        if (!names || std::find(names->begin(), names->end(), device.name) == names->end()) continue;
        std::vector<BlockDevice> members;
        for (const auto& n : *names)
            if (auto d = plataforma::block_device_by_name(view, n)) members.push_back(std::move(*d));
        return members;
    }
    return {device};
}

// The devices of ZFS pool `pool`: the mount names a dataset, never a device, so the partitions and
// disks that udev's probe finds to be members of the pool.
std::vector<BlockDevice> zfs_pool_members(const SystemView& view, std::string_view pool) {
    std::vector<BlockDevice> members;
    for (const auto& disk : plataforma::block_names(view)) {
        auto names = plataforma::partition_names(view, disk);
        names.push_back(disk);
        for (const auto& n : names) {
            const auto udev = plataforma::udev_properties(view, n);
            const auto type = udev.find("ID_FS_TYPE");
            const auto label = udev.find("ID_FS_LABEL");
            if (type == udev.end() || type->second != "zfs_member" || label == udev.end() || label->second != pool) continue;
            if (auto d = plataforma::block_device_by_name(view, n)) members.push_back(std::move(*d));
        }
    }
    return members;
}

// The disks under the file system that holds an absolute path, through everything it is made
// of: the layers of an overlay (a live session's "/"), every member of a btrfs or ZFS file
// system, and the disk that holds a loop device's image file (a live system's squashfs on its
// boot stick).
void add_disks_under(const SystemView& view, const std::vector<MountEntry>& mounts, std::string_view path,
                     std::set<std::string>& out, int depth = 0) {
    // Layers and images nest a few levels at most; a loop of them must not hang the listing.
    if (depth > 8) return;
    const MountEntry* m = containing_mount(mounts, path);
    if (!m) return;
    std::vector<BlockDevice> devices;
    if (m->fs_type == "overlay") {
        for (const auto key : {"lowerdir", "upperdir"}) {
            std::string_view dirs = option_value(m->options, key).value_or("");
            while (!dirs.empty()) {
                const auto colon = dirs.find(':');
                if (dirs.starts_with('/')) add_disks_under(view, mounts, dirs.substr(0, colon), out, depth + 1);
                if (colon == std::string_view::npos) break;
                dirs.remove_prefix(colon + 1);
            }
        }
        return;
    }
    if (m->fs_type == "zfs") {
        devices = zfs_pool_members(view, std::string_view(m->source).substr(0, m->source.find('/')));
    } else if (auto device = mount_device(view, *m)) {
        devices = m->fs_type == "btrfs" ? btrfs_members(view, *device) : std::vector<BlockDevice>{*device};
    }
    for (const auto& device : devices) {
        for (const auto& name : plataforma::backing_disks(view, device)) {
            out.insert(name);
            auto image = view.read_file("/sys/block/" + name + "/loop/backing_file");
            if (!image) continue;
            while (!image->empty() && (image->back() == '\n' || image->back() == ' ')) image->pop_back();
            if (image->starts_with('/')) add_disks_under(view, mounts, *image, out, depth + 1);
        }
    }
}

std::set<std::string> disks_under(const SystemView& view, const std::vector<MountEntry>& mounts,
                                  std::string_view path) {
    std::set<std::string> disks;
    add_disks_under(view, mounts, path, disks);
    return disks;
}

// The trees whose loss stops the system from starting or running, and the places a live
// session's boot medium is mounted.
constexpr std::string_view kSystemTrees[] = {"/",
                                             "/boot",
                                             "/boot/efi",
                                             "/efi",
                                             "/usr",
                                             "/var",
                                             "/run/live/medium",
                                             "/lib/live/mount/medium",
                                             "/run/initramfs/live",
                                             "/run/archiso/bootmnt",
                                             "/cdrom"};

struct BlockedDisks {
    std::set<std::string> system, program, paging;
};

BlockedDisks blocked_disks(const SystemView& view, const std::vector<MountEntry>& mounts) {
    BlockedDisks b;
    for (auto tree : kSystemTrees) b.system.merge(disks_under(view, mounts, tree));
    if (auto exe = plataforma::program_path(view)) b.program = disks_under(view, mounts, *exe);
    for (const auto& swap : plataforma::read_swaps(view)) {
        if (swap.partition) {
            if (auto device = plataforma::block_device_by_node(view, swap.file))
                for (auto& n : plataforma::backing_disks(view, *device)) b.paging.insert(n);
        } else {
            b.paging.merge(disks_under(view, mounts, swap.file));
        }
    }
    return b;
}

DiskInfo disk_info(const NumberedDisk& d, const std::vector<VolumeInfo>& volumes, const BlockedDisks& blocked) {
    const DiskFacts& f = d.facts;
    DiskInfo info;
    info.numero = d.numero;
    info.modelo = join_model(f.vendor, f.model);
    info.serie = f.serial;
    std::uint32_t bus_type = bus_type_of(f.bus);
    SeekPenalty penalty = seek_penalty_of(f);
    info.barramento = bus_name(bus_type);
    info.tipo = disk_type(bus_type, f.removable, penalty);
    info.ssd = disk_is_ssd(bus_type, info.tipo, penalty);
    info.bytes = f.size_bytes;
    for (const auto& v : volumes)
        if (v.disco == d.numero) info.letras.push_back(v.letra);
    info.removivel = f.removable;
    const std::string& name = d.device.name;
    info.bloqueio = block_reason({blocked.system.contains(name), blocked.program.contains(name),
                                  blocked.paging.contains(name), is_virtual_bus(bus_type)});
    info.sistema = info.bloqueio == DiskBlockReason::sistema;
    info.id = disk_id(info.modelo, info.serie, d.numero);
    return info;
}

}  // namespace

std::vector<VolumeInfo> list_volumes(const SystemView& view) {
    return volumes_of(view, plataforma::read_mounts(view), numbered_disks(view));
}

std::vector<VolumeInfo> list_volumes() { return list_volumes(plataforma::live_system()); }

std::vector<std::string> logical_drive_letters(const SystemView& view) {
    std::vector<std::string> letters;
    for (auto& d : block_drives(view, plataforma::read_mounts(view))) letters.push_back(std::move(d.mount.mount_point));
    return letters;
}

std::vector<std::string> logical_drive_letters() { return logical_drive_letters(plataforma::live_system()); }

std::vector<DiskInfo> list_disks(const SystemView& view) {
    auto mounts = plataforma::read_mounts(view);
    auto disks = numbered_disks(view);
    auto volumes = volumes_of(view, mounts, disks);
    BlockedDisks blocked = blocked_disks(view, mounts);
    std::vector<DiskInfo> list;
    for (const auto& d : disks) list.push_back(disk_info(d, volumes, blocked));
    sort_disks(list);
    return list;
}

std::vector<DiskInfo> list_disks() { return list_disks(plataforma::live_system()); }

std::optional<PhysicalDrive> physical_drive(const SystemView& view, std::uint32_t numero) {
    for (const auto& d : numbered_disks(view)) {
        if (d.numero != numero) continue;
        // sysfs gives the number as "MAJ:MIN".
        auto text = view.read_file(d.device.sys_path + "/dev");
        if (!text) return std::nullopt;
        PhysicalDrive drive;
        const char* end = text->data() + text->size();
        auto [colon, e1] = std::from_chars(text->data(), end, drive.number.major);
        if (e1 != std::errc() || colon == end || *colon != ':') return std::nullopt;
        auto [rest, e2] = std::from_chars(colon + 1, end, drive.number.minor);
        if (e2 != std::errc()) return std::nullopt;
        drive.path = "/dev/" + d.device.name;
        drive.id = disk_id(join_model(d.facts.vendor, d.facts.model), d.facts.serial, d.numero);
        return drive;
    }
    return std::nullopt;
}

std::optional<PhysicalDrive> physical_drive(std::uint32_t numero) {
    return physical_drive(plataforma::live_system(), numero);
}

namespace {

// A holder by the name its tools give it, and what kind of volume it is where the kernel says.
std::string holder_shown(const SystemView& view, const std::string& name) {
    const auto device = plataforma::block_device_by_name(view, name);
    const std::string sys = device ? device->sys_path : "/sys/block/" + name;
    const auto trimmed = [&](const std::string& file) {
        auto text = view.read_file(sys + file);
        std::string t = text ? *text : std::string();
        while (!t.empty() && (t.back() == '\n' || t.back() == ' ')) t.pop_back();
        return t;
    };
    const std::string dm_name = trimmed("/dm/name");
    const std::string uuid = trimmed("/dm/uuid");
    std::string shown = dm_name.empty() ? name : dm_name;
    if (uuid.starts_with("CRYPT-")) shown += " (LUKS)";
    else if (uuid.starts_with("LVM-")) shown += " (LVM)";
    else if (name.starts_with("md")) shown += " (RAID)";
    return shown;
}

}  // namespace

std::vector<std::string> disk_holders(const SystemView& view, std::uint32_t numero) {
    const auto drive = physical_drive(view, numero);
    if (!drive) return {};
    const std::string disk = drive->path.substr(drive->path.rfind('/') + 1);
    std::vector<std::string> below = plataforma::partition_names(view, disk);
    below.push_back(disk);
    std::vector<std::string> holders;
    for (const auto& name : below)
        for (const auto& h : plataforma::holder_names(view, name))
            if (std::find(holders.begin(), holders.end(), h) == holders.end()) holders.push_back(h);
    std::sort(holders.begin(), holders.end(), plataforma::natural_less);
    std::vector<std::string> shown;
    for (const auto& h : holders) shown.push_back(holder_shown(view, h));
    return shown;
}

std::vector<std::string> disk_holders(std::uint32_t numero) { return disk_holders(plataforma::live_system(), numero); }

void set_test_disks(std::vector<std::string> device_nodes) {
    const std::lock_guard lock(test_disks_mutex);
    test_disk_nodes() = std::move(device_nodes);
}

std::vector<std::string> list_volume_devices(const SystemView& view) {
    struct Entry {
        std::size_t height;  // how many holders sit above it
        std::string name;
    };
    std::vector<Entry> holders;
    std::vector<std::string> partitions, whole;
    auto mounts = plataforma::read_mounts(view);
    for (const auto& name : plataforma::block_names(view)) {
        if (is_excluded_kind(name)) continue;
        auto device = plataforma::block_device_by_name(view, name);
        if (!device) continue;
        DiskFacts facts = plataforma::disk_facts(view, *device);
        if (facts.has_slaves) {
            holders.push_back({plataforma::holder_names(view, name).size(), name});
            continue;
        }
        auto parts = plataforma::partition_names(view, name);
        partitions.insert(partitions.end(), parts.begin(), parts.end());
        if (parts.empty() && std::any_of(mounts.begin(), mounts.end(), [&](const MountEntry& m) {
                auto md = mount_device(view, m);
                return md && md->name == name;
            }))
            whole.push_back(name);
    }
    std::stable_sort(holders.begin(), holders.end(),
                     [](const Entry& a, const Entry& b) { return a.height < b.height; });
    std::vector<std::string> paths;
    for (const auto& h : holders) paths.push_back("/dev/" + h.name);
    for (const auto& p : partitions) paths.push_back("/dev/" + p);
    for (const auto& w : whole) paths.push_back("/dev/" + w);
    return paths;
}

std::vector<std::string> list_volume_devices() { return list_volume_devices(plataforma::live_system()); }

}  // namespace apagamento
