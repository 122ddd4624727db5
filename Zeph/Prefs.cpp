#include "Zeph/Prefs.h"

#include <cstdlib>
#include <unordered_map>

#include "Engine/PlayerPrefs.h"
#include "Zeph/AES.h"
#include "Zeph/Base64.h"
#include "Zeph/Log.h"
#include "Zeph/MD5.h"

#ifndef PALEHARBOR_STORE_KEY_DEFAULT
#error "the build configuration sets PALEHARBOR_STORE_KEY_DEFAULT (CMake cache variable PALEHARBOR_STORE_KEY)"
#endif

namespace Zeph {

namespace {

const char* const kRegistryKey = "_keys";
const char* const kSetAsidePrefix = "_set_aside_";

struct State {
    std::string storeKey;
    std::string registryHash;         // Hash("_keys") under storeKey
    uint64_t storageId = 0;           // the engine storage the cache belongs to
    std::unordered_map<std::string, Value> cache;
    // Storage keys (to their keys) whose stored entry did not read back whole this run: the next
    // write or removal sets the entry aside before it replaces it.
    std::unordered_map<std::string, std::string> unreadable;

    void Forget() {
        cache.clear();
        unreadable.clear();
    }
};

State& RawState() {
    static State state = [] {
        State s;
        s.storeKey = PALEHARBOR_STORE_KEY_DEFAULT;
        if (const char* env = std::getenv("PALEHARBOR_STORE_KEY"); env && *env) {
            if (Prefs::IsValidStoreKey(env))
                s.storeKey = env;
            else
                Log::Error(LogTag::PREFS, "[Pref.skey]",
                           "PALEHARBOR_STORE_KEY is not 16 capital letters; the built-in store key is used");
        }
        return s;
    }();
    return state;
}

// The state, with the cache emptied when another run's storage has come into use.
State& S() {
    State& s = RawState();
    const uint64_t id = Engine::PlayerPrefs::StorageId();
    if (id != s.storageId) {
        s.Forget();
        s.storageId = id;
    }
    return s;
}

const std::string& RegistryHash() {
    State& s = RawState();
    if (s.registryHash.empty()) s.registryHash = Prefs::Hash(kRegistryKey);
    return s.registryHash;
}

bool IsLowerHex32(const std::string& s) {
    if (s.size() != 32) return false;
    for (char c : s)
        if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) return false;
    return true;
}

// The two pieces of a stored text before and after its first "."; the second ends at the next ".".
bool SplitStored(const std::string& stored, std::string& cipher, std::string& tag) {
    const size_t dot = stored.find('.');
    if (dot == std::string::npos) return false;
    cipher = stored.substr(0, dot);
    const size_t next = stored.find('.', dot + 1);
    tag = stored.substr(dot + 1, next == std::string::npos ? std::string::npos : next - dot - 1);
    return true;
}

}  // namespace

bool Prefs::IsStorageKey(const std::string& name) { return IsLowerHex32(name) && name != RegistryHash(); }

const std::string& Prefs::skey() { return RawState().storeKey; }

bool Prefs::IsValidStoreKey(const std::string& key) {
    if (key.size() != 16) return false;
    for (char c : key)
        if (c < 'A' || c > 'Z') return false;
    return true;
}

bool Prefs::SetStoreKey(const std::string& key) {
    if (!IsValidStoreKey(key)) {
        Log::Error(LogTag::PREFS, "[Pref.skey]", "a store key is 16 capital letters; the key was not changed");
        return false;
    }
    State& s = RawState();
    if (s.storeKey != key) {
        s.storeKey = key;
        s.registryHash.clear();
        s.Forget();
    }
    return true;
}

const Value* Prefs::Cached(const std::string& key) {
    auto& cache = S().cache;
    auto it = cache.find(key);
    return it == cache.end() ? nullptr : &it->second;
}

Value* Prefs::CachedMutable(const std::string& key) { return const_cast<Value*>(Cached(key)); }

void Prefs::Cache(const std::string& key, Value value) { S().cache[key] = std::move(value); }

void Prefs::WarnUnreadable(const std::string& where, const std::string& key) {
    Log::Warning(LogTag::PREFS, where, "JSON", key);
}

