/*
 * Runs the bow scene, where a cage is filled and then lowered into the sea; its state lives in the
 * flags CageOpen, BodyInCage, BloodInBody and CageDown. RestoreSceneState draws the scene from
 * those flags, and the tap and combination methods change sprites and flags together, so the two
 * must stay in step. Body and blood go in only while the cage is up and its door open, the blood
 * only after the body. The controls choose between RaiseCage and LowerCage; lowering ends in a
 * delayed LoadSharksScene, and moving blocks the controls and the ways out until then.
 */
#include "Scripts/Managers/Cruise/CruiseSharksSuperiorManager.h"

#include "Engine/TypeRegistry.h"
#include "Scripts/Constants/General.h"
#include "Scripts/Constants/Items/Common.h"
#include "Scripts/Constants/Items/Cruise.h"
#include "Scripts/Constants/Prefs/PrefsKeys.h"
#include "Scripts/Constants/Prefs/PrefsKeysCruise.h"
#include "Scripts/Constants/Scenes.h"
#include "Scripts/Singletons/HUD.h"
#include "Scripts/Singletons/SoundsManager.h"
#include "Scripts/Utils/Tools.h"

ENGINE_REGISTER_COMPONENT(CruiseSharksSuperiorManager);

namespace {

using Keys = PrefsKeysCruise;

constexpr const char* kLeverUp = "LeverUp";
constexpr const char* kLeverDown = "LeverDown";
constexpr const char* kCageBack = "CageBack";
constexpr const char* kCageFront = "CageFront";
constexpr const char* kCageDown = "CageDown";
constexpr const char* kDoorOpen = "DoorOpen";
constexpr const char* kDoorClose = "DoorClose";
constexpr const char* kBlood = "Blood";
constexpr float kSinking = 0.5f;

const std::vector<SoundFx> kTextile{SoundFx::Textile1, SoundFx::Textile2, SoundFx::Textile3};

void FadeIn(const Engine::Ref<Engine::GameObject>& object) {
    // Activation comes first because FadeOut below leaves its object inactive once the fade has
    // ended. An empty reference is skipped.
    if (Engine::GameObject* o = object.Get()) {
        o->SetActive(true);
        Tools::FadeInSprite(o);
    }
}

void FadeOut(const Engine::Ref<Engine::GameObject>& object) {
    if (Engine::GameObject* o = object.Get()) Tools::FadeOutSprite(o, General::FadeSpeed, [o] { o->SetActive(false); });
}

}  // namespace

void CruiseSharksSuperiorManager::Describe(Engine::TypeInfo& t) {
    t.Inherit<CruiseManager>();
    t.Operation("ClickControls", &CruiseSharksSuperiorManager::ClickControls);
    t.Operation("ClickCageDoor", &CruiseSharksSuperiorManager::ClickCageDoor);
    t.Operation("ClickCage", &CruiseSharksSuperiorManager::ClickCage);
    t.Operation("ClickSheets", &CruiseSharksSuperiorManager::ClickSheets);
    t.Operation("Back", &CruiseSharksSuperiorManager::Back);
    t.Operation("LoadSharksScene", &CruiseSharksSuperiorManager::LoadSharksScene);
}

void CruiseSharksSuperiorManager::Start() {
    // RestoreSceneState and the cage methods use these references without looking them up again,
    // so they are filled before the base Start takes over.
    cageDoor_ = Engine::GameObject::FindGlobal(Cruise::CageDoor);
    leverUp_ = Engine::GameObject::FindGlobal(kLeverUp);
    leverDown_ = Engine::GameObject::FindGlobal(kLeverDown);
    CruiseManager::Start();
}

void CruiseSharksSuperiorManager::StartAmbience() { StartTrack(MusicFx::LoopWind1, 1.0f, false); }

// Turns false as soon as the cage is lowered, so a body under water no longer triggers the
// LoseAtOnce(8) checks in ClickSheets and Back.
bool CruiseSharksSuperiorManager::BodyInRaisedCage() { return Flag(Keys::BodyInCage) && !Flag(Keys::CageDown); }

