/*
 * Saves, loads and deletes a record in the local store and on a Redis server, while subclasses
 * supply the key, the fields and the merge rule. Local work happens at once. Server work waits in
 * AfterSignOn and goes on in reply handlers, so what a handler captures decides which objects must
 * outlive the call. Server text passes through ParseServer before it reaches a record.
 */
#include "Scripts/Model/Persist.h"

#include <exception>

#include "Engine/Debug.h"
#include "Zeph/Log.h"
#include "Zeph/Prefs.h"
#include "Zeph/RedisKey.h"
#include "Zeph/SimpleCast.h"
#include "Zeph/ZephInit.h"

namespace {

// Runs `work` once the client is signed on; the request's deadline runs from now, and `fail`
// hears it when the sign-on does not come in time.
void AfterSignOn(std::function<void(ZephInit&)> work, const Persist::Failure& fail) {
    ZephInit* zeph = ZephInit::Instance();
    if (!zeph) return;
    Engine::Ref<ZephInit> self(zeph);
    zeph->AfterSignOn(
        [self, work = std::move(work)] {
            // The client may have been destroyed while the sign-on was pending; the reference then
            // tests false and the work is dropped.
            if (self) work(*self.Get());
        },
        fail);
}

Persist::Failure Reported(const std::string& what, const Persist::Failure& fail) {
    // Holds `what` and `fail` by value, so the message can still be logged once the record is
    // gone. An empty `fail` is allowed: the failure is then just logged.
    return [what, fail](const std::string& why) {
        Zeph::Log::Warning(Zeph::LogTag::REDIS, what + " failed", why);
        if (fail) fail(why);
    };
}

}  // namespace

std::string Persist::ServerKey() const {
    ZephInit* zeph = ZephInit::Instance();
    // An online id "42" and a key "Rec" give "42:Rec". Without a client or its core the id part is
    // empty, giving ":Rec".
    return (zeph && zeph->core ? zeph->core->id() : std::string()) + ":" + Key();
}

void Persist::LoadFromPrefs() {
    const Zeph::Value stored = Zeph::Prefs::Get(Key());
    // A key that was never stored reads as null and passes silently, leaving the fields at their
    // present values; another kind of value is logged.
    if (const auto* members = stored.If<Zeph::Value::Dict>()) FromValue(*members);
    else if (!stored.IsNull()) Engine::Debug::LogError(Key() + ": the stored record is no object; it is left out");
}

bool Persist::ParseServer(const Zeph::Value& first, Zeph::Value::Dict& out, const std::string& key) {
    // A null means the server has no copy, which is normal and not logged. `out` is written just
    // before the one successful return, so a caller may ignore it on false.
    if (first.IsNull()) return false;
    const std::string* text = first.If<std::string>();
    if (!text || text->empty()) {
        Zeph::Log::Warning(Zeph::LogTag::REDIS, key + ": the server copy is no text; left out");
        return false;
    }
    try {
        Zeph::Value value = Zeph::SimpleCast::To(*text);
        if (auto* members = value.If<Zeph::Value::Dict>()) {
            out = std::move(*members);
            return true;
        }
    } catch (const std::exception&) {
    }
    // Reached both when the parser threw and when the text parsed to something other than an
    // object, for example "[1]".
    Zeph::Log::Warning(Zeph::LogTag::REDIS, key + ": the server copy is no JSON object; left out");
    return false;
}

void Persist::LoadFromRedis(const Ready& ready, const Failure& fail) {
    // The caller keeps the record until `ready`: the collectibles merge and the scene hold theirs.
    const Failure failed = Reported(Key() + ": LoadFromRedis", fail);
    AfterSignOn([this, ready, failed](ZephInit& zeph) {
        zeph.Use<Zeph::RedisKey>(Zeph::Value(ServerKey()))
            ->Get()
            .Then(
                [this, ready](const Zeph::Args& results) {
                    Zeph::Value::Dict members;
                    // An empty reply counts as a null, that is, as a missing copy.
                    if (ParseServer(results.empty() ? Zeph::Value() : results[0], members, Key())) ImportFromServer(members);
                    // `ready` reports that the request has ended, not that something was imported:
                    // a missing or rejected copy comes here too.
                    if (ready) ready();
                },
                failed);
    }, failed);
}

