#pragma once

#include <gtest/gtest.h>

#include <set>
#include <span>
#include <string>
#include <vector>

namespace ConstantsTest {

inline std::vector<std::string> Texts(std::span<const char* const> values) {
    return std::vector<std::string>(values.begin(), values.end());
}

// Passes when no text occurs twice; names the first repeated one otherwise.
inline ::testing::AssertionResult AllDistinct(std::span<const char* const> values) {
    std::set<std::string> seen;
    for (const char* v : values)
        if (!seen.insert(v).second) return ::testing::AssertionFailure() << "\"" << v << "\" occurs twice";
    return ::testing::AssertionSuccess();
}

}  // namespace ConstantsTest
