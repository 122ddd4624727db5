/*
 * Animates the sprinklers of a burial zone and shares one sprinkler sound between zones. StartUp
 * begins only the birds; the water waits until RestoreSprinklers is called with the zone's flag,
 * which either hides the water objects or animates them and registers the zone as a user of the
 * loop. OnDestroy gives that registration back, and the last user to go stops the sound. Watered
 * reads the flags that decide all this from the scene name.
 */
#include "Scripts/Managers/Cementery/CementeryBaseZoneManager.h"

#include <vector>

#include "Engine/Debug.h"
#include "Engine/GameObject.h"
#include "Engine/Random.h"
#include "Engine/SpriteRenderer.h"
#include "Engine/Tweens.h"
#include "Engine/TypeRegistry.h"
#include "Engine/World.h"
#include "Scripts/Constants/Prefs/PrefsKeysCemetery.h"
#include "Scripts/Constants/Scenes.h"
#include "Scripts/Singletons/SoundsManager.h"
#include "Scripts/Utils/SceneLoader.h"
#include "Scripts/Utils/Tools.h"

ENGINE_REGISTER_COMPONENT(CementeryBaseZoneManager);

namespace {

constexpr int kWaterFrames = 4;
constexpr float kWaterStep = 0.2f;
constexpr int kSprinklers = 3;

// The zones that want the sprinkler loop, per run. A zone entered from a watered zone may start
// before or after the zone it left is destroyed: the loop stops only when no zone wants it, so
// neither order silences it or plays it twice.
struct SprinklerLoopUsers {
    explicit SprinklerLoopUsers(Engine::World&) {}
    int count = 0;
};

SprinklerLoopUsers& LoopUsers() { return Engine::World::Current().Service<SprinklerLoopUsers>(); }

Engine::SpriteRenderer* Frame(Engine::GameObject* sprinkler, int i) {
    Engine::GameObject* frame = sprinkler->Find("Water" + std::to_string(i));
    return frame ? frame->GetComponent<Engine::SpriteRenderer>() : nullptr;
}

}  // namespace

void CementeryBaseZoneManager::Describe(Engine::TypeInfo& t) {
    t.Inherit<CementeryBaseManager>();
    t.Operation("WaterEffect", &CementeryBaseZoneManager::WaterEffect);
    t.Operation("Exit", &CementeryBaseZoneManager::Exit);
    t.Operation("ClickSprinkler", &CementeryBaseZoneManager::ClickSprinkler);
}

void CementeryBaseZoneManager::StartUp() {
    CementeryBaseManager::StartUp();
    StartBirds();
}

// A zone that never asked for the loop leaves the count alone. Going from one watered zone to
// another, the count runs 1, 2, 1 if the new zone starts first, and the sound plays on; it runs 1,
// 0, 1 if the old one goes first, and RestoreSprinklers then finds the loop silent and starts it
// again.
void CementeryBaseZoneManager::OnDestroy() {
    BaseManager::OnDestroy();
    if (!wantsLoop_) return;
    wantsLoop_ = false;
    SprinklerLoopUsers& users = LoopUsers();
    if (users.count > 0) --users.count;
    if (users.count == 0)
        if (SoundsManager* sounds = SoundsManager::Instance()) sounds->DestroyAudioSource(MusicFx::SprinklerLoop);
}

void CementeryBaseZoneManager::RestoreSprinklers(bool watered) {
    if (!watered) {
        for (int n = 1; n <= kSprinklers; ++n) Tools::SetObjectInactive("WaterP" + std::to_string(n));
        return;
    }
    for (int n = 1; n <= kSprinklers; ++n) WaterEffect(n);
    // The flag makes the zone count once however often its sprinklers are restored, to match the
    // single decrement in OnDestroy.
    if (!wantsLoop_) {
        wantsLoop_ = true;
        ++LoopUsers().count;
    }
    SoundsManager* sounds = SoundsManager::Instance();
    if (sounds && !sounds->IsPlaying(MusicFx::SprinklerLoop)) sounds->PlayMusic(MusicFx::SprinklerLoop, true);
    Tools::SetObjectInactive("SprinklersOff");
}

void CementeryBaseZoneManager::WaterEffect(int num) {
    Engine::GameObject* sprinkler = Engine::GameObject::FindGlobal("WaterP" + std::to_string(num));
    if (!sprinkler) {
        Engine::Debug::LogMiss("object", "WaterP" + std::to_string(num));
        return;
    }
    // The random first frame keeps the sprinklers from all moving in step. It is the one frame not
    // faded out below, since the sequence begins by fading it away.
    const int start = Engine::Random::Range(1, kWaterFrames + 1);
    for (int i = 1; i <= kWaterFrames; ++i)
        if (i != start)
            if (Engine::GameObject* frame = sprinkler->Find("Water" + std::to_string(i)))
                Tools::InitSpriteFadedOut(frame, true);
    // An endless sequence rather than a routine: the water never counts as work under way.
    Engine::Sequence water = Engine::Tweens::NewSequence();
    // Frames are numbered from 1, hence the shift before and after each modulo. With start 3 the
    // pairs are 3 to 4, 4 to 1, 1 to 2 and 2 to 3, so the round ends on the frame it began with
    // and the loop has no jump. One round takes 4 x 0.6 = 2.4 seconds.
    for (int k = 0; k < kWaterFrames; ++k) {
        const int current = (start - 1 + k) % kWaterFrames + 1;
        const int next = current % kWaterFrames + 1;
        Engine::SpriteRenderer* out = Frame(sprinkler, current);
        Engine::SpriteRenderer* in = Frame(sprinkler, next);
        if (!out || !in) {
            // Names the missing frame, the current one if both are gone; the half-built sequence
            // is killed so that it never plays.
            Engine::Debug::LogMiss("object", sprinkler->name() + "/Water" + std::to_string(out ? next : current));
            water.Kill();
            return;
        }
        water.Append(Engine::Tweens::FadeSprite(out, 0.0f, kWaterStep))
            .Append(Engine::Tweens::FadeSprite(in, 1.0f, kWaterStep))
            .AppendInterval(kWaterStep);
    }
    water.SetDelay(kWaterStep).SetLoops(-1).SetTarget(sprinkler).SetId("water_" + std::to_string(num));
}

void CementeryBaseZoneManager::Exit() { ShowMap(); }

bool CementeryBaseZoneManager::Watered(const std::string& scene) {
    using P = PrefsKeysCemetery;
    // Zone A counts as watered until its flag is first written; the other two zones have no such
    // default.
    if (scene == Scenes::CemeteryZoneA) return Flag(P::WaterZoneA, true);
    if (scene == Scenes::CemeteryZoneB) return Flag(P::WaterZoneB);
    if (scene == Scenes::CemeteryZoneC) return Flag(P::WaterZoneC);
    return false;
}

void CementeryBaseZoneManager::ClickSprinkler() {
    Shout(Watered(SceneLoader::GetActiveScene()) ? "zones.irrigation.on" : "zones.irrigation.off");
}
