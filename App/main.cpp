#include <unistd.h>

#include <cstdlib>

#include <filesystem>
#include <fstream>
#include <iostream>

#include "App/Explorer.h"
#include "App/Runner.h"
#include "App/RunnerOptions.h"

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    std::string error;
    auto options = App::RunnerOptions::Parse(args, error);
    if (!options) {
        std::cerr << "paleharbor: " << error << "\n" << App::RunnerOptions::Usage();
        return 2;
    }
    if (options->mode == App::RunnerOptions::Mode::Help) {
        std::cout << App::RunnerOptions::Usage();
        return 0;
    }
    if (options->mode == App::RunnerOptions::Mode::Explore) {
#ifndef PALEHARBOR_TCMALLOC
        // The explorer's workers build a world and tear it down at every restore, small blocks by
        // the thousand: with a larger per-thread cache of freed blocks than glibc's default
        // (seven a size) they run about a tenth faster. glibc reads the setting only as a process
        // starts, so the explorer starts itself again with it, unless tunables were given. (A
        // game linked with tcmalloc has caches of its own.)
        std::error_code ec;
        const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", ec);
        if (!getenv("GLIBC_TUNABLES") && !ec) {
            setenv("GLIBC_TUNABLES", "glibc.malloc.tcache_count=2000", 1);
            execv(self.c_str(), argv);
            unsetenv("GLIBC_TUNABLES");  // no new start: on as before
        }
#endif
        return App::Explorer::Main(*options, std::cout);
    }
    if (options->mode == App::RunnerOptions::Mode::Run) {
        std::error_code ec;
        std::ifstream script(options->scriptPath);
        // A folder opens as a stream that reads nothing: it is no script either.
        if (!script || std::filesystem::is_directory(options->scriptPath, ec)) {
            std::cerr << "paleharbor: cannot read " << options->scriptPath << "\n";
            return 2;
        }
        App::Runner runner(*options);
        return runner.RunScript(script, options->scriptPath, std::cout);
    }
    options->terminal = isatty(STDIN_FILENO) != 0 && isatty(STDOUT_FILENO) != 0;
    App::Runner runner(*options);
    return runner.Play(std::cin, std::cout, options->terminal);
}
