/*
 * Forwards each settings call to the storage of the current world, keeping no state of its own.
 */
#include "Engine/PlayerPrefs.h"

#include "Engine/SettingsStorage.h"
#include "Engine/World.h"

namespace Engine {

namespace {
// Looked up anew at each call: a kept reference would still point to the old world's storage after
// the current world changes. StorageId lets callers notice such a change.
SettingsStorage& Store() { return World::Current().settings(); }
}  // namespace

bool PlayerPrefs::HasKey(const std::string& key) { return Store().HasKey(key); }
std::string PlayerPrefs::GetString(const std::string& key) { return Store().GetString(key); }
void PlayerPrefs::SetString(const std::string& key, const std::string& value) { Store().SetString(key, value); }
void PlayerPrefs::DeleteKey(const std::string& key) { Store().DeleteKey(key); }
void PlayerPrefs::DeleteAll() { Store().DeleteAll(); }
void PlayerPrefs::Save() { Store().Save(); }
void PlayerPrefs::BeginTransaction() { Store().BeginTransaction(); }
void PlayerPrefs::EndTransaction() { Store().EndTransaction(); }
std::vector<std::string> PlayerPrefs::Keys() { return Store().Keys(); }
uint64_t PlayerPrefs::StorageId() { return Store().id(); }

}  // namespace Engine
