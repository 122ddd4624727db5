/*
 * Sets up the miner's room from two saved flags and handles what is done to the miner and the
 * mallet. RestoreSceneState picks one of three states: the miner at work, gone, or dead. While he
 * works, Update drives his character state and a skeleton event plays the mining sound. The same
 * two flags decide whether PickUpMallet hands over the mallet or opens a dialog. Using the pikes
 * on him moves the room from the first state to the last during the visit.
 */
#include "Scripts/Managers/Mine/MineZoneAManager.h"

#include "Engine/GameObject.h"
#include "Engine/SkeletonData.h"
#include "Engine/Time.h"
#include "Engine/TrackEntry.h"
#include "Engine/TypeRegistry.h"
#include "Scripts/Constants/Items/Mine.h"
#include "Scripts/Constants/Prefs/PrefsKeys.h"
#include "Scripts/Constants/Prefs/PrefsKeysMine.h"
#include "Scripts/Model/Combinations.h"
#include "Scripts/Model/Interactable.h"
#include "Scripts/Singletons/HUD.h"
#include "Scripts/Utils/Tools.h"

ENGINE_REGISTER_COMPONENT(MineZoneAManager);

namespace {
using P = PrefsKeysMine;
constexpr const char* kMiner = "Miner";
}  // namespace

void MineZoneAManager::Describe(Engine::TypeInfo& t) {
    t.Inherit<MineBaseManager>();
    t.Field("worker", &MineZoneAManager::worker);
    t.Operation("HandleEvent", &MineZoneAManager::HandleEvent);
    t.Operation("PickUpMallet", &MineZoneAManager::PickUpMallet);
    t.Operation("ClickWorker", &MineZoneAManager::ClickWorker);
    t.Operation("ShowMinerOptions", &MineZoneAManager::ShowMinerOptions);
    t.Operation("ExitMinerConversation", &MineZoneAManager::ExitMinerConversation);
}

void MineZoneAManager::StartUp() {
    MineBaseManager::StartUp();
    Tools::PlayProgressTune();
    RestoreSceneState();
    SetProgressFlag(P::ZoneADiscovered, 1.0f);
}

void MineZoneAManager::RestoreSceneState() {
    if (Held(Mine::Mallet)) HideItem(Mine::Mallet);
    // Stays false in the two states without a living miner, which keeps Update from driving him.
    workerThere_ = false;
    auto workerGone = [this] {
        if (worker) worker->gameObject()->SetActive(false);
        Tools::SetObjectInactive("MinerSpot");
    };
    // Tested before MinerKilled, so with both flags set the room shows neither the miner nor his
    // body.
    if (Flag(P::EarthquakeFaked)) {
        workerGone();
        Tools::SetObjectInactive("DeadMinerSpot");
        Tools::InitSpriteFadedOut("DeadMiner");
    } else if (!Flag(P::MinerKilled)) {
        Tools::SetObjectInactive("DeadMinerSpot");
        Tools::InitSpriteFadedOut("DeadMiner");
        workerThere_ = true;
        workerState_ = {worker, 4};
        WatchCharacter(workerState_);
        // Without a worker the subscription is skipped and the room merely lacks the mining sound.
        if (Engine::SkeletonAnimation* w = worker.Get())
            w->onEvent.Subscribe(Engine::BindTo(this, [this](Engine::TrackEntry&, const Engine::SkeletonEvent& e) {
                HandleEvent(e.name);
            }));
    } else {
        workerGone();
    }
}

void MineZoneAManager::Update() {
    if (workerThere_) UpdateCharacter(workerState_, Engine::Time::deltaTime());
}

void MineZoneAManager::HandleEvent(const std::string& name) {
    // Events with other names are ignored.
    if (name == "sound") SoundsManager::PlayEffect(SoundFx::Mining);
}

// Either flag means that nobody is at work beside the toolbox any more; until then a click leads
// to talk and the mallet stays.
void MineZoneAManager::PickUpMallet() {
    if (Flag(P::MinerKilled) || Flag(P::EarthquakeFaked))
        PickUpItem(Mine::Mallet, true, false);
    else
        ShowDialog("miner.mallet");
}

void MineZoneAManager::ClickWorker() { TalkToCharacter(workerState_, kMiner, "hit.miner", "miner.options"); }

void MineZoneAManager::ShowMinerOptions() {
    ShowOptions("miner.options");
}

void MineZoneAManager::ExitMinerConversation() { workerState_.stopAnimation = false; }

void MineZoneAManager::DoCombination(GridItem* item1, Interactable* item2) {
    // Both are needed to build the key, and item1 is also read directly below.
    if (!item1 || !item2) return;
    const std::string key = GetCombination(item1, item2);
    auto is = [&key](const char* a, const char* b) { return Combinations::Equals(key, a, b); };
    // After success the mallet goes back whatever it is used on; before that it has to be the
    // toolbox.
    if ((Flag(PrefsKeys::Success) && item1->itemName == Mine::Mallet) || is(Mine::Mallet, Mine::Toolbox)) {
        ReturnItem(Mine::Mallet, true);
    } else if (is(Mine::Pikes, Mine::Miner)) {
        // Update must stop driving the miner before KillCharacter takes over his skeleton. The
        // MinerKilled flag makes a later restore leave his spot hidden and the mallet free.
        workerThere_ = false;
        Tools::SetObjectInactive("MinerSpot");
        Tools::SetObjectActive("DeadMinerSpot", PrefsKeys::Spotlights);
        SetFlag(P::MinerKilled, true);
        KillCharacter(worker.Get(), kMiner, "DeadMiner", 6, kMiner);
    } else {
        CombinationFailed();
    }
}
