/*
 * Runs the street room, where string and wrench are tied to the balloons, the loaded balloons fly
 * up to the terrace, and the public phone is opened and fed a coin. The balloons' state lives in
 * three flags, BalloonsTerrace, StringBalloons and WrenchBalloons, which the click handlers change
 * and RestoreSceneState turns back into a picture on entry. The terrace room reads BalloonsTerrace
 * and changes WrenchBalloons, so both rooms must agree on their meaning. Dialog outcomes come in
 * through the EndCall methods, which pass them on to the phone if it is still open.
 */
#include "Scripts/Managers/SkyTower/SkyTowerStreetEntranceManager.h"

#include "Engine/GameObject.h"
#include "Engine/Input.h"
#include "Engine/Tweens.h"
#include "Engine/TypeRegistry.h"
#include "Scripts/Constants/Items/Common.h"
#include "Scripts/Constants/Items/SkyTower.h"
#include "Scripts/Constants/Prefs/PrefsKeys.h"
#include "Scripts/Constants/Prefs/PrefsKeysSkyTower.h"
#include "Scripts/Constants/Scenes.h"
#include "Scripts/Managers/SkyTower/SkyTowerPublicPhoneModal.h"
#include "Scripts/Model/Interactable.h"
#include "Scripts/Singletons/HUD.h"
#include "Scripts/UI/TemplateInstance.h"
#include "Scripts/Utils/Tools.h"

ENGINE_REGISTER_COMPONENT(SkyTowerStreetEntranceManager);

namespace {

using P = PrefsKeysSkyTower;
constexpr const char* kReflection = "BalloonsReflection";
// An offset added to reflectionY_, whereas kTerraceY below is an absolute height.
constexpr float kLoadedRise = 0.25f;
constexpr float kTerraceY = 6.5f;

}  // namespace

void SkyTowerStreetEntranceManager::Describe(Engine::TypeInfo& t) {
    t.Inherit<SkyTowerRoom>();
    t.Field("balloons", &SkyTowerStreetEntranceManager::balloons);
    t.Operation("ClickBaloons", &SkyTowerStreetEntranceManager::ClickBaloons);
    t.Operation("ClickString", &SkyTowerStreetEntranceManager::ClickString);
    t.Operation("ClickBikeParking", &SkyTowerStreetEntranceManager::ClickBikeParking);
    t.Operation("ClickPhone", &SkyTowerStreetEntranceManager::ClickPhone);
    t.Operation("GoToEntrance", &SkyTowerStreetEntranceManager::GoToEntrance);
    t.Operation("ClickStreet", &SkyTowerStreetEntranceManager::ClickStreet);
    // MoveBalloonsUp passes this same name to Invoke as a string, so the spelling must be changed
    // in both places or in neither.
    t.Operation("BallonsDisappeared", &SkyTowerStreetEntranceManager::BallonsDisappeared);
    t.Operation("CheckLost", &SkyTowerStreetEntranceManager::CheckLost);
    t.Operation("ShowServiceOptions", &SkyTowerStreetEntranceManager::ShowServiceOptions);
    t.Operation("EndCall", &SkyTowerStreetEntranceManager::EndCall);
    t.Operation("EndCallSuccess", &SkyTowerStreetEntranceManager::EndCallSuccess);
    t.Operation("EndCallLose", &SkyTowerStreetEntranceManager::EndCallLose);
}

void SkyTowerStreetEntranceManager::Start() {
    if (!Flag(PrefsKeys::Lost)) StartLoop(MusicFx::LoopCity);
    gridManager = HUD::Instance()->gridManager;
    // Must be read before RestoreSceneState, which may move the reflection; read afterwards, the
    // raised height would pass for the resting one and later moves would start from a wrong base.
    if (Engine::GameObject* r = Reflection()) reflectionY_ = r->transform().position().y;
    RestoreSceneState();
}

Engine::GameObject* SkyTowerStreetEntranceManager::Reflection() const {
    return Engine::GameObject::FindGlobal(kReflection);
}

// Four pictures exist on the ground: plain balloons, with string, with wrench, and the animated
// object for both. Each sprite that does not fit the flags is hidden. With only the string tied,
// Balloons and BalloonsWrench are hidden and BalloonsString stays; with both tied, all three
// sprites go and the animated object remains.
void SkyTowerStreetEntranceManager::RestoreSceneState() {
    Engine::GameObject* reflection = Reflection();
    auto raise = [&](float y) {
        if (!reflection) return;
        Engine::Vector3 at = reflection->transform().position();
        at.y = y;
        reflection->transform().SetPosition(at);
    };
    Engine::GameObject* loaded = balloons ? balloons->gameObject() : nullptr;
    // Up at the terrace the animated object stays active in its top pose, and the three ground
    // sprites are hidden whatever the load flags say.
    if (Flag(P::BalloonsTerrace)) {
        Tools::InitSpriteFadedOut(SkyTower::Balloons);
        raise(kTerraceY);
        if (balloons) balloons->SetAnimation(0, "static-top", false);
        Tools::InitSpriteFadedOut(SkyTower::BalloonsString);
        Tools::InitSpriteFadedOut(SkyTower::BalloonsWrench);
    } else {
        const bool s = Flag(P::StringBalloons), w = Flag(P::WrenchBalloons);
        if (s || w) raise(reflectionY_ + kLoadedRise);
        if (s || w) Tools::InitSpriteFadedOut(SkyTower::Balloons);
        if (!s || w) Tools::InitSpriteFadedOut(SkyTower::BalloonsString);
        if (!w || s) Tools::InitSpriteFadedOut(SkyTower::BalloonsWrench);
        if (!(s && w) && loaded) loaded->SetActive(false);
    }
    CheckLost();
}

