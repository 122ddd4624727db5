/*
 * Frames data for pipes: a line ends in a newline, a message follows its four-byte length. Reading
 * appends raw chunks to a buffer the caller keeps, and taking cuts whole frames off its front. An
 * incomplete tail stays there for the next read, so each pipe needs its own buffer.
 */
#include "App/ExplorerPipe.h"

#include <unistd.h>

#include <cerrno>

namespace App {

namespace {

constexpr size_t kLengthBytes = 4;
// Fits in the four length bytes; writer and reader both hold to it.
constexpr size_t kMessageAtMost = size_t{1} << 30;

bool WriteAll(int fd, const std::string& text) {
    size_t done = 0;
    // One write may take only part of the text, so each pass continues from `done`.
    while (done < text.size()) {
        const ssize_t n = write(fd, text.data() + done, text.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        done += static_cast<size_t>(n);
    }
    return true;
}

}  // namespace

bool ExplorerPipe::WriteLine(int fd, const std::string& line) { return WriteAll(fd, line + "\n"); }

bool ExplorerPipe::WriteMessage(int fd, const std::string& bytes) {
    if (bytes.size() > kMessageAtMost) return false;
    std::string text(kLengthBytes, '\0');
    // Low byte first: a size of 300 becomes 44, 1, 0, 0.
    for (size_t i = 0; i < kLengthBytes; ++i) text[i] = static_cast<char>((bytes.size() >> (8 * i)) & 0xff);
    return WriteAll(fd, text + bytes);
}

bool ExplorerPipe::Messages(std::string& pending, std::vector<std::string>& out) {
    size_t start = 0;
    while (pending.size() - start >= kLengthBytes) {
        size_t length = 0;
        for (size_t i = 0; i < kLengthBytes; ++i)
            length |= size_t{static_cast<unsigned char>(pending[start + i])} << (8 * i);
        if (length > kMessageAtMost) return false;
        // `start` still points at the length, which is read again once more bytes arrive.
        if (pending.size() - start - kLengthBytes < length) break;
        out.push_back(pending.substr(start + kLengthBytes, length));
        start += kLengthBytes + length;
    }
    pending.erase(0, start);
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
    // From "a\nb" this takes "a" and leaves "b".
    for (size_t end; (end = pending.find('\n', start)) != std::string::npos; start = end + 1)
        out.push_back(pending.substr(start, end - start));
    pending.erase(0, start);
    return out;
}

}  // namespace App
