/*
 * Runs a stage show in a loop, beside a closet whose contents can be taken and put back.
 * PlayArtists waits, starts the song, schedules EventOnEnd for the song's length and then times
 * the musicians' animations; EventOnEnd starts the next round, and StopPerformance ends both the
 * routine and the pending call. Using DishSpoon while playing is true breaks the loop and leads
 * through AngryArtists, ExitBandConversation, MiddleCallback and TimePassedEnd, with actions held
 * from UseDishOnBand to the last step. BandLeft and ClosetOpen tell RestoreSceneState how to
 * rebuild the room.
 */
#include "Scripts/Managers/Cruise/CruiseTheatreManager.h"

#include "Engine/AudioClip.h"
#include "Engine/Random.h"
#include "Engine/TypeRegistry.h"
#include "Scripts/Constants/General.h"
#include "Scripts/Constants/Items/Cruise.h"
#include "Scripts/Constants/Prefs/PrefsKeys.h"
#include "Scripts/Constants/Prefs/PrefsKeysCruise.h"
#include "Scripts/Constants/Scenes.h"
#include "Scripts/Model/GridItem.h"
#include "Scripts/Singletons/HUD.h"
#include "Scripts/Singletons/SoundsManager.h"
#include "Scripts/Utils/Tools.h"

ENGINE_REGISTER_COMPONENT(CruiseTheatreManager);

namespace {

using Keys = PrefsKeysCruise;

constexpr const char* kSong = "Mfx/TheatreSong";
// Invoke and CancelInvoke share this string, and it has to equal the name registered in Describe.
constexpr const char* kEventOnEnd = "EventOnEnd";
constexpr int kBandGoneMinutes = 5;
constexpr int kBandGoneHold = 3;

// An unset reference is skipped, so a missing musician does not stop the others. Track 0 carries
// the poses; AngryArtists uses track 1 to lay the singer's talking over one.
void Animate(const Engine::Ref<Engine::SkeletonAnimation>& who, const char* animation, bool loop, int track = 0) {
    if (Engine::SkeletonAnimation* s = who.Get()) s->SetAnimation(track, animation, loop);
}

}  // namespace

void CruiseTheatreManager::Describe(Engine::TypeInfo& t) {
    t.Inherit<CruiseManager>();
    t.Field("drummer", &CruiseTheatreManager::drummer);
    t.Field("guitarist", &CruiseTheatreManager::guitarist);
    t.Field("singer", &CruiseTheatreManager::singer);
    t.Operation("EventOnEnd", &CruiseTheatreManager::EventOnEnd);
    t.Operation("ExitBandConversation", &CruiseTheatreManager::ExitBandConversation);
    t.Operation("ClickCloset", &CruiseTheatreManager::ClickCloset);
    t.Operation("PickUpHeliumTank", &CruiseTheatreManager::PickUpHeliumTank);
    t.Operation("PickUpBalloon", &CruiseTheatreManager::PickUpBalloon);
    t.Operation("PickUpThreadRoll", &CruiseTheatreManager::PickUpThreadRoll);
    t.Operation("PickUpTuner", &CruiseTheatreManager::PickUpTuner);
    t.Operation("ClickGuitarist", &CruiseTheatreManager::ClickGuitarist);
    t.Operation("ClickDrummer", &CruiseTheatreManager::ClickDrummer);
    t.Operation("ClickSinger", &CruiseTheatreManager::ClickSinger);
    t.Operation("ToLobby", &CruiseTheatreManager::ToLobby);
    t.Operation("ToCasino", &CruiseTheatreManager::ToCasino);
}

// ClickCloset and RestoreSceneState both ask this, so a new form of the balloon has to be added
// here or the closet would show a second one.
bool CruiseTheatreManager::BalloonElsewhere() {
    return Flag(Keys::BalloonInCamera) || Held(Cruise::DeflatedBalloon) || Held(Cruise::HeliumBalloonThread) ||
           Held(Cruise::HeliumBalloon);
}

