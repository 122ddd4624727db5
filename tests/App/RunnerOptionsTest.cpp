#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "App/RunnerOptions.h"

namespace {

// PALEHARBOR_DATA_DIR as a case sets it (none: unset), put back afterwards.
class DataDirEnv {
public:
    explicit DataDirEnv(const char* value) {
        if (const char* old = std::getenv(kName)) old_ = old;
        if (value)
            setenv(kName, value, 1);
        else
            unsetenv(kName);
    }
    ~DataDirEnv() {
        if (old_)
            setenv(kName, old_->c_str(), 1);
        else
            unsetenv(kName);
    }

private:
    static constexpr const char* kName = "PALEHARBOR_DATA_DIR";
    std::optional<std::string> old_;
};

// An empty data folder would fall back to the default one and write the player's real save there.
TEST(RunnerCommandLine, AnEmptyDataFolderIsRefused) {
    struct Case {
        std::vector<std::string> args;
        const char* env;    // PALEHARBOR_DATA_DIR, or unset
        const char* error;  // "" when accepted
        const char* dataDir;
    };
    const Case cases[] = {
        {{"play", "--data-dir", ""}, nullptr, "--data-dir needs a folder, not an empty text", ""},
        {{"run", "x.script", "--data-dir", ""}, "/tmp/elsewhere", "--data-dir needs a folder, not an empty text", ""},
        {{"play"}, "", "PALEHARBOR_DATA_DIR is set but empty; give it a folder or unset it", ""},
        {{"play", "--data-dir", "/tmp/mine"}, "", "", "/tmp/mine"},
        {{"play"}, "/tmp/from-env", "", "/tmp/from-env"},
    };
    for (const Case& c : cases) {
        DataDirEnv env(c.env);
        std::string error;
        const auto o = App::RunnerOptions::Parse(c.args, error);
        EXPECT_EQ(error, c.error) << c.args.back();
        ASSERT_EQ(o.has_value(), std::string(c.error).empty()) << c.args.back();
        if (o) {
            EXPECT_EQ(o->dataDir, c.dataDir);
        }
    }
}

}  // namespace
