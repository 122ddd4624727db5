#pragma once

#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace Engine {

class FieldContext;
class GameObject;

// A scene file or an object template file, parsed and checked:
//   {"scene": "Name", "objects": [object, ...]}   or   {"template": "Prefabs/HUD", "object": object}
//   object = {"name", "active", "tag", "position", "scale", "rotation", "area", "components", "children"}
//   component = {"type": "TypeName", <field>: value, ...}
// Errors (AssetError) name the file and the JSON pointer of the fault.
class ObjectFile {
public:
    enum class Kind { Scene, Template };

    static std::shared_ptr<const ObjectFile> Load(const std::string& path, Kind kind);
    static std::shared_ptr<const ObjectFile> Parse(const std::string& text, const std::string& file, Kind kind);

    Kind kind() const { return kind_; }
    const std::string& name() const { return name_; }
    const std::string& file() const { return file_; }
    size_t rootCount() const { return roots_.size(); }

    // Builds the objects, not yet in any scene (nothing is awake): fields set, references resolved.
    std::vector<std::unique_ptr<GameObject>> Build() const;

private:
    // Keeps the document: its objects are read where they are, not copied.
    static std::shared_ptr<const ObjectFile> FromJson(std::shared_ptr<const nlohmann::json> doc, const std::string& file,
                                                      Kind kind);
    void Check(const nlohmann::json& object, const std::string& place) const;
    static std::unique_ptr<GameObject> BuildObject(const nlohmann::json& object, const std::string& place,
                                                   const std::string& parentPath, FieldContext& ctx);

    Kind kind_ = Kind::Scene;
    std::string name_;
    std::string file_;
    std::shared_ptr<const nlohmann::json> doc_;
    std::vector<const nlohmann::json*> roots_;  // the objects, inside doc_
};

}  // namespace Engine
