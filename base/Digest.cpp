/*
 * Computes digests through OpenSSL and writes them as text; the public functions differ only in
 * the method they hand to Digest.
 */
#include "base/Digest.h"

#include "base/Errors.h"

#include <fmt/format.h>
#include <openssl/evp.h>

namespace base {
namespace {

std::string Digest(std::string_view bytes, const EVP_MD* method) {
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned size = 0;
    if (!EVP_Digest(bytes.data(), bytes.size(), digest, &size, method, nullptr))
        throw Error("The system refuses to compute a digest.");
    // Only the first size bytes of the buffer are filled. Each gives two digits, so the 16 bytes
    // of MD5 become 32 characters.
    return fmt::format("{:02x}", fmt::join(digest, digest + size, ""));
}

} // namespace

std::string Md5(std::string_view bytes) {
    return Digest(bytes, EVP_md5());
}

std::string Sha1(std::string_view bytes) {
    return Digest(bytes, EVP_sha1());
}

} // namespace base
