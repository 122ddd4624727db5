#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include <nlohmann/json.hpp>

namespace Engine {

class Component;
class FieldContext;
class GameObject;
class Object;
struct FieldInfo;
struct TypeRecord;

// A scene file or an object template file, parsed and checked:
//   {"scene": "Name", "objects": [object, ...]}   or   {"template": "Prefabs/HUD", "object": object}
//   object = {"name", "active", "tag", "position", "scale", "rotation", "area", "components", "children"}
//   component = {"type": "TypeName", <field>: value, ...}
// Errors (AssetError) name the file and the JSON pointer of the fault.
class ObjectFile {
public:
    enum class Kind { Scene, Template };

    // The file at `path`, checked once per document; null when there is no file there.
    static std::shared_ptr<const ObjectFile> LoadIfPresent(const std::string& path, Kind kind);
    static std::shared_ptr<const ObjectFile> Parse(const std::string& text, const std::string& file, Kind kind);

    Kind kind() const { return kind_; }
    const std::string& name() const { return name_; }
    const std::string& file() const { return file_; }
    size_t rootCount() const { return roots_.size(); }

    // Builds the objects, not yet in any scene (nothing is awake): fields set, references resolved.
    // A file built a second time keeps a first build aside, never in a world, and from then on
    // copies it, which costs far less than reading every field again: the fields that refer to
    // objects of the file are turned to the copy's own objects.
    std::vector<std::unique_ptr<GameObject>> Build() const;

private:
    struct Prototype {
        std::vector<std::unique_ptr<GameObject>> roots;
        size_t objects = 0;
        // A field whose reading refers to objects of the file: in a copy, set as the kept build
        // has it, each reference turned to the copy's own (a file with a field that cannot be
        // turned so is not kept).
        struct Reference {
            size_t object;     // depth first
            size_t component;  // on that object
            const FieldInfo* field;
            const Component* original;  // the component of the kept build, its references resolved
        };
        std::vector<Reference> references;
        // Where each object and component of the kept build stands: depth first, and on its
        // object (none for the object itself). A copy's reference goes to what stands at the
        // place of the kept build's, without reading and looking up its path again.
        struct Place {
            size_t object;
            std::ptrdiff_t component;
        };
        std::unordered_map<const Object*, Place> places;
        bool copyable = true;
    };
    std::vector<std::unique_ptr<GameObject>> Copy(const Prototype& prototype) const;

    // Keeps the document: its objects are read where they are, not copied.
    static std::shared_ptr<const ObjectFile> FromJson(std::shared_ptr<const nlohmann::json> doc, const std::string& file,
                                                      Kind kind);
    void Check(const nlohmann::json& object, const std::string& place) const;
    // With `keep`, the objects are attached quietly and `keep` learns their places and references.
    static std::unique_ptr<GameObject> BuildObject(const nlohmann::json& object, const std::string& place,
                                                   const std::string& parentPath, FieldContext& ctx,
                                                   Prototype* keep = nullptr);

    Kind kind_ = Kind::Scene;
    std::string name_;
    std::string file_;
    std::shared_ptr<const nlohmann::json> doc_;
    std::vector<const nlohmann::json*> roots_;  // the objects, inside doc_
    mutable int builds_ = 0;
    mutable std::unique_ptr<const Prototype> prototype_;
};

}  // namespace Engine
