#pragma once

#include <string>
#include <vector>

#include "Zeph/Value.h"

namespace Zeph {

// MD5 digests of text as 32 lower-case hexadecimal digits.
class MD5 {
public:
    static std::string Hash(const std::string& input);
    // The digest of the values' compact JSON texts (NULL for no value) concatenated in order.
    static std::string Hash(const std::vector<Value>& args);
};

}  // namespace Zeph
