/*
 * Runs what the geysers share: timed eruptions, bodies thrown in, and taking a body back out.
 * FixedUpdate adds up time and starts the frame-by-frame eruption when the period comes round.
 * DoCombination stores the scene's name under a key for the body's form and either leaves the body
 * there or, where Throws() is true, sends it up with ExplodeWithBody. PickUpDeadBody undoes this
 * by clearing the keys and the loss. fadingSkeleton links these steps: while it is true the body
 * cannot be picked up.
 */
#include "Scripts/Managers/NationalPark/NationalParkGeyserBaseManager.h"

#include "Engine/GameObject.h"
#include "Engine/Time.h"
#include "Engine/TrackEntry.h"
#include "Engine/TypeRegistry.h"
#include "Scripts/Constants/Items/Common.h"
#include "Scripts/Constants/Items/NationalPark.h"
#include "Scripts/Constants/Prefs/PrefsKeys.h"
#include "Scripts/Constants/Prefs/PrefsKeysNationalPark.h"
#include "Scripts/Model/Combinations.h"
#include "Scripts/Model/Interactable.h"
#include "Scripts/Singletons/HUD.h"
#include "Scripts/Utils/SceneLoader.h"

ENGINE_REGISTER_COMPONENT(NationalParkGeyserBaseManager);

namespace {
using P = PrefsKeysNationalPark;
// Seconds that one eruption frame stays on screen.
constexpr float kFrameTime = 0.1f;

void StopThrillers() {
    if (SoundsManager* sounds = SoundsManager::Instance()) {
        sounds->DestroyAudioSource(MusicFx::Thriller1);
        sounds->DestroyAudioSource(MusicFx::Thriller2);
    }
}
}  // namespace

void NationalParkGeyserBaseManager::Describe(Engine::TypeInfo& t) {
    t.Inherit<NationalParkBaseManager>();
    t.Field("body", &NationalParkGeyserBaseManager::body);
    t.Operation("ClickGeyser", &NationalParkGeyserBaseManager::ClickGeyser);
    t.Operation("PickUpDeadBody", &NationalParkGeyserBaseManager::PickUpDeadBody);
    t.Operation("Back", &NationalParkGeyserBaseManager::Back);
    t.Operation("JumpBody", &NationalParkGeyserBaseManager::JumpBody);
    t.Operation("BodyFallSound", &NationalParkGeyserBaseManager::BodyFallSound);
    t.Operation("FadeOutBody", &NationalParkGeyserBaseManager::FadeOutBody);
}

// Looks under the Items object rather than by name alone, and gives null when that object is not
// in the scene.
Engine::GameObject* NationalParkGeyserBaseManager::FloatingSprite(const std::string& name) {
    Engine::GameObject* items = Engine::GameObject::FindGlobal(PrefsKeys::Items);
    return items ? items->Find(name) : nullptr;
}

void NationalParkGeyserBaseManager::RestoreThrownBody() {
    // Both floating sprites go in either case, because a body that was thrown out is shown by the
    // skeleton.
    Tools::InitSpriteFadedOut(FloatingSprite(Common::DeadBody));
    Tools::InitSpriteFadedOut(FloatingSprite(NationalPark::DeadBodyBackpack));
    const std::string scene = SceneLoader::GetActiveScene();
    const std::optional<std::string> plain = Tools::GetPrefString(P::DeadBodyInGeyser);
    const std::optional<std::string> backpack = Tools::GetPrefString(P::DeadBodyBackPackInGeyser);
    // At least one key must be set, and a key that is set must name this scene. The backpack key
    // alone is enough, as when the weighted body is thrown out; a key naming another geyser gives
    // false.
    const bool here = (plain || backpack) && (!plain || *plain == scene) && (!backpack || *backpack == scene);
    Engine::SkeletonAnimation* skeleton = body.Get();
    if (!skeleton) return;
    if (!here) {
        skeleton->gameObject()->SetActive(false);
        return;
    }
    Tools::FadeInSkeleton(skeleton, 0.0f, skeleton->gameObject(), {});
    skeleton->SetAnimation(0, backpack ? "static-backpack" : "static", false);
}

void NationalParkGeyserBaseManager::Configure(int number, bool explodes, int seconds) {
    geyserNum = number;
    explode = explodes;
    delay = seconds;
    // Calls the subclass's RestoreScene, so the fields above are already filled in when it runs.
    RestoreScene();
}

void NationalParkGeyserBaseManager::RestoreSceneState() {
    if (Engine::SkeletonAnimation* skeleton = body.Get()) {
        skeleton->gameObject()->SetActive(false);
        skeleton->onComplete.Subscribe(Engine::BindTo(this, [this](Engine::TrackEntry&) {
            Engine::SkeletonAnimation* s = body.Get();
            Engine::SkeletonAnimation::EntryPtr current = s ? s->GetCurrent(0) : nullptr;
            // The end of a jump makes the body available again. The search matches both jump and
            // jump-backpack-2, but not the static poses.
            if (current && current->animationName().find("jump") != std::string::npos) fadingSkeleton = false;
        }));
    }
    if (!Tools::GetPrefString(P::DeadBodyInGeyser)) {
        Tools::InitSpriteFadedOut(FloatingSprite(Common::DeadBody));
        Tools::InitSpriteFadedOut(FloatingSprite(NationalPark::DeadBodyBackpack));
    }
}

