/*
 * Turns bytes into padded Base64 text and back through two tables: the alphabet, and a reverse
 * table built from it at compile time. IsValid and Decode share DataLength, which checks the text
 * and counts its data characters, so the decoding loop meets no character outside the alphabet.
 */
#include "Zeph/Base64.h"

#include <array>

namespace Zeph {

namespace {

constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

constexpr std::array<int8_t, 256> MakeReverse() {
    std::array<int8_t, 256> r{};
    for (auto& x : r) x = -1;
    for (int i = 0; i < 64; ++i) r[static_cast<unsigned char>(kAlphabet[i])] = static_cast<int8_t>(i);
    return r;
}
constexpr auto kReverse = MakeReverse();

// The number of data characters, or -1 when the text is malformed.
long DataLength(const std::string& text) {
    // At most two "=" are taken as padding. In "A===" the third stays among the data, has -1 in
    // the reverse table and makes the text malformed. The empty text has length 0 and is valid.
    if (text.size() % 4 != 0) return -1;
    size_t pad = 0;
    while (pad < 2 && pad < text.size() && text[text.size() - 1 - pad] == '=') ++pad;
    const size_t data = text.size() - pad;
    for (size_t i = 0; i < data; ++i)
        if (kReverse[static_cast<unsigned char>(text[i])] < 0) return -1;
    return static_cast<long>(data);
}

}  // namespace

// Written in place rather than appended a character at a time: every save write encodes.
std::string Base64::Encode(const std::string& bytes) {
    // Four characters for each started group of three bytes: 4 bytes give (4 + 2) / 3 * 4 = 8. The
    // "=" fill is the padding, which the tail step leaves where it writes nothing.
    std::string out((bytes.size() + 2) / 3 * 4, '=');
    char* to = out.data();
    size_t i = 0;
    auto at = [&](size_t k) { return static_cast<unsigned char>(bytes[k]); };
    for (; i + 2 < bytes.size(); i += 3, to += 4) {
        const unsigned n = at(i) << 16 | at(i + 1) << 8 | at(i + 2);
        to[0] = kAlphabet[n >> 18 & 63];
        to[1] = kAlphabet[n >> 12 & 63];
        to[2] = kAlphabet[n >> 6 & 63];
        to[3] = kAlphabet[n & 63];
    }
    if (i < bytes.size()) {
        const bool two = i + 1 < bytes.size();
        const unsigned n = at(i) << 16 | (two ? at(i + 1) << 8 : 0);
        to[0] = kAlphabet[n >> 18 & 63];
        to[1] = kAlphabet[n >> 12 & 63];
        if (two) to[2] = kAlphabet[n >> 6 & 63];
    }
    return out;
}

bool Base64::IsValid(const std::string& text) { return DataLength(text) >= 0; }

std::optional<std::string> Base64::Decode(const std::string& text) {
    const long data = DataLength(text);
    if (data < 0) return std::nullopt;
    // A data character carries 6 bits, so 3 of them give 18 / 8 = 2 bytes and the last 2 bits are
    // dropped.
    std::string out(static_cast<size_t>(data) * 6 / 8, '\0');
    char* to = out.data();
    unsigned acc = 0;
    int bits = 0;
    for (long i = 0; i < data; ++i) {
        acc = (acc << 6) | static_cast<unsigned>(kReverse[static_cast<unsigned char>(text[i])]);
        bits += 6;
        if (bits >= 8) {
            bits -= 8;
            *to++ = static_cast<char>(acc >> bits & 0xFF);
        }
    }
    return out;
}

}  // namespace Zeph
