// The readers of procfs, sysfs and the udev database, on the texts the kernel and udev write.

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "apoio/ambiente.hpp"
#include "apoio/montagem.hpp"
#include "plataforma/sistema.hpp"

namespace plataforma {
namespace {

TEST(Mountinfo, FieldsEscapesOptionalTagsAndBrokenLines) {
    auto mounts = parse_mountinfo(
        "27 1 254:0 / / rw,relatime shared:1 - ext4 /dev/vda rw,discard\n"
        "40 27 8:17 /sub\\040dir /media/u/MEU\\040PEN rw shared:5 master:2 - vfat /dev/sdb1 rw\n"
        "41 27 0:45 / /mnt/rede rw - nfs4 servidor:/exp\\134orta rw\n"
        "42 27 8:1 / /sem-separador rw ext4 /dev/sda1 rw\n"
        "43 27 x:1 / /numero-ruim rw - ext4 /dev/sda1 rw\n"
        "\n"
        "44 27 0:32 /@home /home rw - btrfs /dev/sda2 rw,subvol=/@home");
    ASSERT_EQ(mounts.size(), 4u);
    EXPECT_EQ(mounts[0].major, 254u);
    EXPECT_EQ(mounts[0].minor, 0u);
    EXPECT_EQ(mounts[0].mount_point, "/");
    EXPECT_EQ(mounts[0].fs_type, "ext4");
    EXPECT_EQ(mounts[0].source, "/dev/vda");
    EXPECT_EQ(mounts[0].options, "rw,discard");
    EXPECT_EQ(mounts[0].mount_options, "rw,relatime");
    EXPECT_EQ(mounts[1].root, "/sub dir");
    EXPECT_EQ(mounts[1].mount_point, "/media/u/MEU PEN");
    EXPECT_EQ(mounts[1].fs_type, "vfat");
    EXPECT_EQ(mounts[1].source, "/dev/sdb1");
    EXPECT_EQ(mounts[2].source, "servidor:/exp\\orta");
    EXPECT_EQ(mounts[3].major, 0u);
    EXPECT_EQ(mounts[3].root, "/@home");
    EXPECT_EQ(mounts[3].source, "/dev/sda2");
    EXPECT_EQ(mounts[3].options, "rw,subvol=/@home");
}

// A file system unmounted on the way to a refusal goes back where it was, as it was mounted.
TEST(Mountinfo, AnUnmountedFileSystemIsMountedAgainAsItWas) {
    apoio::TempDir dir;
    auto drive = apoio::Montagem::loop(dir.path(), 16, "mkfs.ext4 -q -F", "ro,noexec,nodev");
    if (!drive.ready()) GTEST_SKIP() << drive.why();
    const auto find = [&]() -> std::optional<MountEntry> {
        for (const auto& m : read_mounts(live_system()))
            if (m.mount_point == drive.point().string()) return m;
        return std::nullopt;
    };
    const auto before = find();
    ASSERT_TRUE(before);
    ASSERT_TRUE(unmount(before->mount_point));
    ASSERT_FALSE(find());
    ASSERT_TRUE(mount_again(*before, drive.device()));
    const auto after = find();
    ASSERT_TRUE(after);
    EXPECT_EQ(after->mount_options, before->mount_options);
    EXPECT_EQ(after->fs_type, "ext4");
    EXPECT_EQ(after->source, drive.device());

    MountEntry fuse = *before;
    fuse.fs_type = "fuseblk";
    EXPECT_EQ(mount_again(fuse, drive.device()).error().kind(), ErrorKind::Unsupported);
}

TEST(Swaps, HeaderSkippedKindsAndEscapes) {
    auto areas = parse_swaps(
        "Filename\t\t\t\tType\t\tSize\t\tUsed\t\tPriority\n"
        "/dev/nvme0n1p3                          partition\t8388604\t\t0\t\t-2\n"
        "/media/u/DADOS\\040X/swapfile           file\t\t1048572\t\t0\t\t-3\n");
    ASSERT_EQ(areas.size(), 2u);
    EXPECT_EQ(areas[0].file, "/dev/nvme0n1p3");
    EXPECT_TRUE(areas[0].partition);
    EXPECT_EQ(areas[1].file, "/media/u/DADOS X/swapfile");
    EXPECT_FALSE(areas[1].partition);
    EXPECT_TRUE(parse_swaps("Filename Type Size Used Priority\n").empty());
}

TEST(Udev, PropertiesAndHexEscapes) {
    auto props = parse_udev_record("S:disk/by-id/usb-x\nE:ID_FS_LABEL_ENC=MEU\\x20PEN\nE:ID_SERIAL_SHORT=AA=1\nG:systemd\n");
    EXPECT_EQ(props.size(), 2u);
    EXPECT_EQ(decode_hex_escapes(props["ID_FS_LABEL_ENC"]), "MEU PEN");
    EXPECT_EQ(props["ID_SERIAL_SHORT"], "AA=1");
    EXPECT_EQ(decode_hex_escapes("a\\x2"), "a\\x2");  // cut escape stays as it is
    EXPECT_EQ(decode_octal_escapes("a\\04"), "a\\04");
    EXPECT_EQ(decode_octal_escapes("\\011\\012\\134"), "\t\n\\");
}

TEST(Caminhos, LinkTargetsAndNaturalOrder) {
    const std::tuple<std::string_view, std::string_view, std::string_view> links[] = {
        {"/sys/block", "../devices/virtual/block/loop0", "/sys/devices/virtual/block/loop0"},
        {"/sys/dev/block", "../../devices/pci0000:00/x/block/sda/sda1", "/sys/devices/pci0000:00/x/block/sda/sda1"},
        {"/dev/mapper", "../dm-0", "/dev/dm-0"},
        {"/dev/disk/by-id", "/dev/./sda", "/dev/sda"},
        {"/a", "../../../b", "/b"},
    };
    for (auto [folder, target, joined] : links) EXPECT_EQ(join_link_target(folder, target), joined) << target;

    // The kernel letters its 27th SCSI disk "sdaa", after "sdz".
    std::vector<std::string> names = {"sdaa", "nvme0n10", "sdz", "loop10", "nvme0n2", "sda", "loop9", "nvme1n1", "sdab"};
    std::sort(names.begin(), names.end(), [](const auto& a, const auto& b) { return natural_less(a, b); });
    EXPECT_EQ(names, (std::vector<std::string>{"loop9", "loop10", "nvme0n2", "nvme0n10", "nvme1n1", "sda", "sdz",
                                               "sdaa", "sdab"}));
}

TEST(Barramento, FromTheResolvedDevicePath) {
    const std::tuple<std::string_view, std::string_view, DeviceBus> cases[] = {
        {"sdb", "/sys/devices/pci0000:00/0000:00:14.0/usb2/2-1/2-1:1.0/host4/target4:0:0/4:0:0:0/block/sdb",
         DeviceBus::Usb},
        // An NVMe drive in a USB enclosure is a USB device.
        {"sdc", "/sys/devices/pci0000:00/0000:00:14.0/usb4/4-1/4-1:1.0/host5/target5:0:0/5:0:0:0/block/sdc",
         DeviceBus::Usb},
        {"nvme0n1", "/sys/devices/pci0000:00/0000:00:1d.0/0000:3d:00.0/nvme/nvme0/nvme0n1", DeviceBus::Nvme},
        {"nvme0n1", "/sys/devices/virtual/nvme-subsystem/nvme-subsys0/nvme0n1", DeviceBus::Nvme},
        {"sda", "/sys/devices/pci0000:00/0000:00:17.0/ata1/host0/target0:0:0/0:0:0:0/block/sda", DeviceBus::Ata},
        {"mmcblk0", "/sys/devices/pci0000:00/0000:00:1e.6/mmc_host/mmc0/mmc0:aaaa/block/mmcblk0", DeviceBus::Mmc},
        {"loop0", "/sys/devices/virtual/block/loop0", DeviceBus::Loop},
        {"nbd0", "/sys/devices/virtual/block/nbd0", DeviceBus::NetworkBlock},
        {"vda", "/sys/devices/pci0000:00/0000:00:02.0/virtio1/block/vda", DeviceBus::Other},
        // Neither "usbhid"-like names nor "atapi" are buses by themselves.
        {"sdz", "/sys/devices/platform/usbfoo/atapi/host0/block/sdz", DeviceBus::Other},
    };
    for (auto [name, path, bus] : cases)
        EXPECT_EQ(device_bus(BlockDevice{std::string(name), std::string(path), false}), bus) << path;
}

TEST(Visao, ReadsThroughItsRoot) {
    auto dir = std::filesystem::temp_directory_path() / ("velmora-sistema-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir / "proc/self");
    std::ofstream(dir / "proc/self/mountinfo") << "1 0 8:1 / / rw - ext4 /dev/sda1 rw\n";
    std::filesystem::create_symlink("/usr/bin/velmora", dir / "proc/self/exe");
    std::filesystem::create_directories(dir / "sys/block/b");
    std::filesystem::create_directories(dir / "sys/block/a");
    SystemView view(dir.string() + "/");
    EXPECT_EQ(read_mounts(view).size(), 1u);
    EXPECT_EQ(program_path(view), "/usr/bin/velmora");
    EXPECT_EQ(view.list_folder("/sys/block"), (std::vector<std::string>{"a", "b"}));
    EXPECT_TRUE(view.exists("/proc/self/exe"));
    EXPECT_FALSE(view.exists("/proc/swaps"));
    EXPECT_TRUE(read_swaps(view).empty());
    auto missing = view.read_file("/proc/swaps");
    ASSERT_FALSE(missing);
    EXPECT_EQ(missing.error().kind(), ErrorKind::NotFound);
    std::filesystem::remove_all(dir);

    // The live system: "/" is always a mount, and its size can be read.
    auto space = live_system().fs_space("/");
    ASSERT_TRUE(space);
    EXPECT_GT(space->total, 0u);
    EXPECT_LE(space->available, space->total);
}

}  // namespace
}  // namespace plataforma
