#pragma once
// Small real trees for the plan walk's tests: a temporary folder removed with everything in
// it, files of given sizes, a probe that records what it was asked, and a private mount
// namespace for mount points (root only).

#include <fcntl.h>
#include <sched.h>
#include <sys/mount.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "apagamento/protecao.hpp"
#include "apoio/montagem.hpp"
#include "plataforma/arquivos.hpp"
#include "plataforma/diretorios.hpp"

namespace arvore_teste {

namespace fs = std::filesystem;

class TempTree {
public:
    TempTree() {
        std::string pattern = (fs::temp_directory_path() / "velmora-plano-XXXXXX").string();
        // The canonical form, so expected paths compare with what the walk records.
        root_ = *plataforma::resolve_path(::mkdtemp(pattern.data()));
    }
    ~TempTree() { (void)plataforma::remove_tree(root_); }
    TempTree(const TempTree&) = delete;
    TempTree& operator=(const TempTree&) = delete;

    [[nodiscard]] const std::string& root() const { return root_; }
    [[nodiscard]] std::string operator/(std::string_view name) const { return root_ + "/" + std::string(name); }

    std::string file(std::string_view name, std::size_t bytes = 1) const {
        const std::string p = *this / name;
        fs::create_directories(fs::path(p).parent_path());
        std::ofstream(p, std::ios::binary) << std::string(bytes, 'x');
        return p;
    }
    std::string dir(std::string_view name) const {
        const std::string p = *this / name;
        fs::create_directories(p);
        return p;
    }
    std::string link(std::string_view target, std::string_view name) const {
        const std::string p = *this / name;
        fs::create_symlink(std::string(target), p);
        return p;
    }

private:
    std::string root_;
};

// A probe that answers "one name, nothing special" and remembers each path it was asked.
struct ProbeLog {
    std::vector<std::string> asked;
    apagamento::FileProbeFn fn() {
        return [this](const std::string& p) -> plataforma::Result<apagamento::FileProbe> {
            asked.push_back(p);
            return apagamento::FileProbe{};
        };
    }
};

inline apagamento::FileProbeFn real_probe() {
    return [](const std::string& p) { return apagamento::probe_file(p); };
}

// Restores the working folder at the end of a scope.
class WorkingFolderGuard {
public:
    explicit WorkingFolderGuard(const std::string& to) : before_(fs::current_path()) { fs::current_path(to); }
    ~WorkingFolderGuard() { fs::current_path(before_); }

private:
    fs::path before_;
};

// Moves the test process into a mount namespace of its own (once), so mounts made here are
// seen by nobody else and vanish with the process. False where that is not allowed.
inline bool private_mounts() {
    static const bool ok = apoio::own_mount_namespace();
    return ok;
}

using apoio::MountGuard;

}  // namespace arvore_teste