void CruiseSharksSuperiorManager::RestoreSceneState() {
    HideIfGone(Cruise::BedBlanket, !Flag(Keys::SheetsDown));
    // With the cage up, body and blood show only if their flags are set. Example: CageOpen and
    // BodyInCage set, BloodInBody not: the open door and the body stay visible, the blood is
    // hidden.
    if (!Flag(Keys::CageDown)) {
        Tools::InitSpriteFadedOut(leverDown_.Get());
        Tools::InitSpriteFadedOut(kCageDown);
        if (!Flag(Keys::BodyInCage)) Tools::InitSpriteFadedOut(Common::DeadBody);
        if (!Flag(Keys::BloodInBody)) Tools::InitSpriteFadedOut(kBlood);
        ShowState(Flag(Keys::CageOpen), kDoorOpen, kDoorClose);
        return;
    }
    // With the cage down the other cage flags do not affect the picture; RaiseCage reads them
    // later to bring back the right sprites.
    Tools::InitSpriteFadedOut(leverUp_.Get());
    for (const char* name : {kDoorClose, kDoorOpen, kCageBack, kCageFront, Common::DeadBody, kBlood})
        Tools::InitSpriteFadedOut(name);
    Show(cageDoor_, false);
}

void CruiseSharksSuperiorManager::DoCombination(GridItem* item1, Interactable* item2) {
    const auto body = [this] { PutBodyInCage(); };
    const auto blood = [this] { PourBlood(); };
    // Blood on the body in the cage is blood poured into the cage.
    RunChain(GetCombination(item1, item2), {{Common::DeadBody, Cruise::Cage, body},
                                            {Common::DeadBody, Cruise::CageDoor, body},
                                            {Cruise::Blood, Cruise::Cage, blood},
                                            {Cruise::Blood, Cruise::CageDoor, blood},
                                            {Cruise::Blood, Common::DeadBody, blood}});
}

void CruiseSharksSuperiorManager::PutBodyInCage() {
    // The order of the tests picks the message: a lowered cage with a closed door answers
    // cage.down. Nothing leaves the inventory before both tests have passed.
    if (Flag(Keys::CageDown)) return Shout("cage.down");
    if (!Flag(Keys::CageOpen)) return Shout("cage.closed");
    PlayBodyFall();
    HUD::Instance()->RemoveItem(Common::DeadBody);
    Tools::FadeInSprite(Common::DeadBody, PrefsKeys::SceneElements);
    SetProgressFlag(Keys::BodyInCage, 1.0f);
}

void CruiseSharksSuperiorManager::PourBlood() {
    if (Flag(Keys::CageDown)) return Shout("cage.down");
    if (!Flag(Keys::CageOpen)) return Shout("cage.closed");
    // RaiseCage relies on this rule: it looks at BloodInBody only when BodyInCage is set.
    if (!Flag(Keys::BodyInCage)) return Shout("cage.missing.body");
    SoundsManager::PlayEffect(kTextile);
    HUD::Instance()->RemoveItem(Cruise::Blood);
    Tools::FadeInSprite(kBlood, PrefsKeys::SceneElements);
    SetFlag(Keys::BloodUsed, true);
    SetProgressFlag(Keys::BloodInBody, 1.0f);
}

void CruiseSharksSuperiorManager::ClickControls() {
    if (moving) return;
    moving = true;
    if (Flag(Keys::CageDown))
        RaiseCage();
    else
        LowerCage();
}

void CruiseSharksSuperiorManager::RaiseCage() {
    // The door keeps its state under water, so CageOpen decides which of the two door sprites
    // returns.
    const char* door = Flag(Keys::CageOpen) ? kDoorOpen : kDoorClose;
    SoundsManager::PlayEffect(SoundFx::WaterEnd);
    Tools::FadeOutSprite(kCageDown);
    Tools::FadeInSprite(door, PrefsKeys::SceneElements);
    Tools::FadeInSprite(kCageBack, PrefsKeys::SceneElements);
    // This fade releases the controls: moving, set in ClickControls, goes back to false once the
    // front of the cage has faded in.
    Tools::FadeInSprite(kCageFront, PrefsKeys::SceneElements, Engine::BindTo(this, [this] { moving = false; }));
    if (Flag(Keys::BodyInCage)) {
        Tools::FadeInSprite(Common::DeadBody, PrefsKeys::SceneElements);
        if (Flag(Keys::BloodInBody)) Tools::FadeInSprite(kBlood, PrefsKeys::SceneElements);
    }
    Show(cageDoor_, true);
    Tools::AddReturnProgressPref(kCageDown);
    FadeOut(leverDown_);
    FadeIn(leverUp_);
    SetFlag(Keys::CageDown, false);
}

