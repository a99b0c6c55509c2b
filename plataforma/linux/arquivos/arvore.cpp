// Removal of a folder tree without following links and without a depth limit: one open
// folder at a time, an explicit stack of the folders entered, and every step relative to a
// descriptor so a link swapped into the tree while it is removed leads nowhere.

#include <cerrno>
#include <dirent.h>
#include <fcntl.h>
#include <optional>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

#include "plataforma/arquivos.hpp"

namespace plataforma {

namespace {

class Fd {
public:
    explicit Fd(int fd = -1) : fd_(fd) {}
    ~Fd() { reset(); }
    Fd(const Fd&) = delete;
    Fd& operator=(const Fd&) = delete;
    Fd& operator=(Fd&& other) noexcept {
        if (this != &other) {
            reset(other.fd_);
            other.fd_ = -1;
        }
        return *this;
    }
    [[nodiscard]] int get() const { return fd_; }
    void reset(int fd = -1) {
        if (fd_ >= 0) (void)::close(fd_);
        fd_ = fd;
    }

private:
    int fd_;
};

constexpr int kDirFlags = O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC;

struct Level {
    dev_t dev;
    ino_t ino;
    std::string name;                  // this folder's name in its parent
    std::vector<std::string> subdirs;  // folders still to enter
};

// Keeps the first failure of the whole removal.
struct FirstError {
    std::optional<IoError> error;
    void note(const char* call, const std::string& name) {
        if (!error) error = last_error(call, name);
    }
};

// Removes every entry of the open folder that is not a folder (links included: unlinkat
// removes the link itself) and returns the names of the folders in it.
std::vector<std::string> clear_entries(int dirfd, FirstError& first) {
    std::vector<std::string> files, subdirs;
    const int listing = ::dup(dirfd);
    if (listing < 0) {
        first.note("dup", {});
        return subdirs;
    }
    DIR* dir = ::fdopendir(listing);
    if (!dir) {
        first.note("fdopendir", {});
        (void)::close(listing);
        return subdirs;
    }
    ::rewinddir(dir);
    while (dirent* e = ::readdir(dir)) {
        const std::string name = e->d_name;
        if (name == "." || name == "..") continue;
        unsigned char type = e->d_type;
        if (type == DT_UNKNOWN) {
            struct stat st {};
            if (::fstatat(dirfd, name.c_str(), &st, AT_SYMLINK_NOFOLLOW) == 0 && S_ISDIR(st.st_mode)) type = DT_DIR;
        }
        (type == DT_DIR ? subdirs : files).push_back(name);
    }
    (void)::closedir(dir);
    for (const auto& name : files)
        if (::unlinkat(dirfd, name.c_str(), 0) != 0 && errno != ENOENT) first.note("unlinkat", name);
    return subdirs;
}

}  // namespace

Result<void> remove_tree(const std::filesystem::path& path) { return remove_tree_at(AT_FDCWD, path.string(), path.string()); }

Result<void> remove_tree_at(int folder, const std::string& name, const std::string& path) {
    FirstError first;
    Fd cur(::openat(folder, name.c_str(), kDirFlags));
    if (cur.get() < 0) {
        // A link or a file where the folder was: remove that entry itself, nothing behind it.
        if (errno == ELOOP || errno == ENOTDIR) {
            if (::unlinkat(folder, name.c_str(), 0) != 0) return std::unexpected(last_error("unlinkat", path));
            return {};
        }
        return std::unexpected(last_error("open", path));
    }
    struct stat st {};
    if (::fstat(cur.get(), &st) != 0) return std::unexpected(last_error("fstat", path));
    const dev_t root_dev = st.st_dev;

    std::vector<Level> stack;
    stack.push_back({st.st_dev, st.st_ino, {}, clear_entries(cur.get(), first)});
    while (true) {
        Level& top = stack.back();
        if (!top.subdirs.empty()) {
            const std::string name = std::move(top.subdirs.back());
            top.subdirs.pop_back();
            Fd child(::openat(cur.get(), name.c_str(), kDirFlags));
            if (child.get() < 0) {
                // Became a link or a file since it was listed: remove the entry itself.
                if ((errno == ELOOP || errno == ENOTDIR) && ::unlinkat(cur.get(), name.c_str(), 0) == 0) continue;
                first.note("openat", name);
                continue;
            }
            if (::fstat(child.get(), &st) != 0) {
                first.note("fstat", name);
                continue;
            }
            // Another file system mounted inside the tree is not ours to empty.
            if (st.st_dev != root_dev) {
                if (!first.error) first.error = IoError::of_kind(ErrorKind::InUse, "a file system is mounted inside the folder");
                continue;
            }
            cur = std::move(child);
            stack.push_back({st.st_dev, st.st_ino, name, clear_entries(cur.get(), first)});
            continue;
        }
        if (stack.size() == 1) break;
        // Climb back by "..", and only on to the very folder we came from.
        const std::string name = std::move(top.name);
        stack.pop_back();
        Fd up(::openat(cur.get(), "..", kDirFlags));
        if (up.get() < 0 || ::fstat(up.get(), &st) != 0 || st.st_dev != stack.back().dev ||
            st.st_ino != stack.back().ino) {
            if (!first.error) first.error = IoError::of_kind(ErrorKind::Other, "folder tree changed while it was removed");
            return std::unexpected(*first.error);
        }
        cur = std::move(up);
        if (::unlinkat(cur.get(), name.c_str(), AT_REMOVEDIR) != 0) first.note("unlinkat", name);
    }
    cur.reset();
    if (::unlinkat(folder, name.c_str(), AT_REMOVEDIR) != 0) first.note("unlinkat", path);
    if (first.error) return std::unexpected(*first.error);
    return {};
}

}  // namespace plataforma
