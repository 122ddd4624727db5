#pragma once

#include <memory>
#include <string>

namespace Engine {

class GameObject;
class ObjectFile;

// Object templates by resource path: "Prefabs/HUD" is the file Assets/Prefabs/HUD.json.
class Resources {
public:
    // Null when there is none (a counted miss) or it is malformed (an error).
    static std::shared_ptr<const ObjectFile> Load(const std::string& resourcePath);
    // Whether a resource file exists under the asset folder, for optional resources.
    static bool Exists(const std::string& resourcePath, const std::string& extension = ".json");
};

// Makes a copy of a template: its root is named after the template's object with "(Clone)" added,
// and is awake (if active) before this returns.
GameObject* Instantiate(const ObjectFile& source, GameObject* parent = nullptr);
GameObject* Instantiate(const std::shared_ptr<const ObjectFile>& source, GameObject* parent = nullptr);
// Makes a copy of a live object and its subtree (components copied field by field; references
// keep pointing at what the original's pointed at). The root is named with "(Clone)" added.
GameObject* Instantiate(const GameObject& original, GameObject* parent = nullptr);
void DontDestroyOnLoad(GameObject* object);

}  // namespace Engine