void SkyTowerStreetEntranceManager::CheckLost() { PoliceScene({{"Cop", 1.0f, false}, {"", 2.0f, true}}); }

void SkyTowerStreetEntranceManager::ClickBikeParking() { Shout("street.entrance.hit.bike.parking"); }

void SkyTowerStreetEntranceManager::ClickStreet() { LoadScene(Scenes::SkyTowerStreetHouse, SoundFx::Footsteps); }

void SkyTowerStreetEntranceManager::GoToEntrance() {
    // Checked before anything else, so the body cannot be carried into the hall: it costs loss 7
    // and no scene is loaded.
    if (Held(Common::DeadBody)) return LoseNow(7);
    if (FinishIfLost()) return;
    LoadScene(Scenes::SkyTowerEntrance, SoundFx::Footsteps);
}

// ---- balloons ----

void SkyTowerStreetEntranceManager::LoadBalloons(const char* item, const char* flag, const char* otherFlag,
                                                 const char* loaded, const char* otherLoaded, SoundFx sound) {
    // Refused before the item leaves the briefcase, so nothing is used up once the winch is
    // broken.
    if (Flag(P::WinchBroken)) return Shout("no.need");
    HUD::Instance()->RemoveItem(item);
    SetProgressFlag(flag, 1.0f);
    SoundsManager::PlayEffect(sound);
    // The second item completes the load. If the wrench is tied while the string already hangs,
    // BalloonsString fades out and the animated object takes over; the first item only replaces
    // the plain sprite with its own.
    if (Flag(otherFlag)) {
        Tools::FadeOutSprite(otherLoaded);
        if (balloons) balloons->gameObject()->SetActive(true);
    } else {
        Tools::FadeOutSprite(SkyTower::Balloons);
        Tools::FadeInSprite(loaded, PrefsKeys::SceneElements);
    }
    // The target is counted from the resting height, not from the current one, so the second item
    // does not lift the reflection by another 0.25.
    if (Engine::GameObject* r = Reflection())
        Engine::Tweens::MoveY(r, reflectionY_ + kLoadedRise, 0.5f).SetEase(Engine::Ease::InSine);
}

void SkyTowerStreetEntranceManager::ClickBaloons() {
    // One flag blocks clicks during both the flight up and the way down.
    if (movingUp) return;
    if (Flag(P::BalloonsTerrace)) return MoveBalloonsDown();
    const bool s = Flag(P::StringBalloons), w = Flag(P::WrenchBalloons);
    if (s && w) {
        // A full load has two uses: before the winch is broken it flies up, afterwards the click
        // takes both items back.
        if (!Flag(P::WinchBroken)) return MoveBalloonsUp();
        // The load comes off only when the briefcase takes both.
        if (!Swap({}, {SkyTower::String, SkyTower::Wrench}, false)) return;
        if (balloons) balloons->gameObject()->SetActive(false);
        Tools::FadeInSprite(SkyTower::Balloons, PrefsKeys::SceneElements);
        SetFlag(P::StringBalloons, false);
        SetFlag(P::WrenchBalloons, false);
        if (Engine::GameObject* r = Reflection()) Engine::Tweens::MoveY(r, reflectionY_, 0.5f);
        return Shout("return.things");
    }
    if (w) return Shout("street.entrance.hit.balloons.wrench");
    if (s) return Shout("street.entrance.hit.balloons.string");
    Shout("street.entrance.hit.balloons");
}

// The string hangs down only from balloons flown up to the terrace: on the ground there is none to pull.
void SkyTowerStreetEntranceManager::ClickString() {
    if (!movingUp && Flag(P::BalloonsTerrace)) MoveBalloonsDown();
}

void SkyTowerStreetEntranceManager::MoveBalloonsUp() {
    if (movingUp) return;
    movingUp = true;
    // The flag is set at take-off, not on arrival, so a room restored during the flight already
    // shows the balloons at the terrace.
    SetProgressFlag(P::BalloonsTerrace, 2.0f);
    if (Engine::GameObject* r = Reflection()) Engine::Tweens::MoveY(r, kTerraceY, 2.8f).SetEase(Engine::Ease::InQuad);
    // Clicks stay blocked for 4.0 s, longer than the 2.8 s the reflection takes to rise.
    Invoke("BallonsDisappeared", 4.0f);
    if (balloons) balloons->SetAnimation(0, "fly", false);
}

