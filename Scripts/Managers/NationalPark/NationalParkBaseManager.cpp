/*
 * Gives the park's rooms their common start-up, drifting clouds, travel map and briefcase helpers.
 * StartUp reads each cloud's x from the store under the name of its object, Update moves it in
 * memory, and WriteClouds puts it back when the room is left or the game loses focus, pauses or
 * quits. The next room's StartUp picks the values up, so the clouds go on from where they were.
 * Two flags guard the write: one says that a cloud was placed, the other that a position changed.
 */
#include "Scripts/Managers/NationalPark/NationalParkBaseManager.h"

#include "Engine/Random.h"
#include "Engine/Resources.h"
#include "Engine/Time.h"
#include "Engine/TypeRegistry.h"
#include "Scripts/Constants/Items/Common.h"
#include "Scripts/Constants/Items/NationalPark.h"
#include "Scripts/Constants/Missions.h"
#include "Scripts/Constants/Prefs/PrefsKeys.h"
#include "Scripts/Managers/NationalPark/NationalParkMapManager.h"
#include "Scripts/Singletons/HUD.h"
#include "Scripts/Singletons/SoundsManager.h"
#include "Scripts/Utils/Tools.h"

ENGINE_REGISTER_COMPONENT(NationalParkBaseManager);

namespace {
constexpr const char* kMapTemplate = "Prefabs/NationalPark/MapModal";
}  // namespace

void NationalParkBaseManager::Describe(Engine::TypeInfo& t) {
    t.Inherit<BaseManager>();
    t.Field("cloud1", &NationalParkBaseManager::cloud1);
    t.Field("cloud2", &NationalParkBaseManager::cloud2);
    t.Field("cloud3", &NationalParkBaseManager::cloud3);
    t.Field("cloud4", &NationalParkBaseManager::cloud4);
    t.Field("explosionSrpites", &NationalParkBaseManager::explosionSrpites);
    t.Operation("ShowMap", &NationalParkBaseManager::ShowMap);
}

// Forwards to the virtual StartUp, which is the one for a room to extend.
void NationalParkBaseManager::Start() { StartUp(); }

void NationalParkBaseManager::StartUp() {
    for (const auto& frame : explosionSrpites)
        if (frame) Tools::InitSpriteFadedOut(frame.Get(), true);
    for (int i = 0; i < 4; ++i) RestoreCloud(i);
    SoundsManager* sounds = SoundsManager::Instance();
    // A loop that already plays is left alone, so the birds do not start over from room to room.
    if (sounds && !sounds->IsPlaying(MusicFx::LoopBirds)) sounds->PlayMusic(MusicFx::LoopBirds, true);
    // Set before RestoreSceneState, so a room's restore can already use the grid.
    gridManager = HUD::Instance()->gridManager;
    RestoreSceneState();
}

// The index is not checked: callers must keep it within 0 to 3, in the order of the fields.
Engine::GameObject* NationalParkBaseManager::Cloud(int index) const {
    const Engine::Ref<Engine::GameObject>* clouds[] = {&cloud1, &cloud2, &cloud3, &cloud4};
    return clouds[index]->Get();
}

void NationalParkBaseManager::RestoreCloud(int index) {
    Engine::GameObject* cloud = Cloud(index);
    if (!cloud) return;
    // Only a position of the drift stands: one far off the sky would keep the cloud away for good.
    float x = 0.0f;
    if (auto stored = Tools::GetPrefFloatInRange(cloud->name(), kCloudStart, kCloudEnd, "a random position")) {
        x = *stored;
    } else {
        // A fresh mission: a whole position at random, kept from the first write on.
        x = static_cast<float>(Engine::Random::Range(-20, 20));
        // Marked as changed so that the random place is stored even in a room that keeps its
        // clouds still and never calls UpdateCloud.
        cloudsDirty_ = true;
    }
    cloudX_[index] = x;
    cloudNames_[index] = cloud->name();
    Engine::Vector3 p = cloud->transform().position();
    cloud->transform().SetPosition({x, p.y, 0.0f});
    cloudsPlaced_ = true;
}

void NationalParkBaseManager::UpdateCloud(int index, float dt) {
    Engine::GameObject* cloud = Cloud(index);
    if (!cloud) return;
    // The speeds are seconds per unit, hence the division: at 6 a cloud moves half a unit in 3
    // seconds and needs 240 seconds for the 40 units of sky, at 20 it needs 800.
    const float x = cloudX_[index] + dt / kCloudSpeeds[index];
    Engine::Vector3 p = cloud->transform().position();
    cloud->transform().SetPosition({x, p.y, 0.0f});
    // At 20.01 the cloud is drawn there once, while memory already holds -20 for the next frame.
    // The kept value therefore stays within the range that RestoreCloud accepts.
    cloudX_[index] = x > kCloudEnd ? kCloudStart : x;
    cloudsDirty_ = true;
}

// The positions live in memory and reach the store only on leaving, on pause, on focus loss and on
// quit: a write saves the whole store durably, which costs the frame many times its own work.
void NationalParkBaseManager::WriteClouds() {
    // If another mission is already current when the room goes, the positions are dropped.
    if (!cloudsPlaced_ || !cloudsDirty_ || Tools::GetCurrentMission() != Missions::NationalPark) return;
    cloudsDirty_ = false;
    // An empty name means that the cloud was missing at start-up, so it has no key to write under.
    for (int i = 0; i < 4; ++i)
        if (!cloudNames_[i].empty()) Tools::SetPrefFloat(cloudNames_[i], cloudX_[i]);
}

void NationalParkBaseManager::Update() {
    if (!MovesClouds()) return;
    const float dt = Engine::Time::deltaTime();
    for (int i = 0; i < 4; ++i) UpdateCloud(i, dt);
}

void NationalParkBaseManager::OnDestroy() {
    WriteClouds();
    BaseManager::OnDestroy();
}

void NationalParkBaseManager::OnApplicationFocus(bool focus) {
    if (!focus) WriteClouds();
    BaseManager::OnApplicationFocus(focus);
}

void NationalParkBaseManager::OnApplicationPause(bool paused) {
    if (paused) WriteClouds();
}

void NationalParkBaseManager::OnApplicationQuit() { WriteClouds(); }

void NationalParkBaseManager::ShowMap() {
    if (Engine::GameObject::FindGlobal(NationalParkMapManager::kMapModal)) return;
    SoundsManager::PlayEffect(SoundFx::Paper2);
    auto file = Engine::Resources::Load(kMapTemplate);
    Engine::GameObject* map = file ? Engine::Instantiate(file) : nullptr;
    if (!map) return;
    // The check at the top searches for this name; without it a second click would open another
    // map over the first.
    map->SetName(NationalParkMapManager::kMapModal);
    if (auto* manager = map->GetComponent<NationalParkMapManager>()) manager->Show();
}

bool NationalParkBaseManager::CarryingBody() {
    return HeldAny({Common::DeadBody, NationalPark::DeadBodyBackpack, NationalPark::DeadBodyBackpackRocks});
}

bool NationalParkBaseManager::AddShown(const std::string& item, bool sound) {
    return HUD::Instance()->AddItem(item, true, sound, false);
}
