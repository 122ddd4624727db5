#pragma once

#include <stdexcept>
#include <string>

namespace Zeph {

// A text that did not decrypt: bad Base64, a length that is not whole blocks, or bad padding.
class DecryptError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// AES-128 in ECB mode with PKCS#7 padding over UTF-8 text, the cipher text as Base64. The key is
// the UTF-8 bytes of a 16-character password.
class AES {
public:
    // Throws std::invalid_argument when the password is not 16 bytes.
    static std::string Encrypt(const std::string& toEncrypt, const std::string& password);
    // Throws DecryptError, or std::invalid_argument for a bad password.
    static std::string Decrypt(const std::string& toDecrypt, const std::string& password);
};

}  // namespace Zeph
