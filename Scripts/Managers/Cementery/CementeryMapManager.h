#pragma once

#include <string>

#include "Engine/Behaviour.h"
#include "Engine/TypeInfo.h"
#include "Scripts/UI/MapWindow.h"
#include "Scripts/UI/WindowStack.h"

// The travel map between the Cemetery's open-air places: a window over the room with a button
// per place. Travelling checks what the player carries and what stands open before it leaves.
class CementeryMapManager : public Engine::Behaviour {
public:
    static void Describe(Engine::TypeInfo& t);

    static constexpr const char* kMapModal = "MapModal";
    static inline const WindowShowing<CementeryMapManager> Showing{};  // the map is on the window stack

    void Awake() override;
    // However the window goes (its close, Escape, the map button, a scene change), no flag of it
    // stays behind.
    void OnDestroy() override;

    void Show();
    void Close();
    void Destroy();
    void GoToScene(const std::string& scene);

private:
    MapWindow window_;
};
