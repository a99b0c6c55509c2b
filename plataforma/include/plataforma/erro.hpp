#pragma once
// The I/O error value every fallible operation of the platform layer returns.
//
// An error carries either the operating system's error code (errno) or only a kind, with an
// optional text of its own. Rules above the layer compare kinds, never raw numbers: the
// numbers mean different things on different systems.

#include <expected>
#include <optional>
#include <string>
#include <string_view>

namespace plataforma {

enum class ErrorKind {
    NotFound,          // ENOENT, ENOTDIR
    PermissionDenied,  // EACCES, EPERM
    InUse,             // EBUSY, ETXTBSY, a file lease refused because another process has the file open
    StorageFull,       // ENOSPC (not EDQUOT: a quota is not a full disk)
    UnexpectedEof,
    WriteZero,
    InvalidInput,
    Unsupported,
    ReadOnly,       // EROFS
    IoFailure,      // EIO: the device could not read or write
    NoDevice,       // ENXIO, ENODEV, ENOMEDIUM: the device is gone
    QuotaExceeded,  // EDQUOT
    Changed,     // the item is no longer the one that was examined (moved, replaced, swapped for a link)
    MountPoint,  // another file system is mounted where a folder or file was examined
    Other,
};

class IoError {
public:
    // An error reported by the OS through errno. `call` and `path` are kept for diagnostics;
    // they are not part of the error's own text.
    static IoError from_errno(int code, std::string call = {}, std::string path = {});
    // An OS error whose kind is known better than its code says (a refused lease reports
    // EAGAIN, but means the file is open elsewhere).
    static IoError from_errno_as(int code, ErrorKind kind, std::string call = {}, std::string path = {});
    // An error of a kind alone, with or without a text of its own.
    static IoError of_kind(ErrorKind kind, std::optional<std::string> text = std::nullopt);

    [[nodiscard]] std::optional<int> os_code() const { return code_; }
    [[nodiscard]] ErrorKind kind() const { return kind_; }
    [[nodiscard]] const std::string& call() const { return call_; }
    [[nodiscard]] const std::string& path() const { return path_; }

    // The error's own text: "<system message> (os error <code>)" for an OS error, the
    // error's text for a kind with a text, a short description for a bare kind.
    [[nodiscard]] std::string text() const;

private:
    std::optional<int> code_;
    ErrorKind kind_ = ErrorKind::Other;
    std::optional<std::string> text_;
    std::string call_;
    std::string path_;
};

template <class T>
using Result = std::expected<T, IoError>;

// The kind an errno value stands for.
[[nodiscard]] ErrorKind kind_of_errno(int code);

// The system's message for an errno value in the user's locale, trailing white space removed.
[[nodiscard]] std::string system_message(int code);

// The short description of a bare kind.
[[nodiscard]] std::string_view kind_description(ErrorKind kind);

// Shorthand for the failure of the call that just set errno.
[[nodiscard]] IoError last_error(std::string call, std::string path = {});

}  // namespace plataforma