void Prefs::MarkUnreadable(const std::string& key) {
    const std::string h = Hash(key);
    if (h != RegistryHash()) S().unreadable[h] = key;  // the registry is rebuilt, not set aside
}

// The raw entry is copied beside the store under "_set_aside_" + its storage key (a number after
// it when that name holds another text already), where no read of the game looks: whatever it
// held can still be recovered, and the game goes on without it.
void Prefs::SetAside(const std::string& storageKey) {
    State& s = S();
    auto it = s.unreadable.find(storageKey);
    if (it == s.unreadable.end()) return;
    const std::string key = it->second;
    s.unreadable.erase(it);
    if (!Engine::PlayerPrefs::HasKey(storageKey)) return;
    const std::string stored = Engine::PlayerPrefs::GetString(storageKey);
    const std::string base = std::string(kSetAsidePrefix) + storageKey;
    for (int n = 1;; ++n) {
        const std::string name = n == 1 ? base : base + "_" + std::to_string(n);
        if (Engine::PlayerPrefs::HasKey(name)) {
            if (Engine::PlayerPrefs::GetString(name) == stored) return;
            continue;
        }
        Engine::PlayerPrefs::SetString(name, stored);
        Log::Warning(LogTag::PREFS, "[Pref.SetAside]", key, name);
        return;
    }
}

std::string Prefs::Hash(const std::string& value) {
    // Every read and write hashes its key: the same few hundred keys over and over.
    thread_local std::unordered_map<std::string, std::string> known;
    std::string input = value + skey();
    if (auto it = known.find(input); it != known.end()) return it->second;
    if (known.size() >= 4096) known.clear();  // tags of stored values would grow it without end
    std::string hash = MD5::Hash(input);
    known.emplace(std::move(input), hash);
    return hash;
}

// Writing.

void Prefs::Set(const std::string& key, const Value& value) {
    if (value.IsNull()) {
        UnSet(key);
        return;
    }
    // A stored value never read this run is read first, so that one that does not read back is
    // set aside rather than replaced.
    if (!Cached(key) && key != kRegistryKey) Load(key);
    Cache(key, value);
    SetString(key, SimpleCast::Json(value));
}

void Prefs::Set(const std::string& key, const std::string& path, const Value& value) {
    Value* d = Load(key);
    if (!d || !d->IsDict()) {
        Cache(key, Value::Dict());
        d = CachedMutable(key);
    }
    d->If<Value::Dict>()->Set(path, value);
    SetString(key, SimpleCast::Json(*d));
}

void Prefs::SetString(const std::string& key, const std::string& value) {
    const std::string h = Hash(key);
    const std::string cipher = AES::Encrypt(value, skey());
    PlayerSetString(h, cipher + "." + Hash(h + cipher));
}

void Prefs::PlayerSetString(const std::string& storageKey, const std::string& value) {
    SetAside(storageKey);
    // The registry is written before the entry it lists.
    if (storageKey != RegistryHash() && !RegistryContains(storageKey)) {
        std::set<std::string> keys = Keys();
        keys.insert(storageKey);
        Set(kRegistryKey, Value(keys));
    }
    Engine::PlayerPrefs::SetString(storageKey, value);
}

void Prefs::PlayerDeleteKey(const std::string& storageKey) {
    SetAside(storageKey);
    if (RegistryContains(storageKey)) {
        std::set<std::string> keys = Keys();
        keys.erase(storageKey);
        Set(kRegistryKey, Value(keys));
    }
    Engine::PlayerPrefs::DeleteKey(storageKey);
}

bool Prefs::PlayerHasKey(const std::string& storageKey) { return Engine::PlayerPrefs::HasKey(storageKey); }
std::string Prefs::PlayerGetString(const std::string& storageKey) { return Engine::PlayerPrefs::GetString(storageKey); }
void Prefs::PlayerDeleteAll() { Engine::PlayerPrefs::DeleteAll(); }

// Reading.

bool Prefs::IsValidEntry(const std::string& storageKey, const std::string& stored) {
    std::string cipher, tag;
    return SplitStored(stored, cipher, tag) && tag == Hash(storageKey + cipher);
}

