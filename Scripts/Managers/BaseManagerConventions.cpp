// What every room manager does alike: ambience, hiding, the put-back after the win, losses, the
// win, the police scene, kills, collectibles and the characters' idles and lip-sync.

#include <algorithm>
#include <sstream>

#include "Engine/Debug.h"
#include "Engine/GameObject.h"
#include "Engine/Operations.h"
#include "Engine/Random.h"
#include "Engine/Resources.h"
#include "Engine/SkeletonAnimation.h"
#include "Engine/TrackEntry.h"
#include "Scripts/Constants/General.h"
#include "Scripts/Constants/Prefs/PrefsKeys.h"
#include "Scripts/Constants/RemoteConfigParams.h"
#include "Scripts/Managers/BaseManager.h"
#include "Scripts/Model/Achievements.h"
#include "Scripts/Model/Combinations.h"
#include "Scripts/Model/ItemsManager.h"
#include "Scripts/Model/VeldrinsUser.h"
#include "Scripts/Singletons/GameController.h"
#include "Scripts/Singletons/HUD.h"
#include "Scripts/Singletons/RemoteConfigManager.h"
#include "Scripts/UI/CollectableModal.h"
#include "Zeph/PrefsTransaction.h"

namespace {

// Carries a mission through loss, win and finish, and runs the item swaps, collectibles and
// character animation that rooms share. The mission's state sits in the pref store: RecordLoss
// leaves a loss pending, UndoLoss and Win clear it, and FinishIfLost or CheckLost passes it to
// GameController. Once that finish is under way, CheckLost plays the loss through PoliceRoutine.
// Characters need WatchCharacter before UpdateCharacter, because its callback lowers the flag that
// each drawn idle raises.
int Number(CollectibleDudoVevare c) { return static_cast<int>(c) + 1; }

}  // namespace

void BaseManager::HideItem(const std::string& item) {
    Tools::InitSpriteFadedOut(item);
    // The marker is searched for under the spotlights' parent; if either is absent, the item is
    // still hidden.
    if (Engine::GameObject* spotlights = Engine::GameObject::FindGlobal(PrefsKeys::Spotlights))
        if (Engine::GameObject* spot = spotlights->Find(item + PrefsKeys::Spot)) spot->SetActive(false);
}

bool BaseManager::PutBackAfterWin(const GridItem* item, const std::vector<std::string>& roomItems) {
    if (!item || !Tools::GetPrefBool(PrefsKeys::Success)) return false;
    // An item that is not one of the room's own gives false and nothing has changed, so the caller
    // can still handle the drop itself.
    if (std::find(roomItems.begin(), roomItems.end(), item->itemName) == roomItems.end()) return false;
    ReturnItem(item->itemName, true);
    return true;
}

bool BaseManager::RecordLoss(int number, bool stopProgressTune) {
    if (Tools::GetPrefBool(PrefsKeys::Success)) return false;
    // Recorded before the sounds are touched, so a missing sounds manager costs only the music and
    // the result is still true.
    MarkLost(number);
    SoundsManager* sounds = SoundsManager::Instance();
    if (!sounds) return true;
    if (stopProgressTune) {
        sounds->DestroyAudioSource(MusicFx::Progress);
        sounds->DestroyAudioSource(MusicFx::Progress_2);
    }
    sounds->PlayMusic(std::vector<MusicFx>{MusicFx::Thriller1, MusicFx::Thriller2});
    return true;
}

void BaseManager::UndoLoss() {
    // The flag and its key change together, so no saved state holds one without the other.
    Zeph::PrefsTransaction together;
    Tools::SetPrefBool(PrefsKeys::Lost, false);
    Tools::DeletePrefsKey(PrefsKeys::LostKey);
}

void BaseManager::Win() { Win(""); }

void BaseManager::Win(const std::string& shownOncePref) {
    Zeph::PrefsTransaction together;  // the loss gone, the win and its finish button stored, or none
    if (SoundsManager* sounds = SoundsManager::Instance()) {
        sounds->DestroyAudioSource(MusicFx::Thriller2);
        sounds->DestroyAudioSource(MusicFx::Thriller1);
    }
    UndoLoss();
    // Both RecordLoss and PutBackAfterWin read this flag: from here on the first refuses and the
    // second starts taking items back.
    Tools::SetPrefBool(PrefsKeys::Success, true);
    if (SoundsManager* sounds = SoundsManager::Instance())
        sounds->PlayMusic(std::vector<MusicFx>{MusicFx::Success, MusicFx::Success_2});
    HUD::Instance()->ShowFinishMission();
    if (shownOncePref.empty())
        Shout("completion.description");
    else
        Tools::ShoutOnlyOnce(shownOncePref, "completion.description");
}

