#include "plataforma/erro.hpp"

#include <cerrno>
#include <clocale>
#include <cstring>
#include <locale.h>

namespace plataforma {

ErrorKind kind_of_errno(int code) {
    switch (code) {
        case ENOENT:
        case ENOTDIR: return ErrorKind::NotFound;
        case EACCES:
        case EPERM: return ErrorKind::PermissionDenied;
        case EBUSY:
        case ETXTBSY: return ErrorKind::InUse;
        case ENOSPC: return ErrorKind::StorageFull;
        case EINVAL: return ErrorKind::InvalidInput;
        case EOPNOTSUPP:  // also ENOTSUP
        case ENOTTY:      // a control request the device does not know
        case ENOSYS: return ErrorKind::Unsupported;
        case EROFS: return ErrorKind::ReadOnly;
        case EIO: return ErrorKind::IoFailure;
        case ENXIO:
        case ENODEV:
        case ENOMEDIUM: return ErrorKind::NoDevice;
        case EDQUOT: return ErrorKind::QuotaExceeded;
        default: return ErrorKind::Other;
    }
}

std::string system_message(int code) {
    // The user's locale for messages, independent of whatever the process's global locale is.
    static locale_t user_locale = [] {
        locale_t l = newlocale(LC_MESSAGES_MASK, "", static_cast<locale_t>(nullptr));
        return l ? l : newlocale(LC_MESSAGES_MASK, "C", static_cast<locale_t>(nullptr));
    }();
    std::string text = user_locale ? strerror_l(code, user_locale) : std::strerror(code);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t' || text.back() == '\r' || text.back() == '\n'))
        text.pop_back();
    return text;
}

std::string_view kind_description(ErrorKind kind) {
    switch (kind) {
        case ErrorKind::NotFound: return "entity not found";
        case ErrorKind::PermissionDenied: return "permission denied";
        case ErrorKind::InUse: return "resource busy";
        case ErrorKind::StorageFull: return "no storage space";
        case ErrorKind::UnexpectedEof: return "unexpected end of file";
        case ErrorKind::WriteZero: return "write zero";
        case ErrorKind::InvalidInput: return "invalid input parameter";
        case ErrorKind::Unsupported: return "unsupported";
        case ErrorKind::ReadOnly: return "read-only file system";
        case ErrorKind::IoFailure: return "input/output error";
        case ErrorKind::NoDevice: return "no such device";
        case ErrorKind::QuotaExceeded: return "disk quota exceeded";
        case ErrorKind::Changed: return "no longer the item that was examined";
        case ErrorKind::MountPoint: return "another file system is mounted here";
        case ErrorKind::Other: break;
    }
    return "other error";
}

IoError IoError::from_errno(int code, std::string call, std::string path) {
    return from_errno_as(code, kind_of_errno(code), std::move(call), std::move(path));
}

IoError IoError::from_errno_as(int code, ErrorKind kind, std::string call, std::string path) {
    IoError e;
    e.code_ = code;
    e.kind_ = kind;
    e.call_ = std::move(call);
    e.path_ = std::move(path);
    return e;
}

IoError IoError::of_kind(ErrorKind kind, std::optional<std::string> text) {
    IoError e;
    e.kind_ = kind;
    e.text_ = std::move(text);
    return e;
}

std::string IoError::text() const {
    if (code_) return system_message(*code_) + " (os error " + std::to_string(*code_) + ")";
    if (text_) return *text_;
    return std::string(kind_description(kind_));
}

IoError last_error(std::string call, std::string path) {
    return IoError::from_errno(errno, std::move(call), std::move(path));
}

}  // namespace plataforma
