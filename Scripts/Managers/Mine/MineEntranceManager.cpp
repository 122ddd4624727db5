/*
 * Runs the mine entrance, with an excavator that can be given a flat tyre and a container that can
 * be jacked up to fake an earthquake. The jack links the two: it is taken from under the
 * excavator, put under the container through DoCombination and worked by ClickJack. Both events
 * hold player actions, run through delayed steps or a routine, change the room behind a
 * time-passed screen and release the actions in its end callback. Flags record the results, from
 * which RestoreSceneState rebuilds the room, while ToMine and Office decide whether the player may
 * go in.
 */
#include "Scripts/Managers/Mine/MineEntranceManager.h"

#include "Engine/GameObject.h"
#include "Engine/Time.h"
#include "Engine/TrackEntry.h"
#include "Engine/Tweens.h"
#include "Engine/TypeRegistry.h"
#include "Scripts/Constants/General.h"
#include "Scripts/Constants/Items/Mine.h"
#include "Scripts/Constants/Prefs/PrefsKeys.h"
#include "Scripts/Constants/Prefs/PrefsKeysMine.h"
#include "Scripts/Constants/Scenes.h"
#include "Scripts/Model/Combinations.h"
#include "Scripts/Model/Interactable.h"
#include "Scripts/Singletons/HUD.h"
#include "Scripts/Utils/Tools.h"

ENGINE_REGISTER_COMPONENT(MineEntranceManager);

namespace {

using P = PrefsKeysMine;
// Cutscene is called at step 13, so fewer than 14 steps would never open the time-passed screen,
// and the actions held by ClickJack would not be released.
constexpr int kSteps = 15;
// Names the scene object in SetJack and is also the target name in DoCombination, so the two must
// stay equal.
constexpr const char* kContainerDown = "ContainerDown";
constexpr const char* kExcavatorNoJack = "ExcavatorNoWheelNoJack";

void SetActive(const Engine::Ref<Engine::SkeletonAnimation>& s, bool active) {
    if (s) s->gameObject()->SetActive(active);
}

void Activate(const char* name, const char* parent) { Tools::SetObjectActive(name, parent); }

// An object shown or hidden at once, whatever its fade.
void ShowNow(const char* name, const char* parent) {
    if (Engine::GameObject* o = Tools::SetObjectActive(name, parent)) Tools::FadeInSprite(o, 0.0f);
}

}  // namespace

// MoveBulldozer, FlatTire and TriggerAlarm are started through Invoke by the names given here; a
// renamed method needs both places changed.
void MineEntranceManager::Describe(Engine::TypeInfo& t) {
    t.Inherit<MineBaseManager>();
    t.Field("miner1", &MineEntranceManager::miner1);
    t.Field("miner2", &MineEntranceManager::miner2);
    t.Field("miner3", &MineEntranceManager::miner3);
    t.Field("bulldozer", &MineEntranceManager::bulldozer);
    t.Operation("PickUpPliers", &MineEntranceManager::PickUpPliers);
    t.Operation("ClickExcavator", &MineEntranceManager::ClickExcavator);
    t.Operation("ClickPikes", &MineEntranceManager::ClickPikes);
    t.Operation("PickUpJackExcavator", &MineEntranceManager::PickUpJackExcavator);
    t.Operation("ClickJack", &MineEntranceManager::ClickJack);
    t.Operation("Back", &MineEntranceManager::Back);
    t.Operation("ToMine", &MineEntranceManager::ToMine);
    t.Operation("Office", &MineEntranceManager::Office);
    t.Operation("MoveBulldozer", &MineEntranceManager::MoveBulldozer);
    t.Operation("FlatTire", &MineEntranceManager::FlatTire);
    t.Operation("MiddleCallbackFlat", &MineEntranceManager::MiddleCallbackFlat);
    t.Operation("TimePassedEndFlat", &MineEntranceManager::TimePassedEndFlat);
    t.Operation("TriggerBossWarning", &MineEntranceManager::TriggerBossWarning);
    t.Operation("TriggerAlarm", &MineEntranceManager::TriggerAlarm);
    t.Operation("Cutscene", &MineEntranceManager::Cutscene);
    t.Operation("MiddleCallback", &MineEntranceManager::MiddleCallback);
    t.Operation("TimePassedEnd", &MineEntranceManager::TimePassedEnd);
    t.Operation("ExitMinerConversation", &MineEntranceManager::ExitMinerConversation);
    t.Operation("ExitBossConversation", &MineEntranceManager::ExitBossConversation);
}

