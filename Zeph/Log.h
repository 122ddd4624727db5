#pragma once

#include <optional>
#include <string>
#include <vector>

#include "Zeph/LogTag.h"
#include "Zeph/Value.h"

namespace Zeph {

// The client library's tagged logger: each line names its module, "[NET] status / 2 / NULL / true",
// and goes to the engine log as an information, warning or error message.
class Log {
public:
    // The tags that Info and Warning write (TEST always passes); none means every tag. Assign it
    // before other threads log. Error ignores it.
    static std::optional<std::vector<LogTag>> enabled;

    template <class... A>
    static void Info(LogTag tag, const A&... args) {
        if (Passes(tag)) WriteInfo(Chunks(tag, {Value(args)...}));
    }
    template <class... A>
    static void Warning(LogTag tag, const A&... args) {
        if (Passes(tag)) WriteWarning(Chunks(tag, {Value(args)...}));
    }
    template <class... A>
    static void Error(LogTag tag, const A&... args) {
        WriteError(Chunks(tag, {Value(args)...}));
    }
    template <class... A>
    static void Test(const A&... args) {
        Info(LogTag::TEST, args...);
    }
    template <class... A>
    static void TestShout(const A&... args) {
        Info(LogTag::TEST, ">>> >> >", args...);
    }

    // "[" + tag name + "] " + the values joined with " / ": texts as they are, no value as NULL,
    // anything else as its compact JSON text.
    static std::string Chunks(LogTag tag, const std::vector<Value>& args);
    // Whether `tag` is TEST or listed in `enabled` (which must be set).
    static bool EnabledContains(LogTag tag);

private:
    static bool Passes(LogTag tag) { return !enabled || EnabledContains(tag); }
    static void WriteInfo(const std::string& line);
    static void WriteWarning(const std::string& line);
    static void WriteError(const std::string& line);
};

}  // namespace Zeph
