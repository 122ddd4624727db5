#include <gtest/gtest.h>

#include <string>

#include "Zeph/AES.h"

namespace {

using Zeph::AES;

const std::string kBytesKey("\x00\x01\x02\x03\x04\x05\x06\x07\x08\x09\x0a\x0b\x0c\x0d\x0e\x0f", 16);
const std::string kBlock("\x00\x11\x22\x33\x44\x55\x66\x77\x88\x99\xaa\xbb\xcc\xdd\xee\xff", 16);
// The standard's AES-128 example block, then the block of padding.
constexpr const char* kBlockCipher = "acTg2Gp7BDDYzbeAcLTFWpVPZPLk6G6e7oLSAhZoSJk=";
constexpr const char* kKey = "abcdefghijklmn42";
constexpr const char* kHelloCipher = "flfYCHFS4IhlGRpmZL4S9Q==";

// Passes one after the other with other keys, other directions and failures between them each
// give what a pass alone gives.
TEST(AESTest, EachPassGivesTheStandardsCipherWhateverPassesCameBefore) {
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        EXPECT_EQ(AES::Encrypt(kBlock, kBytesKey), kBlockCipher);
        EXPECT_EQ(AES::Encrypt("hello", kKey), kHelloCipher);
        EXPECT_EQ(AES::Decrypt(kBlockCipher, kBytesKey), kBlock);
        EXPECT_THROW(AES::Decrypt(kHelloCipher, kBytesKey), Zeph::DecryptError) << "the other key: bad padding";
        EXPECT_EQ(AES::Decrypt(kHelloCipher, kKey), "hello");
        EXPECT_THROW(AES::Encrypt("hello", "short"), std::invalid_argument);
        EXPECT_THROW(AES::Decrypt("not base64!", kKey), Zeph::DecryptError);
        EXPECT_EQ(AES::Encrypt("", kKey), AES::Encrypt(std::string(), kKey));
        EXPECT_EQ(AES::Decrypt(AES::Encrypt(std::string(40, 'x'), kKey), kKey), std::string(40, 'x'));
    }
}

}  // namespace
