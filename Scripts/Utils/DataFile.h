#pragma once

#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "Engine/AssetError.h"
#include "Engine/Debug.h"
#include "Engine/DocumentCache.h"
#include "Engine/World.h"

// A data table under Assets/ ("Data/Recipes" is Assets/Data/Recipes.json), read by `read` once per
// document and kept in the World's asset cache. A missing file is a counted miss of `kind`, a malformed
// one (an AssetError of `read`) a logged error; either gives an empty T, told once.
template <class T, class Read>
const T& ReadDataOnce(const std::string& kind, const std::string& path, Read read) {
    auto& cache = Engine::World::Current().assetCache();
    const std::string key = kind + ":" + path;
    if (auto found = cache.find(key); found != cache.end()) return *std::static_pointer_cast<const T>(found->second);
    static Engine::DocumentCache<T> made;
    std::shared_ptr<const T> data;
    const std::string file = Engine::World::Current().AssetPath(path) + ".json";
    try {
        data = made.Get(file, [&](const nlohmann::json&, const std::string& at) { return std::make_shared<const T>(read(at)); });
        if (!data) Engine::Debug::LogMiss(kind, path);
    } catch (const Engine::AssetError& e) {
        Engine::Debug::LogError(e.what());
    }
    if (!data) data = std::make_shared<const T>();
    cache[key] = data;
    return *data;
}
