/*
 * Adds a command that runs game frames against the real clock until the network is quiet. Quiet
 * reads the client's state; the loop asks it before and after each settle and leaves at two quiet
 * rounds in a row or at the deadline.
 */
#include "App/OnlineCommands.h"

#include <chrono>
#include <thread>

#include "App/CommandInterpreter.h"
#include "App/CommandLine.h"
#include "Engine/World.h"
#include "Zeph/ZephInit.h"

namespace App {

namespace {

// No client, or one without a core, counts as quiet, so a wait then ends after two settles without
// sleeping.
bool Quiet() {
    ZephInit* zeph = ZephInit::Existing();
    if (!zeph || !zeph->core) return true;
    return zeph->signed_ && zeph->core->IsConnected() && zeph->core->InFlight() == 0 && zeph->core->QueuedCount() == 0 &&
           ZephInit::QueueEmpty();
}

}  // namespace

void OnlineCommands::Register(CommandInterpreter& interpreter) {
    // The command keeps a reference to the interpreter, which must outlive it.
    interpreter.AddCommand("online", "online [SECONDS]", [&interpreter](const std::vector<std::string>& args) {
        auto seconds = args.empty() ? std::optional<float>(10.0f) : CommandLine::ParseNumber(args[0]);
        if (args.size() > 1 || !seconds || *seconds < 0 || *seconds > 120)
            return CommandInterpreter::Result::Fail("online takes a number of seconds (0 to 120)");
        const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(static_cast<int>(*seconds * 1000));
        // Quiet twice over a settle: a reply's handler may ask the next question.
        int quiet = 0;
        while (quiet < 2 && std::chrono::steady_clock::now() < until) {
            if (Quiet()) {
                interpreter.Settle();
                // A request begun by Settle puts the count back to 0, so a gap between two
                // requests does not end the wait.
                quiet = Quiet() ? quiet + 1 : 0;
                continue;
            }
            quiet = 0;
            interpreter.Advance(CommandInterpreter::kFrameSeconds);
            std::this_thread::sleep_for(std::chrono::milliseconds(3));
        }
        if (quiet < 2) return CommandInterpreter::Result::Fail("the network did not settle in time");
        return CommandInterpreter::Result{};
    });
}

}  // namespace App
