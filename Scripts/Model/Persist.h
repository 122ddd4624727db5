#pragma once

#include <functional>
#include <memory>
#include <string>

#include "Zeph/Value.h"

// A record kept in two places: always in the local save store under its type name, and on the
// makers' server under the online id, ":" and that name once the player has signed in by e-mail.
// Server work waits for the sign-on. Every server request ends once: `ready` on its reply, the
// optional `fail` on a refusal, its deadline or a close.
class Persist {
public:
    using Ready = std::function<void()>;
    using Failure = std::function<void(const std::string& why)>;
    virtual ~Persist() = default;

    bool loggedIn = false;  // Save also writes the server copy

    virtual std::string Key() const = 0;
    void LoadFromPrefs();
    // Imports the server copy (checked first, see ImportFromServer); a missing one changes nothing.
    void LoadFromRedis(const Ready& ready, const Failure& fail = {});
    void DelFromRedis(const Ready& ready, const Failure& fail = {});
    void DelFromPrefs();
    void Del();
    void Import(const Persist& other);
    // An absent or empty text changes nothing; a member present replaces its field, an absent one
    // leaves it. Text that is no JSON object is logged and changes nothing.
    void ImportFromJSON(const std::string& json);
    void Save() { Save(nullptr); }
    void Save(const Ready& ready, const Failure& fail = {});
    void SaveToPrefs();
    // The server copy is shared with other games and devices: it is read, merged into the local
    // record (MergeServer), and the merged record is stored locally and written back.
    void SaveToRedis(const Ready& ready, const Failure& fail = {});

    // The record's public fields as the store's object, and back (members of the wrong kind are
    // logged and left as they were).
    virtual Zeph::Value ToValue() const = 0;
    virtual void FromValue(const Zeph::Value::Dict& members) = 0;
    // A copy from the server, which other programs write too: by default taken as it is.
    virtual void ImportFromServer(const Zeph::Value::Dict& members) { FromValue(members); }
    // Folds the server copy into this record before it is written back; by default the record wins.
    virtual void MergeServer(const Zeph::Value::Dict&) {}
    virtual std::shared_ptr<Persist> Clone() const = 0;

    // The server key: the online id at the moment of asking, ":" and Key().
    std::string ServerKey() const;
    std::string ToJSON() const;

private:
    static bool ParseServer(const Zeph::Value& first, Zeph::Value::Dict& out, const std::string& key);
};
