/*
 * Runs the beach room, where a fish thrown among the tourists brings down a flock of gulls and
 * clears the beach. StartUp hands over to RestoreSceneState, which rebuilds the room from the
 * stored flags and starts the crossing gulls; Update then moves characters and gulls frame by
 * frame. DoCombination reacts to an item used on the scene and can start the fish scene, a chain
 * of timed steps: FishScene, ShowDialog, CutScene, MiddleCallback, TimePassedEnd. Player actions
 * are held from the first step to the last, so a step that failed to lead to the next would leave
 * the room locked.
 */
#include "Scripts/Managers/Mine/MineBeachManager.h"

#include <algorithm>
#include <memory>

#include "Engine/GameObject.h"
#include "Engine/Random.h"
#include "Engine/Resources.h"
#include "Engine/Time.h"
#include "Engine/Tweens.h"
#include "Engine/TypeRegistry.h"
#include "Scripts/Constants/General.h"
#include "Scripts/Constants/Items/Common.h"
#include "Scripts/Constants/Items/Mine.h"
#include "Scripts/Constants/Prefs/PrefsKeys.h"
#include "Scripts/Constants/Prefs/PrefsKeysMine.h"
#include "Scripts/Constants/Scenes.h"
#include "Scripts/Model/Combinations.h"
#include "Scripts/Model/Interactable.h"
#include "Scripts/Singletons/HUD.h"
#include "Scripts/Utils/Tools.h"

ENGINE_REGISTER_COMPONENT(MineBeachManager);

namespace {

using P = PrefsKeysMine;
constexpr const char* kGulls = "Gulls";  // under "SceneElements", tagged "Ambient"
constexpr int kIdles = 4;                // "idle-1" to "idle-3"
// A gull starts at x = 15 or x = -15, and a crossing one ends at the opposite value.
constexpr float kEdge = 15.0f;
// Seconds into its flight at which an attacking gull changes from "attack-1" to "attack-2".
// Flights last at least 3 seconds, so the change comes before the landing.
constexpr float kAttackDive = 2.5f;

Engine::GameObject* ObjectOf(const Engine::Ref<Engine::SkeletonAnimation>& s) {
    return s ? s->gameObject() : nullptr;
}

void TurnOff(const Engine::Ref<Engine::SkeletonAnimation>& s) {
    if (Engine::GameObject* o = ObjectOf(s)) o->SetActive(false);
}

}  // namespace

// The strings given to Invoke, such as "FlySeagull" or "CutScene", are operation names from this
// list, so a renamed method needs both places changed.
void MineBeachManager::Describe(Engine::TypeInfo& t) {
    t.Inherit<MineBaseManager>();
    t.Field("woman", &MineBeachManager::woman);
    t.Field("man", &MineBeachManager::man);
    t.Field("seagull", &MineBeachManager::seagull);
    t.Field("seagullFly", &MineBeachManager::seagullFly);
    t.Field("seagullTemplate", &MineBeachManager::seagullTemplate);
    t.Field("seagullTemplateBig", &MineBeachManager::seagullTemplateBig);
    t.Field("seagullTemplateTourist", &MineBeachManager::seagullTemplateTourist);
    t.Operation("PickUpFish", &MineBeachManager::PickUpFish);
    t.Operation("FlySeagull", &MineBeachManager::FlySeagull);
    t.Operation("PickUpCamera", &MineBeachManager::PickUpCamera);
    t.Operation("PickUpPikes", &MineBeachManager::PickUpPikes);
    t.Operation("PickUpOxygenTank", &MineBeachManager::PickUpOxygenTank);
    t.Operation("ClickCabin", &MineBeachManager::ClickCabin);
    t.Operation("Left", &MineBeachManager::Left);
    t.Operation("Cliff", &MineBeachManager::Cliff);
    t.Operation("ShowDialog", &MineBeachManager::ShowDialog);
    t.Operation("CutScene", &MineBeachManager::CutScene);
    t.Operation("MiddleCallback", &MineBeachManager::MiddleCallback);
    t.Operation("TimePassedEnd", &MineBeachManager::TimePassedEnd);
    t.Operation("ExitWomanConversation", &MineBeachManager::ExitWomanConversation);
}

void MineBeachManager::StartUp() {
    MineBaseManager::StartUp();
    LevelBeachAmbience(0.6f);
    RestoreSceneState();
}

