#pragma once
// Disks and volumes: the drives and physical disks of the computer, what they are, which
// disks must not be erased, and the small device operations the whole-disk erase uses.
//
// On Linux a drive (`letra`) is the mount point of a mounted block-device file system ("/",
// "/media/u/PEN"), and a physical disk is a whole-disk device of /sys/block, numbered 0 to 31
// in a stable order. The listings read sysfs, procfs and the udev database, which every user
// may read, so they need no root and give the same answer elevated or not.
// Every listing is stateless and never fails as a whole: what cannot be queried is left out or
// gets a neutral value.

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "apagamento/json.hpp"
#include "plataforma/bloco.hpp"
#include "plataforma/erro.hpp"

namespace plataforma {
class SystemView;
}

namespace apagamento {

// One drive.
struct VolumeInfo {
    std::string letra;                 // the drive: on Linux its mount point
    std::string rotulo;                // volume label, "" when none or unreadable
    std::string sistema_de_arquivos;   // "NTFS", "exFAT", "FAT32", "ext4", … ("" when unreadable)
    std::uint64_t total = 0;           // capacity in bytes
    std::uint64_t livre = 0;           // bytes free for the calling user
    bool removivel = false;            // the disk reports removable media
    bool sistema = false;              // the system drive (on Linux: mounted at "/")
    std::optional<std::uint32_t> disco;  // number of the physical disk under the volume
    std::optional<bool> ssd;             // that disk has no seek penalty; absent when unknown
    friend bool operator==(const VolumeInfo&, const VolumeInfo&) = default;
};

// Why a disk may not be erased. `virtual_` is the value "virtual" (a C++ keyword).
enum class DiskBlockReason : std::uint8_t { sistema = 0, proprio_programa = 1, paginacao = 2, virtual_ = 3 };

// "sistema", "proprio_programa", "paginacao", "virtual".
[[nodiscard]] std::string_view block_reason_name(DiskBlockReason reason);
// The refusal message: "bloqueio-sistema", "bloqueio-proprio-programa", "bloqueio-paginacao",
// "bloqueio-virtual".
[[nodiscard]] std::string_view block_reason_message(DiskBlockReason reason);

// One physical disk.
struct DiskInfo {
    std::uint32_t numero = 0;          // 0 to 31
    std::string id;                    // 16 lower-case hex digits, see disk_id
    std::string modelo;                // vendor and product joined by one space
    std::string serie;                 // "" when none
    std::string barramento;            // see bus_name
    std::string tipo;                  // see disk_type
    bool ssd = false;
    std::uint64_t bytes = 0;           // 0 when unreadable (a card reader without a card)
    std::vector<std::string> letras;   // drives whose `disco` is this disk, in drive-list order
    bool removivel = false;
    bool sistema = false;              // exactly when `bloqueio` is `sistema`
    std::optional<DiskBlockReason> bloqueio;
    friend bool operator==(const DiskInfo&, const DiskInfo&) = default;
};

// JSON forms, keys in declared order; absent optionals are null.
void write_json(json::Writer& w, const VolumeInfo& v);
void write_json(json::Writer& w, const DiskInfo& d);
void write_json(json::Writer& w, const std::vector<VolumeInfo>& list);
void write_json(json::Writer& w, const std::vector<DiskInfo>& list);

// ---- Listings -------------------------------------------------------------------------------

// The drives, in drive order (mount points in byte order, so "/" comes first).
[[nodiscard]] std::vector<VolumeInfo> list_volumes();
// The drive texts alone, in the same order, whether or not their free space can be read.
[[nodiscard]] std::vector<std::string> logical_drive_letters();
// The physical disks: those that may be erased first, then the blocked ones, each by `numero`.
[[nodiscard]] std::vector<DiskInfo> list_disks();

// The same, reading the system through `view` (tests point it at a fixture tree).
[[nodiscard]] std::vector<VolumeInfo> list_volumes(const plataforma::SystemView& view);
[[nodiscard]] std::vector<std::string> logical_drive_letters(const plataforma::SystemView& view);
[[nodiscard]] std::vector<DiskInfo> list_disks(const plataforma::SystemView& view);

// Physical disk `numero` as it is now, by the numbering of list_disks: its device node, its
// device number (a re-plugged disk can take another's node name, never its number while both
// are attached) and its `id`. Absent when no disk has that number now.
struct PhysicalDrive {
    std::string path;  // "/dev/sdb"
    plataforma::DeviceNumber number;
    std::string id;
};
[[nodiscard]] std::optional<PhysicalDrive> physical_drive(std::uint32_t numero);
[[nodiscard]] std::optional<PhysicalDrive> physical_drive(const plataforma::SystemView& view, std::uint32_t numero);

// The devices built on disk `numero` or on its partitions (an open LUKS volume, LVM, md RAID),
// as people know them: "vg-dados (LVM)", "luks-1c2d (LUKS)", "md0 (RAID)". While any is active
// the disk cannot be taken, and unmounting its file systems first would be for nothing.
[[nodiscard]] std::vector<std::string> disk_holders(std::uint32_t numero);
[[nodiscard]] std::vector<std::string> disk_holders(const plataforma::SystemView& view, std::uint32_t numero);

// Devices the disk list presents as erasable USB sticks whatever they are, numbered first, in
// this order: a loop device standing in for a stick lets the whole-disk road run end to end.
// Only the test driver (`velmora-headless --disco-de-teste`) and tests set them; the program
// never does. A node that names no block device now is left out.
void set_test_disks(std::vector<std::string> device_nodes);

// The device nodes of every volume that could be locked: holders (dm, md) first, then
// partitions, then whole disks mounted without a partition table; the counterpart of the
// system's volume enumeration. Locking them in this order works, because a holder keeps its
// members claimed until it is released.
[[nodiscard]] std::vector<std::string> list_volume_devices();
[[nodiscard]] std::vector<std::string> list_volume_devices(const plataforma::SystemView& view);

// ---- Device operations ----------------------------------------------------------------------

using DeviceHandle = plataforma::DeviceHandle;

// Desired access of open_device, with the system's values. 0 opens for queries only.
inline constexpr std::uint32_t kGenericRead = 0x80000000u;
inline constexpr std::uint32_t kGenericWrite = 0x40000000u;

// Opens a device node ("/dev/sdb", "/dev/dm-0": see physical_drive and
// list_volume_devices) for `desired_access`, shared for reading and writing with others.
// The OS error comes back as it is.
[[nodiscard]] plataforma::Result<DeviceHandle> open_device(std::string_view path, std::uint32_t desired_access);

// Control codes that device_control answers, with the system's values.
inline constexpr std::uint32_t kIoctlDiskGetDriveGeometryEx = 0x000700A0u;
inline constexpr std::uint32_t kIoctlDiskGetLengthInfo = 0x0007405Cu;
inline constexpr std::uint32_t kIoctlDiskUpdateProperties = 0x00070140u;
inline constexpr std::uint32_t kIoctlVolumeGetVolumeDiskExtents = 0x00560000u;
inline constexpr std::uint32_t kFsctlLockVolume = 0x00090018u;
inline constexpr std::uint32_t kFsctlUnlockVolume = 0x0009001Cu;
inline constexpr std::uint32_t kFsctlDismountVolume = 0x00090020u;

// Sends a control code without input; the answer is written into `out` in the system's
// record layout and the number of bytes written is returned. On Linux:
//   geometry  -> DISK_GEOMETRY_EX from BLKSSZGET and BLKGETSIZE64 (32 bytes)
//   length    -> BLKGETSIZE64 (8 bytes)
//   update    -> BLKRRPART
//   extents   -> VOLUME_DISK_EXTENTS of the disks under the device, from sysfs
//   lock      -> succeeds only when an exclusive (O_EXCL) open of the device succeeds, i.e.
//                nobody has it mounted or claimed. The claim is given back at once: the
//                kernel refuses the whole disk's exclusive open while a partition of it is
//                claimed, and that open (made next by the whole-disk erase) then keeps every
//                partition unclaimable until it is closed.
//   unlock    -> nothing to give back
//   dismount  -> a plain umount of every mount point of the device (never lazy or forced)
// Any other code fails with an Unsupported-kind error; a buffer too small for the answer with
// an InvalidInput-kind error.
[[nodiscard]] plataforma::Result<std::uint32_t> device_control(DeviceHandle& handle, std::uint32_t control_code,
                                                               std::span<std::uint8_t> out);

// The disk numbers under a volume, in extent order; empty when the query fails.
[[nodiscard]] std::vector<std::uint32_t> volume_disk_numbers(DeviceHandle& volume);

// Closes every handle in list order and releases the list.
void close_handle_list(std::vector<DeviceHandle>&& handles);

// ---- Rules on the system's device records (pure; used by the listings and tested alone) -------

// The answer of the seek-penalty query.
enum class SeekPenalty { NoAnswer, Yes, No };

// STORAGE_BUS_TYPE values the rules name.
namespace bus {
inline constexpr std::uint32_t kUnknown = 0, kScsi = 1, kAta = 3, kUsb = 7, kRaid = 8, kSata = 11, kSd = 12,
                               kMmc = 13, kVirtual = 14, kFileBackedVirtual = 15, kSpaces = 16, kNvme = 17;
}

// `barramento` for a BusType: "SCSI", "SATA", "USB", "RAID", "Cartão", "NVMe", "Virtual", "Outro".
[[nodiscard]] std::string_view bus_name(std::uint32_t bus_type);
// Whether the BusType is a virtual one (14, 15, 16).
[[nodiscard]] bool is_virtual_bus(std::uint32_t bus_type);
// `tipo`: "Cartão de memória", "Pendrive", "SSD NVMe", "Disco", "HD", "SSD".
[[nodiscard]] std::string_view disk_type(std::uint32_t bus_type, bool removable, SeekPenalty penalty);
// `ssd` of a disk.
[[nodiscard]] bool disk_is_ssd(std::uint32_t bus_type, std::string_view tipo, SeekPenalty penalty);
// `id`: the first 8 bytes of SHA-256 over "modelo|serie", or "modelo#numero" without a serial.
[[nodiscard]] std::string disk_id(std::string_view modelo, std::string_view serie, std::uint32_t numero);
// `modelo`: vendor and product, the empty ones left out, joined by one space.
[[nodiscard]] std::string join_model(std::string_view vendor, std::string_view product);

// The first block reason that applies, in this order.
struct BlockFacts {
    bool holds_system = false;
    bool holds_program = false;
    bool holds_paging = false;
    bool is_virtual = false;
};
[[nodiscard]] std::optional<DiskBlockReason> block_reason(const BlockFacts& facts);

// Erasable disks first, then blocked ones; each group by `numero`; stable.
void sort_disks(std::vector<DiskInfo>& disks);

// The buffer size of the descriptor query.
inline constexpr std::size_t kDescriptorBufferSize = 1024;
// A text inside a descriptor buffer: from `offset` (1 to 1023) up to NUL or the buffer's end,
// invalid UTF-8 replaced by U+FFFD, Unicode white space trimmed; any other offset gives "".
[[nodiscard]] std::string descriptor_string(std::span<const std::uint8_t, kDescriptorBufferSize> buffer,
                                            std::uint32_t offset);

// STORAGE_DEVICE_DESCRIPTOR, the fields used.
struct DeviceDescriptor {
    bool removable = false;
    std::string vendor;
    std::string product;
    std::string serial;
    std::uint32_t bus_type = bus::kUnknown;
};
// Parsed from the query's buffer and the number of bytes returned; absent below 36 bytes.
[[nodiscard]] std::optional<DeviceDescriptor> parse_device_descriptor(
    std::span<const std::uint8_t, kDescriptorBufferSize> buffer, std::uint32_t returned);
// DEVICE_SEEK_PENALTY_DESCRIPTOR (12-byte buffer): no answer below 9 bytes returned.
[[nodiscard]] SeekPenalty parse_seek_penalty(std::span<const std::uint8_t> buffer, std::uint32_t returned);
// DISK_GEOMETRY_EX: DiskSize when at least 32 bytes came back and it is positive, else 0.
[[nodiscard]] std::uint64_t parse_geometry_disk_size(std::span<const std::uint8_t> buffer, std::uint32_t returned);
// DISK_GEOMETRY_EX: BytesPerSector when at least 24 bytes came back.
[[nodiscard]] std::optional<std::uint32_t> parse_geometry_sector_size(std::span<const std::uint8_t> buffer,
                                                                       std::uint32_t returned);
// VOLUME_DISK_EXTENTS (200-byte buffer): the DiskNumber of each of the first (at most 8)
// extents whose four bytes lie inside the returned bytes, in extent order.
[[nodiscard]] std::vector<std::uint32_t> parse_volume_disk_extents(std::span<const std::uint8_t> buffer,
                                                                   std::uint32_t returned);

}  // namespace apagamento
