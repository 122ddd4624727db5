/*
 * Opens the mine's travel map, decides whether a journey may start and loads the chosen scene.
 * Awake draws the cart and the markers from saved prefs, and Show puts the window on the stack.
 * The discovered places share GoToPlace and the entrance has its own test; both end in Travel,
 * which checks for a loss, closes the window and loads. CurrentNode is written on arrival and read
 * by the next Awake, so the cart's position outlives the window, which Close destroys.
 */
#include "Scripts/Managers/Mine/MineMapManager.h"

#include <array>

#include "Engine/GameObject.h"
#include "Engine/Image.h"
#include "Engine/TypeRegistry.h"
#include "Scripts/Constants/Items/Common.h"
#include "Scripts/Constants/Items/Mine.h"
#include "Scripts/Constants/Prefs/PrefsKeys.h"
#include "Scripts/Constants/Prefs/PrefsKeysMine.h"
#include "Scripts/Constants/Scenes.h"
#include "Scripts/Managers/Mine/MineBaseManager.h"
#include "Scripts/Singletons/GameController.h"
#include "Scripts/Singletons/HUD.h"
#include "Scripts/Utils/SceneLoader.h"
#include "Scripts/Utils/Tools.h"

ENGINE_REGISTER_COMPONENT(MineMapManager);

namespace {

using Base = MineBaseManager;
using P = PrefsKeysMine;
constexpr int kCarts = 22;

// An unset reference is skipped, so a marker absent from the window does not stop the others from
// being set.
void SetActive(const Engine::Ref<Engine::GameObject>& o, bool active) {
    if (Engine::GameObject* g = o.Get()) g->SetActive(active);
}

}  // namespace

void MineMapManager::Describe(Engine::TypeInfo& t) {
    t.Field("overDead", &MineMapManager::overDead);
    t.Field("overZoneA", &MineMapManager::overZoneA);
    t.Field("overZoneB", &MineMapManager::overZoneB);
    t.Field("overCollapse", &MineMapManager::overCollapse);
    t.Field("overCliff", &MineMapManager::overCliff);
    t.Operation("Show", &MineMapManager::Show);
    t.Operation("Close", &MineMapManager::Close);
    t.Operation("GoToEntrance", &MineMapManager::GoToEntrance);
    t.Operation("GoToCliff", &MineMapManager::GoToCliff);
    t.Operation("GoToZoneA", &MineMapManager::GoToZoneA);
    t.Operation("GoToZoneB", &MineMapManager::GoToZoneB);
    t.Operation("GoToCollapse", &MineMapManager::GoToCollapse);
    t.Operation("GoToScene", &MineMapManager::GoToScene);
}

void MineMapManager::Awake() {
    gameObject()->SetName(kMapModal);
    // The cart and the markers are set as the window comes, so the first frame already shows them.
    if (Engine::GameObject* carts = gameObject()->FindDeepChild("Carts")) {
        // Cart0 to Cart21 are all hidden first, so exactly one can show afterwards. Node 0, the
        // default, is the entrance; the places below use 17 to 20. A new node must stay under
        // kCarts, or its cart would not be hidden here.
        for (int i = 0; i < kCarts; ++i)
            if (Engine::GameObject* cart = carts->Find("Cart" + std::to_string(i))) cart->SetActive(false);
        const int node = Tools::GetPrefInt(P::CurrentNode, 0);
        // A missing cart is skipped.
        if (Engine::GameObject* cart = carts->Find("Cart" + std::to_string(node))) cart->SetActive(true);
    }
    SetActive(overCliff, Base::Flag(P::CliffDiscovered));
    SetActive(overZoneA, Base::Flag(P::ZoneADiscovered));
    SetActive(overZoneB, Base::Flag(P::ZoneBDiscovered));
    SetActive(overCollapse, Base::Flag(P::CollapseDiscovered));
    SetActive(overDead, Base::Flag(P::PolaroidBossKilled));
}

void MineMapManager::Start() {}

void MineMapManager::OnDestroy() { window_.Lower(this); }

void MineMapManager::Show() {
    // Read again here, so the marker matches the flag at the moment the window goes up.
    SetActive(overDead, Base::Flag(P::PolaroidBossKilled));
    // The back key closes the map through its own close, like every other way out.
    window_.Show(this, Engine::Bind(this, &MineMapManager::Close));
}

void MineMapManager::Close() {
    window_.Close(this);
    Engine::Destroy(gameObject());
}

