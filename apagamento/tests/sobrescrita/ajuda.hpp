#pragma once
// Small fixtures shared by the overwrite tests: a temporary folder on a real file system,
// file contents in and out, and installed layer hooks that come off on every way out.

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "plataforma/arquivos.hpp"

namespace teste {

namespace fs = std::filesystem;

class TempDir {
public:
    TempDir() {
        std::string tmpl = (fs::temp_directory_path() / "velmora-sobrescrita-XXXXXX").string();
        if (!::mkdtemp(tmpl.data())) throw std::runtime_error("mkdtemp failed");
        path_ = tmpl;
    }
    ~TempDir() {
        // The descriptor-relative removal also copes with trees deeper than PATH_MAX.
        if (!plataforma::remove_tree(path_)) {
            std::error_code ec;
            fs::remove_all(path_, ec);
        }
    }
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;
    [[nodiscard]] const fs::path& path() const { return path_; }
    [[nodiscard]] fs::path operator/(const std::string& name) const { return path_ / name; }

private:
    fs::path path_;
};

inline void write_file(const fs::path& p, const std::vector<std::uint8_t>& bytes) {
    std::ofstream out(p, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

inline std::vector<std::uint8_t> read_file(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// A file of `size` bytes that no pass writes (0x5A), so leftovers are easy to see.
inline std::vector<std::uint8_t> original(std::size_t size) { return std::vector<std::uint8_t>(size, 0x5A); }

class HooksInstalled {
public:
    explicit HooksInstalled(const plataforma::test_hooks::FileHooks& hooks) : hooks_(hooks) {
        plataforma::test_hooks::install_file_hooks(&hooks_);
    }
    ~HooksInstalled() { plataforma::test_hooks::install_file_hooks(nullptr); }
    HooksInstalled(const HooksInstalled&) = delete;
    HooksInstalled& operator=(const HooksInstalled&) = delete;

private:
    plataforma::test_hooks::FileHooks hooks_;
};

}  // namespace teste