void BaseManager::CheckLost(const std::vector<PoliceStep>& steps, const std::vector<MusicFx>& extraClips) {
    Engine::GameObject* police = Engine::GameObject::FindGlobal(PrefsKeys::Police);
    // Runs on every call, before the loss is looked up, so the police stay hidden in a room with
    // nothing pending. A sprite that is not found is logged and the others are still handled.
    for (const PoliceStep& step : steps) {
        if (step.sprite.empty()) continue;  // a wait (and the radio) without a sprite
        Engine::GameObject* sprite = police ? police->Find(step.sprite) : nullptr;
        if (sprite)
            Tools::InitSpriteFadedOut(sprite);
        else
            Engine::Debug::LogMiss("object", std::string(PrefsKeys::Police) + "/" + step.sprite);
    }
    if (!Tools::GetPrefBool(PrefsKeys::Lost)) return;
    // Only a finish under way ends the scene with the restart offer: one never taken up is taken
    // up now, and its reload of this room plays the scene.
    if (!Tools::GetPrefBool(PrefsKeys::ProcessingPolice) && !Tools::GetPrefBool(PrefsKeys::Success)) {
        GameController::Instance()->FinishMission();
        // Nothing of the scene starts in this pass: `showingLost` is not raised and no routine
        // runs.
        return;
    }
    // The flag is static and outlives this room; the next room's Awake lowers it.
    showingLost = true;
    if (SoundsManager* sounds = SoundsManager::Instance()) {
        // RecordLoss hands both thrillers to PlayMusic, so both are stopped here.
        sounds->DestroyAudioSource(MusicFx::Thriller1);
        sounds->DestroyAudioSource(MusicFx::Thriller2);
        for (MusicFx clip : extraClips) sounds->DestroyAudioSource(clip);
    }
    HUD* hud = HUD::Instance();
    const std::string key = Tools::GetPrefString(PrefsKeys::LostKey, "");
    // A loss recorded without its key still plays the scene; an empty shout would show nothing.
    if (!key.empty() && hud->dialogController) hud->dialogController->Shout(key, hud->PoliceTextColor, false);
    StartRoutine(PoliceRoutine(steps));
}

// The steps are taken by value because the coroutine goes on after CheckLost has returned; a
// reference to the caller's list could dangle after the first wait.
Engine::Routine BaseManager::PoliceRoutine(std::vector<PoliceStep> steps) {
    if (SoundsManager* sounds = SoundsManager::Instance())
        sounds->PlaySound(std::vector<SoundFx>{SoundFx::PoliceSiren1, SoundFx::PoliceSiren2});
    HUD::Instance()->ActivateRedPanel();
    // Waits add up from step to step. Waits of 1, 0 and 2 bring the sprites in at 1 s, 1 s and 3
    // s, and the closing 1.5 s puts the red panel at 4.5 s.
    for (const PoliceStep& step : steps) {
        // A sprite without a wait comes together with the one before it.
        if (step.waitBefore > 0.0f) co_await Engine::WaitForSeconds(step.waitBefore);
        if (!step.sprite.empty()) Tools::FadeInSprite(step.sprite, PrefsKeys::Police);
        if (step.radio)
            if (SoundsManager* sounds = SoundsManager::Instance())
                sounds->PlaySound(std::vector<SoundFx>{SoundFx::PoliceRadio1, SoundFx::PoliceRadio2});
    }
    co_await Engine::WaitForSeconds(1.5f);
    HUD::Instance()->ShowRedPanel();
}

bool BaseManager::HandOutItem(const std::string& item) { return HUD::Instance()->AddItem(item, true, true, false); }

// Works out the briefcase as it would be after the exchange, on a local copy, so a refusal leaves
// the inventory untouched.
bool BaseManager::Fits(const std::string& item, const std::vector<std::string>& into) {
    std::vector<std::string> held = ItemsManager::GetItems();
    std::erase(held, item);
    // A name already held, or listed twice in `into`, takes one place. With a full briefcase,
    // giving up one item for two new ones ends at MAX + 1 and is refused; if one of the two is
    // already held, it ends at MAX and fits.
    for (const std::string& name : into)
        if (std::find(held.begin(), held.end(), name) == held.end()) held.push_back(name);
    if (static_cast<int>(held.size()) > ItemsManager::MAX) {
        Shout("briefcase.full");
        return false;
    }
    return true;
}

bool BaseManager::SplitItem(const std::string& item, const std::vector<std::string>& into) {
    if (!Fits(item, into)) return false;
    Zeph::PrefsTransaction together;
    HUD* hud = HUD::Instance();
    // The old item leaves first, since its place may be the one the new items need.
    hud->RemoveItem(item);
    for (const std::string& name : into) hud->AddItem(name, true, true, false);
    return true;
}

