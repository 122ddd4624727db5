/*
 * Plays the jump in full on the first showing and picks it up at a later moment on the next ones.
 * WinchBroken selects the animation and the sounds, ShownFarAway tells the first showing from the
 * rest. During the first one the shared ActionsInactive flag holds input until the animation
 * completes. Exit then leads back to the bungee scene with a flag that marks the return.
 */
#include "Scripts/Managers/SkyTower/SkyTowerFarManager.h"

#include "Engine/TrackEntry.h"
#include "Engine/TypeRegistry.h"
#include "Scripts/Constants/General.h"
#include "Scripts/Constants/Prefs/PrefsKeysSkyTower.h"
#include "Scripts/Constants/Scenes.h"
#include "Scripts/Singletons/HUD.h"
#include "Scripts/Utils/Tools.h"

ENGINE_REGISTER_COMPONENT(SkyTowerFarManager);

namespace {
using P = PrefsKeysSkyTower;
}  // namespace

void SkyTowerFarManager::Describe(Engine::TypeInfo& t) {
    t.Inherit<SkyTowerRoom>();
    t.Field("bungee", &SkyTowerFarManager::bungee);
    t.Operation("Exit", &SkyTowerFarManager::Exit);
}

void SkyTowerFarManager::Start() {
    gridManager = HUD::Instance()->gridManager;
    WindowStack::Open(this, Engine::Bind(this, &SkyTowerFarManager::Exit));
    RestoreSceneState();
    StartLoop(MusicFx::LoopWind1, false);
    SoundsManager::PlayEffect(SoundFx::Wind2);
}

void SkyTowerFarManager::OnDestroy() {
    // ActionsInactive is shared and outlives this object, so a hold still running is released
    // here. blocking_ limits that to a hold set by this object.
    if (blocking_) General::ActionsInactive = false;
    WindowStack::Close(this);
    SkyTowerRoom::OnDestroy();
}

void SkyTowerFarManager::RestoreSceneState() {
    const bool broken = Flag(P::WinchBroken);
    const std::string animation = broken ? "jump-broken" : "jump";
    SoundsManager* sounds = SoundsManager::Instance();
    if (!Flag(P::ShownFarAway)) {
        SetFlag(P::ShownFarAway, true);
        General::ActionsInactive = blocking_ = true;
        if (bungee) {
            bungee->onComplete.Subscribe(Engine::BindTo(this, [this, broken](Engine::TrackEntry&) {
                // A second completion finds the hold gone and does nothing, so the sounds do not
                // start again.
                if (!blocking_) return;
                SoundsManager* s = SoundsManager::Instance();
                if (s && broken) {
                    s->PlaySound(SoundFx::WomanScream, 0.3f, false);
                    s->PlaySound(SoundFx::MetalCrash3);
                    s->PlaySound(SoundFx::CarHorn, 0.2f, true);
                    if (!s->IsPlaying(MusicFx::Success) && !s->IsPlaying(MusicFx::Success_2))
                        s->PlayMusic(MusicFx::Success, false);
                } else if (s) {
                    s->PlayMusic(std::vector<MusicFx>{MusicFx::Thriller1, MusicFx::Thriller2});
                }
                General::ActionsInactive = blocking_ = false;
            }));
            bungee->SetAnimation(0, animation, false);
        } else {
            // Without a skeleton no completion can come, and the hold would never end.
            General::ActionsInactive = blocking_ = false;
        }
        return;
    }
    if (broken && sounds) sounds->PlaySound(SoundFx::CarHorn, 0.2f, true);
    // Later showings skip ahead: "jump-broken" starts at about 1.53 seconds, "jump" at about 2.57.
    if (bungee)
        if (auto entry = bungee->SetAnimation(0, animation, false)) entry->SetTrackTime(broken ? 1.5333333f : 2.5666666f);
}

void SkyTowerFarManager::Exit() {
    // While the first jump runs the window cannot be left this way.
    if (General::ActionsInactive) return;
    if (SoundsManager* sounds = SoundsManager::Instance()) sounds->DestroyAudioSource(SoundFx::CarHorn);
    SetFlag(P::ComeBackFromBungee, true);
    WindowStack::Close(this);
    LoadScene(Scenes::SkyTowerBungee);
}
