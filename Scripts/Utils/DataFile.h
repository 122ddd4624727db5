#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "Engine/AssetError.h"
#include "Engine/Debug.h"
#include "Engine/World.h"

// A data table under Assets/ ("Data/Recipes" is Assets/Data/Recipes.json), read by `read` once per
// run and kept in the World's asset cache. A missing file is a counted miss of `kind`, a malformed
// one (an AssetError of `read`) a logged error; either gives an empty T, told once.
template <class T, class Read>
const T& ReadDataOnce(const std::string& kind, const std::string& path, Read read) {
    auto& cache = Engine::World::Current().assetCache();
    const std::string key = kind + ":" + path;
    if (auto found = cache.find(key); found != cache.end()) return *std::static_pointer_cast<const T>(found->second);
    auto data = std::make_shared<T>();
    const std::string file = Engine::World::Current().AssetPath(path) + ".json";
    std::error_code ec;
    if (!std::filesystem::exists(file, ec)) {
        Engine::Debug::LogMiss(kind, path);
    } else {
        try {
            *data = read(file);
        } catch (const Engine::AssetError& e) {
            Engine::Debug::LogError(e.what());
        }
    }
    cache[key] = data;
    return *data;
}
