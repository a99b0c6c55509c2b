// The listings and the device operations on the live system, with a loop device attached over a
// small image and an ext4 file system mounted from it. Needs root and loop devices.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <optional>
#include <string>
#include <vector>

#include "apagamento/windows.hpp"
#include "apoio/ambiente.hpp"
#include "apoio/montagem.hpp"

namespace apagamento {
namespace {

constexpr std::uint64_t kImageSize = 16ull << 20;

TEST(DispositivoReal, LoopDeviceListedOpenedQueriedLockedAndDismounted) {
    apoio::TempDir place;
    auto loop = apoio::Montagem::loop(place.path(), kImageSize >> 20, "mkfs.ext4 -q -F");
    if (!loop.ready()) GTEST_SKIP() << loop.why();

    auto query = open_device(loop.device(), 0);
    ASSERT_TRUE(query) << query.error().text();
    // Other tests attach and detach loop devices meanwhile, and the disks' numbers follow the set
    // of disks: all that names a number is read again until no disk came or went meanwhile.
    const auto ours = [&](const VolumeInfo& v) { return v.letra == loop.point().string(); };
    std::vector<VolumeInfo> volumes;
    std::vector<DiskInfo> disks;
    std::optional<std::string> drive_path;
    std::vector<std::uint32_t> query_numbers;
    for (int attempt = 0; attempt < 50; ++attempt) {
        const auto before = list_disks();
        volumes = list_volumes();
        disks = list_disks();
        const auto v = std::find_if(volumes.begin(), volumes.end(), ours);
        drive_path.reset();
        if (v != volumes.end() && v->disco)
            if (const auto drive = physical_drive(*v->disco)) drive_path = drive->path;
        query_numbers = volume_disk_numbers(*query);
        if (list_disks() == before) break;
    }
    auto volume = std::find_if(volumes.begin(), volumes.end(), ours);
    ASSERT_NE(volume, volumes.end());
    EXPECT_EQ(volume->sistema_de_arquivos, "ext4");
    EXPECT_GT(volume->total, 0u);
    EXPECT_LE(volume->total, kImageSize);
    EXPECT_LE(volume->livre, volume->total);
    EXPECT_FALSE(volume->sistema);
    ASSERT_TRUE(volume->disco);
    const std::uint32_t numero = *volume->disco;

    auto disk = std::find_if(disks.begin(), disks.end(), [&](const DiskInfo& d) { return d.numero == numero; });
    ASSERT_NE(disk, disks.end());
    EXPECT_EQ(disk->barramento, "Virtual");
    EXPECT_EQ(disk->bloqueio, DiskBlockReason::virtual_);
    EXPECT_EQ(disk->bytes, kImageSize);
    EXPECT_EQ(disk->letras, (std::vector<std::string>{loop.point().string()}));
    EXPECT_EQ(disk->id.size(), 16u);
    EXPECT_EQ(drive_path, loop.device());
    // The disk under "/" (none when "/" is an overlay) is blocked as the system; every erasable
    // disk comes before every blocked one.
    auto root = std::find_if(volumes.begin(), volumes.end(), [](const VolumeInfo& v) { return v.sistema; });
    if (root != volumes.end() && root->disco) {
        auto system = std::find_if(disks.begin(), disks.end(), [&](const DiskInfo& d) { return d.numero == *root->disco; });
        ASSERT_NE(system, disks.end());
        EXPECT_EQ(system->bloqueio, DiskBlockReason::sistema);
        EXPECT_TRUE(system->sistema);
    }
    auto first_blocked = std::find_if(disks.begin(), disks.end(), [](const DiskInfo& d) { return d.bloqueio.has_value(); });
    EXPECT_TRUE(std::all_of(first_blocked, disks.end(), [](const DiskInfo& d) { return d.bloqueio.has_value(); }));

    // Queries through a handle opened for queries only.
    EXPECT_EQ(query_numbers, (std::vector<std::uint32_t>{numero}));
    std::array<std::uint8_t, 256> geometry{};
    auto returned = device_control(*query, kIoctlDiskGetDriveGeometryEx, geometry);
    ASSERT_TRUE(returned);
    EXPECT_EQ(parse_geometry_disk_size(geometry, *returned), kImageSize);
    EXPECT_EQ(parse_geometry_sector_size(geometry, *returned), 512u);
    std::array<std::uint8_t, 8> length{};
    EXPECT_EQ(device_control(*query, kIoctlDiskGetLengthInfo, length), 8u);
    std::array<std::uint8_t, 4> tiny{};
    EXPECT_EQ(device_control(*query, kIoctlDiskGetLengthInfo, tiny).error().kind(), plataforma::ErrorKind::InvalidInput);
    EXPECT_EQ(device_control(*query, 0x002D1400u, geometry).error().kind(), plataforma::ErrorKind::Unsupported);

    // The lock fails while the file system is mounted, and holds after a plain dismount.
    auto rw = open_device(loop.device(), kGenericRead | kGenericWrite);
    ASSERT_TRUE(rw) << rw.error().text();
    auto refused = device_control(*rw, kFsctlLockVolume, {});
    ASSERT_FALSE(refused);
    EXPECT_EQ(refused.error().kind(), plataforma::ErrorKind::InUse);
    ASSERT_TRUE(device_control(*rw, kFsctlDismountVolume, {}));
    auto letters = logical_drive_letters();
    EXPECT_EQ(std::find(letters.begin(), letters.end(), loop.point().string()), letters.end());
    EXPECT_TRUE(device_control(*rw, kFsctlLockVolume, {}));
    EXPECT_TRUE(device_control(*rw, kFsctlUnlockVolume, {}));

    std::vector<DeviceHandle> handles;
    handles.push_back(std::move(*query));
    handles.push_back(std::move(*rw));
    close_handle_list(std::move(handles));
    EXPECT_FALSE(open_device("/dev/velmora-nao-existe", 0));
}

}  // namespace
}  // namespace apagamento