void Persist::DelFromRedis(const Ready& ready, const Failure& fail) {
    // The key is copied so that the handlers need nothing from this record, which may be gone
    // before the reply. The online id is read later, inside the work, when the client is signed
    // on.
    const std::string key = Key();
    const Failure failed = Reported(key + ": DelFromRedis", fail);
    AfterSignOn([key, ready, failed](ZephInit& zeph) {
        zeph.Use<Zeph::RedisKey>(Zeph::Value(zeph.core->id() + ":" + key))
            ->Del()
            .Then([ready](const Zeph::Args&) { if (ready) ready(); }, failed);
    }, failed);
}

void Persist::DelFromPrefs() {
    Zeph::Prefs::UnSet(Key());
    Zeph::Prefs::Save();
}

void Persist::Del() {
    DelFromPrefs();
    // Sent whatever `loggedIn` says. Nobody is told of the outcome, though Reported still logs a
    // failure.
    DelFromRedis(nullptr);
}

// Going through JSON means fields are matched by name, and members the other record does not write
// stay as they are here.
void Persist::Import(const Persist& other) { ImportFromJSON(other.ToJSON()); }

void Persist::ImportFromJSON(const std::string& json) {
    if (json.empty()) return;
    Zeph::Value value;
    try {
        value = Zeph::SimpleCast::To(json);
    } catch (const std::exception& e) {
        // The parse comes before any field is touched, so unreadable text cannot leave the record
        // half imported.
        Engine::Debug::LogError(Key() + ": unreadable record (" + e.what() + "); nothing imported");
        return;
    }
    if (const auto* members = value.If<Zeph::Value::Dict>()) FromValue(*members);
    else if (!value.IsNull()) Engine::Debug::LogError(Key() + ": the record is no object; nothing imported");
}

void Persist::Save(const Ready& ready, const Failure& fail) {
    SaveToPrefs();
    // When not logged in, `ready` runs before Save returns; otherwise it waits for the server
    // write. Callers must cope with both.
    if (loggedIn) SaveToRedis(ready, fail);
    else if (ready) ready();
}

void Persist::SaveToPrefs() {
    Zeph::Prefs::Set(Key(), ToValue());
    Zeph::Prefs::Save();
}

void Persist::SaveToRedis(const Ready& ready, const Failure& fail) {
    Zeph::Log::TestShout(Key() + ": SaveToRedis");
    // The reply may come after this record is gone: the work is done on a copy, merged into the
    // local store's record as it stands when the server copy arrives.
    std::shared_ptr<Persist> copy = Clone();
    const Failure failed = Reported(copy->Key() + ": SaveToRedis", fail);
    AfterSignOn([copy, ready, failed](ZephInit& zeph) {
        // Worked out once for the read and the write, so the merged record goes back to the entry
        // it was read from even if the online id changes in between.
        const std::string key = zeph.core->id() + ":" + copy->Key();
        Engine::Ref<ZephInit> self(&zeph);
        zeph.Use<Zeph::RedisKey>(Zeph::Value(key))
            ->Get()
            .Then(
                [self, copy, key, ready, failed](const Zeph::Args& results) {
                    if (!self) return;
                    Zeph::Value::Dict server;
                    // The load must come before the merge: it replaces the copy's fields and would
                    // wipe out what the merge had added.
                    copy->LoadFromPrefs();
                    if (ParseServer(results.empty() ? Zeph::Value() : results[0], server, copy->Key()))
                        copy->MergeServer(server);
                    // Stored locally before the write is sent, so a refused write still leaves the
                    // merged record on this device.
                    copy->SaveToPrefs();
                    self->Use<Zeph::RedisKey>(Zeph::Value(key))
                        ->Set(Zeph::Value(copy->ToJSON()))
                        .Then([ready](const Zeph::Args&) { if (ready) ready(); }, failed);
                },
                failed);
    }, failed);
}

std::string Persist::ToJSON() const { return Zeph::SimpleCast::Json(ToValue()); }
