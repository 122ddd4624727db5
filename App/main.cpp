#include <unistd.h>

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
    if (options->mode == App::RunnerOptions::Mode::Explore) return App::Explorer::Main(*options, std::cout);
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
