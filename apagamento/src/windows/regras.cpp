// The rules on device records: bus names, disk types, identities, block reasons, the order of
// the disk list, and the reading of the system's device structures. Pure and portable.

#include <openssl/evp.h>

#include <algorithm>
#include <cstring>

#include "apagamento/json.hpp"
#include "apagamento/windows.hpp"

namespace apagamento {

namespace {

// Assembles four bytes starting at index at, lowest byte first; the caller must guarantee at + 4
// is within the span, since nothing here checks it.
std::uint32_t le32(std::span<const std::uint8_t> b, std::size_t at) {
    return static_cast<std::uint32_t>(b[at]) | static_cast<std::uint32_t>(b[at + 1]) << 8 |
           static_cast<std::uint32_t>(b[at + 2]) << 16 | static_cast<std::uint32_t>(b[at + 3]) << 24;
}

// Reads eight bytes little-endian and reinterprets them as signed; the loop runs from the highest
// index down so that byte at + 7 ends in the top position.
std::int64_t le64s(std::span<const std::uint8_t> b, std::size_t at) {
    std::uint64_t v = 0;
    for (int i = 7; i >= 0; --i) v = v << 8 | b[at + static_cast<std::size_t>(i)];
    return static_cast<std::int64_t>(v);
}

// Tests a decoded code point against fixed white-space ranges; trimmed_text uses it to decide
// where the kept text begins and ends.
bool is_white_space(char32_t c) {
    return (c >= 0x09 && c <= 0x0D) || c == 0x20 || c == 0x85 || c == 0xA0 || c == 0x1680 ||
           (c >= 0x2000 && c <= 0x200A) || c == 0x2028 || c == 0x2029 || c == 0x202F || c == 0x205F || c == 0x3000;
}

// The code point of one well-formed UTF-8 character.
char32_t code_point(std::string_view ch) {
    char32_t c = static_cast<unsigned char>(ch[0]);
    if (ch.size() == 1) return c;
    // Keeps only the payload bits of the lead byte. For "é" (C3 A9) the mask is 0x1F, giving 3,
    // then 3 << 6 | 0x29 = 0xE9.
    c &= 0x7Fu >> ch.size();
    for (std::size_t k = 1; k < ch.size(); ++k) c = c << 6 | (static_cast<unsigned char>(ch[k]) & 0x3F);
    return c;
}

// Bytes as UTF-8 text (ill-formed pieces as U+FFFD), Unicode white space trimmed at both ends.
std::string trimmed_text(std::string_view bytes) {
    // Decoding happens before scanning, so every sequence length walked below belongs to
    // well-formed UTF-8, as code_point requires.
    const std::string text = json::lossy_utf8(bytes);
    // first starts past the end and end at zero; if no character is kept, first < end fails and
    // the result is empty, which covers both empty and all-blank input.
    std::size_t first = text.size(), end = 0;
    for (std::size_t i = 0; i < text.size();) {
        const std::size_t n = json::utf8_sequence(text, i);
        if (!is_white_space(code_point(std::string_view(text).substr(i, n)))) {
            first = std::min(first, i);
            // end is the byte just past the last kept character, so inner white space survives and
            // only the ends are cut.
            end = i + n;
        }
        i += n;
    }
    return first < end ? text.substr(first, end - first) : std::string();
}

}  // namespace

std::string_view block_reason_name(DiskBlockReason reason) {
    switch (reason) {
        case DiskBlockReason::sistema: return "sistema";
        case DiskBlockReason::proprio_programa: return "proprio_programa";
        case DiskBlockReason::paginacao: return "paginacao";
        case DiskBlockReason::virtual_: return "virtual";
    }
    // Reached only for a value outside the enumerators; it falls back to the system name.
    return "sistema";
}

std::string_view block_reason_message(DiskBlockReason reason) {
    switch (reason) {
        case DiskBlockReason::sistema: return "bloqueio-sistema";
        case DiskBlockReason::proprio_programa: return "bloqueio-proprio-programa";
        case DiskBlockReason::paginacao: return "bloqueio-paginacao";
        case DiskBlockReason::virtual_: return "bloqueio-virtual";
    }
    return "bloqueio-sistema";
}

std::string_view bus_name(std::uint32_t bus_type) {
    switch (bus_type) {
        case bus::kScsi: return "SCSI";
        case bus::kAta:
        case bus::kSata: return "SATA";
        case bus::kUsb: return "USB";
        case bus::kRaid: return "RAID";
        case bus::kSd:
        case bus::kMmc: return "Cartão";
        case bus::kNvme: return "NVMe";
        case bus::kVirtual:
        case bus::kFileBackedVirtual:
        case bus::kSpaces: return "Virtual";
        default: return "Outro";
    }
}

bool is_virtual_bus(std::uint32_t bus_type) {
    return bus_type == bus::kVirtual || bus_type == bus::kFileBackedVirtual || bus_type == bus::kSpaces;
}

// The order of checks decides the type. SD or MMC wins first. A removable USB device becomes
// Pendrive unless it reports a seek penalty; in that case it falls through to HD. NVMe is checked
// before the penalty. Example: USB, not removable, penalty No gives SSD.
std::string_view disk_type(std::uint32_t bus_type, bool removable, SeekPenalty penalty) {
    if (bus_type == bus::kSd || bus_type == bus::kMmc) return "Cartão de memória";
    if (bus_type == bus::kUsb && removable && penalty != SeekPenalty::Yes) return "Pendrive";
    if (bus_type == bus::kNvme) return "SSD NVMe";
    switch (penalty) {
        case SeekPenalty::NoAnswer: return "Disco";
        case SeekPenalty::Yes: return "HD";
        case SeekPenalty::No: break;
    }
    return "SSD";
}

bool disk_is_ssd(std::uint32_t bus_type, std::string_view tipo, SeekPenalty penalty) {
    // Compares against the exact strings disk_type returns, so renaming a type there changes this
    // result.
    return penalty == SeekPenalty::No || bus_type == bus::kNvme || tipo == "Pendrive" || tipo == "Cartão de memória";
}

std::string disk_id(std::string_view modelo, std::string_view serie, std::uint32_t numero) {
    std::string m = trimmed_text(modelo), s = trimmed_text(serie);
    // Without a serial, the disk number stands in for uniqueness. Model "X", empty serial and
    // number 2 hash the text "X#2", while serial "S" gives "X|S".
    std::string identity = s.empty() ? m + "#" + std::to_string(numero) : m + "|" + s;
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int len = 0;
    // A failed digest or one shorter than eight bytes yields an empty id rather than a partial
    // one.
    if (EVP_Digest(identity.data(), identity.size(), digest, &len, EVP_sha256(), nullptr) != 1 || len < 8) return {};
    static constexpr char kHex[] = "0123456789abcdef";
    std::string id;
    // Only the first eight digest bytes are used, giving sixteen lowercase hex characters.
    for (int i = 0; i < 8; ++i) {
        id.push_back(kHex[digest[i] >> 4]);
        id.push_back(kHex[digest[i] & 0x0F]);
    }
    return id;
}

std::string join_model(std::string_view vendor, std::string_view product) {
    std::string out(vendor);
    // Adds a space only when both parts are present, so a missing vendor leaves no leading blank.
    if (!out.empty() && !product.empty()) out += ' ';
    out += product;
    return out;
}

// Checks run in priority order, so a disk with several facts reports the first: system before own
// program, paging, then virtual.
std::optional<DiskBlockReason> block_reason(const BlockFacts& facts) {
    if (facts.holds_system) return DiskBlockReason::sistema;
    if (facts.holds_program) return DiskBlockReason::proprio_programa;
    if (facts.holds_paging) return DiskBlockReason::paginacao;
    if (facts.is_virtual) return DiskBlockReason::virtual_;
    return std::nullopt;
}

void sort_disks(std::vector<DiskInfo>& disks) {
    // Unblocked disks sort before blocked ones, then by ascending number. stable_sort keeps the
    // incoming order of entries with equal numbers.
    std::stable_sort(disks.begin(), disks.end(), [](const DiskInfo& a, const DiskInfo& b) {
        bool ba = a.bloqueio.has_value(), bb = b.bloqueio.has_value();
        if (ba != bb) return !ba;
        return a.numero < b.numero;
    });
}

std::string descriptor_string(std::span<const std::uint8_t, kDescriptorBufferSize> buffer, std::uint32_t offset) {
    // Offset zero means the string is absent, and an offset at or past the buffer end cannot be
    // read, so both give an empty string.
    if (offset < 1 || offset >= kDescriptorBufferSize) return {};
    std::span<const std::uint8_t> rest = std::span<const std::uint8_t>(buffer).subspan(offset);
    // The string runs up to the first NUL, or to the buffer end if there is none.
    auto nul = std::find(rest.begin(), rest.end(), std::uint8_t{0});
    const auto text = rest.first(static_cast<std::size_t>(nul - rest.begin()));
    return trimmed_text({reinterpret_cast<const char*>(text.data()), text.size()});
}

std::optional<DeviceDescriptor> parse_device_descriptor(std::span<const std::uint8_t, kDescriptorBufferSize> buffer,
                                                        std::uint32_t returned) {
    // Version(4) Size(4) DeviceType(1) DeviceTypeModifier(1) RemovableMedia(1) CommandQueueing(1)
    // VendorIdOffset(4) ProductIdOffset(4) ProductRevisionOffset(4) SerialNumberOffset(4) BusType(4) …
    if (returned < 36) return std::nullopt;
    DeviceDescriptor d;
    // Reads the RemovableMedia byte at offset 10, after the two 4-byte fields and two 1-byte
    // fields. The string offsets come from bytes 12, 16 and 24; the revision offset at 20 is
    // skipped.
    d.removable = buffer[10] != 0;
    d.vendor = descriptor_string(buffer, le32(buffer, 12));
    d.product = descriptor_string(buffer, le32(buffer, 16));
    d.serial = descriptor_string(buffer, le32(buffer, 24));
    d.bus_type = le32(buffer, 28);
    return d;
}

SeekPenalty parse_seek_penalty(std::span<const std::uint8_t> buffer, std::uint32_t returned) {
    if (returned < 9 || buffer.size() < 9) return SeekPenalty::NoAnswer;
    // Any nonzero flag byte counts as a seek penalty. A reply too short to hold it is reported as
    // NoAnswer, not No.
    return buffer[8] != 0 ? SeekPenalty::Yes : SeekPenalty::No;
}

std::uint64_t parse_geometry_disk_size(std::span<const std::uint8_t> buffer, std::uint32_t returned) {
    if (returned < 32 || buffer.size() < 32) return 0;
    // The size follows the 24-byte geometry block described below. A zero or negative value is
    // returned as 0.
    std::int64_t size = le64s(buffer, 24);
    return size > 0 ? static_cast<std::uint64_t>(size) : 0;
}

std::optional<std::uint32_t> parse_geometry_sector_size(std::span<const std::uint8_t> buffer, std::uint32_t returned) {
    // Cylinders(8) MediaType(4) TracksPerCylinder(4) SectorsPerTrack(4) BytesPerSector(4)
    if (returned < 24 || buffer.size() < 24) return std::nullopt;
    return le32(buffer, 20);
}

std::vector<std::uint32_t> parse_volume_disk_extents(std::span<const std::uint8_t> buffer, std::uint32_t returned) {
    std::vector<std::uint32_t> numbers;
    std::size_t have = std::min<std::size_t>(returned, buffer.size());
    if (have < 4) return numbers;
    // At most eight entries are read, whatever count the buffer claims.
    std::uint32_t count = std::min<std::uint32_t>(le32(buffer, 0), 8);
    for (std::uint32_t k = 0; k < count; ++k) {
        // Entries are 24 bytes apart starting at offset 8, and each entry's first four bytes are
        // taken as the disk number. With count 2 the reads are at 8 and 32, so the second is kept
        // only if at least 36 bytes arrived.
        std::size_t at = 8 + 24 * static_cast<std::size_t>(k);
        if (at + 4 <= have) numbers.push_back(le32(buffer, at));
    }
    return numbers;
}

// ---- JSON -------------------------------------------------------------------------------------

void write_json(json::Writer& w, const VolumeInfo& v) {
    w.begin_object()
        .field("letra", v.letra)
        .field("rotulo", v.rotulo)
        .field("sistema_de_arquivos", v.sistema_de_arquivos)
        .field("total", v.total)
        .field("livre", v.livre)
        .field("removivel", v.removivel)
        .field("sistema", v.sistema);
    w.key("disco");
    // An unknown disk or SSD state is written as JSON null, so the key is always present.
    if (v.disco) w.u64(*v.disco); else w.null();
    w.key("ssd");
    if (v.ssd) w.boolean(*v.ssd); else w.null();
    w.end_object();
}

void write_json(json::Writer& w, const DiskInfo& d) {
    w.begin_object()
        .field("numero", d.numero)
        .field("id", d.id)
        .field("modelo", d.modelo)
        .field("serie", d.serie)
        .field("barramento", d.barramento)
        .field("tipo", d.tipo)
        .field("ssd", d.ssd)
        .field("bytes", d.bytes);
    w.key("letras").begin_array();
    for (const auto& l : d.letras) w.string(l);
    w.end_array();
    w.field("removivel", d.removivel).field("sistema", d.sistema);
    w.key("bloqueio");
    // The block reason is written by its short name, or null when the disk is free to use.
    if (d.bloqueio) w.string(block_reason_name(*d.bloqueio)); else w.null();
    w.end_object();
}

void write_json(json::Writer& w, const std::vector<VolumeInfo>& list) {
    w.begin_array();
    for (const auto& v : list) write_json(w, v);
    w.end_array();
}

void write_json(json::Writer& w, const std::vector<DiskInfo>& list) {
    w.begin_array();
    for (const auto& d : list) write_json(w, d);
    w.end_array();
}

}  // namespace apagamento
