#pragma once

#include <string>
#include <vector>

namespace App {

// The explorer's processes talk in lines over pipes: whole lines written, whole lines taken.
class ExplorerPipe {
public:
    // Writes `line` and its end; false when the other end is gone.
    static bool WriteLine(int fd, const std::string& line);
    // Reads what has arrived on `fd` into `pending`; false at its end (or nothing to read yet on
    // a pipe that does not wait).
    static bool ReadInto(int fd, std::string& pending);
    // Takes the whole lines off the front of `pending`.
    static std::vector<std::string> Lines(std::string& pending);
};

}  // namespace App