void CruiseTheatreManager::RestoreSceneState() {
    if (Flag(Keys::ClosetOpen)) {
        HideIfGone(Cruise::DeflatedBalloon, BalloonElsewhere());
        // Only the carried tank is gone: one put back while a balloon is about lies in the closet.
        HideIfGone(Cruise::HeliumTank);
    } else {
        // A closed closet hides its contents whatever their own state; ClickCloset works out what
        // is inside when it opens.
        for (const char* hidden : {"ClosetOpen", Cruise::HeliumTank, Cruise::DeflatedBalloon}) HideItem(hidden);
    }
    HideIfGone(Cruise::Tuner);
    HideIfGone(Cruise::ThreadRoll);
    // With the band present, the instruments it will leave behind are hidden and the loop starts.
    // Once BandLeft is set no performance starts, so playing stays false.
    if (!Flag(Keys::BandLeft)) {
        Show("GuitarSpot", false);
        for (const char* hidden : {"Guitar", "Drums"}) Tools::InitSpriteFadedOut(hidden);
        StartPerformance();
    } else {
        for (const char* member : {Cruise::Guitarist, Cruise::Drummer, Cruise::Singer}) RemoveCharacter(member);
        for (const char* hidden : {"Shadows", "Cable1", "Cable2"}) Tools::InitSpriteFadedOut(hidden);
    }
}

// The performance.

void CruiseTheatreManager::StartPerformance() { playingArtists = StartRoutine(PlayArtists()); }

void CruiseTheatreManager::StopPerformance() {
    // The pending call has to go as well as the routine: EventOnEnd would otherwise start a new
    // performance after the band was stopped or the room left.
    CancelInvoke(kEventOnEnd);
    if (playingArtists.IsRunning()) StopRoutine(playingArtists);
    playingArtists = {};
    playing = false;
    StopTrack(MusicFx::TheatreSong);
}

Engine::Routine CruiseTheatreManager::PlayArtists() {
    playing = false;
    // The integer range leaves out its upper end, hence the + 1: with MaxPause 5 the call is
    // Range(0, 6) and the pause lasts 0, 1, 2, 3, 4 or 5 seconds.
    co_await Engine::WaitForSeconds(static_cast<float>(Engine::Random::Range(0, MaxPause + 1)));
    playing = true;
    if (SoundsManager* sounds = SoundsManager::Instance()) sounds->PlayMusic(MusicFx::TheatreSong, 1.0f, false);
    // The clip is loaded here only for its length, which sets when EventOnEnd comes; the sound
    // itself is played through SoundsManager.
    auto song = Engine::AudioClip::Load(kSong);
    Invoke(kEventOnEnd, song ? song->length() : 0.0f);
    Animate(singer, "playing", true);
    // The waits add up from the start of the song: drummer in at 10.1 s, guitarist at 12.1, both
    // pause at 85.1, drummer back at 94.1, guitarist at 96.1. Changing one wait shifts every later
    // entry.
    co_await Engine::WaitForSeconds(10.1f);
    Animate(drummer, "playing", true);
    co_await Engine::WaitForSeconds(2.0f);
    Animate(guitarist, "playing", true);
    co_await Engine::WaitForSeconds(73.0f);
    Animate(guitarist, "static", false);
    Animate(drummer, "static", false);
    co_await Engine::WaitForSeconds(9.0f);
    Animate(drummer, "playing", true);
    co_await Engine::WaitForSeconds(2.0f);
    Animate(guitarist, "playing", true);
}

void CruiseTheatreManager::EventOnEnd() {
    for (const auto* member : {&singer, &drummer, &guitarist}) Animate(*member, "static", false);
    // If the song is shorter than the animation schedule, the old routine is still waiting here
    // and would go on animating the musicians during the next round. The new run of PlayArtists
    // sets playing to false itself.
    if (playingArtists.IsRunning()) StopRoutine(playingArtists);
    StartPerformance();
}

void CruiseTheatreManager::UseDishOnBand() {
    // This also refuses a second bang, because StopPerformance clears playing as the first one
    // takes effect.
    if (!playing) return Shout("wait.to.band.to.play");
    // The matching ReleaseActions is in TimePassedEnd, so each step between here and there has to
    // lead on to the next or actions stay held.
    HoldActions();
    SetProgressFlag(Keys::BandLeft, 1.0f);
    SoundsManager::PlayEffect(SoundFx::MetalTrayHit);
    StartRoutine(AngryArtists());
}

