#pragma once

#include <string>

#include "Engine/Behaviour.h"
#include "Engine/Image.h"
#include "Engine/Ref.h"
#include "Engine/SkeletonAnimation.h"
#include "Engine/Text.h"
#include "Engine/TypeInfo.h"
#include "Scripts/UI/WindowStack.h"

// The window of a collectible just found: its glowing picture and name. Closing it goes on
// playing; "view more" leaves the mission for the collectibles scene, which can lead back. The
// room has recorded the collectible before the window opens.
class CollectableModal : public Engine::Behaviour {
public:
    static constexpr const char* TemplatePath = "Prefabs/Common/CollectableModal";
    static constexpr const char* Atlas = "Sprites/Items/Collectables";

    static void Describe(Engine::TypeInfo& t);
    static CollectableModal* Create();
    // "ph_Item" and the collectible's number: its text key and its sprite.
    static std::string NameOf(int number) { return "ph_Item" + std::to_string(number); }

    static inline const WindowShowing<CollectableModal> Showing{};

    Engine::Ref<Engine::SkeletonAnimation> glow;
    Engine::Ref<Engine::Image> itemImage;
    Engine::Ref<Engine::Text> itemName;

    void Awake() override;
    void Start() override;

    void Show(const std::string& pName);
    void OnClickViewMore();
    void Close();
    void Destroy();

};
