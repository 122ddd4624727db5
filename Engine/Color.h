/*
 * Holds four float channels that default to 1 and compare member by member.
 */
#pragma once

namespace Engine {

struct Color {
    float r = 1.0f;
    float g = 1.0f;
    float b = 1.0f;
    float a = 1.0f;
    friend bool operator==(Color x, Color y) = default;
};

}  // namespace Engine