std::optional<std::string> Prefs::GetString(const std::string& key) {
    const std::string h = Hash(key);
    if (!Engine::PlayerPrefs::HasKey(h)) return std::nullopt;
    const std::string stored = Engine::PlayerPrefs::GetString(h);
    std::string cipher, tag;
    if (!SplitStored(stored, cipher, tag) || tag != Hash(h + cipher)) {
        Log::Warning(LogTag::PREFS, "[Pref.GetString/valid]", "Hash AE", key);
        MarkUnreadable(key);
        return std::nullopt;
    }
    try {
        return AES::Decrypt(cipher, skey());
    } catch (const std::exception&) {
        Log::Warning(LogTag::PREFS, "[Pref.GetString/catch]", "AES.Decrypt", key);
        MarkUnreadable(key);
        return std::nullopt;
    }
}

std::string Prefs::GetString(const std::string& key, const std::string& defaultValue) {
    return GetString(key).value_or(defaultValue);
}

Value* Prefs::Load(const std::string& key) {
    if (Value* v = CachedMutable(key)) return v;
    const auto text = GetString(key);
    if (!text) return nullptr;
    std::vector<std::string> dropped;
    auto value = ParseStored(key, *text, [&](const std::string& t) {
        return std::optional<Value>(SimpleCast::ToObject(JsonNode::ParseDroppingDeep(t, dropped)));
    });
    if (!dropped.empty()) {
        // The rest of the dictionary reads; the whole entry is set aside at its next write.
        for (const std::string& name : dropped) Log::Warning(LogTag::PREFS, "[Pref.Get/deep]", key, name);
        MarkUnreadable(key);
    }
    if (!value || value->IsNull()) return nullptr;
    Cache(key, std::move(*value));
    return CachedMutable(key);
}

Value Prefs::Get(const std::string& key) {
    const Value* v = Load(key);
    return v ? *v : Value();
}

Value Prefs::Get(const std::string& key, const std::string& path) {
    const Value* d = Load(key);
    const auto* dict = d ? d->If<Value::Dict>() : nullptr;
    const Value* v = dict ? dict->Find(path) : nullptr;
    return v ? *v : Value();
}

Value::Dict Prefs::GetAsDictionary(const std::string& key) {
    const Value* v = Load(key);
    const auto* d = v ? v->If<Value::Dict>() : nullptr;
    return d ? *d : Value::Dict();
}

bool Prefs::Exists(const std::string& key) { return Cached(key) || GetString(key).has_value(); }

bool Prefs::HasKey(const std::string& key) { return Engine::PlayerPrefs::HasKey(Hash(key)); }

void Prefs::UnSet(const std::string& key) {
    S().cache.erase(key);
    PlayerDeleteKey(Hash(key));
}

void Prefs::UnSet(const std::string& key, const std::string& path) {
    Value* d = Load(key);
    if (!d || !d->IsDict()) return;
    d->If<Value::Dict>()->Remove(path);
    SetString(key, SimpleCast::Json(*d));
}

void Prefs::DeleteAll() {
    S().Forget();
    Engine::PlayerPrefs::DeleteAll();
}

void Prefs::Save() { Engine::PlayerPrefs::Save(); }

// The registry.

bool Prefs::RegistryContains(const std::string& storageKey) {
    if (!Cached(kRegistryKey)) Keys();  // loads it, rebuilding a corrupted one
    const Value* v = Cached(kRegistryKey);
    const auto* list = v ? v->If<Value::List>() : nullptr;
    if (!list) return false;
    for (auto& item : *list)
        if (const auto* s = item.If<std::string>(); s && *s == storageKey) return true;
    return false;
}

