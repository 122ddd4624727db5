/*
 * Provides the shared steps from which rooms build their start-up, restore, item use, exits,
 * losses and talking characters. Start fixes the order and calls hooks that a room overrides,
 * while the remaining methods are helpers called from those hooks or from the room's own actions.
 * The exits ask FinishIfLost before they load a scene, and the loss helpers keep a won mission
 * from turning into a loss. Conversations share currentTalker, which AnimateCharacter reads to
 * decide whose lips move.
 */
#include "Scripts/Managers/ChapterThreeManager.h"

#include <algorithm>
#include <utility>

#include "Engine/GameObject.h"
#include "Engine/TrackEntry.h"
#include "Engine/Tweens.h"
#include "Engine/TypeRegistry.h"
#include "Scripts/Constants/General.h"
#include "Scripts/Constants/Items/Common.h"
#include "Scripts/Constants/Prefs/PrefsKeys.h"
#include "Scripts/Localization/LocalizationManager.h"
#include "Scripts/Model/Combinations.h"
#include "Scripts/Model/ItemsManager.h"
#include "Scripts/Singletons/GameController.h"
#include "Scripts/Singletons/HUD.h"
#include "Scripts/Singletons/SoundsManager.h"
#include "Scripts/Utils/Tools.h"

ENGINE_REGISTER_COMPONENT(ChapterThreeManager);

namespace {

constexpr float kParkAmbienceFade = 3.0f;

}  // namespace

void ChapterThreeManager::Describe(Engine::TypeInfo& t) { t.Inherit<BaseManager>(); }

void ChapterThreeManager::Start() {
    // The grid comes first so that the hooks called below can already use it.
    gridManager = HUD::Instance()->gridManager;
    StartAmbience();
    if (PlaysProgressTune()) Tools::PlayProgressTune();
    RestoreSceneState();
    AfterRestore();
}

// Ambience.

void ChapterThreeManager::StartParkAmbience() {
    SoundsManager* sounds = SoundsManager::Instance();
    if (!sounds || sounds->IsRegularMusicPlaying()) return;
    // Started at volume 0 because the next call raises it smoothly; a start at full volume would
    // leave nothing to fade in.
    sounds->PlayMusicInRandomClip(MusicFx::AmusementParkAmbience, 0.0f, true);
    sounds->ChangeSmoothVolume(ClipName(MusicFx::AmusementParkAmbience), General::AmusementParkVolume,
                               kParkAmbienceFade);
}

void ChapterThreeManager::StartTrack(MusicFx clip, float volume, bool randomStart) {
    SoundsManager* sounds = SoundsManager::Instance();
    // A clip that is already playing is left alone, even when the call asks for another volume or
    // a random start.
    if (!sounds || sounds->IsPlaying(clip)) return;
    if (randomStart)
        sounds->PlayMusicInRandomClip(clip, volume, true);
    else
        sounds->PlayMusic(clip, volume, true);
}

void ChapterThreeManager::StopTrack(MusicFx clip) {
    if (SoundsManager* sounds = SoundsManager::Existing()) sounds->DestroyAudioSource(clip);
}

// Restore.

void ChapterThreeManager::HideIfGone(const std::string& item, bool gone) {
    if (gone || Held(item)) HideItem(item);
}

bool ChapterThreeManager::BodyElsewhere(const std::vector<std::string>& locationFlags) {
    return Held(Common::DeadBody) ||
           std::any_of(locationFlags.begin(), locationFlags.end(), [](const std::string& f) { return Flag(f); });
}

void ChapterThreeManager::HideBodyIfElsewhere(const std::vector<std::string>& locationFlags) {
    if (BodyElsewhere(locationFlags)) HideItem(Common::DeadBody);
}

// This only hides and never shows. With `state` true the `whenFalse` sprite goes and the other
// must already be visible; a second call with the opposite state would leave both hidden.
void ChapterThreeManager::ShowState(bool state, const std::string& whenTrue, const std::string& whenFalse) {
    Tools::InitSpriteFadedOut(state ? whenFalse : whenTrue);
}

void ChapterThreeManager::RemoveCharacter(const std::string& name) {
    if (Engine::GameObject* o = Engine::GameObject::FindGlobal(name)) o->SetActive(false);
    if (Engine::GameObject* spot = Engine::GameObject::FindGlobal(name + PrefsKeys::Spot)) spot->SetActive(false);
}

// Item use.

void ChapterThreeManager::RunChain(const std::string& key, const std::vector<Use>& chain) {
    for (const Use& link : chain)
        if (Combinations::Equals(key, link.a, link.b)) {
            if (link.action) link.action();
            return;
        }
    Shout("does.not.work");
}

// True means that the item has been dealt with. On false nothing has changed, and the caller can
// go on to its chain.
bool ChapterThreeManager::PutBodyBackAfterWin(const GridItem* item) {
    if (!item || item->itemName != Common::DeadBody || !Flag(PrefsKeys::Success)) return false;
    ReturnBodyItem(Common::DeadBody, false);
    return true;
}

// Leaving.

void ChapterThreeManager::GoTo(const std::string& scene, SoundFx sound) {
    // When FinishIfLost returns true it has taken over the exit, so loading the scene as well
    // would compete with it.
    if (FinishIfLost()) return;
    Tools::LoadScene(scene, sound);
}

