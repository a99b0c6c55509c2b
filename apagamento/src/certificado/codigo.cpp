// The seal of the certificate data: the text the page embeds and the code shown beside it.

#include <openssl/evp.h>

#include <array>
#include <stdexcept>

#include "apagamento/certificado.hpp"

namespace apagamento {

SealedData verification_code(std::string_view data_text) {
    // "<" only occurs inside JSON texts, where \u003c is the same character; written this way
    // the data can never close the page's script element.
    SealedData out;
    out.sealed.reserve(data_text.size());
    for (const char c : data_text) {
        if (c == '<') out.sealed += "\\u003c";
        else out.sealed += c;
    }

    // The hash covers the sealed text, exactly the bytes the page carries.
    std::array<unsigned char, EVP_MAX_MD_SIZE> digest{};
    unsigned int length = 0;
    if (EVP_Digest(out.sealed.data(), out.sealed.size(), digest.data(), &length, EVP_sha256(), nullptr) != 1 ||
        length != 32)
        throw std::runtime_error("SHA-256 is not available");

    static constexpr char hex[] = "0123456789ABCDEF";
    for (std::size_t i = 0; i < 10; ++i) {
        if (i > 0 && i % 2 == 0) out.code += '-';
        out.code += hex[digest[i] >> 4];
        out.code += hex[digest[i] & 15];
    }
    return out;
}

}  // namespace apagamento
