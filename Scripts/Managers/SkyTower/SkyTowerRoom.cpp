/*
 * Carries the steps the tower rooms share: exchanging briefcase items, recording losses, running
 * loops and throwing the body. ThrowBody asks Swap for the exchange first, then sets a flag,
 * records loss 2 and hands over to ThrowRoutine, which plays the crash and shows the finish
 * button. A false from Swap or ThrowBody means that no item and no flag has changed.
 */
#include "Scripts/Managers/SkyTower/SkyTowerRoom.h"

#include <algorithm>

#include "Engine/GameObject.h"
#include "Engine/TypeRegistry.h"
#include "Scripts/Constants/Items/Common.h"
#include "Scripts/Constants/Items/SkyTower.h"
#include "Scripts/Constants/Prefs/PrefsKeys.h"
#include "Scripts/Constants/Prefs/PrefsKeysSkyTower.h"
#include "Scripts/Constants/Scenes.h"
#include "Scripts/Model/ItemsManager.h"
#include "Scripts/Singletons/GameController.h"
#include "Scripts/Singletons/HUD.h"
#include "Scripts/Utils/Tools.h"
#include "Zeph/PrefsTransaction.h"

ENGINE_REGISTER_COMPONENT(SkyTowerRoom);

void SkyTowerRoom::Describe(Engine::TypeInfo& t) { t.Inherit<BaseManager>(); }

void SkyTowerRoom::LoseNow(int number) {
    if (RecordLoss(number, false)) GameController::Instance()->FinishMission();
}

void SkyTowerRoom::StartLoop(MusicFx clip, bool loop) {
    if (SoundsManager* sounds = SoundsManager::Instance(); sounds && !sounds->IsPlaying(clip))
        sounds->PlayMusic(clip, loop);
}

void SkyTowerRoom::StopLoop(MusicFx clip) {
    if (SoundsManager* sounds = SoundsManager::Instance()) sounds->DestroyAudioSource(clip);
}

// The sprite to show comes first and the one to hide second; all three are strings, so a mix-up
// still compiles.
void SkyTowerRoom::FadeInOut(const std::string& in, const std::string& out, const std::string& parent) {
    Tools::FadeOutSprite(out);
    Tools::FadeInSprite(in, parent);
}

void SkyTowerRoom::EnterElevator(const char* fromScene) {
    Tools::SetPrefString(PrefsKeysSkyTower::CameToElevatorFromScene, fromScene);
    LoadScene(Scenes::SkyTowerElevator, SoundFx::ElevatorDoor);
}

// SkyTowerStreetEntranceManager declares a CheckLost without arguments, which hides the base one
// that takes steps; this second name keeps it within reach.
void SkyTowerRoom::PoliceScene(const std::vector<PoliceStep>& steps) { CheckLost(steps); }

bool SkyTowerRoom::Swap(const std::vector<std::string>& out, const std::vector<std::string>& in, bool quietly) {
    // The exchange is tried on a copy first. With MAX items held, of which one leaves and two new
    // ones come in, the copy grows to MAX + 1 and the swap is refused. An incoming item already
    // held is not counted twice.
    std::vector<std::string> held = ItemsManager::GetItems();
    for (const std::string& item : out) std::erase(held, item);
    for (const std::string& item : in)
        if (std::find(held.begin(), held.end(), item) == held.end()) held.push_back(item);
    if (static_cast<int>(held.size()) > ItemsManager::MAX) {
        Shout("briefcase.full");
        return false;
    }
    Zeph::PrefsTransaction together;
    HUD* hud = HUD::Instance();
    for (const std::string& item : out)
        if (Held(item)) hud->RemoveItem(item);
    for (const std::string& item : in) hud->AddItem(item, !quietly, !quietly, false);
    return true;
}

bool SkyTowerRoom::ThrowBody(float firstWait, bool fromTerrace) {
    using P = PrefsKeysSkyTower;
    if (!Swap({SkyTower::WheelchairBodyGlasses, Common::DeadBody}, {SkyTower::Wheelchair, SkyTower::Sunglasses}, true))
        return false;
    if (!fromTerrace) SoundsManager::PlayEffect(SoundFx::Wind2);
    HUD* hud = HUD::Instance();
    if (fromTerrace)
        SetFlag(P::DeadBodyThrownTerrace, true);
    else
        SetFlag(P::DeadBodyThrown, true);
    // When no loss is recorded here, the exchange and the flag still stand, but no crash plays and
    // no finish button appears.
    if (!RecordLoss(2, false)) return true;
    hud->SaveFinishMission();
    StartRoutine(ThrowRoutine(firstWait, fromTerrace));
    return true;
}

// With a firstWait of 1.0 the crash sounds after about 1.0 s, the horn at 1.2 s, and the scream
// and the finish button at 1.5 s. The sound manager is looked up again after the waits, not kept
// across them.
Engine::Routine SkyTowerRoom::ThrowRoutine(float firstWait, bool fromTerrace) {
    if (fromTerrace) SetFlag(PrefsKeysSkyTower::DeadBodyThrown, true);
    SoundsManager::PlayEffect(SoundFx::Wind2);
    co_await Engine::WaitForSeconds(firstWait);
    SoundsManager::PlayEffect(SoundFx::MetalCrash3);
    co_await Engine::WaitForSeconds(0.2f);
    if (SoundsManager* sounds = SoundsManager::Instance()) sounds->PlaySound(SoundFx::CarHorn, 0.3f, true);
    co_await Engine::WaitForSeconds(0.3f);
    // The thriller started with the loss.
    if (SoundsManager* sounds = SoundsManager::Instance()) sounds->PlaySound(SoundFx::WomanScream, 0.3f, false);
    HUD::Instance()->ShowFinishMission();
    co_await Engine::WaitForSeconds(1.0f);
}
