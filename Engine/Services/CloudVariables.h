#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace Engine {

// The cloud variables of the games-services platform, each declared with a type and a default and
// written with a stamp of when. Two copies merge variable by variable: the later write wins.
class CloudVariables {
public:
    enum class Type { Integer, Text };
    struct Declaration {
        std::string name;
        Type type;
        nlohmann::json defaultValue;
    };

    // What the game's platform project declares: "coins" (integer, 10) and "prefs" (text, empty).
    static std::vector<Declaration> GameDeclarations();

    explicit CloudVariables(std::vector<Declaration> declarations = GameDeclarations());

    // The default while never written. An unknown name or the wrong type is logged; reads then
    // give 0 or "" and writes change nothing (and answer false).
    int64_t GetInt(const std::string& name) const;
    std::string GetString(const std::string& name) const;
    bool SetInt(const std::string& name, int64_t value);
    bool SetString(const std::string& name, const std::string& value);
    // Whether the variable was written here or taken from a copy that wrote it.
    bool IsWritten(const std::string& name) const { return slots_.count(name) != 0; }

    // Takes every variable that `other` wrote later than this copy; the names whose value changed.
    std::vector<std::string> TakeNewer(const CloudVariables& other);

    // {"coins": {"value": 25, "written": stamp}, ...}, written variables only.
    nlohmann::json ToJson() const;
    // Reads what ToJson wrote; entries of unknown names, the wrong type or shape are logged and skipped.
    void ReadJson(const nlohmann::json& j, const std::string& where);

private:
    struct Slot {
        nlohmann::json value;
        uint64_t written = 0;  // 0: never written
    };

    const Declaration* Declared(const std::string& name) const;
    const Declaration* Find(const std::string& name, Type type) const;  // logs what is wrong
    bool Write(const std::string& name, Type type, nlohmann::json value);
    static bool Fits(const nlohmann::json& value, Type type);
    // Microseconds of the system clock, strictly increasing within the process.
    static uint64_t NextStamp();

    std::vector<Declaration> declarations_;
    std::map<std::string, Slot> slots_;
};

}  // namespace Engine
