/*
 * Gives the Mine rooms their start-up, travel map, test for the body's place and ways of losing.
 * Start only forwards to the virtual StartUp, where a room adds its own work after the base
 * version has set gridManager. LoseNow records a loss and ends the mission, while KillCharacter
 * records one and lets play go on.
 */
#include "Scripts/Managers/Mine/MineBaseManager.h"

#include "Engine/GameObject.h"
#include "Engine/Operations.h"
#include "Engine/Resources.h"
#include "Engine/TypeRegistry.h"
#include "Scripts/Constants/General.h"
#include "Scripts/Constants/Items/Common.h"
#include "Scripts/Constants/Prefs/PrefsKeys.h"
#include "Scripts/Constants/Prefs/PrefsKeysMine.h"
#include "Scripts/Managers/Mine/MineMapManager.h"
#include "Scripts/Singletons/GameController.h"
#include "Scripts/Singletons/HUD.h"
#include "Scripts/Singletons/SoundsManager.h"
#include "Scripts/Utils/Tools.h"

ENGINE_REGISTER_COMPONENT(MineBaseManager);

namespace {
constexpr const char* kMapTemplate = "Prefabs/Mine/MapModal";
}  // namespace

void MineBaseManager::Describe(Engine::TypeInfo& t) {
    t.Inherit<BaseManager>();
    t.Operation("ShowMap", &MineBaseManager::ShowMap);
    t.Operation("GoBackToContainer", &MineBaseManager::GoBackToContainer);
}

void MineBaseManager::Start() { StartUp(); }

void MineBaseManager::StartUp() { gridManager = HUD::Instance()->gridManager; }

void MineBaseManager::ShowMap() {
    // The open map is recognised by its object name alone. The new map is therefore renamed below;
    // without that a second tap would stack another one on top.
    if (Engine::GameObject::FindGlobal(MineMapManager::kMapModal)) return;
    SoundsManager::PlayEffect(SoundFx::Paper2);
    auto file = Engine::Resources::Load(kMapTemplate);
    Engine::GameObject* map = file ? Engine::Instantiate(file) : nullptr;
    if (!map) return;
    map->SetName(MineMapManager::kMapModal);
    if (auto* manager = map->GetComponent<MineMapManager>()) manager->Show();
}

void MineBaseManager::GoBackToContainer() { ShowMap(); }

bool MineBaseManager::BodyInTrunk() {
    using P = PrefsKeysMine;
    // The trunk has no flag of its own: the body counts as there when it is nowhere else. A new
    // place for the body must be added here, or it would be reported in the trunk.
    return !Held(Common::DeadBody) && !Flag(P::DeadBodyTiedUp) && !Flag(P::DeadBodyCliff) && !Flag(P::DeadBodyInWood);
}

void MineBaseManager::LoseNow(int number) {
    MarkLost(number);
    GameController::Instance()->FinishMission();
}

bool MineBaseManager::HasLeftBodyInTrunk() {
    if (!Flag(PrefsKeysMine::TrunkOpen) || !BodyInTrunk()) return false;
    LoseNow(3);
    return true;
}

void MineBaseManager::LevelBeachAmbience(float volume) { LevelAmbience(MusicFx::AmbientBeach, volume, false); }

void MineBaseManager::StopBeachAmbience() {
    if (SoundsManager* sounds = SoundsManager::Instance()) sounds->DestroyAudioSource(MusicFx::AmbientBeach);
}

void MineBaseManager::KillCharacter(Engine::SkeletonAnimation* skeleton, const char* living, const char* dead,
                                    int loss, const char* character) {
    Tools::FadeInSprite(dead, PrefsKeys::People);
    // A missing skeleton skips only this fade; the dead sprite, the loss and the rest still
    // follow.
    if (skeleton) Tools::FadeOutSkeleton(skeleton, living);
    MarkLost(loss);
    SoundsManager::PlayEffect(SoundFx::KnifeHit);
    SoundsManager::PlayEffect(SoundFx::ManHurt);
    if (SoundsManager* sounds = SoundsManager::Instance()) {
        // Both progress tunes are removed first so that they do not play over the thriller.
        sounds->DestroyAudioSource(MusicFx::Progress);
        sounds->DestroyAudioSource(MusicFx::Progress_2);
        sounds->PlayMusic(std::vector<MusicFx>{MusicFx::Thriller1, MusicFx::Thriller2});
    }
    // Outside the sound check, so the kill is recorded even when there is no SoundsManager.
    RecordKill(character);
}