void BaseManager::RecordKill(const std::string& character) {
    // The key is made from the name, so recording the same character again sets the same flag and
    // does not count a second kill.
    Tools::SetPrefGlobalBool("Achievement" + character + "Dead", true);
    Achievements::UpdateSerialKiller();
}

void BaseManager::RecordGarbage(const std::string& mission) {
    Tools::SetPrefGlobalBool("Garbage" + mission, true);
    Achievements::UpdateGarbage();
}

bool BaseManager::CollectablesOn() {
    RemoteConfigManager* config = RemoteConfigManager::Instance();
    // Without a config manager collectibles count as switched off.
    return config && config->GetBoolRemoteConfigParameter(RemoteConfigParams::WithCollectables);
}

bool BaseManager::HasCollectible(CollectibleDudoVevare c) { return VeldrinsUser::HasItemDudoVevare(c); }

void BaseManager::AddCollectible(int number) { VeldrinsUser::AddItemDudoVevare(number); }

// Recorded before the window opens, so closing it (or a failing template) loses nothing.
bool BaseManager::FindCollectible(CollectibleDudoVevare c) {
    if (!CollectablesOn() || HasCollectible(c)) return false;
    // Stored and shown numbers are one above the enum value: value 0 is recorded as 1.
    // HasCollectible takes the enum value itself.
    AddCollectible(Number(c));
    if (CollectableModal* modal = CollectableModal::Create()) modal->Show(CollectableModal::NameOf(Number(c)));
    return true;
}

void BaseManager::WatchCharacter(RoomCharacter& character) {
    if (!character.skeleton) return;
    // The callback holds `character` by reference, so the object must stay at the same address for
    // as long as the skeleton can call back; a local or a vector element that moves would not do.
    character.skeleton->onComplete.Subscribe(Engine::BindTo(this, [&character](Engine::TrackEntry& entry) {
        if (entry.animationName().find("idle") != std::string::npos) character.animating = false;
    }));
}

void BaseManager::UpdateCharacter(RoomCharacter& character, float dt) {
    Engine::SkeletonAnimation* skeleton = character.skeleton.Get();
    if (!skeleton) return;
    HUD* hud = HUD::Exists() ? HUD::Instance() : nullptr;
    DialogController* dialog = hud ? hud->dialogController.Get() : nullptr;
    Engine::SkeletonAnimation::EntryPtr talk = skeleton->GetCurrent(character.talkTrack);
    // Read from the track on each call, so "talk" is set once when a line starts rather than
    // restarted every frame, and "talk-stop" once when it ends.
    const bool talking = talk && talk->animationName() == "talk";
    if (character.lipSync && dialog && dialog->isOpponentTalking()) {
        if (!talking) skeleton->SetAnimation(character.talkTrack, "talk", true);
    } else if (talking) {
        skeleton->SetAnimation(character.talkTrack, "talk-stop", false);
    }
    // Placed after the lip-sync, so a character in conversation still moves its lips but draws no
    // idles.
    if (character.stopAnimation) return;
    // Comparing whole seconds before and after the step makes the draw happen once: 4.98 plus 0.03
    // goes from 4 to 5 and draws, while the next frame has 5 on both sides and does not.
    const int before = static_cast<int>(character.timer);
    character.timer += dt;
    const int whole = static_cast<int>(character.timer);
    // Once per whole second that is a multiple of 5.
    if (whole != before && whole % 5 == 0 && !character.animating && character.idles > 1) {
        // The upper bound is left out: `idles` 3 draws "idle-1" or "idle-2", and 2 gives "idle-1"
        // each time. The flag then blocks further draws until the idle completes.
        skeleton->SetAnimation(0, "idle-" + std::to_string(Engine::Random::Range(1, character.idles)), false);
        character.animating = true;
    }
}

void BaseManager::TalkToCharacter(RoomCharacter& character, const std::string& name, const std::string& dialog,
                                  const std::string& options) {
    character.stopAnimation = true;
    // Looped, because UpdateCharacter draws no more idles once `stopAnimation` is up.
    if (Engine::SkeletonAnimation* skeleton = character.skeleton.Get()) skeleton->SetAnimation(0, "idle-1", true);
    TriggerCharacterConversation(name, dialog, options);
}

bool BaseManager::FinishIfLost() {
    if (!Tools::GetPrefBool(PrefsKeys::Lost)) return false;
    GameController::Instance()->FinishMission();
    return true;
}

void BaseManager::HoldActions() {
    // Remembers that this room raised the global flag. It is not a count, so one release ends
    // several holds.
    holdingActions_ = true;
    General::ActionsInactive = true;
}

void BaseManager::ReleaseActions() {
    // OnDestroy calls this for rooms that never held anything; without the check they would lower
    // a flag raised elsewhere.
    if (!holdingActions_) return;
    holdingActions_ = false;
    General::ActionsInactive = false;
}
