// Build-time generator of the stored page files: reads the page build's output folder,
// compresses every file as one Brotli stream and writes
//   <out>.bin  every stream, one after the other (pulled into the program by .incbin), and
//   <out>.cpp  the table of keys with their streams, sorted by key for an exact binary
//              search, and the policy hash sources of the page's script files.
// Both outputs are rewritten only when their content changes, so an unchanged page costs no
// recompilation.
//
//   velmora_asset_table <page folder> <out without extension>

#include <brotli/encode.h>
#include <openssl/evp.h>
#include <openssl/sha.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

struct Entry {
    std::string key;       // "/" + the path relative to the page folder
    std::string stream;    // the Brotli stream of the whole file
    std::size_t offset = 0;
};

std::string read_file(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw std::runtime_error("cannot read " + path.string());
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Fonts and pictures are compressed already; the font mode only tunes the encoder for them.
BrotliEncoderMode mode_for(const std::string& key) {
    for (const char* ext : {".woff2", ".woff", ".ttf", ".otf"})
        if (key.ends_with(ext)) return BROTLI_MODE_FONT;
    for (const char* ext : {".html", ".js", ".css", ".json", ".svg", ".txt"})
        if (key.ends_with(ext)) return BROTLI_MODE_TEXT;
    return BROTLI_MODE_GENERIC;
}

std::string compress(const std::string& data, BrotliEncoderMode mode) {
    std::string out(BrotliEncoderMaxCompressedSize(data.size()) + 16, '\0');
    std::size_t size = out.size();
    // Best quality and a 4 MiB window: the files are compressed once, at build time.
    if (!BrotliEncoderCompress(BROTLI_MAX_QUALITY, 22, mode, data.size(),
                               reinterpret_cast<const std::uint8_t*>(data.data()), &size,
                               reinterpret_cast<std::uint8_t*>(out.data())))
        throw std::runtime_error("brotli compression failed");
    out.resize(size);
    return out;
}

// "'sha256-<base64>'": a hash source of a content security policy.
std::string hash_source(const std::string& data) {
    unsigned char digest[SHA256_DIGEST_LENGTH];
    SHA256(reinterpret_cast<const unsigned char*>(data.data()), data.size(), digest);
    unsigned char b64[4 * ((SHA256_DIGEST_LENGTH + 2) / 3) + 1];
    const int n = EVP_EncodeBlock(b64, digest, SHA256_DIGEST_LENGTH);
    return "'sha256-" + std::string(reinterpret_cast<const char*>(b64), static_cast<std::size_t>(n)) + "'";
}

// A C++ string literal of any bytes.
std::string literal(const std::string& text) {
    std::string out = "\"";
    for (unsigned char c : text) {
        if (c == '"' || c == '\\') {
            out += '\\';
            out += static_cast<char>(c);
        } else if (c >= 0x20 && c < 0x7f && c != '?') {
            out += static_cast<char>(c);
        } else {
            char buf[8];
            std::snprintf(buf, sizeof buf, "\\%03o", c);
            out += buf;
        }
    }
    return out + "\"";
}

void write_if_changed(const fs::path& path, const std::string& content) {
    std::error_code ec;
    if (fs::exists(path, ec) && read_file(path) == content) return;
    const fs::path tmp = path.string() + ".tmp";
    {
        std::ofstream out(tmp, std::ios::binary | std::ios::trunc);
        out.write(content.data(), static_cast<std::streamsize>(content.size()));
        if (!out) throw std::runtime_error("cannot write " + tmp.string());
    }
    fs::rename(tmp, path);
}

std::vector<Entry> collect(const fs::path& root) {
    std::vector<Entry> entries;
    for (const auto& item : fs::recursive_directory_iterator(root)) {
        if (!item.is_regular_file()) continue;
        Entry e;
        e.key = "/" + fs::relative(item.path(), root).generic_string();
        entries.push_back(std::move(e));
    }
    // Byte order: the order the lookup's binary search expects.
    std::sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) { return a.key < b.key; });
    return entries;
}

}  // namespace

int main(int argc, char** argv) try {
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s <page folder> <output without extension>\n", argv[0]);
        return 2;
    }
    const fs::path root = argv[1];
    const std::string out = argv[2];
    if (!fs::is_regular_file(root / "index.html"))
        throw std::runtime_error(root.string() + " holds no index.html: build the page first");

    std::vector<Entry> entries = collect(root);
    std::vector<std::string> hashes;
    std::string blob;
    for (auto& e : entries) {
        const std::string data = read_file(root / e.key.substr(1));
        e.stream = compress(data, mode_for(e.key));
        e.offset = blob.size();
        blob += e.stream;
        if (e.key.ends_with(".js")) hashes.push_back(hash_source(data));
    }
    std::sort(hashes.begin(), hashes.end());

    const fs::path bin_path = fs::absolute(out + ".bin");
    // The path goes into an assembler string inside a C++ string literal, unescaped.
    for (char c : bin_path.string())
        if (c == '"' || c == '\\' || static_cast<unsigned char>(c) < 0x20)
            throw std::runtime_error("the build folder's path holds a quote, backslash or control character");
    write_if_changed(bin_path, blob);

    std::ostringstream cpp;
    cpp << "// Generated from the page build's output by velmora_asset_table; do not edit.\n"
        << "// " << entries.size() << " files, " << blob.size() << " bytes of Brotli streams; content "
        << hash_source(blob) << "\n"
        << "#include \"shell/assets.hpp\"\n\n"
        << "extern \"C\" const std::uint8_t velmora_stored_streams[" << blob.size() + 1 << "];\n"
        << "// The streams stay in the program's read-only data, exactly as compressed.\n"
        << "asm(\".section .rodata\\n.balign 16\\n.globl velmora_stored_streams\\n"
        << ".hidden velmora_stored_streams\\n.type velmora_stored_streams, @object\\n"
        << "velmora_stored_streams:\\n.incbin \\\"" << bin_path.string() << "\\\"\\n.byte 0\\n.size velmora_stored_streams, " << blob.size() + 1 << "\\n.previous\");\n\n"
        << "namespace shell {\nnamespace {\n\n"
        << "constexpr StoredAsset kFiles[] = {\n";
    for (const auto& e : entries) {
        cpp << "    {" << literal(e.key) << ", " << e.key.size() << ", velmora_stored_streams + " << e.offset << ", "
            << e.stream.size() << "},\n";
    }
    cpp << "};\n\nconstexpr PolicyHash kScriptHashes[] = {\n";
    for (const auto& h : hashes) cpp << "    {PolicyHashKind::Script, " << literal(h) << "},\n";
    if (hashes.empty()) cpp << "    {PolicyHashKind::Script, {}},\n";
    cpp << "};\n\n}  // namespace\n\n"
        << "const StoredAssets& stored_front_end_files() {\n"
        << "    static constexpr StoredAssets assets{kFiles, std::span(kScriptHashes).first(" << hashes.size() << ")};\n"
        << "    return assets;\n}\n\n}  // namespace shell\n";
    write_if_changed(out + ".cpp", cpp.str());
    std::printf("stored page files: %zu files, %zu bytes of streams, %zu script hashes\n", entries.size(),
                blob.size(), hashes.size());
    return 0;
} catch (const std::exception& e) {
    std::fprintf(stderr, "velmora_asset_table: %s\n", e.what());
    return 1;
}
