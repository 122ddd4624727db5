#pragma once

#include <string>

#include "Engine/Behaviour.h"
#include "Engine/Ref.h"
#include "Engine/TypeInfo.h"
#include "Scripts/UI/MapWindow.h"
#include "Scripts/UI/WindowStack.h"

// The travel map of the Mine: a window over the room with the cart on its maze node, a marker per
// discovered place and a button per place. Each journey checks what the player carries and what
// is pending before it leaves; a journey refused shouts and leaves the window open.
class MineMapManager : public Engine::Behaviour {
public:
    static void Describe(Engine::TypeInfo& t);

    static constexpr const char* kMapModal = "MapModal";
    static inline const WindowShowing<MineMapManager> Showing{};  // the map is on the window stack

    Engine::Ref<Engine::GameObject> overDead, overZoneA, overZoneB, overCollapse, overCliff;

    void Awake() override;
    void Start() override;
    // However the window goes (its close, Escape, the map button, a scene change), no flag of it
    // stays behind.
    void OnDestroy() override;

    void Show();
    void Close();
    void GoToEntrance();
    void GoToCliff();
    void GoToZoneA();
    void GoToZoneB();
    void GoToCollapse();
    void GoToScene(const std::string& scene);

    static bool IsSceneInsideMine();
    // The loss check before a journey: true when it ended the mission.
    static bool CheckLost();

private:
    MapWindow window_;
    void GoToPlace(const char* scene, int node, const char* discovered, const char* undiscoveredShout);
    // Without the Mameluke: a pending loss ends the mission with its own key; after the win only
    // a remark; else loss 5.
    void NoMameluke();
    void Travel(const char* scene, int node, bool cart);
};
