#pragma once

#include <map>
#include <memory>
#include <string>
#include <utility>

#include <nlohmann/json.hpp>

#include "Engine/JsonFile.h"

namespace Engine {

// What was made from an asset file's document, made again only when the file changes: each
// restore of a game looks up the same sheets, skeletons and tables.
template <class T>
class DocumentCache {
public:
    // What `make(doc, path)` made of the file at `path`; null when there is no file. An AssetError
    // of the read or of `make` passes to the caller, and nothing is kept for that document.
    template <class Make>
    std::shared_ptr<const T> Get(const std::string& path, Make make) {
        auto doc = JsonFile::ReadSharedIfPresent(path, path);
        if (!doc) return nullptr;
        return Of(path, std::move(doc), make);
    }

    // The same for a document the caller read itself (`key` names it, `doc` is never null): made
    // again only when the caller comes with another document. A fault `make` throws passes to
    // the caller, and nothing is kept for that document.
    template <class Make>
    std::shared_ptr<const T> Of(const std::string& key, std::shared_ptr<const nlohmann::json> doc, Make make) {
        auto& [from, kept] = made_[key];
        if (from != doc) {
            from.reset();
            kept = make(*doc, key);
            from = std::move(doc);
        }
        return kept;
    }

private:
    std::map<std::string, std::pair<std::shared_ptr<const nlohmann::json>, std::shared_ptr<const T>>> made_;
};

}  // namespace Engine