void MineEntranceManager::StartUp() {
    MineBaseManager::StartUp();
    // A message left for this room; the flag is cleared so that it is spoken once.
    if (Flag(P::ShowNeedMapMessage)) {
        Shout("need.map");
        SetFlag(P::ShowNeedMapMessage, false);
    }
    // Starts the ambience only if it is not running yet, so that coming from a room with the same
    // music does not restart it.
    if (SoundsManager* sounds = SoundsManager::Instance())
        if (!sounds->IsPlaying(MusicFx::AmbientBeach)) sounds->PlayMusic(MusicFx::AmbientBeach, 0.2f, true);
    RestoreSceneState();
}

void MineEntranceManager::RestoreSceneState() {
    if (Held(Mine::Jack) || !Flag(P::JackUsed)) {
        for (const char* o : {"JackUp", "Jack", "ContainerUp"}) Tools::InitSpriteFadedOut(o);
        Tools::SetObjectInactive("JackSpot");
    }
    // The excavator has three states: flat without the jack, flat and standing on the jack, or
    // whole. Each branch hides what belongs to the other two, and the animated bulldozer remains
    // only in the whole state.
    if (Flag(P::ExcavatorFlatTireNoJack)) {
        Tools::SetObjectInactive("JackExcavator");
        Tools::SetObjectInactive("JackExcavatorSpot");
        SetActive(bulldozer, false);
        Tools::InitSpriteFadedOut("ExcavatorNoWheelJack");
    } else if (Flag(P::ExcavatorFlatTire)) {
        SetActive(bulldozer, false);
        Tools::InitSpriteFadedOut("ExcavatorNoWheelNoJack");
    } else {
        Tools::SetObjectInactive("JackExcavator");
        Tools::SetObjectInactive("JackExcavatorSpot");
        for (const char* o : {kExcavatorNoJack, "ExcavatorNoWheelJack", "Wheel"}) Tools::InitSpriteFadedOut(o);
        Tools::SetObjectInactive("WheelSpot");
    }
    // A placed jack is found lowered, whatever position the earthquake stopped in.
    if (Flag(P::JackUsed)) {
        Tools::InitSpriteFadedOut("JackUp");
        Tools::InitSpriteFadedOut("ContainerUp");
    }
    minersThere_ = Flag(P::EarthquakeFaked);
    if (!minersThere_) {
        for (auto* m : {&miner1, &miner2, &miner3}) SetActive(*m, false);
        Tools::SetObjectInactive("Miners");
        Tools::SetObjectInactive("MinersSpot");
    }
    // The miners are set up even when absent, because MiddleCallback can bring them in later
    // without another restore. Until then minersThere_ keeps Update away from them.
    miner1State_ = {miner1, 4};
    miner2State_ = {miner2, 4};
    miner3State_ = {miner3, 3};
    for (RoomCharacter* m : {&miner1State_, &miner2State_, &miner3State_}) {
        m->lipSync = false;
        WatchCharacter(*m);
    }
    // The arm animations play once; their end allows Update to start the next one.
    if (Engine::SkeletonAnimation* b = bulldozer.Get())
        b->onComplete.Subscribe(Engine::BindTo(this, [this](Engine::TrackEntry&) { animatingBulldozer_ = false; }));
    // The two flags exclude each other, so a flat tyre means either of them.
    const bool flat = Flag(P::ExcavatorFlatTire) || Flag(P::ExcavatorFlatTireNoJack);
    const bool pulled = Flag(P::PikesPickedFromWheel);
    if (pulled || Held(Mine::Pikes) || !Flag(P::PikesUsed) || flat) Tools::InitSpriteFadedOut(Mine::Pikes);
    // The pikes in the wheel show only with a flat tyre, and until they are pulled out.
    if (!flat || pulled || Held(Mine::Pikes)) Tools::InitSpriteFadedOut("PikesWheel");
    if (Held(Mine::Pliers)) HideItem(Mine::Pliers);
}

