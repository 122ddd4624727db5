#include "Zeph/AES.h"

#include <openssl/evp.h>

#include <memory>

#include "Zeph/Base64.h"

namespace Zeph {

namespace {

using Context = std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)>;

// Fetched once, as a cipher named per call is looked up again each time.
const EVP_CIPHER* Aes128Ecb() {
    static const EVP_CIPHER* cipher = EVP_CIPHER_fetch(nullptr, "AES-128-ECB", nullptr);
    return cipher ? cipher : EVP_aes_128_ecb();
}

// A context of this thread for the direction, set to the key. It is kept keyed between calls: a
// save encrypts and decrypts every value it writes, and setting a key up took most of a pass.
// Each pass starts over from the key alone, so passes share nothing else.
EVP_CIPHER_CTX* Keyed(bool encrypt, const std::string& password) {
    struct Kept {
        Context ctx{nullptr, EVP_CIPHER_CTX_free};
        std::string key;  // the key it holds; empty when none is sure
    };
    thread_local Kept kept[2];
    Kept& k = kept[encrypt ? 1 : 0];
    if (!k.ctx) {
        k.ctx.reset(EVP_CIPHER_CTX_new());
        if (!k.ctx) throw std::runtime_error("out of memory for the cipher");
    }
    const bool same = !k.key.empty() && k.key == password;
    k.key.clear();
    const auto* key = reinterpret_cast<const unsigned char*>(password.data());
    if (EVP_CipherInit_ex(k.ctx.get(), same ? nullptr : Aes128Ecb(), nullptr, same ? nullptr : key, nullptr,
                          encrypt ? 1 : 0) != 1)
        return nullptr;
    k.key = password;
    return k.ctx.get();
}

// One cipher pass.
bool Run(bool encrypt, const std::string& in, const std::string& password, std::string& out) {
    if (password.size() != 16) throw std::invalid_argument("the AES key must be 16 bytes");
    EVP_CIPHER_CTX* ctx = Keyed(encrypt, password);
    if (!ctx) return false;
    out.resize(in.size() + 16);
    int written = 0, last = 0;
    auto* dst = reinterpret_cast<unsigned char*>(out.data());
    if (EVP_CipherUpdate(ctx, dst, &written, reinterpret_cast<const unsigned char*>(in.data()), static_cast<int>(in.size())) != 1)
        return false;
    if (EVP_CipherFinal_ex(ctx, dst + written, &last) != 1) return false;
    out.resize(static_cast<size_t>(written + last));
    return true;
}

}  // namespace

std::string AES::Encrypt(const std::string& toEncrypt, const std::string& password) {
    std::string cipher;
    if (!Run(true, toEncrypt, password, cipher)) throw std::runtime_error("AES encryption failed");
    return Base64::Encode(cipher);
}

std::string AES::Decrypt(const std::string& toDecrypt, const std::string& password) {
    auto cipher = Base64::Decode(toDecrypt);
    if (!cipher) throw DecryptError("the cipher text is not Base64");
    if (cipher->empty() || cipher->size() % 16 != 0) throw DecryptError("the cipher text is not whole blocks");
    std::string plain;
    if (!Run(false, *cipher, password, plain)) throw DecryptError("bad padding");
    return plain;
}

}  // namespace Zeph