// The three branches follow the fish: in the briefcase, already used, or still on the beach. The
// character states are filled and watched only in the last one, and touristsThere_ is what lets
// Update touch them.
void MineBeachManager::RestoreSceneState() {
    // The flying gull is a second skeleton, hidden until PickUpFish fades it in for the take-off.
    if (Engine::GameObject* fly = ObjectOf(seagullFly)) Tools::InitSpriteFadedOut(fly);
    TurnOff(seagullFly);
    Tools::InitSpriteFadedOut(Mine::FishTourists);
    touristsThere_ = false;
    if (Held(Mine::Fish)) {
        HideItem(Mine::Fish);
        TurnOff(seagull);
        Tools::SetObjectInactive("SeagullSpot");
        Tools::InitSpriteFadedOut("SeagullShadow");
    } else if (Flag(P::FishUsed)) {
        HideItem(Mine::Fish);
        for (auto* s : {&woman, &man, &seagull}) TurnOff(*s);
        Tools::SetObjectInactive("SeagullSpot");
        Tools::SetObjectInactive("TouristsSpot");
        Tools::InitSpriteFadedOut("SeagullShadow");
    } else {
        touristsThere_ = true;
        womanState_ = {woman, kIdles};
        manState_ = {man, kIdles};
        seagullState_ = {seagull, kIdles};
        seagullState_.lipSync = false;
        for (RoomCharacter* c : {&womanState_, &manState_, &seagullState_}) WatchCharacter(*c);
    }
    // The rope shows here only while it hangs from the cliff top and the body does not lie up
    // there.
    if (Flag(P::DeadBodyCliff) || !Flag(P::RopeInCliff)) Tools::InitSpriteFadedOut(Mine::Rope);
    if (Held(Mine::Camera)) Tools::InitSpriteFadedOut(Mine::Camera);
    if (Flag(P::PikesUsed) || Held(Mine::Pikes) || !Flag(P::PikesPickedFromWheel, true)) HideItem(Mine::Pikes);
    // The tank can be seen only in an open cabin, and no longer once it is held or used.
    if (Flag(P::OxygenTubeUsed) || Held(Mine::OxygenTank) || !Flag(P::CabinOpened)) HideItem(Mine::OxygenTank);
    // Open and closed door are two sprites; the one that contradicts the flag is faded out.
    Tools::InitSpriteFadedOut(Flag(P::CabinOpened) ? "CabinClose" : "CabinOpen");
    StartCrossings();
}

void MineBeachManager::Update() {
    const float dt = Engine::Time::deltaTime();
    if (touristsThere_) {
        // Copied in each update, so that stopSeagull, set by PickUpFish, reaches the perched
        // gull's state without a call of its own.
        seagullState_.stopAnimation = stopSeagull;
        for (RoomCharacter* c : {&womanState_, &manState_, &seagullState_}) UpdateCharacter(*c, dt);
    }
    // The gulls' flights: moved here rather than by tweens, so that a crossing never counts as
    // work under way; each goes at the end of its flight unless it attacks.
    for (Flight& f : flights_) {
        Engine::GameObject* gull = f.gull.Get();
        if (!gull) continue;
        f.time += dt;
        // Share of the flight done, capped at 1 so that a long frame cannot carry the gull past
        // its goal. In a 4 second flight, 1 second gives 0.25 and 4.1 seconds gives 1.
        const float k = std::min(f.time / f.duration, 1.0f);
        gull->transform().SetPosition(f.from + (f.to - f.from) * k);
        // The diving mark lets the animation be set once; without it "attack-2" would start again
        // in each frame.
        if (f.attacking && !f.diving && f.time >= kAttackDive) {
            f.diving = true;
            if (auto* s = gull->GetComponent<Engine::SkeletonAnimation>()) s->SetAnimation(0, "attack-2", true);
        }
        // A finished crossing destroys its gull, while an attacker stays where it landed until
        // MiddleCallback. Emptying the reference marks the entry for the erase after the loop,
        // since erasing during the loop would invalidate its iterator.
        if (k >= 1.0f) {
            if (!f.attacking) Engine::Destroy(gull);
            f.gull = {};
        }
    }
    std::erase_if(flights_, [](const Flight& f) { return !f.gull; });
}

