#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <set>
#include <string>

namespace {

// The packages scripts/install-deps would install for a task, as its dry run lists them.
std::set<std::string> Packages(const std::string& task) {
    const std::string script = (std::filesystem::path(PALEHARBOR_SERVER_DIR).parent_path() / "scripts/install-deps").string();
    std::set<std::string> out;
    FILE* list = popen((script + " --list " + task).c_str(), "r");
    if (!list) return out;
    char line[256];
    while (std::fgets(line, sizeof line, list)) {
        std::string name(line);
        while (!name.empty() && (name.back() == '\n' || name.back() == '\r')) name.pop_back();
        out.insert(name);
    }
    pclose(list);
    return out;
}

// `make play` on a fresh machine asks for what the game needs to build and run, and for no
// package that only the tests, the fuzzing or the benchmarks use; those come with their own task.
TEST(InstallDeps, EachTaskAsksForWhatItNeedsAndPlayForNoTestPackage) {
    const std::set<std::string> play = Packages("play");
    for (const char* needed : {"build-essential", "cmake", "ninja-build", "libedit-dev", "libicu-dev", "libsqlite3-dev"})
        EXPECT_TRUE(play.count(needed)) << needed;
    const struct {
        const char* task;
        std::set<std::string> only;
    } tasks[] = {
        {"test", {"googletest", "libgtest-dev", "libgmock-dev", "time", "clang-14", "libclang-rt-14-dev", "redis-server", "nodejs", "npm"}},
        {"bench", {"libbenchmark-dev", "time", "redis-server", "nodejs", "npm"}},
        {"fuzz", {"clang-14", "libclang-rt-14-dev"}},
    };
    for (const auto& t : tasks) {
        const std::set<std::string> packages = Packages(t.task);
        for (const std::string& p : t.only) {
            EXPECT_TRUE(packages.count(p)) << t.task << " needs " << p;
            EXPECT_FALSE(play.count(p)) << "play asks for " << p;
        }
        for (const std::string& p : play) EXPECT_TRUE(packages.count(p)) << t.task << " builds the game too: " << p;
    }
    EXPECT_TRUE(Packages("all").count("libbenchmark-dev"));
    EXPECT_TRUE(Packages("nonsense").empty()) << "an unknown task lists nothing";
}

}  // namespace
