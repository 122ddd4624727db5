/*
 * Registers commands that read saved values and mission progress, expectations that check them,
 * and one command that changes a remote value. The reading side goes through Find or Progress and
 * is turned into text, so a command and its expectation see the same thing. An expectation answers
 * with an empty Result when it holds and with a failure naming the value seen when it does not.
 */
#include "App/PrefCommands.h"

#include <cmath>

#include "App/CommandInterpreter.h"
#include "App/CommandLine.h"
#include "Engine/Services/LocalRemoteConfig.h"
#include "Engine/Services/ServiceFile.h"
#include "Engine/Services/Services.h"
#include "Engine/World.h"
#include "Scripts/Utils/Tools.h"
#include "Zeph/Prefs.h"

namespace App {

namespace {

using Result = CommandInterpreter::Result;

// A value with the name it was asked by, so that each message can say which entry it means.
struct Lookup {
    std::string what;  // "Coins" or "OilStation BarrelOpened"
    Zeph::Value value;
};

// Needs one or two arguments, which callers check first: with none, args[1] would be read past the
// end.
Lookup Find(const std::vector<std::string>& args) {
    if (args.size() == 1) return {args[0], Zeph::Prefs::Get(args[0])};
    return {args[0] + " " + args[1], Zeph::Prefs::Get(args[0], args[1])};
}

// Texts as they are, everything else as compact JSON.
std::string Shown(const Zeph::Value& v) { return v.IsString() ? v.Text() : Zeph::SimpleCast::Json(v); }

// The game's own reckoning (the integer part of the stored weights against the total), uncapped, so
// that a mission whose steps add up to more than its total shows it.
std::string Progress(const std::string& mission) {
    // Both figures come back in one string, main first: 120 and 50 give "120 50".
    const int main = Tools::UncappedPercentage(Tools::GetProgressCount(mission), Tools::GetTotalMissionPrefs(mission));
    const int extras =
        Tools::UncappedPercentage(Tools::GetProgressExtraCount(mission), Tools::GetTotalMissionExrasPrefs(mission));
    return std::to_string(main) + " " + std::to_string(extras);
}

// An entry that is not set matches nothing, not even the word "null"; "expect unset" is the check
// for that. Otherwise the text as shown is compared first, then the number.
bool Matches(const Zeph::Value& v, const std::string& want) {
    if (v.IsNull()) return false;
    if (Shown(v) == want) return true;
    const auto number = CommandLine::ParseNumber(want);
    const auto held = Zeph::SimpleCast::ToObject<double>(v);
    // Lets a stored integer 5 match "5.0", though it is shown as "5". The stored double is
    // narrowed to float because the wanted number is one: 0.1 as a double differs from 0.1 as a
    // float. Texts, lists and dictionaries match only as shown.
    return number && held && !v.IsString() && !v.IsList() && !v.IsDict() && static_cast<float>(*held) == *number;
}

}  // namespace

void PrefCommands::Register(CommandInterpreter& interpreter) {
    interpreter.AddCommand("pref", "pref KEY [NAME]", [](const std::vector<std::string>& args) {
        if (args.empty() || args.size() > 2) return Result::Fail("pref takes a key and an optional name");
        const Lookup found = Find(args);
        if (found.value.IsNull()) return Result::Say(found.what + " is not set");
        return Result::Say(found.what + " = " + Shown(found.value));
    });
    interpreter.AddExpectation("pref", "expect pref KEY [NAME] VALUE", [](const std::vector<std::string>& args) {
        if (args.size() < 2 || args.size() > 3)
            return Result::Fail("expect pref takes a key, an optional name and a value");
        // The last argument is the wanted value and the rest name the entry: "OilStation
        // BarrelOpened true" looks up "OilStation BarrelOpened" and compares it with "true".
        const Lookup found = Find(std::vector<std::string>(args.begin(), args.end() - 1));
        if (Matches(found.value, args.back())) return Result{};
        const std::string seen = found.value.IsNull() ? "it is not set" : "it is " + Shown(found.value);
        return Result::Fail("expected pref " + found.what + " to be " + args.back() + ", " + seen);
    });
    interpreter.AddCommand("progress", "progress MISSION", [](const std::vector<std::string>& args) {
        if (args.size() != 1) return Result::Fail("progress takes a mission");
        return Result::Say(args[0] + " progress (main, extras, in %): " + Progress(args[0]));
    });
    interpreter.AddExpectation("progress", "expect progress MISSION MAIN EXTRAS", [](const std::vector<std::string>& args) {
        if (args.size() != 3) return Result::Fail("expect progress takes a mission and two percentages");
        const std::string seen = Progress(args[0]);
        // Compared as text, so the percentages must be written as Progress writes them: "100"
        // matches, "100%" and "100.0" do not.
        if (seen == args[1] + " " + args[2]) return Result{};
        return Result::Fail("expected " + args[0] + " progress " + args[1] + " % and extras " + args[2] + " %, it is " + seen);
    });
    // The makers change a remote value: it goes into the local stand-in's file and is fetched and
    // activated at once, as a fetch of the real service would.
    interpreter.AddCommand("remote", "remote KEY VALUE", [](const std::vector<std::string>& args) {
        if (args.size() != 2) return Result::Fail("remote takes a key and a text value");
        const std::string path = Engine::ServiceFile::InDataFolder(Engine::World::Current().options().dataDir,
                                                                   Engine::LocalRemoteConfig::kFileName);
        auto file = Engine::ServiceFile::Read(path);
        // A file that was not read, or that holds something other than an object, counts as empty;
        // the write below then leaves just this one key. Otherwise the other keys are kept.
        nlohmann::json values = file.status == Engine::ServiceFile::Status::Read && file.value.is_object()
                                    ? file.value
                                    : nlohmann::json::object();
        values[args[0]] = args[1];
        // The file is replaced before the fetch, so that the fetch can find the new value. When
        // the write fails, nothing is fetched.
        if (!Engine::ServiceFile::Replace(path, Engine::ServiceFile::Dump(values, 1)))
            return Result::Fail("could not write " + path);
        auto& remote = Engine::Services::RemoteConfig();
        // Activation follows whatever status the fetch reports, and the answer below tells what
        // was written, not how the fetch went.
        remote.Fetch(0.0, [](Engine::IRemoteConfig::FetchStatus) { Engine::Services::RemoteConfig().Activate(); });
        return Result::Say("remote " + args[0] + " = " + args[1]);
    });
    interpreter.AddExpectation("unset", "expect unset KEY [NAME]", [](const std::vector<std::string>& args) {
        if (args.empty() || args.size() > 2) return Result::Fail("expect unset takes a key and an optional name");
        const Lookup found = Find(args);
        if (found.value.IsNull()) return Result{};
        return Result::Fail("expected pref " + found.what + " to be unset, it is " + Shown(found.value));
    });
}

}  // namespace App
