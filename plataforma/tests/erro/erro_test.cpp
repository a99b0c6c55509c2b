/*
 * Checks how errno values are sorted into ErrorKind and how IoError builds its text. An OS error
 * reads as the system message plus "(os error N)". A bare kind reads its own fixed wording unless
 * it is given a text. from_errno_as keeps the raw code while setting the kind the caller chose.
 */
#include "plataforma/erro.hpp"

#include <cerrno>
#include <gtest/gtest.h>

using namespace plataforma;

TEST(ErrorKinds, EveryErrnoTheRulesNameMapsToItsKind) {
    // Each row pairs one errno with the kind it must map to; streaming c.code names the row that
    // failed.
    struct Case { int code; ErrorKind kind; };
    const Case cases[] = {
        {ENOENT, ErrorKind::NotFound},        {ENOTDIR, ErrorKind::NotFound},
        {EACCES, ErrorKind::PermissionDenied}, {EPERM, ErrorKind::PermissionDenied},
        {EBUSY, ErrorKind::InUse},            {ETXTBSY, ErrorKind::InUse},
        {ENOSPC, ErrorKind::StorageFull},
        {EINVAL, ErrorKind::InvalidInput},    {EOPNOTSUPP, ErrorKind::Unsupported},
        {ENOTTY, ErrorKind::Unsupported},     {EROFS, ErrorKind::ReadOnly},
        {ENXIO, ErrorKind::NoDevice},         {ENOMEDIUM, ErrorKind::NoDevice},
        // A quota is not a full disk, and the numbers Windows uses for its codes mean other
        // things here: none of them may pass for one of the kinds above.
        {EDQUOT, ErrorKind::QuotaExceeded}, {EIO, ErrorKind::IoFailure}, {EPIPE, ErrorKind::Other},
        {ENOTEMPTY, ErrorKind::Other}, {EHOSTDOWN, ErrorKind::Other},
    };
    for (const auto& c : cases) EXPECT_EQ(kind_of_errno(c.code), c.kind) << c.code;
}

TEST(ErrorText, OsErrorsCarryTheSystemMessageAndTheCode) {
    const auto e = IoError::from_errno(ENOENT, "openat", "/x");
    EXPECT_EQ(e.kind(), ErrorKind::NotFound);
    EXPECT_EQ(e.os_code(), ENOENT);
    // The text is the system message, one space, then the code in parentheses. The next two checks
    // keep that message non-empty and without a trailing space, so no double space appears before
    // the parenthesis.
    EXPECT_EQ(e.text(), system_message(ENOENT) + " (os error " + std::to_string(ENOENT) + ")");
    EXPECT_FALSE(system_message(ENOENT).empty());
    EXPECT_NE(system_message(ENOENT).back(), ' ');
    EXPECT_EQ(e.path(), "/x");
}

TEST(ErrorText, KindsSpeakForThemselvesUnlessGivenAText) {
    EXPECT_EQ(IoError::of_kind(ErrorKind::UnexpectedEof).text(), "unexpected end of file");
    EXPECT_EQ(IoError::of_kind(ErrorKind::Other, "fim do disco").text(), "fim do disco");
    const auto lease = IoError::from_errno_as(EAGAIN, ErrorKind::InUse, "fcntl");
    EXPECT_EQ(lease.kind(), ErrorKind::InUse);
    EXPECT_EQ(lease.os_code(), EAGAIN);
}
