/*
 * Checks Zeph::Base64 in both directions: known pairs of bytes and text, a round trip, and texts
 * for which Decode must return no value.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "Zeph/Base64.h"

namespace {

using Zeph::Base64;

// The standard's own vectors, a byte of every value, and texts that are no Base64.
TEST(Base64Test, EncodesAndDecodesTheStandardVectorsAndRefusesMalformedTexts) {
    const std::pair<std::string, std::string> vectors[] = {
        {"", ""},         {"f", "Zg=="},         {"fo", "Zm8="},        {"foo", "Zm9v"},
        {"foob", "Zm9vYg=="}, {"fooba", "Zm9vYmE="}, {"foobar", "Zm9vYmFy"},
    };
    for (const auto& [bytes, text] : vectors) {
        EXPECT_EQ(Base64::Encode(bytes), text) << bytes;
        EXPECT_EQ(Base64::Decode(text), std::optional<std::string>(bytes)) << text;
    }
    std::string all;
    for (int b = 0; b < 256; ++b) all += static_cast<char>(b);
    EXPECT_EQ(Base64::Decode(Base64::Encode(all)), std::optional<std::string>(all));
    // In order: a length that is no multiple of four, one padding sign too many, a character
    // outside the alphabet, and a space.
    for (const char* bad : {"Zg=", "Z===", "Zm9v!A==", "Zm 9"}) EXPECT_EQ(Base64::Decode(bad), std::nullopt) << bad;
}

}  // namespace