void ChapterThreeManager::GoTo(const std::string& scene) {
    if (FinishIfLost()) return;
    Tools::LoadScene(scene);
}

void ChapterThreeManager::GoTo(const std::string& scene, SoundFx sound, std::function<void()> arrival) {
    // With a loss pending the arrival step is dropped along with the scene, so its writes do not
    // happen.
    if (FinishIfLost()) return;
    LoadSceneArriving(scene, sound, std::move(arrival));
}

void ChapterThreeManager::GoThroughDoor(const std::string& scene, SoundFx sound, MusicFx ambience) {
    if (FinishIfLost()) return;
    // Stopped after the loss check, so an exit that ends the mission leaves the track as it is.
    StopTrack(ambience);
    Tools::LoadScene(scene, sound);
}

// Losses, police, win.

bool ChapterThreeManager::LoseAtOnce(int number) {
    if (Flag(PrefsKeys::Success)) return false;
    MarkLost(number);
    GameController::Instance()->FinishMission();
    return true;
}

bool ChapterThreeManager::LoseWithFinishButton(int number, MusicFx ambience, bool fadeAmbience) {
    // A refused loss changes nothing more: the ambience plays on and no finish button appears.
    if (!RecordLoss(number, false)) return false;
    if (SoundsManager* sounds = SoundsManager::Instance()) {
        if (fadeAmbience)
            sounds->VolumeDownAndDestroyAudio(ClipName(ambience));
        else
            sounds->DestroyAudioSource(ambience);
    }
    HUD::Instance()->ShowFinishMission();
    return true;
}

bool ChapterThreeManager::LoseByKill(Engine::SkeletonAnimation* skeleton, const std::string& character, int number) {
    // Tested up front although RecordLoss also reports a refusal, because the fade and the kill
    // record come before that call and would already have happened.
    if (Flag(PrefsKeys::Success)) return false;
    if (skeleton) Engine::Tweens::FadeSkeleton(skeleton, 0.0f, General::FadeSpeed);
    RecordKill(character);
    return RecordLoss(number, true);
}

bool ChapterThreeManager::LoseByGarbage(const std::string& mission, int number, MusicFx ambience) {
    // The same early test keeps a won mission from being credited with the garbage record.
    if (Flag(PrefsKeys::Success)) return false;
    RecordGarbage(mission);
    return LoseWithFinishButton(number, ambience, true);
}

void ChapterThreeManager::CheckLost() {
    BaseManager::CheckLost({{"Cop1", 1.0f, false}, {"Cop2", 1.0f, true}, {"Evidence", 1.0f, false}});
}

// Characters.

void ChapterThreeManager::SetUpCharacter(RoomCharacter& character, int idles, int talkTrack) {
    // With 3 idles the bound becomes 4, so the draw gives 1, 2 or 3.
    character.idles = idles + 1;  // the base draws below its bound; here the last idle counts too
    character.talkTrack = talkTrack;
    character.timer = 0.0f;
    character.animating = false;
    character.stopAnimation = false;
    // Comes last, once the fields hold their starting values.
    WatchCharacter(character);
}

void ChapterThreeManager::AnimateCharacter(RoomCharacter& character, const std::string& name, float dt, bool sole) {
    // The test for an empty talker keeps a character with an empty name from moving its lips while
    // no one is addressed.
    character.lipSync = sole || (!currentTalker.empty() && currentTalker == name);
    // Talk and idles share track 0 here, so an idle started during "talk" would replace it. The
    // flag is refreshed before UpdateCharacter to hold the idles back; characters with another
    // talk track keep the flag as it was set.
    if (character.talkTrack == 0)
        if (Engine::SkeletonAnimation* s = character.skeleton.Get()) {
            auto entry = s->GetCurrent(0);
            character.stopAnimation = entry && entry->animationName() == "talk";
        }
    UpdateCharacter(character, dt);
}

void ChapterThreeManager::TalkTo(const std::string& name, const std::string& dialog, const std::string& options) {
    // Set before the conversation starts, so the lips are already assigned to this character when
    // the dialog begins.
    currentTalker = name;
    TriggerCharacterConversation(name, dialog, options);
}

void ChapterThreeManager::EndConversation(RoomCharacter& character) {
    // Played once, without looping. Clearing the talker then stops the lips at the next
    // AnimateCharacter call, except for a `sole` character, whose lips do not depend on it.
    if (Engine::SkeletonAnimation* s = character.skeleton.Get()) s->SetAnimation(character.talkTrack, "talk-stop", false);
    currentTalker.clear();
}

// Time passing.

std::string ChapterThreeManager::MinutesLater(int minutes) {
    // The number is handed over as an argument of the localized text, so each language can place
    // it where it needs it.
    return LocalizationManager::GetInstance().GetLocalizedValue("minutes_later", {std::to_string(minutes)});
}

void ChapterThreeManager::ShowTimePassed(int minutes, std::function<void()> middle, std::function<void()> end,
                                         int seconds) {
    HUD::Instance()->ShowTimePassed(MinutesLater(minutes), Engine::BindTo(this, std::move(middle)),
                                    Engine::BindTo(this, std::move(end)), seconds);
}
