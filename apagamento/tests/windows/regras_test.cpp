// The rules on device records, with byte-level records built as the system lays them out.

#include <gtest/gtest.h>

#include <array>
#include <cstring>

#include "apagamento/windows.hpp"

namespace apagamento {
namespace {

using Buffer = std::array<std::uint8_t, kDescriptorBufferSize>;

void put32(std::span<std::uint8_t> b, std::size_t at, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) b[at + static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(v >> (8 * i));
}
void put64(std::span<std::uint8_t> b, std::size_t at, std::uint64_t v) {
    for (int i = 0; i < 8; ++i) b[at + static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(v >> (8 * i));
}
void put_text(Buffer& b, std::size_t at, std::string_view s) { std::memcpy(b.data() + at, s.data(), s.size()); }

TEST(Barramento, EveryBusTypeHasItsName) {
    const std::pair<std::uint32_t, std::string_view> cases[] = {
        {0, "Outro"}, {1, "SCSI"}, {2, "Outro"}, {3, "SATA"}, {4, "Outro"}, {5, "Outro"}, {6, "Outro"},
        {7, "USB"}, {8, "RAID"}, {9, "Outro"}, {10, "Outro"}, {11, "SATA"}, {12, "Cartão"}, {13, "Cartão"},
        {14, "Virtual"}, {15, "Virtual"}, {16, "Virtual"}, {17, "NVMe"}, {18, "Outro"}, {0xFFFFFFFF, "Outro"},
    };
    for (auto [bus_type, name] : cases) EXPECT_EQ(bus_name(bus_type), name) << bus_type;
}

TEST(Tipo, FirstRuleThatAppliesWithItsSsdFlag) {
    struct Case {
        std::uint32_t bus;
        bool removable;
        SeekPenalty penalty;
        std::string_view tipo;
        bool ssd;
    };
    const Case cases[] = {
        // USB stick: removable, no seek penalty or no answer at all.
        {bus::kUsb, true, SeekPenalty::No, "Pendrive", true},
        {bus::kUsb, true, SeekPenalty::NoAnswer, "Pendrive", true},
        // USB hard disk that reports a seek penalty.
        {bus::kUsb, true, SeekPenalty::Yes, "HD", false},
        {bus::kUsb, false, SeekPenalty::NoAnswer, "Disco", false},
        // SD card readers are cards whatever the seek-penalty answer.
        {bus::kSd, false, SeekPenalty::Yes, "Cartão de memória", true},
        {bus::kMmc, true, SeekPenalty::NoAnswer, "Cartão de memória", true},
        {bus::kNvme, false, SeekPenalty::Yes, "SSD NVMe", true},
        {bus::kNvme, false, SeekPenalty::NoAnswer, "SSD NVMe", true},
        {bus::kSata, false, SeekPenalty::No, "SSD", true},
        {bus::kSata, false, SeekPenalty::Yes, "HD", false},
        {bus::kSata, false, SeekPenalty::NoAnswer, "Disco", false},
    };
    for (const auto& c : cases) {
        std::string_view tipo = disk_type(c.bus, c.removable, c.penalty);
        EXPECT_EQ(tipo, c.tipo) << c.bus << " " << static_cast<int>(c.penalty);
        EXPECT_EQ(disk_is_ssd(c.bus, tipo, c.penalty), c.ssd) << c.tipo;
    }
}

TEST(DescriptorString, OffsetsBoundsDecodingAndTrimming) {
    Buffer b{};
    put_text(b, 1, "  Kingston\t");
    put_text(b, 100, "\xE3\x80\x80" "DataTraveler\xC2\xA0");  // ideographic space, no-break space
    put_text(b, 200, "ab\xFF" "c\xE2\x82" "d");                 // a stray byte, a cut sequence
    put_text(b, 1020, "XYZW");                                  // runs to the end without NUL
    EXPECT_EQ(descriptor_string(b, 0), "");
    EXPECT_EQ(descriptor_string(b, 1), "Kingston");
    EXPECT_EQ(descriptor_string(b, 100), "DataTraveler");
    EXPECT_EQ(descriptor_string(b, 200), "ab\uFFFD" "c\uFFFD" "d");
    EXPECT_EQ(descriptor_string(b, 1020), "XYZW");
    EXPECT_EQ(descriptor_string(b, 1023), "W");
    EXPECT_EQ(descriptor_string(b, 1024), "");
    EXPECT_EQ(descriptor_string(b, 0xFFFFFFFF), "");
    EXPECT_EQ(descriptor_string(b, 50), "");  // points at a NUL
}

TEST(DeviceRecords, DescriptorFromBytes) {
    Buffer b{};
    b[10] = 1;  // RemovableMedia
    put32(b, 12, 40);
    put32(b, 16, 60);
    put32(b, 24, 0);  // no serial
    put32(b, 28, bus::kUsb);
    put_text(b, 40, "SanDisk ");
    put_text(b, 60, "Cruzer Blade");
    auto d = parse_device_descriptor(b, 36);
    ASSERT_TRUE(d);
    EXPECT_TRUE(d->removable);
    EXPECT_EQ(join_model(d->vendor, d->product), "SanDisk Cruzer Blade");
    EXPECT_EQ(d->serial, "");
    EXPECT_EQ(d->bus_type, bus::kUsb);
    EXPECT_FALSE(parse_device_descriptor(b, 35));

    EXPECT_EQ(join_model("", "Cruzer"), "Cruzer");
    EXPECT_EQ(join_model("SanDisk", ""), "SanDisk");
    EXPECT_EQ(join_model("", ""), "");
}

TEST(DeviceRecords, SeekPenaltyGeometryAndExtents) {
    std::array<std::uint8_t, 12> penalty{};
    penalty[8] = 1;
    EXPECT_EQ(parse_seek_penalty(penalty, 12), SeekPenalty::Yes);
    EXPECT_EQ(parse_seek_penalty(penalty, 9), SeekPenalty::Yes);
    EXPECT_EQ(parse_seek_penalty(penalty, 8), SeekPenalty::NoAnswer);
    penalty[8] = 0;
    EXPECT_EQ(parse_seek_penalty(penalty, 12), SeekPenalty::No);

    std::array<std::uint8_t, 256> geometry{};
    put32(geometry, 20, 4096);
    put64(geometry, 24, 2'000'398'934'016ull);
    EXPECT_EQ(parse_geometry_disk_size(geometry, 32), 2'000'398'934'016ull);
    EXPECT_EQ(parse_geometry_disk_size(geometry, 31), 0u);
    EXPECT_EQ(parse_geometry_sector_size(geometry, 24), 4096u);
    EXPECT_EQ(parse_geometry_sector_size(geometry, 23), std::nullopt);
    put64(geometry, 24, static_cast<std::uint64_t>(-5));  // a negative DiskSize reads as unknown
    EXPECT_EQ(parse_geometry_disk_size(geometry, 32), 0u);

    std::array<std::uint8_t, 200> extents{};
    put32(extents, 0, 3);
    for (std::uint32_t k = 0; k < 8; ++k) put32(extents, 8 + 24 * k, 10 + k);
    EXPECT_EQ(parse_volume_disk_extents(extents, 200), (std::vector<std::uint32_t>{10, 11, 12}));
    // The second extent's DiskNumber ends at byte 36; anything shorter leaves it out.
    EXPECT_EQ(parse_volume_disk_extents(extents, 36), (std::vector<std::uint32_t>{10, 11}));
    EXPECT_EQ(parse_volume_disk_extents(extents, 35), (std::vector<std::uint32_t>{10}));
    put32(extents, 0, 50);  // more extents than the buffer holds: at most 8
    EXPECT_EQ(parse_volume_disk_extents(extents, 200).size(), 8u);
    EXPECT_TRUE(parse_volume_disk_extents(extents, 0).empty());
}

TEST(Identidade, SerialKeepsTheIdAcrossNumbersWithoutSerialTheNumberCounts) {
    EXPECT_EQ(disk_id("Samsung SSD 860 EVO 500GB", "S3Z1NB0K", 0), "96fce415909e39ef");
    EXPECT_EQ(disk_id("Samsung SSD 860 EVO 500GB", "S3Z1NB0K", 7), "96fce415909e39ef");
    EXPECT_EQ(disk_id(" Samsung SSD 860 EVO 500GB\t", "\u3000S3Z1NB0K ", 3), "96fce415909e39ef");
    // Two identical sticks without serials differ by their number.
    EXPECT_EQ(disk_id("Generic Flash Disk", "", 1), "eb5bfe1573c5853c");
    EXPECT_EQ(disk_id("Generic Flash Disk", "  ", 2), "cdf77d69646ec4bd");
    EXPECT_EQ(disk_id("", "", 0), "9d0fd452285f3c9b");
}

TEST(Bloqueio, OrderOfReasonsNamesAndMessages) {
    EXPECT_EQ(block_reason({}), std::nullopt);
    EXPECT_EQ(block_reason({.holds_system = true, .holds_paging = true}), DiskBlockReason::sistema);
    EXPECT_EQ(block_reason({.holds_program = true, .holds_paging = true, .is_virtual = true}),
              DiskBlockReason::proprio_programa);
    EXPECT_EQ(block_reason({.holds_paging = true, .is_virtual = true}), DiskBlockReason::paginacao);
    EXPECT_EQ(block_reason({.is_virtual = true}), DiskBlockReason::virtual_);
    const std::tuple<DiskBlockReason, std::string_view, std::string_view> names[] = {
        {DiskBlockReason::sistema, "sistema", "bloqueio-sistema"},
        {DiskBlockReason::proprio_programa, "proprio_programa", "bloqueio-proprio-programa"},
        {DiskBlockReason::paginacao, "paginacao", "bloqueio-paginacao"},
        {DiskBlockReason::virtual_, "virtual", "bloqueio-virtual"},
    };
    for (auto [r, name, message] : names) {
        EXPECT_EQ(block_reason_name(r), name);
        EXPECT_EQ(block_reason_message(r), message);
    }
}

std::vector<std::uint32_t> numbers(const std::vector<DiskInfo>& disks) {
    std::vector<std::uint32_t> n;
    for (const auto& d : disks) n.push_back(d.numero);
    return n;
}

TEST(Ordem, ErasableFirstThenBlockedEachByNumber) {
    std::vector<DiskInfo> disks(3);
    disks[0].numero = 0;
    disks[0].bloqueio = DiskBlockReason::sistema;
    disks[1].numero = 1;
    disks[2].numero = 2;
    sort_disks(disks);
    EXPECT_EQ(numbers(disks), (std::vector<std::uint32_t>{1, 2, 0}));

    std::vector<DiskInfo> more(5);
    const std::pair<std::uint32_t, std::optional<DiskBlockReason>> given[] = {
        {4, DiskBlockReason::virtual_}, {3, std::nullopt}, {1, DiskBlockReason::paginacao}, {2, std::nullopt},
        {0, DiskBlockReason::sistema}};
    for (std::size_t i = 0; i < 5; ++i) more[i].numero = given[i].first, more[i].bloqueio = given[i].second;
    sort_disks(more);
    EXPECT_EQ(numbers(more), (std::vector<std::uint32_t>{2, 3, 0, 1, 4}));
}

TEST(Json, KeysInOrderAndAbsentValuesAsNull) {
    VolumeInfo v{"/media/u/PEN", "PEN", "exFAT", 32'000'000'000ull, 31'000'000'000ull, true, false, 2u, true};
    VolumeInfo root;
    root.letra = "/";
    json::Writer w;
    write_json(w, std::vector<VolumeInfo>{v, root});
    EXPECT_EQ(std::move(w).finish(),
              R"([{"letra":"/media/u/PEN","rotulo":"PEN","sistema_de_arquivos":"exFAT","total":32000000000,)"
              R"("livre":31000000000,"removivel":true,"sistema":false,"disco":2,"ssd":true},)"
              R"({"letra":"/","rotulo":"","sistema_de_arquivos":"","total":0,"livre":0,"removivel":false,)"
              R"("sistema":false,"disco":null,"ssd":null}])");

    DiskInfo d;
    d.numero = 3;
    d.id = "96fce415909e39ef";
    d.modelo = "ATA Samsung";
    d.barramento = "SATA";
    d.tipo = "SSD";
    d.ssd = true;
    d.bytes = 500107862016ull;
    d.letras = {"/", "/boot"};
    d.sistema = true;
    d.bloqueio = DiskBlockReason::sistema;
    DiskInfo free_disk;
    free_disk.bloqueio = DiskBlockReason::virtual_;
    json::Writer w2;
    write_json(w2, std::vector<DiskInfo>{d, free_disk});
    EXPECT_EQ(std::move(w2).finish(),
              R"([{"numero":3,"id":"96fce415909e39ef","modelo":"ATA Samsung","serie":"","barramento":"SATA",)"
              R"("tipo":"SSD","ssd":true,"bytes":500107862016,"letras":["/","/boot"],"removivel":false,)"
              R"("sistema":true,"bloqueio":"sistema"},)"
              R"({"numero":0,"id":"","modelo":"","serie":"","barramento":"","tipo":"","ssd":false,"bytes":0,)"
              R"("letras":[],"removivel":false,"sistema":false,"bloqueio":"virtual"}])");

    // A drive path that is not valid UTF-8 is shown with U+FFFD.
    VolumeInfo stray;
    stray.letra = "/media/\xFF";
    json::Writer w3;
    write_json(w3, stray);
    EXPECT_TRUE(std::move(w3).finish().starts_with("{\"letra\":\"/media/\uFFFD\","));
}

}  // namespace
}  // namespace apagamento
