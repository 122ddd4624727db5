/*
 * Turns read failures into AssetErrors carrying file and place, and resolves object paths.
 */
#include "Engine/FieldContext.h"

#include "Engine/AssetError.h"

namespace Engine {

void FieldContext::Fail(const std::string& message) const { throw AssetError(file_, place, message); }

void FieldContext::RunDeferred() {
    auto work = std::move(deferred_);
    deferred_.clear();
    for (auto& [where, fn] : work) {
        // Puts back the place saved by Defer, so a failing lookup reports its own field.
        place = where;
        fn();
    }
}

GameObject* FieldContext::Resolve(const std::string& path) const {
    auto it = objects_.find(path);
    if (it == objects_.end()) Fail("no object \"" + path + "\" in this file");
    return it->second;
}

}  // namespace Engine
