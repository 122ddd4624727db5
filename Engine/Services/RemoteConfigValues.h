#pragma once

#include <cstdint>
#include <map>
#include <string>

#include "Engine/Services/IRemoteConfig.h"

namespace Engine {

// The values of a remote configuration as the platform keeps them, as text: the game's defaults and
// the activated remote values, which win. The typed reads convert the text; a key with neither is a
// logged miss, and text that does not convert is a logged warning; both read as "", false or 0.
class RemoteConfigValues {
public:
    void SetDefaults(const RemoteConfigDefaults& defaults);
    // Replaces the active values; true when they differ from the previous ones.
    bool Activate(std::map<std::string, std::string> values);

    std::string GetString(const std::string& key) const;
    // "true", "1", "yes", "on", "t", "y" and "false", "0", "no", "off", "f", "n", "", in any case.
    bool GetBool(const std::string& key) const;
    // A whole number; a real number is truncated toward zero (and held to the 64-bit range).
    int64_t GetInt64(const std::string& key) const;
    double GetDouble(const std::string& key) const;

    static std::string TextOf(const RemoteConfigValue& value);

private:
    const std::string* Find(const std::string& key) const;

    std::map<std::string, std::string> defaults_;
    std::map<std::string, std::string> active_;
};

}  // namespace Engine