// Small gulls every 2 to 6 s, big ones every 5 to 9 s, for as long as the room lasts. The seconds
// are counted by endless sequences on the room, so the crossings never count as work under way.
void MineBeachManager::StartCrossings() {
    struct Kind {
        const std::string* path;
        float low, high;
        int minWait, maxWait;
    };
    for (const Kind& kind : {Kind{&seagullTemplate, 0.8f, 5.66f, 2, 6}, Kind{&seagullTemplateBig, -0.9f, 4.8f, 5, 9}}) {
        // Shared with the callback below, which goes on counting after this function has returned.
        auto wait = std::make_shared<int>(0);
        // A copy for the callback: the list the loop runs over is gone once the loop ends. The
        // path inside still points to a member of this manager.
        const Kind k = kind;
        Engine::Sequence seconds = Engine::Tweens::NewSequence();
        seconds.AppendInterval(1.0f).AppendCallback(Engine::BindTo(this, [this, k, wait] {
            // Counts whole seconds down. With a wait of 2 the first tick leaves 1 and returns, the
            // second leaves 0, spawns a gull and draws the next wait.
            if (--*wait > 0) return;
            SpawnSeagull(*k.path, k.low, k.high, false);
            *wait = Engine::Random::Range(k.minWait, k.maxWait + 1);
        }));
        seconds.SetLoops(-1).SetTarget(gameObject());
        // The first gull of each kind at once.
        SpawnSeagull(*kind.path, kind.low, kind.high, false);
        *wait = Engine::Random::Range(kind.minWait, kind.maxWait + 1);
    }
}

// Creates one gull, draws its side, heights and flight time, and queues the flight that Update
// carries out. The gull goes under "Gulls" if that object is found, otherwise directly under the
// scene elements. A template that does not load or cannot be copied queues nothing.
void MineBeachManager::SpawnSeagull(const std::string& path, float low, float high, bool attacking) {
    Engine::GameObject* elements = gameObject()->scene() ? Engine::GameObject::FindGlobal(PrefsKeys::SceneElements)
                                                         : nullptr;
    Engine::GameObject* parent = elements ? elements->Find(kGulls) : nullptr;
    auto file = Engine::Resources::Load(path);
    if (!file) return;
    Engine::GameObject* gull = Engine::Instantiate(file, parent ? parent : elements);
    if (!gull) return;
    std::string name = gull->name();
    if (auto clone = name.find("(Clone)"); clone != std::string::npos) name.erase(clone);
    gull->SetName(name);
    // Kept apart from flights_, because an attacker's flight entry is dropped on landing while the
    // gull itself has to be found again in MiddleCallback.
    if (attacking) seagulls.push_back(gull);
    const bool fromRight = Engine::Random::Range(0, 100) <= 50;
    const float startX = fromRight ? kEdge : -kEdge;
    Engine::Vector3 from = gull->transform().position();
    from.x = startX;
    from.y = Engine::Random::Range(low, high);
    const int look = Engine::Random::Range(0, 100);
    if (auto* s = gull->GetComponent<Engine::SkeletonAnimation>())
        s->SetAnimation(0, attacking ? "attack-1" : (look > 50 ? "fly" : "plane"), true);
    Engine::Vector3 to = from;
    // Attackers aim at a small area, x from 2.84 to 5.0 and y from -2.12 to -1.53, whichever side
    // they come from. For them low and high set just the starting height.
    if (attacking) {
        to.x = Engine::Random::Range(2.84f, 5.0f);
        to.y = Engine::Random::Range(-2.12f, -1.53f);
    } else {
        to.x = -startX;
        to.y = Engine::Random::Range(low, high);
    }
    // A gull from the right is mirrored with a negative x scale; taking the absolute value first
    // keeps it negative even if the template is already mirrored.
    if (fromRight) gull->transform().localScale.x = -std::abs(gull->transform().localScale.x);
    gull->transform().SetPosition(from);
    // The flight takes 3 to 6 whole seconds: the upper bound of the integer range is left out,
    // which is also why the waits above add 1.
    flights_.push_back({gull, from, to, static_cast<float>(Engine::Random::Range(3, 7)), 0.0f, attacking, false});
}

// The fish and the gull on it.

void MineBeachManager::PickUpFish() {
    // The briefcase first: a refused fish leaves the gull standing on it.
    if (!PickUpItem(Mine::Fish, true, true)) return;
    // The perched gull fades out while the flying one fades in with "take-off"; half a second
    // later FlySeagull switches it to the looping flight and sends it off to the left.
    stopSeagull = true;
    Tools::FadeOutSprite("SeagullShadow");
    if (Engine::SkeletonAnimation* s = seagull.Get()) Tools::FadeOutSkeleton(s, s->gameObject()->name());
    if (Engine::GameObject* fly = ObjectOf(seagullFly)) {
        Tools::FadeInSkeleton(seagullFly.Get(), fly, {});
        seagullFly->SetAnimation(0, "take-off", false);
    }
    Invoke("FlySeagull", 0.5f);
    Shout("go.away.seagulls");
    if (SoundsManager* sounds = SoundsManager::Instance()) sounds->PlaySound(SoundFx::FlyAway, 0.8f);
    Tools::SetObjectInactive("SeagullSpot");
}