void MineEntranceManager::Update() {
    const float dt = Engine::Time::deltaTime();
    if (minersThere_)
        for (RoomCharacter* m : {&miner1State_, &miner2State_, &miner3State_}) UpdateCharacter(*m, dt);
    Engine::SkeletonAnimation* b = bulldozer.Get();
    // FlatTyre sets stopBulldozer, so that the idle arm does not replace the "running" animation
    // of the drive.
    if (stopBulldozer || !b || !b->gameObject()->activeInHierarchy()) return;
    const int before = static_cast<int>(timeBulldozer_);
    timeBulldozer_ += dt;
    const int whole = static_cast<int>(timeBulldozer_);
    // Acts once when the clock enters a second divisible by 5. Going from 4.99 to 5.01 changes the
    // whole part from 4 to 5 and switches the arm; at 5.03 it is still 5 and nothing happens. An
    // arm still in motion skips its turn until the next multiple.
    if (whole == before || whole % 5 != 0 || animatingBulldozer_) return;
    Engine::SkeletonAnimation::EntryPtr current = b->GetCurrent(0);
    // With nothing playing on the track, moving is false and the arm begins with "arm-moving".
    const bool moving = current && current->animationName() == "arm-moving";
    b->SetAnimation(0, moving ? "arm-static" : "arm-moving", false);
    animatingBulldozer_ = true;
}

void MineEntranceManager::PickUpPliers() { PickUpItem(Mine::Pliers, true, true); }

void MineEntranceManager::ClickExcavator() {
    // No remark while the jack is being put back, as the sprites are changing over.
    if (movingJack) return;
    if (Flag(P::ExcavatorFlatTireNoJack))
        Shout("excavator.no.jack");
    else if (Flag(P::ExcavatorFlatTire))
        Shout("excavator.jack");
    else
        Shout("excavator.generic");
}

void MineEntranceManager::ClickPikes() {
    if (pickingPikes) return;
    // The briefcase first: refused pikes stay in the wheel.
    if (!HUD::Instance()->AddItem(Mine::Pikes, true, true, false)) return;
    // Set only after the briefcase took the pikes; set earlier, a refusal would leave it on, with
    // no fade to clear it.
    pickingPikes = true;
    SetFlag(P::PikesPickedFromWheel, true);
    Tools::FadeOutSprite("PikesWheel", General::FadeSpeed, Engine::BindTo(this, [this] { pickingPikes = false; }));
    // The beach hides its pikes while this flag is set, so clearing it lets them appear there
    // again after a return.
    SetFlag(P::PikesUsed, false);
}

void MineEntranceManager::PickUpJackExcavator() {
    if (pickingUp) return;
    SoundsManager::PlayEffect(SoundFx::Hit1);
    // The briefcase first: a refused jack stays under the excavator, which keeps standing on it.
    if (!HUD::Instance()->AddItem(Mine::Jack, true, true, false)) return;
    pickingUp = true;
    Tools::SetObjectInactive("JackExcavator");
    Tools::SetObjectInactive("JackExcavatorSpot");
    // The two flags are swapped together to keep exactly one of them set; JackBackUnderExcavator
    // does the reverse.
    SetFlag(P::ExcavatorFlatTire, false);
    SetFlag(P::ExcavatorFlatTireNoJack, true);
    Tools::FadeOutSprite("ExcavatorNoWheelJack", General::FadeSpeed,
                         Engine::BindTo(this, [this] { pickingUp = false; }));
    Tools::FadeInSprite("ExcavatorNoWheelNoJack", PrefsKeys::SceneElements);
}

void MineEntranceManager::ClickJack() {
    // EarthquakeFaked is set as soon as the earthquake starts, so without this guard a second
    // click during it would take the jack away.
    if (earthquakeProgress) return;
    // After the earthquake a click takes the jack back; before it, a click starts the earthquake.
    if (Flag(P::EarthquakeFaked)) {
        // The briefcase first: a refused jack stays under the container.
        if (!PickUpItem(Mine::Jack, true, true)) return;
        SetFlag(P::JackUsed, false);
        Tools::InitSpriteFadedOut("Jack");
        return;
    }
    // Every tap stays off until the time-passed screen has ended, so that nobody leaves the room
    // while the panel still runs the room's callbacks.
    HoldActions();
    SetProgressFlag(P::EarthquakeFaked, 3.0f);
    StartRoutine(DoEarthquake());
}

// Shows one position of jack and container. Both pairs of sprites change together, as the raised
// jack belongs to the raised container.
void MineEntranceManager::SetJack(bool raised) {
    auto at = [](const char* name, bool shown) {
        if (shown)
            ShowNow(name, PrefsKeys::SceneElements);
        else
            Tools::InitSpriteFadedOut(name);
    };
    at("Jack", !raised);
    at("JackUp", raised);
    at(kContainerDown, !raised);
    at("ContainerUp", raised);
}

Engine::Routine MineEntranceManager::DoEarthquake() {
    earthquakeProgress = true;
    for (int step = 0; step < kSteps; ++step) {
        SetJack(down);
        if (step == 3) TriggerBossWarning();
        if (step == 13) Cutscene();
        down = !down;
        SoundsManager::PlayEffect(SoundFx::Jack);
        co_await Engine::WaitForSeconds(0.5f);
    }
}

