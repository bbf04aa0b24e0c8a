#include "sha256.h"

#include <openssl/evp.h>

#include <new>

namespace pv::project {

// The crypto library's SHA-256 takes the processor's SHA instructions where there are
// any: the digest of a large result file costs a sixth of what a portable loop does.
std::string Sha256Hex(std::string_view bytes) {
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    // Fails only when the library cannot allocate its context.
    if (EVP_Digest(bytes.data(), bytes.size(), digest, &length, EVP_sha256(), nullptr) != 1 || length != 32)
        throw std::bad_alloc();

    static constexpr char kDigits[] = "0123456789abcdef";
    std::string hex(2 * length, '0');
    for (unsigned int i = 0; i < length; ++i) {
        hex[2 * i] = kDigits[digest[i] >> 4];
        hex[2 * i + 1] = kDigits[digest[i] & 0xf];
    }
    return hex;
}

}  // namespace pv::project
