#include "Zeph/MD5.h"

#include <openssl/evp.h>

#include <stdexcept>

#include "Zeph/SimpleCast.h"

namespace Zeph {

namespace {

// Fetched once: a digest named per call is looked up by name again each time, which costs more
// than hashing a key.
const EVP_MD* Md5() {
    static const EVP_MD* md = EVP_MD_fetch(nullptr, "MD5", nullptr);
    return md ? md : EVP_md5();
}

}  // namespace

std::string MD5::Hash(const std::string& input) {
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    if (EVP_Digest(input.data(), input.size(), digest, &length, Md5(), nullptr) != 1)
        throw std::runtime_error("MD5 failed");
    static const char hex[] = "0123456789abcdef";
    std::string out(2 * length, '0');
    for (unsigned int i = 0; i < length; ++i) {
        out[2 * i] = hex[digest[i] >> 4];
        out[2 * i + 1] = hex[digest[i] & 15];
    }
    return out;
}

std::string MD5::Hash(const std::vector<Value>& args) {
    std::string text;
    for (auto& v : args) text += v.IsNull() ? "NULL" : SimpleCast::Json(v);
    return Hash(text);
}

}  // namespace Zeph
