#include <gtest/gtest.h>
#include <unistd.h>

#include <string>
#include <vector>

#include "App/ExplorerPipe.h"

namespace {

using App::ExplorerPipe;

// Messages hold any bytes (line ends and zeros too) and are taken only once whole, however the
// reads cut them; a length no worker writes is refused.
TEST(ExplorerPipe, MessagesArriveWholeHoweverTheReadsCutThem) {
    int fds[2];
    ASSERT_EQ(pipe(fds), 0);
    const std::string first("line one\nline two", 17), second(std::string("\0\x01\xff", 3));
    ASSERT_TRUE(ExplorerPipe::WriteMessage(fds[1], first));
    ASSERT_TRUE(ExplorerPipe::WriteMessage(fds[1], second));
    close(fds[1]);
    std::string bytes;
    while (ExplorerPipe::ReadInto(fds[0], bytes)) {
    }
    close(fds[0]);

    std::string pending;
    std::vector<std::string> taken;
    for (char c : bytes) {  // a byte at a time: every cut there is
        pending.push_back(c);
        ASSERT_TRUE(ExplorerPipe::Messages(pending, taken));
    }
    EXPECT_EQ(taken, (std::vector<std::string>{first, second}));
    EXPECT_TRUE(pending.empty());

    std::string huge("\xff\xff\xff\xff", 4);
    taken.clear();
    EXPECT_FALSE(ExplorerPipe::Messages(huge, taken));
    EXPECT_TRUE(taken.empty());
}

}  // namespace