Engine::Routine CruiseTheatreManager::AngryArtists() {
    StopPerformance();
    Animate(guitarist, "static-head", false);
    Animate(singer, "static-head", false);
    Animate(drummer, "static", false);
    co_await Engine::WaitForSeconds(1.0f);
    Animate(singer, "talk-head", true, 1);
    ShowDialog("guitarist.angry");
}

void CruiseTheatreManager::ExitBandConversation() {
    Animate(singer, "static", false);
    // Two callbacks split the work: the first changes the stage, the second comments on it and
    // gives actions back.
    ShowTimePassed(kBandGoneMinutes, [this] { MiddleCallback(); }, [this] { TimePassedEnd(); }, kBandGoneHold);
}

void CruiseTheatreManager::MiddleCallback() {
    // Has to give the same picture as the BandLeft branch of RestoreSceneState, only without a
    // reload; a change to one belongs in the other. The fades take 0 seconds, so the swap is
    // immediate.
    for (const char* member : {Cruise::Guitarist, Cruise::Drummer, Cruise::Singer}) RemoveCharacter(member);
    // The guitar and the drums stay behind, as a new entry shows them.
    for (const char* left : {"Guitar", "Drums"}) Tools::FadeInSprite(left, PrefsKeys::SceneElements, 0.0f);
    for (const char* gone : {"Shadows", "Cable1", "Cable2"}) Tools::FadeOutSprite(gone, 0.0f);
    Tools::SetObjectActive("GuitarSpot", PrefsKeys::Spotlights);
}

void CruiseTheatreManager::TimePassedEnd() {
    Shout("band.left.comment");
    ReleaseActions();
}

// The closet.

void CruiseTheatreManager::ClickCloset() {
    if (opening) return;
    opening = true;
    // The old state and the contents are read before anything changes. Example: closet closed,
    // tank held, balloon untouched: open and tank are false and balloon is true, so only the
    // balloon fades in and gets its spot, and ClosetOpen becomes true.
    const bool open = Flag(Keys::ClosetOpen);
    const bool tank = !Held(Cruise::HeliumTank);
    const bool balloon = !BalloonElsewhere();
    if (open) {
        SoundsManager::PlayEffect(SoundFx::DoorCabinetClose);
        Tools::FadeOutSprite("ClosetOpen", General::FadeSpeed, Engine::Bind(this, &CruiseTheatreManager::ClosetDone));
        for (const auto& [item, shown] : {std::pair{Cruise::HeliumTank, tank}, std::pair{Cruise::DeflatedBalloon, balloon}}) {
            if (!shown) continue;
            Tools::FadeOutSprite(item);
            Show(std::string(item) + PrefsKeys::Spot, false);
        }
    } else {
        SoundsManager::PlayEffect(SoundFx::DoorCabinetOpen);
        Tools::FadeInSprite("ClosetOpen", PrefsKeys::SceneElements, Engine::Bind(this, &CruiseTheatreManager::ClosetDone));
        for (const auto& [item, shown] : {std::pair{Cruise::HeliumTank, tank}, std::pair{Cruise::DeflatedBalloon, balloon}}) {
            if (!shown) continue;
            Tools::FadeInSprite(item, PrefsKeys::Items);
            Tools::SetObjectActive(std::string(item) + PrefsKeys::Spot, PrefsKeys::Spotlights);
        }
    }
    // Stored at once, while the fade still runs; opening blocks another tap until ClosetDone.
    SetFlag(Keys::ClosetOpen, !open);
}

void CruiseTheatreManager::ClosetDone() { opening = false; }

void CruiseTheatreManager::ReturnHelium() {
    if (!Flag(Keys::ClosetOpen)) return Shout("closet.closed");
    ReturnItem(Cruise::HeliumTank, true);
}

// Pick-ups and taps.