void MineEntranceManager::TriggerBossWarning() {
    General::ActionsInactive = true;
    ShowDialog("boss.alarm");
    Invoke("TriggerAlarm", 2.0f);
}

void MineEntranceManager::TriggerAlarm() {
    // The earthquake's hold keeps the taps off until its time-passed screen has ended.
    if (!earthquakeProgress) General::ActionsInactive = false;
    SoundsManager::PlayEffect(SoundFx::SirenTsunami);
}

void MineEntranceManager::Cutscene() {
    HUD::Instance()->ShowTimePassed(Tools::GetString("minutes_later", {"15"}),
                                    Engine::Bind(this, &MineEntranceManager::MiddleCallback),
                                    Engine::Bind(this, &MineEntranceManager::TimePassedEnd), 3);
}

void MineEntranceManager::MiddleCallback() {
    if (DialogController* dialog = HUD::Instance()->dialogController.Get()) dialog->ClickEmpty();
    // Changes the room behind the time-passed screen. minersThere_ is set along with the
    // skeletons, so Update starts to animate them.
    for (auto* m : {&miner1, &miner2, &miner3}) SetActive(*m, true);
    minersThere_ = true;
    Activate("MinersSpot", PrefsKeys::Spotlights);
    Activate("Miners", PrefsKeys::SceneElements);
    // Sets the lowered position itself, whatever position the pumping last showed.
    SetJack(false);
}

void MineEntranceManager::TimePassedEnd() {
    // The one place where the earthquake ends: clicks on the jack work again and the hold from
    // ClickJack is released.
    earthquakeProgress = false;
    ReleaseActions();
}

// The flat tyre.

void MineEntranceManager::FlatTyre() {
    HoldActions();
    HUD::Instance()->RemoveItem(Mine::Pikes);
    SetFlag(P::PikesUsed, true);
    Tools::AddProgressPref(P::PikesUsed, 2.0f);
    Tools::FadeInSprite(Mine::Pikes, PrefsKeys::SceneElements);
    // Set at the start, so a later entry finds the excavator on its jack.
    SetFlag(P::ExcavatorFlatTire, true);
    SoundsManager::PlayEffect(SoundFx::Textile1);
    stopBulldozer = true;
    StartRoutine(PlayBeeps());
    Invoke("MoveBulldozer", 1.0f);
}

Engine::Routine MineEntranceManager::PlayBeeps() {
    if (SoundsManager* sounds = SoundsManager::Instance()) sounds->PlaySound(SoundFx::TruckReverse, 0.5f);
    co_await Engine::WaitForSeconds(1.0f);
    if (SoundsManager* sounds = SoundsManager::Instance()) sounds->PlaySound(SoundFx::TruckReverse, 0.5f);
}

void MineEntranceManager::MoveBulldozer() {
    if (Engine::SkeletonAnimation* b = bulldozer.Get()) {
        b->SetAnimation(0, "running", true);
        // The drive takes 1.5 seconds but FlatTire comes after 1, so the time-passed screen is
        // requested half a second before the bulldozer arrives.
        Engine::Tweens::Move(b->gameObject(), {4.99f, -3.09f, 0.0f}, 1.5f)
            .OnComplete(Engine::BindTo(this, [this] {
                if (Engine::SkeletonAnimation* s = bulldozer.Get()) s->SetEmptyAnimation(0, 0.0f);
            }));
    }
    // Outside the condition, so that the scene goes on without a bulldozer; otherwise the actions
    // held by FlatTyre would not be released.
    Invoke("FlatTire", 1.0f);
}

void MineEntranceManager::FlatTire() {
    HUD::Instance()->ShowTimePassed(Tools::GetString("minutes_later", {"10"}),
                                    Engine::Bind(this, &MineEntranceManager::MiddleCallbackFlat),
                                    Engine::Bind(this, &MineEntranceManager::TimePassedEndFlat), 3);
    ShowDialog("miner.angry");
    SoundsManager::PlayEffect(SoundFx::FlatTire);
}