void MineBeachManager::FlySeagull() {
    Engine::SkeletonAnimation* fly = seagullFly.Get();
    // A gull that is missing or inactive, as RestoreSceneState leaves it, is not animated.
    if (!fly || !fly->gameObject()->activeInHierarchy()) return;
    fly->SetAnimation(0, "fly", true);
    Engine::Tweens::Move(fly->gameObject(), {-16.03f, -1.51f, 0.0f}, 4.0f);
}

void MineBeachManager::PickUpCamera() {
    // Both conditions are needed. On entry cutSceneEnded is already true, so FishUsed tells
    // whether the owners have left; during the fish scene FishUsed is already set, so
    // cutSceneEnded tells that they are still there.
    if (Flag(P::FishUsed) && cutSceneEnded)
        PickUpItem(Mine::Camera, true, false);
    else
        Shout("owners.right.there");
}

// A plain click just gets a remark; the pliers loosen the pikes in DoCombination.
void MineBeachManager::PickUpPikes() { Shout("pikes.well.screwed"); }

void MineBeachManager::PickUpOxygenTank() { PickUpItem(Mine::OxygenTank, true, true); }

// Toggles the cabin door once the padlock is broken. A click while a door still fades is ignored,
// so the two sprites and the flag cannot get out of step.
void MineBeachManager::ClickCabin() {
    if (!Flag(P::LockOpened)) {
        Shout("lock.closed");
        return;
    }
    if (opening) return;
    opening = true;
    // Goes to one door fade in each branch; the end of that fade allows the next click.
    auto done = Engine::BindTo(this, [this] { opening = false; });
    // The tank fades along with the door only if it is still in the cabin.
    const bool tankInside = !Held(Mine::OxygenTank) && !Flag(P::OxygenTubeUsed);
    if (Flag(P::CabinOpened)) {
        Tools::FadeOutSprite("CabinOpen", General::FadeSpeed, done);
        Tools::FadeInSprite("CabinClose", PrefsKeys::SceneElements);
        SoundsManager::PlayEffect(SoundFx::Chain);
        SoundsManager::PlayEffect(SoundFx::Wood);
        if (tankInside) {
            Tools::FadeOutSprite(Mine::OxygenTank);
            Tools::SetObjectInactive("OxygenTankSpot");
        }
        Tools::AddReturnProgressPref(P::CabinOpened);
    } else {
        Tools::RemoveReturnProgressPref(P::CabinOpened);
        SoundsManager::PlayEffect(SoundFx::Wood);
        SoundsManager::PlayEffect(SoundFx::Chain);
        Tools::FadeOutSprite("CabinClose");
        Tools::FadeInSprite("CabinOpen", PrefsKeys::SceneElements, done);
        if (tankInside) {
            Tools::FadeInSprite(Mine::OxygenTank, PrefsKeys::Items);
            Tools::SetObjectActive("OxygenTankSpot", PrefsKeys::Spotlights);
        }
    }
    // Flipped last, because the branch above was chosen by the old value.
    SetFlag(P::CabinOpened, !Flag(P::CabinOpened));
}

// Breaks the lock and opens the door in one go. Since CabinOpened is set here, the next click on
// the cabin closes it. opening is held until the closed door has faded, as in ClickCabin.
void MineBeachManager::BreakPadlock() {
    opening = true;
    Tools::AddProgressPref(P::LockOpened, 1.0f);
    Tools::RemoveReturnProgressPref(P::CabinOpened);
    SoundsManager::PlayEffect(SoundFx::HammerHit);
    SetFlag(P::LockOpened, true);
    SetFlag(P::CabinOpened, true);
    Tools::FadeInSprite("CabinOpen", PrefsKeys::SceneElements);
    Tools::FadeInSprite(Mine::OxygenTank, PrefsKeys::Items);
    Tools::FadeOutSprite("CabinClose", General::FadeSpeed, Engine::BindTo(this, [this] { opening = false; }));
    SoundsManager::PlayEffect(SoundFx::Chain);
}

// Ways out, closed while the fish scene runs.

void MineBeachManager::Left() {
    // False from FishScene to TimePassedEnd, so the player cannot leave while delayed steps are
    // pending.
    if (cutSceneEnded) Tools::LoadScene(Scenes::MineParking, SoundFx::FootstepsSnow);
}

void MineBeachManager::Cliff() {
    if (cutSceneEnded) Tools::LoadScene(Scenes::MineBeachCliff, SoundFx::FootstepsSnow);
}

// The fish scene.

