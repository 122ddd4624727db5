/*
 * Runs the oil station room: collecting the items, opening and loading the barrel, and the throw
 * into the sea that wins or loses. Stored flags and held items are the state; Start rebuilds the
 * scene from them, checks for a loss and only then brings up the tutorial. DoCombination sorts out
 * each use of an item and hands the longer steps to helpers, several of which move the tutorial
 * on. A body dropped in the sea by itself loses, and a barrel with the body wins only if
 * StoneInBarrel is set too.
 */
#include "Scripts/Managers/OilStation/OilStationManager.h"

#include <vector>

#include "Engine/GameObject.h"
#include "Engine/TypeRegistry.h"
#include "Scripts/Constants/Items/Common.h"
#include "Scripts/Constants/Items/OilStation.h"
#include "Scripts/Constants/Prefs/PrefsKeys.h"
#include "Scripts/Constants/Prefs/PrefsKeysOileStation.h"
#include "Scripts/Model/Combinations.h"
#include "Scripts/Model/Interactable.h"
#include "Scripts/Model/ItemsManager.h"
#include "Scripts/Singletons/GameController.h"
#include "Scripts/Singletons/HUD.h"
#include "Scripts/Utils/Tools.h"

ENGINE_REGISTER_COMPONENT(OilStationManager);

namespace {

using Keys = PrefsKeysOileStation;

// The standing barrel and the barrel that is picked up share the name "Barrel": paths keep them apart.
constexpr const char* kStandingBarrel = "SceneElements/Barrel";
constexpr const char* kItemBarrel = "Items/Barrel";
constexpr const char* kBarrelShadow = "BarrelShadow";
constexpr const char* kLidUp = "LidUp";
constexpr const char* kLegs = "DeadBodyLegs";
constexpr const char* kLid = "SceneElements/Lid";
constexpr const char* kLidSpot = "LidSpot";
constexpr const char* kHelpStart = "help_start";
constexpr const char* kHelpReturnItems = "help_return_items";

void Advance() { HUD::Instance()->UpdateTutorial(); }
// Looks for the marker only below the Spotlights object, and does nothing if either of them is
// missing.
void SpotOff(const std::string& spot) {
    if (Engine::GameObject* spotlights = Engine::GameObject::FindGlobal(PrefsKeys::Spotlights))
        if (Engine::GameObject* marker = spotlights->Find(spot)) marker->SetActive(false);
}

}  // namespace

void OilStationManager::Describe(Engine::TypeInfo& t) {
    t.Inherit<BaseManager>();
    t.Operation("PickUpIronRod", &OilStationManager::PickUpIronRod);
    t.Operation("PickUpConcreteBlock", &OilStationManager::PickUpConcreteBlock);
    t.Operation("PickUpDeadBody", &OilStationManager::PickUpDeadBody);
    t.Operation("ClickBarrel", &OilStationManager::ClickBarrel);
    t.Operation("PickUpBarrel", &OilStationManager::PickUpBarrel);
    t.Operation("CheckLost", &OilStationManager::CheckLost);
    t.Operation("ResumeFirstStep", &OilStationManager::ResumeFirstStep);
    t.Operation("ShowTutorialAgain", &OilStationManager::ShowTutorialAgain);
}

void OilStationManager::Start() {
    HUD* hud = HUD::Instance();
    gridManager = hud->gridManager;
    // Every entry starts the wind anew, at its own level: no playing test, no stored volume.
    if (SoundsManager* sounds = SoundsManager::Instance()) sounds->PlayMusic(MusicFx::LoopWind1, 0.5f, true);
    RestoreSceneState();
    if (Flag(Keys::TutorialStop)) return;
    // The stored step may run one past the last, hence the + 1, and 1 stands in when none is
    // stored. Step 1 opens the help pager first and begins through its callback, while a later
    // step resumes directly.
    const int step = Tools::GetPrefIntInRange(Keys::TutorialStep, 1, HUD::kTutorialSteps + 1, 1);
    if (step == 1)
        GameController::Instance()->ShowTutorialPager(kHelpStart, Engine::Bind(this, &OilStationManager::ResumeFirstStep));
    else
        hud->ResumeTutorial(step);
}

void OilStationManager::ResumeFirstStep() { HUD::Instance()->ResumeTutorial(1); }

void OilStationManager::ShowTutorialAgain() { HUD::Instance()->TurnOnTutorial(); }

