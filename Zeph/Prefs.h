#pragma once

#include <algorithm>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "Zeph/SimpleCast.h"
#include "Zeph/Value.h"

namespace Zeph {

// The encrypted save store over the engine's settings storage. Each entry is stored under the MD5
// of its key and the store key; its value is C + "." + T, where C is the Base64 AES-128-ECB cipher
// text of the value's compact JSON (the store key is the AES key) and T the MD5 of the storage key,
// C and the store key, which binds the value to its key. Decoded values are cached; a registry
// under "_keys" lists the storage keys the store wrote, so the whole store can be exported and
// imported as raw entries. An entry that does not read back (tag, decryption, JSON, depth) reads
// as absent and is set aside, never lost, when it is next replaced. Main thread only.
class Prefs {
public:
    // The store key: 16 capital letters, the same on every installation so that cloud copies read
    // anywhere. Built in, overridable by the environment variable PALEHARBOR_STORE_KEY; never logged.
    static const std::string& skey();
    // Replaces the store key (false, logged without the key, when it is not 16 capital letters).
    static bool SetStoreKey(const std::string& key);
    static bool IsValidStoreKey(const std::string& key);

    // Whole entries. Writing no value removes the entry.
    static void Set(const std::string& key, const Value& value);
    // The cached or stored value; no value when absent or when the stored value fails its checks.
    static Value Get(const std::string& key);

    // Dictionary entries: one stored key holding named values.
    static void Set(const std::string& key, const std::string& path, const Value& value);
    static Value Get(const std::string& key, const std::string& path);
    // A copy of the dictionary under `key`; empty when absent or not a dictionary.
    static Value::Dict GetAsDictionary(const std::string& key);

    // Typed read of a whole entry: none when there is no valid stored value. With `cached` the
    // cached value is taken as it is, which must be a T (else InvalidCast): read each key with
    // the type it was written with.
    template <class T>
    static std::optional<T> Get(const std::string& key, bool cached);
    // Typed read of a dictionary entry by way of its JSON form (an integer reads as a float and the
    // reverse); `def` when absent.
    template <class T>
    static T Get(const std::string& key, const std::string& path, T def);

    // Typed read of a list entry of a dictionary, cut to its first `max` elements (`cut` says
    // whether it was longer): only the elements kept are converted, so a stored list far longer
    // than any the game makes costs no more than one it makes. `def` when absent.
    template <class T>
    static std::vector<T> GetList(const std::string& key, const std::string& path, size_t max, std::vector<T> def,
                                  bool& cut);

    static bool Exists(const std::string& key);
    static bool HasKey(const std::string& key);
    static void UnSet(const std::string& key);
    static void UnSet(const std::string& key, const std::string& path);
    // Empties the cache and every entry of the engine's storage, also entries the store did not write.
    static void DeleteAll();
    static void Save();

    // The registry: the storage keys of every entry written and not deleted. An absent or unreadable
    // registry is rebuilt from the stored entries whose tags check.
    static std::set<std::string> Keys();
    // All registered entries that are stored: storage key to stored text, exactly as stored.
    static std::map<std::string, std::string> Entries();
    // The same as one JSON object; or such entries, read before.
    static std::string Export();
    static std::string Export(const std::map<std::string, std::string>& entries);
    // Writes the entries of such an object back raw, then empties the cache. The whole text is
    // checked first: std::invalid_argument, and nothing written, unless it is an object whose names
    // are 32 lower-case hexadecimal digits (never the registry's own) and whose values have the
    // stored form. An entry whose tag fails under this store key is skipped, with a warning.
    static void Import(const std::string& json);
    // Such an object's entries, read and not written (std::invalid_argument unless it is an object
    // of texts), and Import of entries so read: a save imported many times is read once.
    static std::map<std::string, std::string> ReadImport(const std::string& json);
    static void Import(const std::map<std::string, std::string>& entries);

    static std::string Hash(const std::string& value);
    // Encrypts, tags and writes the JSON text `value` under `key`; the cache is not touched.
    static void SetString(const std::string& key, const std::string& value);
    // The checked, decrypted text under `key`: none when absent or when it fails its checks.
    static std::optional<std::string> GetString(const std::string& key);
    static std::string GetString(const std::string& key, const std::string& defaultValue);