void CruiseTheatreManager::PickUpHeliumTank() { PickUpItem(Cruise::HeliumTank, true); }
void CruiseTheatreManager::PickUpBalloon() { PickUpItem(Cruise::DeflatedBalloon, true); }
void CruiseTheatreManager::PickUpThreadRoll() { PickUpItem(Cruise::ThreadRoll, true); }

void CruiseTheatreManager::PickUpTuner() {
    // The tuner can be taken only after the band has gone, which makes driving it off a
    // precondition.
    if (!Flag(Keys::BandLeft)) return Shout("band.right.there");
    PickUpItem(Cruise::Tuner, true);
}

void CruiseTheatreManager::ClickGuitarist() { Shout("theatre.hit.guitarist"); }
void CruiseTheatreManager::ClickDrummer() { Shout("theatre.hit.drummer"); }
void CruiseTheatreManager::ClickSinger() { Shout("theatre.hit.singer"); }

void CruiseTheatreManager::DoCombination(GridItem* item1, Interactable* item2) {
    // A null item1 becomes an empty name. The lambda below keeps its own copy of the name.
    const std::string item = item1 ? item1->itemName : std::string();
    // After success these items go back wherever they are used, as item2 is not looked at; the
    // tank still needs the open closet, which ReturnHelium checks.
    if (Flag(PrefsKeys::Success)) {
        if (item == Cruise::Tuner || item == Cruise::ThreadRoll) return ReturnItem(item, true);
        if (item == Cruise::HeliumTank) return ReturnHelium();
    }
    const auto balloonBack = [this, item] {
        if (!Flag(Keys::ClosetOpen)) return Shout("closet.closed");
        // The closet takes back only the deflated form. Example: HeliumBalloonThread is removed
        // from the inventory first and DeflatedBalloon is returned in its place.
        if (item != Cruise::DeflatedBalloon) HUD::Instance()->RemoveItem(item);
        // The balloon comes back empty, and its return counts like any other.
        ReturnItem(Cruise::DeflatedBalloon, true);
    };
    const auto tray = [] { Shout("use.tray.on.band"); };
    const auto record = [] { Shout("use.soundrecorder.on.band"); };
    const auto dish = [this] { UseDishOnBand(); };
    std::vector<Use> chain = {
        {Cruise::HeliumTank, Cruise::BarCloset, [this] { ReturnHelium(); }},
        {Cruise::ThreadRoll, Cruise::BarTable, [this] { ReturnItem(Cruise::ThreadRoll, true); }},
        {Cruise::HeliumBalloonThread, Cruise::BarCloset, balloonBack},
        {Cruise::DeflatedBalloon, Cruise::BarCloset, balloonBack},
        {Cruise::Spoon, Cruise::Stage, tray},
        {Cruise::Dish, Cruise::Stage, tray},
        {Cruise::DishSpoon, Cruise::Stage,
         [this] {
             // With the band gone playing is false, so without this test UseDishOnBand would ask
             // the player to wait for a band that is not coming.
             if (Flag(Keys::BandLeft)) return Shout("band.has.left");
             UseDishOnBand();
         }},
    };
    // Dish or spoon alone only earns a hint; the two joined as DishSpoon drive the band off.
    for (const char* member : {Cruise::Drummer, Cruise::Guitarist, Cruise::Singer}) {
        chain.push_back({Cruise::SoundRecorder, member, record});
        chain.push_back({Cruise::Dish, member, tray});
        chain.push_back({Cruise::Spoon, member, tray});
        chain.push_back({Cruise::DishSpoon, member, dish});
    }
    RunChain(GetCombination(item1, item2), chain);
}

// Leaving: the song stays behind, whichever way the room ends.

void CruiseTheatreManager::OnDestroy() {
    CruiseManager::OnDestroy();
    StopTrack(MusicFx::TheatreSong);
}

void CruiseTheatreManager::Leave(const std::string& scene) {
    if (InCutScene()) return;
    // Stopped before the scene change, so that EventOnEnd cannot start the song again on the way
    // out.
    StopPerformance();
    GoTo(scene, SoundFx::Footsteps);
}

void CruiseTheatreManager::ToLobby() { Leave(Scenes::CruiseMainHall); }
void CruiseTheatreManager::ToCasino() { Leave(Scenes::CruiseCasino); }