// Puts the broken excavator in place of the bulldozer: the pikes move from the ground to the
// wheel, and the jack becomes a target of its own with a marker.
void MineEntranceManager::MiddleCallbackFlat() {
    if (DialogController* dialog = HUD::Instance()->dialogController.Get()) dialog->ClickEmpty();
    Tools::InitSpriteFadedOut(Mine::Pikes);
    SetActive(bulldozer, false);
    ShowNow("Wheel", PrefsKeys::SceneElements);
    ShowNow("PikesWheel", PrefsKeys::SceneElements);
    Tools::FadeInSprite("ExcavatorNoWheelJack", PrefsKeys::SceneElements);
    Activate("WheelSpot", PrefsKeys::Spotlights);
    Activate("JackExcavatorSpot", PrefsKeys::Spotlights);
    Activate("JackExcavator", PrefsKeys::SceneElements);
}

void MineEntranceManager::TimePassedEndFlat() {
    Shout("excavator.driver.gone");
    // Matches the HoldActions in FlatTyre.
    ReleaseActions();
}

// Ways out.

void MineEntranceManager::Back() {
    if (!General::ActionsInactive) Tools::LoadScene(Scenes::MineParking, SoundFx::Footsteps);
}

void MineEntranceManager::ToMine() {
    if (General::ActionsInactive) return;
    // The map is asked for first, so a player without map and mameluke gets a remark and not a
    // loss. With the map, a missing mameluke loses the game, or after the win brings just a
    // remark.
    if (!Held(Mine::Map)) {
        Shout("need.map");
    } else if (Held(Mine::Mameluke)) {
        StopBeachAmbience();
        LoadSceneArriving(Scenes::MineRoad, SoundFx::MineCart, [] { Tools::SetPrefInt(P::CurrentNode, 1); });
    } else if (Flag(PrefsKeys::Success)) {
        Shout("should.wear.mameluke");
    } else {
        LoseNow(5);
    }
}

// The same rule as for the mine, but without the map.
void MineEntranceManager::Office() {
    if (General::ActionsInactive) return;
    if (Held(Mine::Mameluke)) {
        StopBeachAmbience();
        Tools::LoadScene(Scenes::MineOffice, SoundFx::DoorMetalOpen);
    } else if (Flag(PrefsKeys::Success)) {
        Shout("office.no.mameluke");
    } else {
        LoseNow(4);
    }
}

void MineEntranceManager::ExitMinerConversation() {}

void MineEntranceManager::ExitBossConversation() {}

// Undoes PickUpJackExcavator: sprites, marker and both flags return to the state with the jack in
// place, from which it can be taken again. movingJack silences ClickExcavator until the fade ends.
void MineEntranceManager::JackBackUnderExcavator() {
    movingJack = true;
    HUD::Instance()->RemoveItem(Mine::Jack);
    Tools::FadeInSprite("ExcavatorNoWheelJack", PrefsKeys::SceneElements);
    Tools::FadeOutSprite("ExcavatorNoWheelNoJack", General::FadeSpeed,
                         Engine::BindTo(this, [this] { movingJack = false; }));
    Activate("JackExcavator", PrefsKeys::SceneElements);
    Activate("JackExcavatorSpot", PrefsKeys::Spotlights);
    SetFlag(P::ExcavatorFlatTire, true);
    SetFlag(P::ExcavatorFlatTireNoJack, false);
    Tools::AddReturnProgressPref(Mine::Jack);
    SoundsManager::PlayEffect(SoundFx::Jack);
}

void MineEntranceManager::DoCombination(GridItem* item1, Interactable* item2) {
    if (!item1 || !item2) return;
    const std::string key = GetCombination(item1, item2);
    auto is = [&key](const char* a, const char* b) { return Combinations::Equals(key, a, b); };
    // After the win the pliers go back whatever they are used on; before it, using them on the
    // lowered container returns them.
    if ((Flag(PrefsKeys::Success) && item1->itemName == Mine::Pliers) || is(Mine::Pliers, kContainerDown)) {
        ReturnItem(Mine::Pliers, true);
    } else if (is(Mine::Jack, kContainerDown)) {
        HUD::Instance()->RemoveItem(Mine::Jack);
        Tools::AddProgressPref(P::JackUsed, 2.0f);
        // Makes a later entry show the jack under the container; ClickJack clears it when the jack
        // is taken back.
        SetFlag(P::JackUsed, true);
        SoundsManager::PlayEffect(SoundFx::Jack);
        Tools::FadeInSprite("Jack", PrefsKeys::SceneElements);
        Activate("JackSpot", PrefsKeys::Spotlights);
    } else if (is(Mine::Jack, kExcavatorNoJack)) {
        JackBackUnderExcavator();
    } else if (is(Mine::Pikes, Mine::Excavator)) {
        FlatTyre();
    } else {
        CombinationFailed();
    }
}
