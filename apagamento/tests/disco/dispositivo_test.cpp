#include <gtest/gtest.h>

#include <atomic>

#include "apoio/laco.hpp"
#include "apagamento/disco.hpp"

using namespace apagamento;

namespace {

constexpr std::uint64_t MiB = 1'048'576;

}  // namespace

TEST(OverwriteDiskOnALoopDevice, BothVerifyModesLeaveTheLastPassOnTheImage) {
    if (const std::string why = apoio::LoopDevice::unavailable(); !why.empty()) GTEST_SKIP() << why;
    const struct {
        const char* name;
        EraseMethod method;
        VerifyMode mode;
        std::uint64_t sector;  // 0: as the device reports it
        std::uint64_t covered;
    } cases[] = {
        {"three passes, whole read-back", EraseMethod::tres_passagens, VerifyMode::completa, 0, 3 * MiB + 1536},
        {"random, sampled read-back, 4096-byte sectors leave the tail", EraseMethod::aleatorio, VerifyMode::amostras,
         4096, 3 * MiB},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::string why;
        auto loop = apoio::LoopDevice::attach(3 * MiB + 1536, 0xAB, why);
        ASSERT_TRUE(loop) << why;
        using namespace plataforma;
        auto disk = open_block_device(loop->path(), BlockAccess::ReadWrite, BlockSharing::Exclusive,
                                      BlockCaching::Direct);
        ASSERT_TRUE(disk) << disk.error().text();
        DiskTarget target;
        target.length = plataforma::block_device_size(*disk).value_or(0);
        target.sector_size = c.sector ? c.sector : plataforma::block_logical_sector_size(*disk).value_or(512);
        target.lock.disk = std::move(*disk);
        ASSERT_EQ(target.length, 3 * MiB + 1536);

        const std::uint64_t seed = 0x1234'5678'9ABC'DEF0;
        const std::atomic<bool> never{false};
        const DiskResult r = overwrite_disk(target, c.method, c.mode, seed, never, nullptr);
        for (const PassRecord& p : r.passagens) {
            EXPECT_EQ(p.bytes, c.covered);
            EXPECT_EQ(p.erros, 0u);
        }
        EXPECT_EQ(r.conferidos, c.covered);
        EXPECT_EQ(r.divergencias, 0u);
        EXPECT_EQ(r.erros_de_leitura, 0u);

        // Released, the disk can be claimed exclusively again.
        release_disk_lock(std::move(target.lock));
        EXPECT_TRUE(plataforma::open_block_device(loop->path(), plataforma::BlockAccess::ReadWrite,
                                                  plataforma::BlockSharing::Exclusive));

        const auto image = loop->detach_and_read();
        ASSERT_EQ(image.size(), 3 * MiB + 1536);
        std::vector<std::uint8_t> want(c.covered);
        fill_pass_block(seed, last_pass_pattern(c.method), last_pass_index(c.method), 0,
                        std::span<std::uint8_t>(want));
        EXPECT_TRUE(std::equal(want.begin(), want.end(), image.begin())) << "the image holds the last pass";
        EXPECT_TRUE(std::all_of(image.begin() + static_cast<std::ptrdiff_t>(c.covered), image.end(),
                                [](std::uint8_t b) { return b == 0xAB; }))
            << "the tail shorter than a sector is untouched";
    }
}