void SkyTowerStreetEntranceManager::MoveBalloonsDown() {
    movingUp = true;
    SetFlag(P::BalloonsTerrace, false);
    // Down to where they float loaded; taken off at the terrace, the wrench stays up there.
    const bool w = Flag(P::WrenchBalloons);
    // The end of the reflection's move unblocks the clicks. Without a reflection no move would
    // end, so the block is lifted at once.
    if (Engine::GameObject* r = Reflection())
        Engine::Tweens::MoveY(r, reflectionY_ + kLoadedRise, 0.65f).OnComplete(Engine::BindTo(this, [this] { movingUp = false; }));
    else
        movingUp = false;
    // Both results match what RestoreSceneState draws for the same flags: the animated object with
    // the wrench still on, the string sprite without it.
    if (w) {
        if (balloons) balloons->SetAnimation(0, "static", false);
    } else {
        if (balloons) balloons->gameObject()->SetActive(false);
        Tools::FadeInSprite(SkyTower::BalloonsString, PrefsKeys::SceneElements);
    }
}

void SkyTowerStreetEntranceManager::BallonsDisappeared() { movingUp = false; }

// ---- the public phone ----

void SkyTowerStreetEntranceManager::ClickPhone() {
    if (Flag(PrefsKeys::Success)) return Shout("dont.need.to.use.phone.anymore");
    OpenPhone();
}

void SkyTowerStreetEntranceManager::OpenPhone() {
    // An open phone is kept and not doubled. When the template gives nothing, modalPhone stays
    // empty and the next click tries again.
    if (modalPhone) return;
    SkyTowerPublicPhoneModal* phone = InstantiateTemplate<SkyTowerPublicPhoneModal>(kPhoneTemplate);
    if (!phone) return;
    modalPhone = phone;
    phone->Show();
}

void SkyTowerStreetEntranceManager::UseCoinOnPhone() {
    HUD::Instance()->RemoveItem(SkyTower::Coin);
    // The coin is gone and CoinUsed is set before the receiver is clicked on the player's behalf
    // below.
    SetProgressFlag(P::CoinUsed, 1.0f);
    SoundsManager::PlayEffect(SoundFx::MachineCoin);
    if (SkyTowerPublicPhoneModal* phone = modalPhone.Get()) phone->ClickPhoneTube();
}

void SkyTowerStreetEntranceManager::ShowServiceOptions() {
    ShowOptions("service.options", {Flag(P::ElevatorDiscovered) ? "service.options.2" : "service.options.4"});
}

void SkyTowerStreetEntranceManager::EndCall() {
    Engine::Input::SetMultiTouchEnabled(true);
    // The phone may have been closed while the conversation went on.
    if (SkyTowerPublicPhoneModal* phone = modalPhone.Get()) phone->EndCall();
}

void SkyTowerStreetEntranceManager::EndCallSuccess() {
    // CodeGiven is static, so the code counts as told even when the phone has been closed in the
    // meantime.
    SkyTowerPublicPhoneModal::CodeGiven();
    EndCall();
}

void SkyTowerStreetEntranceManager::EndCallLose() {
    Tools::SetPrefInt(P::ElevatorCodeTimes, 1);
    // The call is ended before the loss is recorded, since LoseNow may finish the mission.
    EndCall();
    LoseNow(10);
}

// Targets are matched by object name, and these follow the picture shown. The string fits the
// plain balloons or those with the wrench, and the wrench the other way round, so the same item
// cannot be tied twice.
void SkyTowerStreetEntranceManager::DoCombination(GridItem* item1, Interactable* item2) {
    if (!item1 || !item2) return;
    const std::string item = item1->itemName;
    const std::string target = item2->gameObject()->name();
    using S = SkyTower;
    if (item == S::String && (target == S::Balloons || target == S::BalloonsWrench))
        return LoadBalloons(S::String, P::StringBalloons, P::WrenchBalloons, S::BalloonsString, S::BalloonsWrench,
                            SoundFx::Textile3);
    if (item == S::Wrench && (target == S::Balloons || target == S::BalloonsString))
        return LoadBalloons(S::Wrench, P::WrenchBalloons, P::StringBalloons, S::BalloonsWrench, S::BalloonsString,
                            SoundFx::Textile1);
    if (item == S::Coin && (target == S::CoinSlotPhone || target == S::PhoneOff)) return UseCoinOnPhone();
    if (item == S::Gum && target == S::CoinSlotPhone) return Shout("use.gum.on.phone.slot");
    // From the street the phone has to be opened first, so that UseCoinOnPhone finds a receiver to
    // click; the slot and PhoneOff targets above skip that step.
    if (item == S::Coin && target == S::PublicPhone) {
        OpenPhone();
        return UseCoinOnPhone();
    }
    CombinationFailed();
}
