#include "plataforma/bloco_io.hpp"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "apoio/laco.hpp"

using namespace plataforma;

namespace {

// Answers every call with a marker so a test can tell it from the system's answer.
class MarkerIo final : public BlockIo {
public:
    explicit MarkerIo(std::size_t marker) : marker_(marker) {}
    Result<std::size_t> write_at(const DeviceHandle&, std::uint64_t, std::span<const std::byte>) override {
        return marker_;
    }
    Result<std::size_t> read_at(const DeviceHandle&, std::uint64_t, std::span<std::byte>) override { return marker_; }
    Result<void> flush(const DeviceHandle&) override {
        return std::unexpected(IoError::of_kind(ErrorKind::Unsupported));
    }

private:
    std::size_t marker_;
};

DeviceHandle temp_file(std::string& path) {
    char name[] = "/tmp/velmora-blocoio-XXXXXX";
    const int fd = ::mkstemp(name);
    path = name;
    return DeviceHandle(fd, path);
}

}  // namespace

TEST(BlockIoSeam, AReplacementServesOnlyWhileItsScopeLastsAndScopesNest) {
    std::string path;
    DeviceHandle file = temp_file(path);
    ASSERT_TRUE(file.is_open());
    const std::vector<std::byte> data(100, std::byte{7});

    MarkerIo outer(11), inner(22);
    {
        ScopedBlockIo a(outer);
        EXPECT_EQ(write_block_at(file, 0, data), 11u);
        {
            ScopedBlockIo b(inner);
            EXPECT_EQ(write_block_at(file, 0, data), 22u);
            EXPECT_FALSE(flush_block_device(file));
        }
        std::vector<std::byte> buf(10);
        EXPECT_EQ(read_block_at(file, 0, buf), 11u);
    }
    // Back to the system: positioned, and the file position is left alone.
    EXPECT_EQ(write_block_at(file, 4096, data), 100u);
    EXPECT_EQ(::lseek(file.fd(), 0, SEEK_CUR), 0);
    std::vector<std::byte> back(200);
    EXPECT_EQ(read_block_at(file, 4096, back), 100u) << "a short read at the end of a file";
    EXPECT_EQ(back[99], std::byte{7});
    EXPECT_EQ(read_block_at(file, 8192, back), 0u);
    EXPECT_TRUE(flush_block_device(file));
    ::unlink(path.c_str());

    // A closed descriptor gives the system's error, not a crash.
    file.close();
    const auto closed = write_block_at(file, 0, data);
    ASSERT_FALSE(closed);
    EXPECT_EQ(closed.error().os_code(), EBADF);
}

TEST(AlignedBuffer, AlignedZeroFilledAndMovable) {
    AlignedBuffer a(1 << 20);
    EXPECT_EQ(reinterpret_cast<std::uintptr_t>(a.bytes().data()) % kDirectIoAlignment, 0u);
    for (std::byte b : a.bytes()) ASSERT_EQ(b, std::byte{0});
    a.bytes()[5] = std::byte{1};
    AlignedBuffer b = std::move(a);
    EXPECT_EQ(b.size(), 1u << 20);
    EXPECT_EQ(b.bytes()[5], std::byte{1});
    EXPECT_EQ(a.size(), 0u);
}

TEST(BlockIoOnALoopDevice, DirectTransfersNeedAlignmentAndStopAtTheEnd) {
    if (const std::string why = apoio::LoopDevice::unavailable(); !why.empty()) GTEST_SKIP() << why;
    std::string why;
    auto loop = apoio::LoopDevice::attach(1 << 20, 0xAB, why);
    ASSERT_TRUE(loop) << why;
    auto disk = open_block_device(loop->path(), BlockAccess::ReadWrite, BlockSharing::Exclusive, BlockCaching::Direct);
    ASSERT_TRUE(disk) << disk.error().text();

    AlignedBuffer buffer(8192);
    std::fill(buffer.bytes().begin(), buffer.bytes().end(), std::byte{0x11});
    EXPECT_EQ(write_block_at(*disk, 4096, buffer.bytes()), 8192u);
    EXPECT_TRUE(flush_block_device(*disk));

    // Direct I/O takes whole sectors only.
    const auto odd = write_block_at(*disk, 0, buffer.bytes().first(100));
    ASSERT_FALSE(odd);
    EXPECT_EQ(odd.error().kind(), ErrorKind::InvalidInput);

    // At the end: reads give nothing, writes find no room.
    EXPECT_EQ(read_block_at(*disk, 1 << 20, buffer.bytes()), 0u);
    const auto past = write_block_at(*disk, 1 << 20, buffer.bytes());
    ASSERT_FALSE(past);
    EXPECT_EQ(past.error().kind(), ErrorKind::StorageFull);

    disk->close();
    const auto image = loop->detach_and_read();
    ASSERT_EQ(image.size(), 1u << 20);
    EXPECT_EQ(image[4095], 0xAB);
    EXPECT_EQ(image[4096], 0x11);
    EXPECT_EQ(image[4096 + 8191], 0x11);
    EXPECT_EQ(image[4096 + 8192], 0xAB);
}
