#pragma once

#include <functional>
#include <string>

#include "Zeph/Value.h"

// A record kept in two places: always in the local save store under its type name, and on the
// makers' server under the online id, ":" and that name once the player has signed in by e-mail.
// The online services do not exist yet, so the server half answers as an offline record: a load
// is ready at once with nothing to import, saves and deletes send nothing.
class Persist {
public:
    using Ready = std::function<void()>;
    virtual ~Persist() = default;

    bool loggedIn = false;  // Save also writes the server copy

    virtual std::string Key() const = 0;
    void LoadFromPrefs();
    void LoadFromRedis(const Ready& ready);
    void DelFromRedis(const Ready& ready);
    void DelFromPrefs();
    void Del();
    void Import(const Persist& other);
    // An absent or empty text changes nothing; a member present replaces its field, an absent one
    // leaves it. Text that is no JSON object is logged and changes nothing.
    void ImportFromJSON(const std::string& json);
    void Save();
    void SaveToPrefs();
    void SaveToRedis(const Ready& ready);

    // The record's public fields as the store's object, and back (members of the wrong kind are
    // logged and left as they were).
    virtual Zeph::Value ToValue() const = 0;
    virtual void FromValue(const Zeph::Value::Dict& members) = 0;

    std::string ToJSON() const;
};
