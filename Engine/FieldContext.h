#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace Engine {

class GameObject;

// What a field reader needs while a scene or template file is being built:
// where it is (for error messages) and the objects of the file by path.
class FieldContext {
public:
    FieldContext(std::string file) : file_(std::move(file)) {}

    const std::string& file() const { return file_; }
    std::string place;  // JSON pointer of the value being read

    [[noreturn]] void Fail(const std::string& message) const;

    // Work that must wait until every object of the file exists (references by path).
    void Defer(std::function<void()> fn) { deferred_.push_back({place, std::move(fn)}); }
    void RunDeferred();

    size_t DeferredCount() const { return deferred_.size(); }

    void AddObject(const std::string& path, GameObject* object) { objects_.emplace(path, object); }
    // The object at `path` within the file; fails when there is none.
    GameObject* Resolve(const std::string& path) const;

private:
    std::string file_;
    std::map<std::string, GameObject*> objects_;
    std::vector<std::pair<std::string, std::function<void()>>> deferred_;
};

}  // namespace Engine
