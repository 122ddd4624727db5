/*
 * Runs the start-up shared by the Cemetery rooms, opens the travel map, ends the mission on a loss
 * and looks after one bird loop that the rooms share. Start only hands over to the virtual
 * StartUp, which takes gridManager from the HUD. The loss and bird calls are static, so the travel
 * map can use them without holding a room.
 */
#include "Scripts/Managers/Cementery/CementeryBaseManager.h"

#include "Engine/GameObject.h"
#include "Engine/Resources.h"
#include "Engine/TypeRegistry.h"
#include "Scripts/Managers/Cementery/CementeryMapManager.h"
#include "Scripts/Singletons/GameController.h"
#include "Scripts/Singletons/HUD.h"
#include "Scripts/Singletons/SoundsManager.h"
#include "Scripts/Utils/Tools.h"

ENGINE_REGISTER_COMPONENT(CementeryBaseManager);

namespace {
constexpr const char* kMapTemplate = "Prefabs/Cemetery/MapModal";
}  // namespace

void CementeryBaseManager::Describe(Engine::TypeInfo& t) {
    t.Inherit<BaseManager>();
    t.Operation("ShowMap", &CementeryBaseManager::ShowMap);
}

void CementeryBaseManager::Start() { StartUp(); }

void CementeryBaseManager::StartUp() { gridManager = HUD::Instance()->gridManager; }

// The check goes by object name, so the new instance is given that same name; without the rename a
// second call would open a second map.
void CementeryBaseManager::ShowMap() {
    if (Engine::GameObject::FindGlobal(CementeryMapManager::kMapModal)) return;
    SoundsManager::PlayEffect(SoundFx::Paper2);
    auto file = Engine::Resources::Load(kMapTemplate);
    Engine::GameObject* map = file ? Engine::Instantiate(file) : nullptr;
    if (!map) return;
    map->SetName(CementeryMapManager::kMapModal);
    if (auto* manager = map->GetComponent<CementeryMapManager>()) manager->Show();
}

void CementeryBaseManager::BodyDiscovered() { LoseNow(1); }

void CementeryBaseManager::LoseNow(int number) {
    // The loss is recorded before the mission is told to finish.
    MarkLost(number);
    GameController::Instance()->FinishMission();
}

void CementeryBaseManager::StartBirds() {
    SoundsManager* sounds = SoundsManager::Instance();
    // A loop already playing is left alone, so calling this again does not start it over.
    if (sounds && !sounds->IsPlaying(MusicFx::LoopBirds)) sounds->PlayMusic(MusicFx::LoopBirds, true);
}

void CementeryBaseManager::StopBirds() {
    if (SoundsManager* sounds = SoundsManager::Instance()) sounds->DestroyAudioSource(MusicFx::LoopBirds);
}