    // Raw access by storage key; the writes keep the registry.
    static void PlayerSetString(const std::string& storageKey, const std::string& value);
    static void PlayerDeleteKey(const std::string& storageKey);
    static bool PlayerHasKey(const std::string& storageKey);
    static std::string PlayerGetString(const std::string& storageKey);
    static void PlayerDeleteAll();

    // Whether `name` can be an entry's storage key: 32 lower-case hexadecimal digits, not the registry's.
    static bool IsStorageKey(const std::string& name);
    // Whether a stored text has the form C + "." + T and T is the right tag for `storageKey`.
    static bool IsValidEntry(const std::string& storageKey, const std::string& stored);

private:
    static const Value* Cached(const std::string& key);
    // The cached value, read from storage into the cache first when needed; null when absent.
    static Value* Load(const std::string& key);
    static void Cache(const std::string& key, Value value);
    static Value* CachedMutable(const std::string& key);
    // The stored JSON text of `key` parsed, or none (with a warning naming the key) when it is no
    // JSON or nests too deep.
    template <class F>
    static auto ParseStored(const std::string& key, const std::string& text, F&& parse) -> decltype(parse(text));
    static void WarnUnreadable(const std::string& where, const std::string& key);
    // `key`'s stored entry did not read back whole: its next write or removal sets it aside.
    static void MarkUnreadable(const std::string& key);
    // Copies an entry marked unreadable to a raw settings entry of its own, logged with its key.
    static void SetAside(const std::string& storageKey);
    static bool RegistryContains(const std::string& storageKey);
};

template <class F>
auto Prefs::ParseStored(const std::string& key, const std::string& text, F&& parse) -> decltype(parse(text)) {
    try {
        return parse(text);
    } catch (const std::exception&) {
        WarnUnreadable("[Pref.Get/json]", key);
        MarkUnreadable(key);
        return std::nullopt;
    }
}

template <class T>
std::optional<T> Prefs::Get(const std::string& key, bool cached) {
    if (cached)
        if (const Value* v = Cached(key)) return SimpleCast::GetValue<T>(*v);
    const auto text = GetString(key);
    if (!text) return std::nullopt;
    std::optional<T> value = ParseStored(key, *text, [](const std::string& t) { return SimpleCast::To<T>(t); });
    if (value) Cache(key, Value(*value));
    return value;
}

template <class T>
T Prefs::Get(const std::string& key, const std::string& path, T def) {
    const Value v = Get(key, path);
    if (v.IsNull()) return def;
    try {
        if (auto typed = SimpleCast::ToObject<T>(v)) return *typed;
    } catch (const std::exception&) {
        WarnUnreadable("[Pref.Get/type]", key);
    }
    return def;
}

template <class T>
std::vector<T> Prefs::GetList(const std::string& key, const std::string& path, size_t max, std::vector<T> def,
                              bool& cut) {
    cut = false;
    const Value* d = Load(key);
    const auto* dict = d ? d->If<Value::Dict>() : nullptr;
    const Value* v = dict ? dict->Find(path) : nullptr;
    const auto* list = v ? v->If<Value::List>() : nullptr;
    if (!list) {
        // Not stored as a list: converted whole by its JSON form, as the other typed reads do.
        std::vector<T> out = Get<std::vector<T>>(key, path, std::move(def));
        cut = out.size() > max;
        if (cut) out.resize(max);
        return out;
    }
    cut = list->size() > max;
    std::vector<T> out;
    out.reserve(std::min(max, list->size()));
    try {
        for (size_t i = 0; i < list->size() && i < max; ++i) {
            std::optional<T> element = SimpleCast::ToObject<T>((*list)[i]);
            out.push_back(element ? std::move(*element) : T{});
        }
    } catch (const std::exception&) {
        WarnUnreadable("[Pref.Get/type]", key);
        return def;
    }
    return out;
}

}  // namespace Zeph
