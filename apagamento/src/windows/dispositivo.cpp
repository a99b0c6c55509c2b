// Opening devices and answering the system's control codes with Linux's block-device calls.

#include <algorithm>
#include <cstring>

#include "discos_linux.hpp"

namespace apagamento {

using plataforma::ErrorKind;
using plataforma::IoError;
using plataforma::Result;

namespace {

void put_le32(std::span<std::uint8_t> out, std::size_t at, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) out[at + static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(v >> (8 * i));
}

void put_le64(std::span<std::uint8_t> out, std::size_t at, std::uint64_t v) {
    for (int i = 0; i < 8; ++i) out[at + static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(v >> (8 * i));
}

IoError too_small() { return IoError::of_kind(ErrorKind::InvalidInput, "output buffer too small"); }

// DISK_GEOMETRY_EX: a geometry whose only meaningful field is BytesPerSector (cylinders, tracks
// and sectors per track are the customary made-up values), then DiskSize.
Result<std::uint32_t> geometry(const DeviceHandle& h, std::span<std::uint8_t> out) {
    if (out.size() < 32) return std::unexpected(too_small());
    auto sector = plataforma::block_logical_sector_size(h);
    if (!sector) return std::unexpected(sector.error());
    auto size = plataforma::block_device_size(h);
    if (!size) return std::unexpected(size.error());
    constexpr std::uint32_t kTracks = 255, kSectorsPerTrack = 63, kFixedMedia = 12;
    std::uint64_t per_cylinder = std::uint64_t{kTracks} * kSectorsPerTrack * std::max<std::uint32_t>(*sector, 1);
    put_le64(out, 0, *size / per_cylinder);
    put_le32(out, 8, kFixedMedia);
    put_le32(out, 12, kTracks);
    put_le32(out, 16, kSectorsPerTrack);
    put_le32(out, 20, *sector);
    put_le64(out, 24, *size);
    return 32u;
}

Result<std::uint32_t> length(const DeviceHandle& h, std::span<std::uint8_t> out) {
    if (out.size() < 8) return std::unexpected(too_small());
    auto size = plataforma::block_device_size(h);
    if (!size) return std::unexpected(size.error());
    put_le64(out, 0, *size);
    return 8u;
}

std::optional<plataforma::BlockDevice> device_of(const DeviceHandle& h, IoError& error) {
    auto number = plataforma::block_device_number(h);
    if (!number) {
        error = number.error();
        return std::nullopt;
    }
    auto device = plataforma::block_device_by_number(plataforma::live_system(), number->major, number->minor);
    if (!device) error = IoError::of_kind(ErrorKind::NotFound, "block device not in sysfs");
    return device;
}

std::uint64_t sysfs_number(const plataforma::SystemView& view, const std::string& path) {
    auto text = view.read_file(path);
    return text ? std::strtoull(text->c_str(), nullptr, 10) : 0;
}

// VOLUME_DISK_EXTENTS: one extent per disk under the device, by ascending disk number. A
// partition's extent starts where the partition does; a holder's members are not followed
// down to their own offsets, so its extents start at 0.
Result<std::uint32_t> extents(const DeviceHandle& h, std::span<std::uint8_t> out) {
    if (out.size() < 8) return std::unexpected(too_small());
    IoError error = IoError::of_kind(ErrorKind::Other);
    auto device = device_of(h, error);
    if (!device) return std::unexpected(error);
    const auto& view = plataforma::live_system();
    auto numbers = linux_discos::disk_numbers_under(view, linux_discos::numbered_disks(view), *device);
    std::uint64_t start = device->partition ? sysfs_number(view, device->sys_path + "/start") * 512 : 0;
    std::uint64_t size = sysfs_number(view, device->sys_path + "/size") * 512;
    std::fill(out.begin(), out.end(), std::uint8_t{0});
    put_le32(out, 0, static_cast<std::uint32_t>(numbers.size()));
    std::size_t written = 8;
    for (std::uint32_t n : numbers) {
        if (written + 24 > out.size()) break;  // the count says how many there are; the caller sees fewer bytes
        put_le32(out, written, n);
        put_le64(out, written + 8, device->partition ? start : 0);
        put_le64(out, written + 16, size);
        written += 24;
    }
    return static_cast<std::uint32_t>(written);
}

// The lock proves that nobody has the volume mounted or claimed: an exclusive open succeeds
// only then. The claim is not kept, because the kernel refuses the whole disk's own exclusive
// open while one of its partitions is claimed; that open, made next, keeps every partition of
// the disk unclaimable for the rest of the erase.
Result<std::uint32_t> lock(const DeviceHandle& h) {
    auto exclusive = plataforma::reopen_block_device(h, plataforma::BlockSharing::Exclusive);
    if (!exclusive) return std::unexpected(exclusive.error());
    return 0u;
}

// A plain unmount of each mount point of the device, deepest first, so mounts nested inside
// one of them go before it. Never lazy or forced: those "succeed" while files stay open.
Result<std::uint32_t> dismount(const DeviceHandle& h) {
    IoError error = IoError::of_kind(ErrorKind::Other);
    auto device = device_of(h, error);
    if (!device) return std::unexpected(error);
    const auto& view = plataforma::live_system();
    std::vector<std::string> points;
    for (const auto& m : plataforma::read_mounts(view)) {
        auto md = linux_discos::mount_device(view, m);
        if (md && md->name == device->name) points.push_back(m.mount_point);
    }
    std::sort(points.begin(), points.end(),
              [](const std::string& a, const std::string& b) { return a.size() > b.size(); });
    std::optional<IoError> first_failure;
    for (const auto& p : points)
        if (auto r = plataforma::unmount(p); !r && !first_failure) first_failure = r.error();
    if (first_failure) return std::unexpected(*first_failure);
    return 0u;
}

plataforma::BlockAccess access_of(std::uint32_t desired) {
    bool read = desired & kGenericRead, write = desired & kGenericWrite;
    if (read && write) return plataforma::BlockAccess::ReadWrite;
    if (write) return plataforma::BlockAccess::Write;
    if (read) return plataforma::BlockAccess::Read;
    return plataforma::BlockAccess::Query;
}

}  // namespace

Result<DeviceHandle> open_device(std::string_view path, std::uint32_t desired_access) {
    return plataforma::open_block_device(path, access_of(desired_access));
}

Result<std::uint32_t> device_control(DeviceHandle& handle, std::uint32_t control_code, std::span<std::uint8_t> out) {
    switch (control_code) {
        case kIoctlDiskGetDriveGeometryEx: return geometry(handle, out);
        case kIoctlDiskGetLengthInfo: return length(handle, out);
        case kIoctlVolumeGetVolumeDiskExtents: return extents(handle, out);
        case kIoctlDiskUpdateProperties:
            if (auto r = plataforma::reread_partitions(handle); !r) return std::unexpected(r.error());
            return 0u;
        case kFsctlLockVolume: return lock(handle);
        case kFsctlUnlockVolume: return 0u;  // the lock keeps no claim (see lock)
        case kFsctlDismountVolume: return dismount(handle);
        default: return std::unexpected(IoError::of_kind(ErrorKind::Unsupported, "control code not supported"));
    }
}

std::vector<std::uint32_t> volume_disk_numbers(DeviceHandle& volume) {
    std::array<std::uint8_t, 200> buffer{};
    auto returned = device_control(volume, kIoctlVolumeGetVolumeDiskExtents, buffer);
    if (!returned) return {};
    return parse_volume_disk_extents(buffer, *returned);
}

void close_handle_list(std::vector<DeviceHandle>&& handles) {
    std::vector<DeviceHandle> list = std::move(handles);
    for (auto& h : list) h.close();
}

}  // namespace apagamento