void MineBeachManager::FishScene() {
    // Starts the chain: gulls come for the first 3.5 seconds, the woman speaks at 4 and CutScene
    // opens the time-passed screen at 7. FishUsed is set at the start, so later entries find the
    // beach empty.
    cutSceneEnded = false;
    HoldActions();
    Tools::AddProgressPref(P::FishUsed, 1.0f);
    HUD::Instance()->RemoveItem(Mine::Fish);
    SetFlag(P::FishUsed, true);
    SoundsManager::PlayEffect(SoundFx::Whoosh);
    Tools::FadeInSprite(Mine::FishTourists, PrefsKeys::SceneElements);
    StartRoutine(FlyToTourists());
    Invoke("ShowDialog", 4.0f);
}

Engine::Routine MineBeachManager::FlyToTourists() {
    flyTourists = true;
    for (int i = 0; i < 8; ++i) {
        // The first gull comes without a wait, so the eight start at 0, 0.5 and so on up to 3.5
        // seconds.
        if (i > 0) co_await Engine::WaitForSeconds(0.5f);
        SpawnSeagull(seagullTemplateTourist, 3.0f, 6.0f, true);
    }
}

void MineBeachManager::ShowDialog() {
    // The class name is needed: this method without parameters hides the base one that takes a
    // dialog key.
    MineBaseManager::ShowDialog("woman.angry");
    Invoke("CutScene", 3.0f);
}

void MineBeachManager::CutScene() {
    HUD::Instance()->ShowTimePassed(Tools::GetString("minutes_later", {"5"}),
                                    Engine::Bind(this, &MineBeachManager::MiddleCallback),
                                    Engine::Bind(this, &MineBeachManager::TimePassedEnd), 3);
}

// Empties the beach during the time-passed screen: gulls, tourists, fish and both markers go.
// Clearing touristsThere_ stops Update from driving skeletons that are switched off here.
void MineBeachManager::MiddleCallback() {
    for (const auto& gull : seagulls)
        if (Engine::GameObject* g = gull.Get()) Engine::Destroy(g);
    seagulls.clear();
    if (DialogController* dialog = HUD::Instance()->dialogController.Get()) dialog->ClickEmpty();
    touristsThere_ = false;
    for (auto* s : {&man, &woman, &seagull}) TurnOff(*s);
    Tools::InitSpriteFadedOut(Mine::FishTourists);
    Tools::SetObjectInactive("SeagullSpot");
    Tools::SetObjectInactive("TouristsSpot");
}

void MineBeachManager::TimePassedEnd() {
    // Matches the HoldActions in FishScene.
    ReleaseActions();
    cutSceneEnded = true;
    Shout("tourists.gone");
}

void MineBeachManager::ExitWomanConversation() {}

// The branches are tried in order and the first match wins; a pair that fits none goes to
// CombinationFailed.
void MineBeachManager::DoCombination(GridItem* item1, Interactable* item2) {
    if (!item1 || !item2) return;
    const std::string key = GetCombination(item1, item2);
    auto is = [&key](const char* a, const char* b) { return Combinations::Equals(key, a, b); };
    const std::string& item = item1->itemName;
    // After the win, pikes and camera are put back whatever they are used on, which is why these
    // tests come before the others.
    const bool won = Flag(PrefsKeys::Success);
    if ((won && item == Mine::Pikes) || is(Mine::Pikes, Mine::Cabin)) {
        ReturnItem(Mine::Pikes, true);
    } else if ((won && item == Mine::Camera) || is(Mine::Camera, Mine::Umbrella) || is(Mine::Camera, Mine::Bag)) {
        ReturnItem(Mine::Camera, true);
    } else if (is(Mine::Fish, Mine::Man) || is(Mine::Fish, Mine::Woman) || is(Mine::Fish, Mine::Umbrella) ||
               is(Mine::Fish, Mine::Camera)) {
        // Man, woman, umbrella and camera all count as the tourists' place.
        FishScene();
    } else if (is(Mine::Mallet, Mine::Cabin)) {
        if (Flag(P::LockOpened))
            Shout("lock.already.open");
        else
            BreakPadlock();
    } else if (is(Mine::Pliers, Mine::Pikes)) {
        SoundsManager::PlayEffect(SoundFx::ToolClip);
        // The marker goes with the pikes, as a new entry into the beach shows it.
        PickUpItem(Mine::Pikes, true, true);
    } else if (is(Mine::Pliers, Mine::Cabin)) {
        Shout("use.pliers.with.cabin");
    } else if (is(Common::DeadBody, Mine::Ocean)) {
        Shout("use.body.on.ocean");
    } else {
        CombinationFailed();
    }
}
