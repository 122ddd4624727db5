#pragma once

#include <string>

#include "Engine/Behaviour.h"
#include "Engine/TypeInfo.h"
#include "Scripts/UI/MapWindow.h"
#include "Scripts/UI/WindowStack.h"

// The park's travel map: a window over the room with a button per place reached only by it (the
// camp, the trail, the geysers) and the entrance. Travelling checks what the player carries first.
class NationalParkMapManager : public Engine::Behaviour {
public:
    static void Describe(Engine::TypeInfo& t);

    static constexpr const char* kMapModal = "MapModal";
    static inline const WindowShowing<NationalParkMapManager> Showing{};

    void Awake() override;
    // However the window goes, no flag of it stays behind.
    void OnDestroy() override;

    void Show();
    void Close();
    void Destroy();
    void GoToScene(const std::string& scene);

private:
    MapWindow window_;
};
