/*
 * Stands up a room in which the windows opened from inventory slots can be found by name, clicked
 * and counted. SetUp builds on the room fixture in a fixed order: assets and texts first, then the
 * advertising fake, then the room, and last the reload of the OilStation texts. Tests then drive a
 * slot through Click, let time pass with Settle, and read the outcome from the window found by
 * Window, ItemWindow or Offer. Cases share the world, its saved preferences and the ads pointer.
 */
#pragma once

#include <memory>
#include <string>

#include "Engine/GameObject.h"
#include "Engine/PointerEventData.h"
#include "Engine/Services/Services.h"
#include "Scripts/Constants/General.h"
#include "Scripts/Localization/LocalizationManager.h"
#include "Scripts/Managers/Bank/PaperModal.h"
#include "Scripts/Managers/Cruise/SoundRecorderModal.h"
#include "Scripts/Managers/Cruise/TunerModal.h"
#include "Scripts/Model/GridItem.h"
#include "Scripts/Model/ItemsModal.h"
#include "Scripts/Singletons/AdsManager.h"
#include "Scripts/UI/GenericModal.h"
#include "Scripts/UI/GenericUIModal.h"
#include "Scripts/UI/ShopModal.h"
#include "tests/Rooms/RoomFixture.h"
#include "tests/Support/FakeAdvertising.h"

namespace ItemTest {

// The item descriptions and hints of the test room's mission.
constexpr const char* kScripts = R"({"shout": [
  {"@key": "view.item.ironrod", "line": {"@value": "A rusty rod. "}},
  {"@key": "view.item.hint.ironrod", "line": {"@value": "Pry something open."}},
  {"@key": "view.item.pager", "line": {"@value": "My pager."}},
  {"@key": "view.item.barrel.empty", "line": {"@value": "Empty."}},
  {"@key": "view.item.barrel.body", "line": {"@value": "A body inside."}},
  {"@key": "view.item.barrel.block", "line": {"@value": "A block inside."}},
  {"@key": "view.item.barrel.complete", "line": {"@value": "Ready to sink."}},
  {"@key": "view.item.chemicallights", "line": {"@value": "{0} lights to go."}},
  {"@key": "view.item.boat", "line": {"@value": "Broken."}},
  {"@key": "boat.fixed", "line": {"@value": "Fixed."}},
  {"@key": "view.item.ticket", "line": {"@value": "Seat {0}."}},
  {"@key": "view.item.shreddedpapers", "line": {"@value": "Glued back."}}]})";

// The test room with its HUD, the item window and the windows the inventory opens, the texts of
// the game and a scripted advertising platform.
class GridItemFixture : public RoomTest::RoomFixture {
protected:
    void SetUp() override {
        RoomFixture::SetUp();
        for (const char* asset : {"Prefabs/Common/ItemModal", "Prefabs/Common/GenericUIModal", "Prefabs/Common/ShopModal",
                                  "Prefabs/AmusementPark/Flyer", "Prefabs/Bank/Papers", "Prefabs/Cruise/SoundRecorderModal",
                                  "Prefabs/Cruise/TunerModal", "Prefabs/Pager", "Sprites/Modals", "en/generic_values"})
            CopyRepoAsset(asset);
        // Writes the English OilStation script before the reload further down, which asks for that
        // mission by name. An item without a line here, such as Lid, counts as having no
        // description.
        WriteTemplate("en/oilstation_dialogs", kScripts);
        ResetWindows();
        // The registry takes over the unique_ptr, so ads is only a borrowed pointer. The fake is
        // registered before AdsManager is first asked for.
        ads = &Engine::Services::Registry().Use(std::make_unique<TestSupport::FakeAdvertising>(world()));
        AdsManager::Instance();
        ads->CompleteStart(true);
        EnterRoom();
        LocalizationManager::Reload("OilStation");
        Step();
    }
    void TearDown() override {
        RoomFixture::TearDown();
        ResetWindows();
    }
    static void ResetWindows() {
    }

    static Engine::PointerEventData Pointer(Engine::PointerButton button = Engine::PointerButton::Touch) {
        Engine::PointerEventData data;
        data.button = button;
        return data;
    }
    static void Click(GridItem* slot, Engine::PointerButton button = Engine::PointerButton::Touch) {
        Engine::PointerEventData data = Pointer(button);
        slot->OnPointerClick(data);
    }
    // The briefcase open, every slide over.
    void OpenBriefcase() {
        Hud()->ShowInventory();
        // Half a second covers the slide. A click made while the briefcase still moves is ignored,
        // so tests wait here first.
        RunSeconds(0.5f);
    }
    void Settle() { RunSeconds(0.5f); }

    // Gives null when no object of that name is found, which lets a test check for a closed window
    // with the same call.
    template <class T>
    T* Window(const std::string& name) {
        Engine::GameObject* object = Engine::GameObject::FindGlobal(name);
        return object ? object->GetComponent<T>() : nullptr;
    }
    ItemsModal* ItemWindow() { return Window<ItemsModal>(ItemsModal::ObjectName); }
    GenericUIModal* Offer() { return Window<GenericUIModal>("GenericUIModal"); }
    int CountNamed(const std::string& name) {
        // Adds one per object whose name matches, over the whole tree of each loaded scene. A
        // lookup by name yields one object and could not reveal a duplicate.
        int n = 0;
        for (Engine::Scene* scene : world().LoadedScenes())
            for (auto* root : scene->GetRootGameObjects())
                root->VisitDepthFirst([&](Engine::GameObject& o) { n += o.name() == name; }, true);
        return n;
    }

    TestSupport::FakeAdvertising* ads = nullptr;
};

}  // namespace ItemTest
