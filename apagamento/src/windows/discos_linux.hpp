#pragma once
// How Linux's block devices stand in for the system's drives and physical disks; shared by the
// listings and by the device operations.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "apagamento/windows.hpp"
#include "plataforma/sistema.hpp"

namespace apagamento::linux_discos {

// A whole disk with its number.
struct NumberedDisk {
    std::uint32_t numero = 0;
    plataforma::BlockDevice device;
    plataforma::DiskFacts facts;
};

// The physical disks of /sys/block, numbered 0 to 31.
[[nodiscard]] std::vector<NumberedDisk> numbered_disks(const plataforma::SystemView& view);

// The disk numbers under a block device, ascending.
[[nodiscard]] std::vector<std::uint32_t> disk_numbers_under(const plataforma::SystemView& view,
                                                            const std::vector<NumberedDisk>& disks,
                                                            const plataforma::BlockDevice& device);

// The BusType that the attachment stands for.
[[nodiscard]] std::uint32_t bus_type_of(plataforma::DeviceBus bus);

// The seek-penalty answer that queue/rotational stands for.
[[nodiscard]] SeekPenalty seek_penalty_of(const plataforma::DiskFacts& facts);

// A mounted block-device file system: one per device, however often it is mounted.
struct Drive {
    plataforma::MountEntry mount;
    plataforma::BlockDevice device;
};
[[nodiscard]] std::vector<Drive> block_drives(const plataforma::SystemView& view,
                                              const std::vector<plataforma::MountEntry>& mounts);

// The block device of a mount entry, when it has one.
[[nodiscard]] std::optional<plataforma::BlockDevice> mount_device(const plataforma::SystemView& view,
                                                                  const plataforma::MountEntry& mount);

// The mount whose mount point is the longest prefix (by whole components) of an absolute path.
[[nodiscard]] const plataforma::MountEntry* containing_mount(const std::vector<plataforma::MountEntry>& mounts,
                                                             std::string_view path);

}  // namespace apagamento::linux_discos