void OilStationManager::RestoreSceneState() {
    // The body's own sprite is hidden once it is in the barrel, in the sea by either way, or held.
    if (Flag(Keys::BodyInBarrel) || Flag(Keys::DeadBodyInOcean) || Flag(Keys::DeadBodyInBarrelOcean) ||
        Held(Common::DeadBody))
        HideItem(Common::DeadBody);
    // The legs show only from a barrel standing here: not from one held, nor from one in the sea.
    if (!Flag(Keys::BodyInBarrel) || Held(OilStation::Barrel) || Flag(Keys::DeadBodyInBarrelOcean))
        Tools::InitSpriteFadedOut(kLegs);
    if (Held(OilStation::IronRod)) HideItem(OilStation::IronRod);
    if (Flag(Keys::StoneInBarrel) || Held(OilStation::ConcreteBlock)) HideItem(OilStation::ConcreteBlock);
    // Lid is the one lying beside the barrel, LidUp the one on it. A held barrel shows neither, an
    // opened one only Lid, a closed one only LidUp, and the lid's marker is put out whenever Lid
    // is hidden.
    if (Held(OilStation::Barrel)) {
        Tools::InitSpriteFadedOut(kLid);
        Tools::InitSpriteFadedOut(kLidUp);
        SpotOff(kLidSpot);
    } else if (Flag(Keys::BarrelOpened)) {
        Tools::InitSpriteFadedOut(kLidUp);
    } else {
        Tools::InitSpriteFadedOut(kLid);
        SpotOff(kLidSpot);
    }
    // For a held barrel the lid is already hidden above. A barrel in the sea still has
    // BarrelOpened set, so the branch above left its lid showing and it has to be faded here.
    if (Flag(Keys::DeadBodyInBarrelOcean) || Held(OilStation::Barrel)) {
        Tools::InitSpriteFadedOut(kItemBarrel);
        Tools::InitSpriteFadedOut(kStandingBarrel);
        Tools::InitSpriteFadedOut(kBarrelShadow);
        Tools::InitSpriteFadedOut(kLid);
        // The lid lying beside a barrel that is gone goes with it, marker and all.
        SpotOff(kLidSpot);
        SpotOff(std::string(OilStation::Barrel) + PrefsKeys::Spot);
    }
    // Comes last, so the loss check works on a scene that already matches the flags.
    CheckLost();
}

void OilStationManager::CheckLost() {
    BaseManager::CheckLost({{"Ship", 1.0f, false}, {"Cop1", 1.0f, true}, {"Cop2", 1.0f, false}},
                           {MusicFx::Success, MusicFx::Success_2});
}

// Scene operations.

void OilStationManager::PickUpAndAdvance(const std::string& item) {
    // The tutorial moves on only when the item was really taken; a refused pick-up leaves it at
    // the same step.
    if (!PickUpItem(item, true)) return;
    Advance();
}

void OilStationManager::PickUpIronRod() { PickUpAndAdvance(OilStation::IronRod); }

void OilStationManager::PickUpConcreteBlock() { PickUpAndAdvance(OilStation::ConcreteBlock); }

void OilStationManager::PickUpDeadBody() { PickUpAndAdvance(Common::DeadBody); }

// Until BarrelOpened is set, a tap only shouts; OpenBarrel sets it when the iron rod is used.
void OilStationManager::ClickBarrel() {
    if (Flag(Keys::BarrelOpened))
        PickUpBarrel();
    else
        Shout("cant.open.barrel");
}

// Besides the barrel itself, the legs, lid, shadow and standing barrel all have to go, the same
// set RestoreSceneState hides for a held barrel. BodyInBarrel is left alone, so a body inside
// travels with the barrel.
void OilStationManager::PickUpBarrel() {
    if (!PickUpItem(OilStation::Barrel, true)) return;
    Tools::FadeOutSprite(kLegs);
    Tools::FadeOutSprite(kLid);
    Tools::FadeOutSprite(kBarrelShadow);
    // The standing barrel goes with the one the player took.
    Tools::FadeOutSprite(kStandingBarrel);
    SpotOff(kLidSpot);
    Advance();
}

// Item use.

void OilStationManager::DoCombination(GridItem* item1, Interactable* item2) {
    if (!item1 || !item2) return;
    const std::string dragged = item1->itemName;
    // After the win the rod is returned whatever it is dropped on, ahead of the pair tests that
    // would otherwise try the barrel.
    if (dragged == OilStation::IronRod && Flag(PrefsKeys::Success)) {
        Advance();
        ReturnItem(OilStation::IronRod, true);
        return;
    }
    const std::string key = GetCombination(item1, item2);
    auto is = [&key](const char* a, const char* b) { return Combinations::Equals(key, a, b); };
    if (is(OilStation::IronRod, OilStation::Barrel)) {
        if (Flag(Keys::BarrelOpened))
            Shout("already.open");
        else
            OpenBarrel();
    } else if (is(OilStation::IronRod, OilStation::Platform)) {
        ReturnItem(OilStation::IronRod, true);
    } else if (is(OilStation::Barrel, OilStation::Platform)) {
        // Only an empty barrel can be put down, which is why PutBarrelDown has no legs to bring
        // back.
        if (Flag(Keys::BodyInBarrel) || Flag(Keys::StoneInBarrel))
            Shout("keep.barrel.with.me");
        else
            PutBarrelDown();
    } else if (is(OilStation::Barrel, Common::DeadBody)) {
        // Either of the two may have been dragged. The barrel dragged onto the body asks for the
        // body to be picked up first; the body dragged onto the barrel goes in if the barrel is
        // open.
        if (dragged == OilStation::Barrel)
            Shout("pick.up.body");
        else if (Flag(Keys::BarrelOpened))
            PutBodyInBarrel();
        else
            Shout("barrel.closed");
    } else if (is(OilStation::ConcreteBlock, OilStation::Platform)) {
        // No extra for the block: the iron rod's return is the mission's only one.
        ReturnItem(OilStation::ConcreteBlock, false);
    } else if (is(OilStation::ConcreteBlock, OilStation::Barrel)) {
        Shout("pick.up.first");
    } else if (is(Common::DeadBody, OilStation::Platform)) {
        ReturnBodyItem(Common::DeadBody, false);
    } else if (is(Common::DeadBody, OilStation::Ocean) || is(Common::DeadBody, OilStation::Railing)) {
        DropBodyInOcean();
    } else if (is(OilStation::Barrel, OilStation::Ocean) || is(OilStation::Barrel, OilStation::Railing)) {
        // The body is the only thing required for the throw. Whether the stone is in as well is
        // judged in Throw, after the barrel has gone.
        if (Flag(Keys::BodyInBarrel))
            Throw(dragged);
        else
            Shout("cargo.missing");
    } else {
        CombinationFailed();
    }
}

