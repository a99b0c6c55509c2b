// The drive and disk lists read from fixture trees of sysfs, procfs and the udev database.
//
// espalhado:   the system volume (dm-0) spans nvme0n1 and sdb; a data volume (md0) spans sda and
//              sdc and holds the program; an SD card holds a swap file; a USB card reader sdd
//              has no card; loop0 is attached (loop1 is not); sr0 and zram0 are not disks.
// tres_discos: the system (btrfs subvolumes) on sda, two identical USB sticks without serials.
// vivo:        a live session with read-only images mounted and an NVMe multipath disk.
// membros:     "/" on a btrfs of two disks, /var on a ZFS pool of two more, another pool apart.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <map>

#include "apagamento/windows.hpp"
#include "plataforma/sistema.hpp"

namespace apagamento {
namespace {

// CTest names the engine's source folder; a compiler cache may leave __FILE__ relative.
std::filesystem::path fixtures() {
    if (const char* root = std::getenv("VELMORA_TEST_DATA")) return std::filesystem::path(root) / "tests/windows/fixtures";
    return std::filesystem::path(__FILE__).parent_path() / "fixtures";
}

class FixtureView : public plataforma::SystemView {
public:
    FixtureView(std::string_view name, std::map<std::string, plataforma::FsSpace> spaces)
        : SystemView((fixtures() / name).string()),
          spaces_(std::move(spaces)) {}