// Down it goes; the sea takes over half a second later, and nothing here moves meanwhile.
void CruiseSharksSuperiorManager::LowerCage() {
    const char* door = Flag(Keys::CageOpen) ? kDoorOpen : kDoorClose;
    Tools::RemoveReturnProgressPref(kCageDown);
    SoundsManager::PlayEffect(SoundFx::Splash);
    for (const char* name : {kBlood, Common::DeadBody, door, kCageBack, kCageFront}) Tools::FadeOutSprite(name);
    FadeOut(leverUp_);
    FadeIn(leverDown_);
    Show(cageDoor_, false);
    Tools::FadeInSprite(kCageDown, PrefsKeys::SceneElements);
    // CageDown is stored before the delay, so a scene restored from here on shows the cage
    // lowered. Invoke takes the method by the name registered in Describe; a renaming has to cover
    // both strings.
    SetProgressFlag(Keys::CageDown, 1.0f);
    Invoke("LoadSharksScene", kSinking);
}

void CruiseSharksSuperiorManager::LoadSharksScene() {
    // When FinishIfLost returns true, the sea scene is not loaded.
    if (FinishIfLost()) return;
    StopTrack(MusicFx::LoopWind1);
    Tools::LoadScene(Scenes::CruiseSharksInferior);
}

void CruiseSharksSuperiorManager::ClickCageDoor() {
    if (opening) return;
    opening = true;
    // The old state is read once and flipped at the end. Example: CageOpen false gives open =
    // false, so the opening sound plays, DoorClose fades out, DoorOpen fades in, progress is added
    // and CageOpen becomes true. Closing adds no progress.
    const bool open = Flag(Keys::CageOpen);
    auto done = Engine::BindTo(this, [this] { opening = false; });
    SoundsManager::PlayEffect(open ? SoundFx::DoorMetalClose : SoundFx::DoorMetalOpen);
    Tools::FadeOutSprite(open ? kDoorOpen : kDoorClose, true, done);
    Tools::FadeInSprite(open ? kDoorClose : kDoorOpen, PrefsKeys::SceneElements);
    if (!open) Tools::AddProgressPref(Keys::CageOpen, 1.0f);
    SetFlag(Keys::CageOpen, !open);
}

void CruiseSharksSuperiorManager::ClickCage() {
    if (Flag(Keys::CageDown)) {
        // While moving is true the delayed LoadSharksScene is still to come, so a tap must not
        // start a second change to the same scene.
        if (InCutScene() || moving) return;
        return GoTo(Scenes::CruiseSharksInferior);
    }
    if (!Flag(Keys::BodyInCage)) return Shout("hit.cage.comment.empty");
    Shout(Flag(Keys::BloodInBody) ? "hit.cage.comment.blood.body" : "hit.cage.comment.body");
}

void CruiseSharksSuperiorManager::ClickSheets() {
    if (BodyInRaisedCage() && LoseAtOnce(8)) return;
    if (moving || InCutScene()) return;
    GoThroughDoor(Scenes::CruiseFirstClassRoom, SoundFx::Textile1, MusicFx::LoopWind1);
}

void CruiseSharksSuperiorManager::Back() {
    if (moving || InCutScene()) return;
    // The first LoseAtOnce that returns true ends the method; on false the next condition is
    // tried, and after the last one the way to the deck is open.
    if (BodyInRaisedCage() && LoseAtOnce(8)) return;
    if (Held(Common::DeadBody) && LoseAtOnce(6)) return;
    if (Held(Cruise::RoomServiceBody) && LoseAtOnce(7)) return;
    GoTo(Scenes::CruiseDeck, SoundFx::Footsteps);
}