// Runs only while BarrelOpened is unset, so its progress is added once. LidUp gives way to Lid and
// its marker, the picture RestoreSceneState shows for an opened barrel.
void OilStationManager::OpenBarrel() {
    Advance();
    Play(SoundFx::MetalHit);
    Tools::SetPrefBool(Keys::BarrelOpened, true);
    Tools::AddProgressPref(Keys::BarrelOpened, 1.0f);
    Tools::FadeInSprite(OilStation::Lid, PrefsKeys::SceneElements);
    Tools::SetObjectActive(kLidSpot, PrefsKeys::Spotlights);
    Tools::FadeOutSprite(kLidUp);
}

// The reverse of PickUpBarrel. ClickBarrel hands over only an opened barrel, so the lid comes back
// lying beside it.
void OilStationManager::PutBarrelDown() {
    Play(SoundFx::MetalHit);
    HUD::Instance()->RemoveItem(OilStation::Barrel);
    // Two sprites named Barrel have to return, told apart by their parent: the standing one here,
    // the one that can be picked up at the end.
    Tools::FadeInSprite(OilStation::Barrel, PrefsKeys::SceneElements);
    Tools::FadeInSprite(OilStation::Lid, PrefsKeys::SceneElements);
    Tools::SetObjectActive(kLidSpot, PrefsKeys::Spotlights);
    Tools::FadeInSprite(kBarrelShadow, PrefsKeys::SceneElements);
    Tools::SetObjectActive(std::string(OilStation::Barrel) + PrefsKeys::Spot, PrefsKeys::Spotlights);
    Tools::FadeInSprite(OilStation::Barrel, PrefsKeys::Items);
}

void OilStationManager::PutBodyInBarrel() {
    Advance();
    Tools::FadeInSprite(kLegs, PrefsKeys::SceneElements);
    Play(SoundFx::BodyFall2);
    HUD::Instance()->RemoveItem(Common::DeadBody);
    Tools::AddProgressPref(Keys::BodyInBarrel, 1.0f);
    // From here on the barrel can no longer be put down on the platform, and throwing it into the
    // sea is allowed.
    Tools::SetPrefBool(Keys::BodyInBarrel, true);
}

// A body without the barrel is an immediate loss, recorded under 3, where a barrel thrown without
// the stone records 2.
void OilStationManager::DropBodyInOcean() {
    Play(SoundFx::Splash);
    Tools::SetPrefBool(Keys::DeadBodyInOcean, true);
    HUD::Instance()->RemoveItem(Common::DeadBody);
    RecordLoss(3, false);
    HUD::Instance()->ShowFinishMission();
}

// Called only with the body in the barrel. The barrel leaves the briefcase and the finish is
// offered before the outcome is decided, so both hold for a win and a loss.
void OilStationManager::Throw(const std::string& dragged) {
    HUD* hud = HUD::Instance();
    Advance();
    hud->RemoveItem(dragged);
    hud->ShowFinishMission();
    Play(SoundFx::Splash);
    // Set for either outcome, so a later restore hides the barrel, its shadow, the lid, the legs
    // and the body.
    Tools::SetPrefBool(Keys::DeadBodyInBarrelOcean, true);
    // Body without stone ends here as a loss; body with stone goes on to the win. The return keeps
    // Success from being set after a loss.
    if (!Flag(Keys::StoneInBarrel)) {
        RecordLoss(2, false);
        return;
    }
    // No loss can be pending here, so the win sets nothing back before "Success".
    hud->TurnOffTutorial();
    // The tutorial is turned off before the pager comes up, and the callback turns it on again.
    GameController::Instance()->ShowTutorialPager(kHelpReturnItems,
                                                  Engine::Bind(this, &OilStationManager::ShowTutorialAgain));
    if (SoundsManager* sounds = SoundsManager::Instance())
        sounds->PlayMusic(std::vector<MusicFx>{MusicFx::Success, MusicFx::Success_2});
    Tools::AddProgressPref(Keys::DeadBodyInOcean, 1.0f);
    Tools::SetPrefBool(PrefsKeys::Success, true);
    if (!hud->IsTutorial()) Shout("completion.description");
}