bool NationalParkGeyserBaseManager::EruptionDue(float seconds, int delay, bool exploding) {
    // A dormant geyser has no period: never a modulo by zero.
    if (delay <= 0 || exploding) return false;
    // Whole seconds are compared, so with a delay of 60 a time of 0.02 gives 0 and is due at once,
    // 59.9 gives 59 and is not, and 60.02 is due again. The exploding test above keeps the other
    // steps of that same second from restarting a running eruption.
    return static_cast<int>(seconds) % delay == 0;
}

void NationalParkGeyserBaseManager::FixedUpdate() { UpdateExplosion(Engine::Time::fixedDeltaTime()); }

void NationalParkGeyserBaseManager::UpdateExplosion(float step) {
    if (!explode) return;
    time += step;
    if (EruptionDue(time, delay, exploding)) StartExplosion();
}

void NationalParkGeyserBaseManager::StartExplosion() {
    // The timer does not get here during an eruption, but a body thrown in can. The stopped
    // routine may leave a frame on show, so the frames are hidden before the new run.
    if (exploding) StopRoutine(explosion_);
    for (const auto& frame : explosionSrpites)
        if (frame) Tools::InitSpriteFadedOut(frame.Get(), true);
    explosion_ = StartRoutine(Explode());
}

// Shows one frame at a time, hiding the last as the next appears; 8 frames take about 0.8 s. An
// empty entry still takes its 0.1 s, with nothing on show.
Engine::Routine NationalParkGeyserBaseManager::Explode() {
    SoundsManager::PlayEffect(SoundFx::Geysir);
    exploding = true;
    Engine::GameObject* previous = nullptr;
    for (const auto& frame : explosionSrpites) {
        if (previous) Tools::InitSpriteFadedOut(previous, true);
        previous = frame.Get();
        if (previous) Tools::FadeInSprite(previous, 0.0f);
        co_await Engine::WaitForSeconds(kFrameTime);
    }
    if (previous) Tools::InitSpriteFadedOut(previous, true);
    exploding = false;
}

void NationalParkGeyserBaseManager::ClickGeyser() { Shout("hit.geyser." + std::to_string(geyserNum)); }

void NationalParkGeyserBaseManager::Back() { ShowMap(); }

void NationalParkGeyserBaseManager::DoCombination(GridItem* item1, Interactable* item2) {
    if (!item1 || !item2) return;
    const std::string key = GetCombination(item1, item2);
    auto is = [&key](const char* a, const char* b) { return Combinations::Equals(key, a, b); };
    const std::string scene = SceneLoader::GetActiveScene();
    if (is(NationalPark::Geyser, NationalPark::DeadBodyBackpack)) {
        // FloatBody stores the general key for this form as well, so a body with a backpack ends
        // up with both keys set.
        Tools::SetPrefString(P::DeadBodyBackPackInGeyser, scene);
        FloatBody(NationalPark::DeadBodyBackpack);
        if (Throws()) ExplodeWithBody(true);
    } else if (is(NationalPark::Geyser, Common::DeadBody)) {
        FloatBody(Common::DeadBody);
        if (Throws()) ExplodeWithBody(false);
    } else if (is(Common::DeadBody, NationalPark::Backpack) || is(Common::DeadBody, NationalPark::BackpackRocks) ||
               is(Common::DeadBody, NationalPark::Rocks) || is(NationalPark::DeadBodyBackpack, NationalPark::Rocks)) {
        Shout("pick.him.up");
    } else if (is(NationalPark::Geyser, NationalPark::DeadBodyBackpackRocks)) {
        SetFlag(P::BackpackRocksThrown, true);
        SoundsManager::PlayEffect(SoundFx::Splash);
        HUD::Instance()->RemoveItem(NationalPark::DeadBodyBackpackRocks);
        // The weighted body has no floating sprite of its own here. It borrows the one with the
        // backpack, which starts to fade after 2 s and takes 3 s to go, as if sinking.
        Tools::FadeInSprite(NationalPark::DeadBodyBackpack, PrefsKeys::Items);
        Invoke("FadeOutBody", 2.0f);
        HUD::Instance()->ShowFinishMission();
        // The same act has two outcomes: the weighted body stays down in a geyser that does not
        // throw and the mission is won, while elsewhere it comes back up and counts as a loss.
        if (!Throws()) {
            DoSuccess();
        } else if (RecordLoss(5, false)) {
            // The general key is not written on this path, so the backpack key is what tells
            // RestoreThrownBody where the body lies.
            Tools::SetPrefString(P::DeadBodyBackPackInGeyser, scene);
            ExplodeWithBody(true);
        }
    } else {
        CombinationFailed();
    }
}

