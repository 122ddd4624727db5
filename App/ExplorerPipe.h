#pragma once

#include <string>
#include <vector>

namespace App {

// The explorer's processes talk over pipes in lines or in messages: whole ones written, whole
// ones taken.
class ExplorerPipe {
public:
    // Writes `line` and its end; false when the other end is gone.
    static bool WriteLine(int fd, const std::string& line);
    // Reads what has arrived on `fd` into `pending`; false at its end (or nothing to read yet on
    // a pipe that does not wait).
    static bool ReadInto(int fd, std::string& pending);
    // Takes the whole lines off the front of `pending`.
    static std::vector<std::string> Lines(std::string& pending);
    // Messages of any bytes, each after its length: what a worker says of a state is mostly
    // long texts, which a reader takes whole instead of scanning them for their end.
    static bool WriteMessage(int fd, const std::string& bytes);
    // Takes the whole messages off the front of `pending`; false when what is there cannot be one.
    static bool Messages(std::string& pending, std::vector<std::string>& out);
};

}  // namespace App