    plataforma::Result<plataforma::FsSpace> fs_space(std::string_view mount_point) const override {
        auto it = spaces_.find(std::string(mount_point));
        if (it == spaces_.end()) return std::unexpected(plataforma::IoError::from_errno(EACCES, "statvfs"));
        return it->second;
    }

private:
    std::map<std::string, plataforma::FsSpace> spaces_;
};

// /mnt/img (loop0) is left without a size: a drive whose free space cannot be read is not listed.
FixtureView espalhado() {
    return FixtureView("espalhado", {{"/", {500'000'000'000, 200'000'000'000}},
                                     {"/boot/efi", {536'870'912, 500'000'000}},
                                     {"/dados", {2'000'000'000'000, 1'000'000'000'000}},
                                     {"/media/u/CARTAO X", {63'000'000'000, 60'000'000'000}}});
}

FixtureView tres_discos() {
    return FixtureView("tres_discos", {{"/", {256'000'000'000, 100'000'000'000}},
                                       {"/home", {256'000'000'000, 100'000'000'000}},
                                       {"/media/u/PEN", {15'000'000'000, 14'000'000'000}}});
}

// The read-only images have sizes too: they are left out for what they are.
FixtureView vivo() {
    return FixtureView("vivo", {{"/", {8'000'000'000, 7'000'000'000}},
                                {"/run/live/medium", {3'500'000'000, 0}},
                                {"/run/live/rootfs/filesystem.squashfs", {3'000'000'000, 0}},
                                {"/snap/core22/1380", {80'000'000, 0}},
                                {"/media/u/Instalador", {650'000'000, 0}},
                                {"/media/u/DADOS", {1'000'000'000'000, 900'000'000'000}}});
}

FixtureView membros() {
    return FixtureView("membros", {{"/", {2'000'000'000'000, 1'500'000'000'000}},
                                   {"/boot/efi", {536'870'912, 500'000'000}},
                                   {"/var", {1'000'000'000'000, 900'000'000'000}},
                                   {"/srv/arquivo", {1'000'000'000'000, 900'000'000'000}}});
}

const DiskInfo& disk(const std::vector<DiskInfo>& disks, std::uint32_t numero) {
    for (const auto& d : disks)
        if (d.numero == numero) return d;
    throw std::runtime_error("no disk " + std::to_string(numero));
}

std::vector<std::uint32_t> order(const std::vector<DiskInfo>& disks) {
    std::vector<std::uint32_t> n;
    for (const auto& d : disks) n.push_back(d.numero);
    return n;
}

TEST(ListaDeUnidades, BlockFileSystemsOnlyOneDrivePerDeviceInPathOrder) {
    auto volumes = list_volumes(espalhado());
    const std::vector<VolumeInfo> expected = {
        // dm-0 spans disks 1 and 3: the drive names the first.
        {"/", "raiz", "ext4", 500'000'000'000, 200'000'000'000, false, true, 1u, true},
        {"/boot/efi", "EFI", "FAT32", 536'870'912, 500'000'000, false, false, 1u, true},
        // md0 spans disks 2 and 4; /srv/fotos binds a folder of it and is the same drive. Disk 2
        // sits behind USB, whose "rotational" is no answer.
        {"/dados", "", "ext4", 2'000'000'000'000, 1'000'000'000'000, false, false, 2u, std::nullopt},
        {"/media/u/CARTAO X", "Cartão X", "exFAT", 63'000'000'000, 60'000'000'000, true, false, 0u, true},
    };
    EXPECT_EQ(volumes, expected);

    // The drive texts alone keep the drive whose size is unreadable; pseudo, network, overlay,
    // optical and RAM file systems are never drives.
    EXPECT_EQ(logical_drive_letters(espalhado()),
              (std::vector<std::string>{"/", "/boot/efi", "/dados", "/media/u/CARTAO X", "/mnt/img"}));
}

TEST(ListaDeUnidades, SubvolumesOfOneDeviceAreOneDriveWithoutUdev) {
    auto volumes = list_volumes(tres_discos());
    ASSERT_EQ(volumes.size(), 2u);
    EXPECT_EQ(volumes[0], (VolumeInfo{"/", "", "btrfs", 256'000'000'000, 100'000'000'000, false, true, 0u, true}));
    // A USB stick's "rotational" 1 is the kernel's default, not an answer.
    EXPECT_EQ(volumes[1],
              (VolumeInfo{"/media/u/PEN", "", "FAT32", 15'000'000'000, 14'000'000'000, true, false, 1u, std::nullopt}));
}

TEST(ListaDeDiscos, SpreadVolumesCardReaderAndBlockReasons) {
    auto disks = list_disks(espalhado());
    // Only the empty card reader may be erased; sr0, zram0, dm-0, md0 and the detached loop1 are
    // not disks; the attached loop0 is numbered after every real disk.
    EXPECT_EQ(order(disks), (std::vector<std::uint32_t>{5, 0, 1, 2, 3, 4, 6}));

    const DiskInfo& card = disk(disks, 0);
    EXPECT_EQ(card.modelo, "SD64G");
    EXPECT_EQ(card.serie, "0x1234abcd");
    EXPECT_EQ(card.barramento, "Cartão");
    EXPECT_EQ(card.tipo, "Cartão de memória");
    EXPECT_TRUE(card.ssd);
    EXPECT_TRUE(card.removivel);
    EXPECT_EQ(card.letras, (std::vector<std::string>{"/media/u/CARTAO X"}));
    EXPECT_EQ(card.bloqueio, DiskBlockReason::paginacao);  // the swap file on it

    const DiskInfo& nvme = disk(disks, 1);
    EXPECT_EQ(nvme.modelo, "WD_BLACK SN770 1TB");
    EXPECT_EQ(nvme.serie, "22165A800123");
    EXPECT_EQ(nvme.id, "989865a5c6094e4a");
    EXPECT_EQ(nvme.barramento, "NVMe");
    EXPECT_EQ(nvme.tipo, "SSD NVMe");
    EXPECT_EQ(nvme.bytes, 1953525168ull * 512);
    EXPECT_EQ(nvme.letras, (std::vector<std::string>{"/", "/boot/efi"}));
    // System and swap partition on one disk: the system wins.
    EXPECT_EQ(nvme.bloqueio, DiskBlockReason::sistema);
    EXPECT_TRUE(nvme.sistema);

    const DiskInfo& usb_hd = disk(disks, 2);
    EXPECT_EQ(usb_hd.modelo, "Seagate Expansion HDD");
    EXPECT_EQ(usb_hd.serie, "NA8F2K1");
    EXPECT_EQ(usb_hd.barramento, "USB");
    EXPECT_EQ(usb_hd.tipo, "Disco");
    EXPECT_FALSE(usb_hd.ssd);
    EXPECT_EQ(usb_hd.letras, (std::vector<std::string>{"/dados"}));
    EXPECT_EQ(usb_hd.bloqueio, DiskBlockReason::proprio_programa);

    // The second member of the system volume: no drive of its own, yet blocked as the system.
    const DiskInfo& sata_hd = disk(disks, 3);
    EXPECT_EQ(sata_hd.modelo, "ATA WDC WD20EZRZ-00Z");
    EXPECT_EQ(sata_hd.barramento, "SATA");
    EXPECT_EQ(sata_hd.tipo, "HD");
    EXPECT_TRUE(sata_hd.letras.empty());
    EXPECT_EQ(sata_hd.bloqueio, DiskBlockReason::sistema);
    EXPECT_TRUE(sata_hd.sistema);

    // The second member of the program's volume.
    const DiskInfo& sata_ssd = disk(disks, 4);
    EXPECT_EQ(sata_ssd.tipo, "SSD");
    EXPECT_TRUE(sata_ssd.letras.empty());
    EXPECT_EQ(sata_ssd.bloqueio, DiskBlockReason::proprio_programa);
    EXPECT_FALSE(sata_ssd.sistema);

    const DiskInfo& reader = disk(disks, 5);
    EXPECT_EQ(reader.modelo, "Generic- SD/MMC");
    EXPECT_EQ(reader.bytes, 0u);
    EXPECT_TRUE(reader.letras.empty());
    EXPECT_EQ(reader.bloqueio, std::nullopt);

    const DiskInfo& image = disk(disks, 6);
    EXPECT_EQ(image.barramento, "Virtual");
    EXPECT_TRUE(image.letras.empty());  // its drive's size could not be read, so it is not listed
    EXPECT_EQ(image.bloqueio, DiskBlockReason::virtual_);
}

TEST(ListaDeDiscos, IdenticalSticksWithoutSerialsAndTheSystemLast) {
    auto disks = list_disks(tres_discos());
    EXPECT_EQ(order(disks), (std::vector<std::uint32_t>{1, 2, 0}));
    const DiskInfo& system = disk(disks, 0);
    EXPECT_EQ(system.id, "9a7ec5fb09da58e7");
    EXPECT_EQ(system.letras, (std::vector<std::string>{"/"}));
    EXPECT_EQ(system.bloqueio, DiskBlockReason::sistema);

    const DiskInfo& a = disk(disks, 1);
    const DiskInfo& b = disk(disks, 2);
    EXPECT_EQ(a.modelo, "Generic Flash Disk");
    EXPECT_EQ(b.modelo, a.modelo);
    EXPECT_EQ(a.id, "eb5bfe1573c5853c");
    EXPECT_EQ(b.id, "cdf77d69646ec4bd");
    for (const DiskInfo* stick : {&a, &b}) {
        EXPECT_EQ(stick->tipo, "Pendrive");
        EXPECT_TRUE(stick->ssd);
        EXPECT_TRUE(stick->removivel);
        EXPECT_EQ(stick->bloqueio, std::nullopt);
    }
    EXPECT_EQ(a.letras, (std::vector<std::string>{"/media/u/PEN"}));
    EXPECT_TRUE(b.letras.empty());
    EXPECT_EQ(list_disks(tres_discos()), disks);  // nothing changed, nothing differs
}

TEST(Dispositivos, DrivePathsAndLockableVolumesInOrder) {
    auto disks = list_disks(espalhado());
    for (std::uint32_t numero : {5u, 6u}) {
        auto drive = physical_drive(espalhado(), numero);
        ASSERT_TRUE(drive) << numero;
        EXPECT_EQ(drive->id, disk(disks, numero).id) << numero;
    }
    EXPECT_EQ(physical_drive(espalhado(), 5)->path, "/dev/sdd");
    EXPECT_EQ(physical_drive(espalhado(), 5)->number, (plataforma::DeviceNumber{8, 48}));
    EXPECT_EQ(physical_drive(espalhado(), 6)->path, "/dev/loop0");
    EXPECT_EQ(physical_drive(espalhado(), 6)->number, (plataforma::DeviceNumber{7, 0}));
    EXPECT_FALSE(physical_drive(espalhado(), 7));
    // Holders before the partitions they hold; a whole disk only when mounted without partitions.
    EXPECT_EQ(list_volume_devices(espalhado()),
              (std::vector<std::string>{"/dev/dm-0", "/dev/md0", "/dev/mmcblk0p1", "/dev/nvme0n1p1",
                                        "/dev/nvme0n1p2", "/dev/nvme0n1p3", "/dev/sda1", "/dev/sdb1",
                                        "/dev/sdc1", "/dev/loop0"}));
}

// Volumes built on a disk are named before anything of it is touched: LVM and LUKS by their
// mapper names, RAID by its device.
TEST(Dispositivos, HoldersOfADiskOrItsPartitionsAreNamed) {
    std::map<std::string, std::vector<std::string>> by_disk;
    for (std::uint32_t numero = 0; numero < 12; ++numero)
        if (auto drive = physical_drive(espalhado(), numero)) by_disk[drive->path] = disk_holders(espalhado(), numero);
    ASSERT_TRUE(by_disk.contains("/dev/sdb"));
    EXPECT_EQ(by_disk["/dev/sdb"], (std::vector<std::string>{"sistema-raiz"}));  // dm-0 on sdb1
    EXPECT_EQ(by_disk["/dev/sda"], (std::vector<std::string>{"md0 (RAID)"}));   // md0 on sda1 and sdc1
    EXPECT_EQ(by_disk["/dev/sdc"], (std::vector<std::string>{"md0 (RAID)"}));
    EXPECT_TRUE(by_disk["/dev/sdd"].empty());
    EXPECT_TRUE(disk_holders(espalhado(), 99).empty());
}

// What the test driver's --disco-de-teste does to the list.
class TestDisks {
public:
    explicit TestDisks(std::vector<std::string> nodes) { set_test_disks(std::move(nodes)); }
    ~TestDisks() { set_test_disks({}); }
};

TEST(ListaDeDiscos, ATestDiskIsAnErasableStickNumberedFirst) {
    // The detached loop1 and a node that is no device stay out; loop0 comes first as a stick.
    TestDisks test({"/dev/loop1", "/dev/velmora-nao-existe", "/dev/loop0"});
    auto disks = list_disks(espalhado());
    EXPECT_EQ(order(disks), (std::vector<std::uint32_t>{0, 6, 1, 2, 3, 4, 5}));
    const DiskInfo& image = disk(disks, 0);
    EXPECT_EQ(image.barramento, "USB");
    EXPECT_EQ(image.tipo, "Pendrive");
    EXPECT_TRUE(image.removivel);
    EXPECT_EQ(image.bloqueio, std::nullopt);
    // Everything else keeps what it was, one number further on.
    EXPECT_EQ(disk(disks, 6).modelo, "Generic- SD/MMC");
    EXPECT_EQ(disk(disks, 2).bloqueio, DiskBlockReason::sistema);
    EXPECT_EQ(physical_drive(espalhado(), 0)->path, "/dev/loop0");
}

// vivo: a live session. "/" is an overlay whose lower layer is a squashfs on loop0, whose image
// lies on the boot stick sdb (mounted at /run/live/medium as iso9660); a snap on loop1 and an ISO
// on loop2 are mounted; nvme0n1 serves through its hidden multipath path nvme0c0n1.
TEST(ListaDeDiscos, ALiveSessionsBootStickIsTheSystemAndImagesAreNoDrives) {
    EXPECT_EQ(list_volumes(vivo()), (std::vector<VolumeInfo>{{"/media/u/DADOS", "", "ext4", 1'000'000'000'000,
                                                               900'000'000'000, false, false, 0u, true}}));
    EXPECT_EQ(logical_drive_letters(vivo()), std::vector<std::string>{"/media/u/DADOS"});

    auto disks = list_disks(vivo());
    // The hidden path device is no disk of its own.
    EXPECT_EQ(order(disks), (std::vector<std::uint32_t>{0, 1, 2, 3, 4}));
    const DiskInfo& nvme = disk(disks, 0);
    EXPECT_EQ(nvme.modelo, "Samsung SSD 980 PRO 1TB");
    EXPECT_EQ(nvme.bloqueio, std::nullopt);
    const DiskInfo& stick = disk(disks, 1);
    EXPECT_EQ(stick.modelo, "SanDisk Ultra Fit");
    EXPECT_EQ(stick.bloqueio, DiskBlockReason::sistema);
    EXPECT_TRUE(stick.letras.empty());
    EXPECT_EQ(disk(disks, 2).bloqueio, DiskBlockReason::sistema);  // the live system's image
    EXPECT_EQ(disk(disks, 3).bloqueio, DiskBlockReason::virtual_);
    EXPECT_EQ(disk(disks, 4).bloqueio, DiskBlockReason::virtual_);
}

// membros: "/" is btrfs over sda2 and sdb1 (the mount names sda2 only), /var the ZFS pool rpool
// on sdc1 and sdd1, /srv/arquivo the pool tanque on sde1.
TEST(ListaDeDiscos, EveryMemberOfASystemBtrfsOrZfsFileSystemIsTheSystem) {
    auto disks = list_disks(membros());
    EXPECT_EQ(order(disks), (std::vector<std::uint32_t>{4, 0, 1, 2, 3}));
    for (std::uint32_t numero : {0u, 1u, 2u, 3u}) EXPECT_EQ(disk(disks, numero).bloqueio, DiskBlockReason::sistema) << numero;
    EXPECT_EQ(disk(disks, 0).letras, (std::vector<std::string>{"/", "/boot/efi"}));
    EXPECT_TRUE(disk(disks, 1).letras.empty());
    EXPECT_EQ(disk(disks, 4).bloqueio, std::nullopt);
    // A ZFS dataset has no block device of its own: it is no drive.
    EXPECT_EQ(logical_drive_letters(membros()), (std::vector<std::string>{"/", "/boot/efi"}));
}

TEST(ListaDeDiscos, AMissingTreeListsNothing) {
    FixtureView none("nao_existe", {});
    EXPECT_TRUE(list_volumes(none).empty());
    EXPECT_TRUE(list_disks(none).empty());
    EXPECT_TRUE(logical_drive_letters(none).empty());
}

}  // namespace
}  // namespace apagamento
