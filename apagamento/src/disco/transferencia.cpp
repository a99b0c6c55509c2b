// The disk's whole-transfer operations and the release of a locked disk.
#include <algorithm>

#include "apagamento/disco.hpp"
#include "apagamento/idioma.hpp"
#include "plataforma/bloco_io.hpp"

namespace apagamento {

using plataforma::ErrorKind;
using plataforma::IoError;

plataforma::Result<void> write_disk_at(const DiskTarget& target, std::uint64_t offset,
                                       std::span<const std::byte> data) {
    while (!data.empty()) {
        const auto taken = plataforma::write_block_at(target.lock.disk, offset, data);
        if (!taken) return std::unexpected(taken.error());
        // A device that takes nothing would otherwise be asked again forever.
        if (*taken == 0)
            return std::unexpected(
                IoError::of_kind(ErrorKind::WriteZero, localize(current_language(), "erro-nao-aceitou")));
        const std::size_t n = std::min(*taken, data.size());
        offset += n;
        data = data.subspan(n);
    }
    return {};
}

plataforma::Result<void> read_disk_at(const plataforma::DeviceHandle& disk, std::uint64_t offset,
                                      std::span<std::byte> buffer) {
    while (!buffer.empty()) {
        const auto got = plataforma::read_block_at(disk, offset, buffer);
        if (!got) return std::unexpected(got.error());
        if (*got == 0)
            return std::unexpected(
                IoError::of_kind(ErrorKind::UnexpectedEof, localize(current_language(), "erro-fim-do-disco")));
        const std::size_t n = std::min(*got, buffer.size());
        offset += n;
        buffer = buffer.subspan(n);
    }
    return {};
}

void release_disk_lock(DiskLock lock) {
    // Closing a volume's exclusive descriptor is its unlock. It comes before the partition
    // re-read because the kernel refuses to re-read a table while any partition is open, and
    // the disk's own exclusive claim still keeps every partition from being mounted meanwhile.
    for (auto& volume : lock.volumes) volume.close();
    // Failing to re-read only leaves stale partition nodes until the next re-read; nothing to do.
    (void)plataforma::reread_partitions(lock.disk);
    lock.disk.close();
}

}  // namespace apagamento
