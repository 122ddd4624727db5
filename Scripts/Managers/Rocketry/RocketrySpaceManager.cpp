/*
 * Plays the rocket's looping flight with a spark sound taken from its animation events, until a
 * tap stops the ambience, records SpaceProcessed and loads the club's test site.
 */
#include "Scripts/Managers/Rocketry/RocketrySpaceManager.h"

#include "Engine/TrackEntry.h"
#include "Engine/TypeRegistry.h"
#include "Scripts/Singletons/SoundsManager.h"

ENGINE_REGISTER_COMPONENT(RocketrySpaceManager);

void RocketrySpaceManager::Describe(Engine::TypeInfo& t) {
    t.Inherit<RocketryManager>();
    t.Field("rocket", &RocketrySpaceManager::rocket);
    t.Operation("Click", &RocketrySpaceManager::Click);
}

void RocketrySpaceManager::RestoreSceneState() {
    Engine::SkeletonAnimation* r = rocket.Get();
    // With no skeleton set, the room simply shows no flight; Click works either way.
    if (!r) return;
    r->SetAnimation(0, "animation", true);
    r->onEvent.Subscribe(Engine::BindTo(this, [](Engine::TrackEntry&, const Engine::SkeletonEvent& e) {
        if (e.name == "SFX_spark") Play(SoundFx::ShortCircuit);
    }));
}

void RocketrySpaceManager::Click() {
    StopTrack(MusicFx::AmbientSpace);
    SetFlag(Keys::SpaceProcessed, true);
    GoTo(Scenes::RocketryClubTestSite);
}
