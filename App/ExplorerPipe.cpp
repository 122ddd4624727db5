#include "App/ExplorerPipe.h"

#include <unistd.h>

#include <cerrno>

namespace App {

bool ExplorerPipe::WriteLine(int fd, const std::string& line) {
    const std::string text = line + "\n";
    size_t done = 0;
    while (done < text.size()) {
        const ssize_t n = write(fd, text.data() + done, text.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        done += static_cast<size_t>(n);
    }
    return true;
}

bool ExplorerPipe::ReadInto(int fd, std::string& pending) {
    char chunk[65536];
    ssize_t n;
    do n = read(fd, chunk, sizeof chunk);
    while (n < 0 && errno == EINTR);
    if (n <= 0) return false;
    pending.append(chunk, static_cast<size_t>(n));
    return true;
}

std::vector<std::string> ExplorerPipe::Lines(std::string& pending) {
    std::vector<std::string> out;
    size_t start = 0;
    for (size_t end; (end = pending.find('\n', start)) != std::string::npos; start = end + 1)
        out.push_back(pending.substr(start, end - start));
    pending.erase(0, start);
    return out;
}

}  // namespace App
