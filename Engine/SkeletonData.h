#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

namespace Engine {

// A named moment of an animation ("step" at 0.4 s) that calls the skeleton's event listeners.
struct SkeletonEvent {
    std::string name;
    float time = 0.0f;
};

struct AnimationData {
    float duration = 0.0f;
    std::vector<SkeletonEvent> events;  // by time
};

struct SlotData {
    std::string setupAttachment;           // "" for none
    std::vector<std::string> attachments;  // those the slot may show; empty: any
};

// What the runtime needs of a skeleton's data file, Assets/<resource path>.json:
//   {"skeleton": "Miner",
//    "animations": {"idle-1": {"duration": 1.2, "events": [{"name": "step", "time": 0.4}]}},
//    "slots": {"Hand": {"attachment": "Shovel", "attachments": ["Shovel", "Pick"]}},
//    "skins": ["default"]}
// "slots" and "skins" may be left out; a slot's "attachment" is null or absent for none.
// Errors (AssetError) name the file and the JSON pointer of the fault.
class SkeletonData {
public:
    static std::shared_ptr<const SkeletonData> Load(const std::string& path);
    static std::shared_ptr<const SkeletonData> FromJson(const nlohmann::json& doc, const std::string& file);

    const std::string& name() const { return name_; }
    const std::string& file() const { return file_; }
    const AnimationData* FindAnimation(const std::string& animation) const;
    const std::map<std::string, AnimationData>& animations() const { return animations_; }
    const SlotData* FindSlot(const std::string& slot) const;
    const std::map<std::string, SlotData>& slots() const { return slots_; }
    const std::vector<std::string>& skins() const { return skins_; }
    bool HasSkin(const std::string& skin) const;

private:
    std::string name_;
    std::string file_;
    std::map<std::string, AnimationData> animations_;
    std::map<std::string, SlotData> slots_;
    std::vector<std::string> skins_;
};

}  // namespace Engine