void NationalParkGeyserBaseManager::FloatBody(const std::string& item) {
    Tools::FadeInSprite(item, PrefsKeys::Items);
    HUD::Instance()->RemoveItem(item);
    SoundsManager::PlayEffect(SoundFx::Splash);
    RecordLoss(4, false);
    // Saved so that the body is found again, in this scene and no other, after a reload.
    Tools::SetPrefString(P::DeadBodyInGeyser, SceneLoader::GetActiveScene());
    HUD::Instance()->ShowFinishMission();
}

void NationalParkGeyserBaseManager::ExplodeWithBody(bool backpack) {
    // Stops the timed eruptions until Configure runs again, so that none cuts into this one.
    // fadingSkeleton then bars picking up the body until the jump has ended.
    explode = false;
    fadingSkeleton = true;
    Tools::FadeOutSprite(backpack ? NationalPark::DeadBodyBackpack : Common::DeadBody);
    // Must be set before JumpBody runs, as that is where the name is read. The jump begins after 1
    // s and the sound of the fall comes 1 s after that.
    anim = backpack ? "jump-backpack-2" : "jump";
    Invoke("JumpBody", 1.0f);
    Invoke("BodyFallSound", 2.0f);
    StartExplosion();
}

void NationalParkGeyserBaseManager::JumpBody() {
    Engine::SkeletonAnimation* skeleton = body.Get();
    if (!skeleton) return;
    Tools::FadeInSkeleton(skeleton, 0.0f, skeleton->gameObject(), {});
    // Clears what an earlier animation left on the bones and on track 1, so the jump starts from a
    // known pose.
    skeleton->SetToSetupPose();
    skeleton->ClearTrack(1);
    skeleton->SetAnimation(0, anim, false);
}

void NationalParkGeyserBaseManager::BodyFallSound() { SoundsManager::PlayEffect(SoundFx::BodyFall2); }

void NationalParkGeyserBaseManager::FadeOutBody() { Tools::FadeOutSprite(NationalPark::DeadBodyBackpack, 3.0f); }

// Reached when the weighted body goes into a geyser that does not throw.
void NationalParkGeyserBaseManager::DoSuccess() {
    Tools::SetPrefBool(PrefsKeys::Success, true);
    if (SoundsManager* sounds = SoundsManager::Instance())
        sounds->PlayMusic(std::vector<MusicFx>{MusicFx::Success, MusicFx::Success_2});
    Shout("completion.description");
    Tools::AddProgressPref(P::DeadBodyDisposed, 2.0f);
}

void NationalParkGeyserBaseManager::PickUpDeadBody() {
    if (fadingSkeleton) return;
    // The weighted body has sunk here and cannot be brought back.
    if (!Throws() && Flag(P::BackpackRocksThrown)) return;
    const std::string backpack = Tools::GetPrefString(P::DeadBodyBackPackInGeyser, "");
    // Rebuilds the item that was thrown in: no backpack key gives the plain body, the key with
    // BackpackRocksThrown gives the weighted one, and the key alone gives the body with the
    // backpack.
    const std::string item = backpack.empty()                 ? std::string(Common::DeadBody)
                             : Flag(P::BackpackRocksThrown) ? std::string(NationalPark::DeadBodyBackpackRocks)
                                                            : std::string(NationalPark::DeadBodyBackpack);
    // The body comes back first: a full briefcase leaves it, and the pending loss, where they are.
    HUD* hud = HUD::Instance();
    if (Throws()) {
        if (!hud->AddItem(item, true, true, false)) return;
    } else if (!hud->AddItem(item)) {
        return;
    }
    // With the body back in hand the loss is undone: its keys, the finish button and the thriller
    // music go, and so do the geyser keys, or a restore would show the body a second time.
    Tools::DeletePrefsKey(PrefsKeys::LostKey);
    Tools::SetPrefBool(PrefsKeys::Lost, false);
    hud->HideFinishMission();
    StopThrillers();
    Tools::DeletePrefsKey(P::DeadBodyInGeyser);
    Tools::DeletePrefsKey(P::DeadBodyBackPackInGeyser);
    if (Throws()) {
        if (Engine::SkeletonAnimation* skeleton = body.Get()) {
            // Set again for the 0.35 s fade, so a second click cannot hand out the body twice. The
            // callback releases it once the skeleton is inactive.
            fadingSkeleton = true;
            Tools::FadeOutSkeleton(skeleton, 0.35f, "", Engine::BindTo(this, [this] {
                if (Engine::SkeletonAnimation* s = body.Get()) s->gameObject()->SetActive(false);
                fadingSkeleton = false;
            }));
        }
    }
}