std::set<std::string> Prefs::Keys() {
    if (const Value* v = Cached(kRegistryKey)) return SimpleCast::GetValue<std::set<std::string>>(*v);
    const bool present = Engine::PlayerPrefs::HasKey(RegistryHash());
    if (const auto text = present ? GetString(kRegistryKey) : std::nullopt) {
        const Value v =
            ParseStored(kRegistryKey, *text, [](const std::string& t) { return std::optional<Value>(SimpleCast::To(t)); })
                .value_or(Value());
        if (const auto* list = v.If<Value::List>()) {
            std::set<std::string> keys;
            bool texts = true;
            for (auto& item : *list)
                if (const auto* k = item.If<std::string>())
                    keys.insert(*k);
                else
                    texts = false;
            if (texts) {
                Cache(kRegistryKey, Value(keys));
                return keys;
            }
        }
    }
    // A registry that is absent (a store older than it, or written elsewhere) or does not read back
    // would lose entries from later exports: rebuild it from the entries whose tags show that this
    // store wrote them.
    std::set<std::string> rebuilt;
    for (const std::string& h : Engine::PlayerPrefs::Keys())
        if (IsStorageKey(h) && IsValidEntry(h, Engine::PlayerPrefs::GetString(h))) rebuilt.insert(h);
    if (!present && rebuilt.empty()) {
        Cache(kRegistryKey, Value(rebuilt));  // a new store: nothing to rebuild, nothing to write yet
        return rebuilt;
    }
    Log::Warning(LogTag::PREFS, "[Pref.Keys/rebuilt]", static_cast<int>(rebuilt.size()));
    Set(kRegistryKey, Value(rebuilt));
    return rebuilt;
}

std::map<std::string, std::string> Prefs::Entries() {
    std::map<std::string, std::string> out;
    // Only entries that are there under a storage key: a registry naming anything else would make
    // every device refuse the whole copy.
    for (const std::string& h : Keys())
        if (IsStorageKey(h) && Engine::PlayerPrefs::HasKey(h)) out[h] = Engine::PlayerPrefs::GetString(h);
    return out;
}

std::string Prefs::Export() { return Export(Entries()); }

std::string Prefs::Export(const std::map<std::string, std::string>& entries) {
    Node out = Node::object();
    for (const auto& [h, stored] : entries) out[h] = stored;
    return JsonNode::Compact(out);
}

std::map<std::string, std::string> Prefs::ReadImport(const std::string& json) {
    Node node;
    try {
        node = JsonNode::Parse(json);
    } catch (const std::exception& e) {
        throw std::invalid_argument(std::string("the import is no JSON: ") + e.what());
    }
    if (!node.is_object()) throw std::invalid_argument("the import is no JSON object");
    std::map<std::string, std::string> entries;
    for (auto it = node.begin(); it != node.end(); ++it) {
        if (!it.value().is_string()) throw std::invalid_argument("the import's value of " + it.key() + " is no stored entry");
        entries[it.key()] = it.value().get_ref<const std::string&>();
    }
    return entries;
}

void Prefs::Import(const std::string& json) { Import(ReadImport(json)); }

void Prefs::Import(const std::map<std::string, std::string>& entries) {
    for (const auto& [key, stored] : entries) {
        if (!IsStorageKey(key)) throw std::invalid_argument("the import names \"" + key + "\", which is no storage key");
        std::string cipher, tag;
        const bool wellFormed =
            SplitStored(stored, cipher, tag) && stored == cipher + "." + tag && Base64::IsValid(cipher) && !cipher.empty() && IsLowerHex32(tag);
        if (!wellFormed) throw std::invalid_argument("the import's value of " + key + " is no stored entry");
    }
    // An entry whose tag fails under this store key would read as absent: it must not replace what
    // is stored, good or not.
    std::vector<std::pair<std::string, const std::string*>> valid;
    for (const auto& [key, stored] : entries) {
        if (IsValidEntry(key, stored))
            valid.emplace_back(key, &stored);
        else
            Log::Warning(LogTag::PREFS, "[Pref.Import/valid]", "Hash AE", key);
    }
    // One registry write for the whole import, before the entries it lists.
    std::set<std::string> keys = Keys();
    const size_t before = keys.size();
    for (auto& [key, _] : valid) keys.insert(key);
    if (keys.size() != before) Set(kRegistryKey, Value(keys));
    for (auto& [key, stored] : valid) {
        SetAside(key);
        Engine::PlayerPrefs::SetString(key, *stored);
    }
    S().Forget();
}

}  // namespace Zeph