// The yard counts as outside. The answer decides whether the body may travel, whether the entrance
// demands the Mameluke and which travel sound plays, so a new place in the mine has to be added
// here too.
bool MineMapManager::IsSceneInsideMine() {
    const std::string scene = SceneLoader::GetActiveScene();
    return scene == Scenes::MineZoneA || scene == Scenes::MineZoneB || scene == Scenes::MineCliff ||
           scene == Scenes::MineCollapse;
}

bool MineMapManager::CheckLost() {
    // The body may travel only from a place inside the mine and once the earthquake is faked. From
    // zone A with EarthquakeFaked set the test is true && (false || false), and the journey goes
    // on; from the yard it is loss 1 either way.
    if (Base::Held(Common::DeadBody) && (!IsSceneInsideMine() || !Base::Flag(P::EarthquakeFaked))) {
        Base::LoseNow(1);
        return true;
    }
    if (Base::HasLeftBodyInTrunk()) return true;
    return BaseManager::FinishIfLost();
}

void MineMapManager::GoToEntrance() {
    if (SceneLoader::GetActiveScene() == Scenes::MineEntrance) {
        Base::Shout("already.there");
        return;
    }
    // Tested ahead of Travel because CheckLost would let the body through from inside the mine
    // after the earthquake. At the entrance it is a loss regardless.
    if (Base::Held(Common::DeadBody)) {
        Close();
        Base::LoseNow(1);
        return;
    }
    if (!Base::Held(Mine::Mameluke) && IsSceneInsideMine()) {
        NoMameluke();
        return;
    }
    Travel(Scenes::MineEntrance, 0, true);
}

void MineMapManager::GoToCliff() {
    GoToPlace(Scenes::MineCliff, 19, P::CliffDiscovered, "map.location.cliff");
}

void MineMapManager::GoToZoneA() { GoToPlace(Scenes::MineZoneA, 17, P::ZoneADiscovered, "map.location.zone"); }

void MineMapManager::GoToZoneB() { GoToPlace(Scenes::MineZoneB, 20, P::ZoneBDiscovered, "map.location.zone"); }

void MineMapManager::GoToCollapse() {
    GoToPlace(Scenes::MineCollapse, 18, P::CollapseDiscovered, "map.location.collapse");
}

void MineMapManager::GoToPlace(const char* scene, int node, const char* discovered, const char* undiscoveredShout) {
    // The order picks the remark: an undiscovered place is refused before anything else, and the
    // place the player stands in before the Mameluke is asked for, so neither of these can cost
    // the mission.
    if (!Base::Flag(discovered)) {
        Base::Shout(undiscoveredShout);
        return;
    }
    if (SceneLoader::GetActiveScene() == scene) {
        Base::Shout("already.there");
        return;
    }
    if (!Base::Held(Mine::Mameluke)) {
        NoMameluke();
        return;
    }
    // Made a std::string so that the text is compared, not two pointers.
    const bool cliff = std::string(scene) == Scenes::MineCliff;
    // The cliff can be reached on foot. From the yard this gives !true || false, so footsteps;
    // from zone B !true || true, so the cart. For the other places it is always the cart.
    Travel(scene, node, !cliff || IsSceneInsideMine());
}

void MineMapManager::NoMameluke() {
    // Lost is tested before Success, so a pending loss wins when both are set. The remark is the
    // one branch that leaves the map open.
    if (Base::Flag(PrefsKeys::Lost)) {
        Close();
        GameController::Instance()->FinishMission();
    } else if (Base::Flag(PrefsKeys::Success)) {
        Base::Shout("office.no.mameluke");
    } else {
        Close();
        Base::LoseNow(5);
    }
}

void MineMapManager::Travel(const char* scene, int node, bool cart) {
    if (CheckLost()) {
        Close();
        return;
    }
    const std::string to = scene;
    if (to == Scenes::MineZoneA || to == Scenes::MineZoneB || to == Scenes::MineCollapse) Base::StopBeachAmbience();
    // The window's object is given up before the scene loads, so the arrival callback captures
    // node by value and nothing of this object.
    Close();
    // The cart stands at the place once the player does.
    BaseManager::LoadSceneArriving(to, cart ? SoundFx::MineCart : SoundFx::FootstepsSnow,
                                   [node] { Tools::SetPrefInt(P::CurrentNode, node); });
}

// Goes straight to the load: no loss check, no Mameluke, and CurrentNode keeps its value. The
// sound depends on the scene being left, not on the one named.
void MineMapManager::GoToScene(const std::string& scene) {
    Close();
    Tools::LoadScene(scene, IsSceneInsideMine() ? SoundFx::MineCart : SoundFx::FootstepsSnow);
}
