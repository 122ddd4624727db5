/*
 * Lets the player light manholes and take the lights back, up to Keys::MaxLights at a time. The
 * lit nodes are kept in the LightsInPosition list, which ClickSewer rewrites after a change and
 * RestoreSceneState reads to switch the lights on. DoCombination finds the node from the object's
 * name and hands it to ClickSewer, which toggles it. Until such a drop has been made once, a click
 * on a manhole other than the street one gives only a message.
 */
#include "Scripts/Managers/Rocketry/RocketryCityManager.h"

#include <algorithm>
#include <vector>

#include "Engine/GameObject.h"
#include "Engine/TypeRegistry.h"
#include "Scripts/Model/GridItem.h"
#include "Scripts/Model/Interactable.h"
#include "Scripts/Singletons/GameController.h"
#include "Scripts/Singletons/HUD.h"
#include "Scripts/Utils/Tools.h"

ENGINE_REGISTER_COMPONENT(RocketryCityManager);

namespace {

constexpr const char* kManhole = "Sewer";

// Node 7 is looked up as "Sewer7" and then its child "Light"; if either is absent, nothing
// happens.
void ShowLight(int node, bool on) {
    Engine::GameObject* manhole = Engine::GameObject::FindGlobal(kManhole + std::to_string(node));
    if (Engine::GameObject* light = manhole ? manhole->Find("Light") : nullptr) light->SetActive(on);
}

// The manhole's number from its name, or -1 when the name carries none.
int ManholeNumber(const std::string& name) {
    const size_t start = std::string(kManhole).size();
    // The prefix must stand at the very start, followed by one or two characters: "Sewer12"
    // passes, while "Sewer" and "Sewer123" give -1.
    if (name.rfind(kManhole, 0) != 0 || name.size() == start || name.size() > start + 2) return -1;
    int n = 0;
    for (size_t i = start; i < name.size(); ++i) {
        if (name[i] < '0' || name[i] > '9') return -1;
        // For "Sewer36" n goes from 3 to 3 * 10 + 6 = 36. The range is left to the caller, as
        // "Sewer0" gives 0.
        n = n * 10 + (name[i] - '0');
    }
    return n;
}

}  // namespace

void RocketryCityManager::Describe(Engine::TypeInfo& t) {
    t.Inherit<RocketryManager>();
    t.Operation("ClickSewer", &RocketryCityManager::ClickSewer);
    t.Operation("GoToClub", &RocketryCityManager::GoToClub);
    t.Operation("Back", &RocketryCityManager::Back);
}

void RocketryCityManager::RestoreSceneState() {
    for (int n : Tools::GetPrefIntArrayUpTo(Keys::LightsInPosition, Keys::MaxLights))
        if (n >= 1 && n <= kManholes) ShowLight(n, true);
}

void RocketryCityManager::DoCombination(GridItem* item1, Interactable* item2) {
    if (!item1 || !item2) return;
    const int node = ManholeNumber(item2->gameObject()->name());
    if (item1->itemName != R::ChemicalLights || node < 1 || node > kManholes) return Shout("does.not.work");
    // Must be set before the call, since ClickSewer turns away manholes while it is unset. The
    // call toggles, so dropping the lights on a lit manhole takes that light off.
    SetProgressFlag(Keys::CombinationLightsSewerDone, 1.0f);
    ClickSewer(node);
}

void RocketryCityManager::ClickSewer(int node) {
    // Node 30 lies inside 1..36, so it has to be caught first; it is an exit and gets no light
    // here.
    if (node == kStreetManhole) return GoTo(Scenes::RocketryStreet, SoundFx::Footsteps);
    if (node < 1 || node > kManholes) return;
    if (!Flag(Keys::CombinationLightsSewerDone)) return Shout("city.hit.sewer");
    std::vector<int> list = Tools::GetPrefIntArrayUpTo(Keys::LightsInPosition, Keys::MaxLights);
    const bool won = Flag(PrefsKeys::Success);
    if (list.empty() && won) return Shout("no.need");
    if (auto lit = std::find(list.begin(), list.end(), node); lit != list.end()) {
        // The light comes away only into a briefcase that takes the item back; a full one leaves it lit.
        if (!Held(R::ChemicalLights) && !HUD::Instance()->AddItem(R::ChemicalLights, true, true, false)) return;
        list.erase(lit);
        ShowLight(node, false);
    } else {
        // After a success lights can still be taken off, but no new one is placed.
        if (won) return Shout("no.need");
        if (static_cast<int>(list.size()) >= Keys::MaxLights) return Shout("no.more.lights");
        list.push_back(node);
        ShowLight(node, true);
    }
    Tools::SetPrefIntArray(Keys::LightsInPosition, list);
    // With none left the item leaves the briefcase, and taking a light off later brings it back
    // through AddItem. One left has its own text; with more, the first time gives a general hint
    // and later ones a counted text, such as "lights.left.plural.3" for three.
    const int left = Keys::MaxLights - static_cast<int>(list.size());
    if (left == 0) {
        HUD::Instance()->RemoveItem(R::ChemicalLights);
        return Shout("no.more.lights");
    }
    if (left == 1) return GameController::Instance()->Shout("lights.left.singular", {"1"});
    if (!Flag(Keys::ShoutLightOnce)) {
        SetFlag(Keys::ShoutLightOnce, true);
        return Shout("use.lights.on.city");
    }
    Shout("lights.left.plural." + std::to_string(left));
}

void RocketryCityManager::GoToClub() { GoTo(Scenes::RocketryClubExterior, SoundFx::Footsteps); }

void RocketryCityManager::Back() {
    GoTo(Flag(Keys::CityBackFromFlat) ? Scenes::RocketryStreet : Scenes::RocketryClubExterior, SoundFx::Footsteps);
}
