/*
 * Runs the room where a body is dissolved in a pot, and the ride that moves around it. While the
 * ride runs, the figures play and the pot is closed; with the ride off, the pot opens once the
 * bones decoration is held. Water, soda and body are saved flags set by PourWater, PourSoda and
 * PutBodyIn. Soda needs water first, while the body may go in at any point, and whichever of soda
 * and body comes last brings the win. RestoreSceneState rebuilds the pot from the same flags.
 */
#include "Scripts/Managers/AmusementPark/AmusementParkHountedHouseInteriorManager.h"

#include "Engine/GameObject.h"
#include "Engine/Random.h"
#include "Engine/Tweens.h"
#include "Engine/TypeRegistry.h"
#include "Scripts/Constants/General.h"
#include "Scripts/Model/Interactable.h"
#include "Scripts/Singletons/HUD.h"
#include "Scripts/Singletons/SoundsManager.h"
#include "Scripts/Utils/Tools.h"

ENGINE_REGISTER_COMPONENT(AmusementParkHountedHouseInteriorManager);

namespace {

constexpr const char* kPotWater = "PotWater";
constexpr const char* kPotAcid = "PotAcid";
constexpr const char* kBones = "Bones";
constexpr const char* kLegs = "Legs";
// WitchLaugh draws an index into this array and Exit stops each entry, so a change in its length
// must reach the range in WitchLaugh too.
constexpr SoundFx kLaughs[] = {SoundFx::WitchLaugh3, SoundFx::WitchLaugh1, SoundFx::WitchLaugh2};

void Loop(const Engine::Ref<Engine::SkeletonAnimation>& s, int track, const char* animation) {
    if (Engine::SkeletonAnimation* skeleton = s.Get()) skeleton->SetAnimation(track, animation, true);
}

}  // namespace

void AmusementParkHountedHouseInteriorManager::Describe(Engine::TypeInfo& t) {
    using M = AmusementParkHountedHouseInteriorManager;
    t.Inherit<AmusementParkManager>();
    t.Field("skeletonBig", &M::skeletonBig);
    t.Field("skeletonSmall", &M::skeletonSmall);
    t.Field("skeletonSmall2", &M::skeletonSmall2);
    t.Field("witch1", &M::witch1);
    t.Field("witch2", &M::witch2);
    t.Field("witch3", &M::witch3);
    t.Field("pumpkins", &M::pumpkins);
    t.Field("pumpkins2", &M::pumpkins2);
    t.Field("pumpkins3", &M::pumpkins3);
    t.Operation("ClickPot", &M::ClickPot);
    t.Operation("PickUpBonesDeco", &M::PickUpBonesDeco);
    t.Operation("ClickSkeleton", &M::ClickSkeleton);
    t.Operation("ClickWitches", &M::ClickWitches);
    t.Operation("ClickPumpkin", &M::ClickPumpkin);
    t.Operation("Exit", &M::Exit);
    t.Operation("ProcessSuccess", &M::ProcessSuccess);
}

void AmusementParkHountedHouseInteriorManager::RestoreSceneState() {
    // The idle loops and both endless routines start here alone, so with the ride off the figures
    // stand still and the witches are silent.
    if (RideRunning()) {
        StartTrack(MusicFx::HauntedHouseAmbience, 0.7f, false);
        Loop(skeletonSmall, 0, "idle");
        Loop(skeletonSmall2, 0, "idle");
        StartRoutine(SkeletonEffect());
        for (const auto* w : {&witch1, &witch2, &witch3}) Loop(*w, 0, "idle");
        // Each pumpkin skeleton plays three animations at once, one to a track. On a shared track
        // each call would replace the one before.
        for (const auto* p : {&pumpkins, &pumpkins2, &pumpkins3}) {
            Loop(*p, 0, "pumpkin-1");
            Loop(*p, 1, "pumpkin-2");
            Loop(*p, 2, "pumpkin-3");
        }
        StartRoutine(WitchLaugh());
    } else {
        HideItem(AP::Cart);
    }
    HideIfGone(AP::BonesDeco);
    if (!Flag(Keys::WaterInPot)) Tools::InitSpriteFadedOut(kPotWater);
    if (!Flag(Keys::SodaInPot)) Tools::InitSpriteFadedOut(kPotAcid);
    // The bones need a dissolved body and an uncovered pot. DoCombination keeps the same rule by
    // fading them out when the decoration goes back.
    if (!(Flag(Keys::BodyInPot) && Flag(Keys::SodaInPot) && Held(AP::BonesDeco))) Tools::InitSpriteFadedOut(kBones);
    // The legs belong to the sinking in PutBodyIn and are never shown on entry.
    Tools::InitSpriteFadedOut(kLegs);
}

// Waits with the upper bound left out, as every random wait: 2 or 3 s.
Engine::Routine AmusementParkHountedHouseInteriorManager::SkeletonEffect() {
    for (;;) {
        co_await Engine::WaitForSeconds(static_cast<float>(Engine::Random::Range(2, 4)));
        if (Engine::SkeletonAnimation* s = skeletonBig.Get()) {
            // Eye and jaw are on separate tracks so that they move together, once after each wait.
            s->SetAnimation(0, "eye", false);
            s->SetAnimation(1, "jaw", false);
        }
    }
}

// All three laughs, never the same twice running.
Engine::Routine AmusementParkHountedHouseInteriorManager::WitchLaugh() {
    for (;;) {
        // Waits 2 to 6 s. The draws below give 0 to 2 and repeat until the index differs from the
        // last one.
        co_await Engine::WaitForSeconds(static_cast<float>(Engine::Random::Range(2, 7)));
        int laugh = Engine::Random::Range(0, 3);
        while (laugh == lastLaugh) laugh = Engine::Random::Range(0, 3);
        lastLaugh = laugh;
        // The loop goes on after Exit has set the flag, so the test keeps it from starting a laugh
        // whose source was just destroyed.
        if (!exit) Play(kLaughs[laugh]);
    }
}

// The shared gate for soda, water and body; it shouts the first reason that fails. The ride comes
// first because the decoration cannot be picked up while it runs.
bool AmusementParkHountedHouseInteriorManager::PotReady() {
    if (RideRunning()) {
        Shout("attraction.running");
        return false;
    }
    if (!Held(AP::BonesDeco)) {
        Shout("pick.up.bones.deco");
        return false;
    }
    return true;
}

void AmusementParkHountedHouseInteriorManager::DoCombination(GridItem* item1, Interactable* item2) {
    if (!item1 || !item2) return;
    const std::string item = item1->itemName;
    const std::string target = item2->gameObject()->name();
    // The decoration lies on the pot, so an item dropped on it is treated as meant for the pot and
    // gets the reason from PotReady instead of a plain failure.
    const bool onPot = target == AP::Pot || target == AP::BonesDeco;
    if (onPot && item == AP::CausticSoda) return PourSoda();
    if (onPot && item == AP::Bucket) {
        if (RideRunning()) return Shout("attraction.running");
        return Shout(Flag(Keys::WaterInPot) ? "use.empty.bucket.on.pot" : "bucket.empty");
    }
    if (onPot && item == AP::BucketWater) return PourWater();
    // Putting the decoration back closes the pot, as PotReady fails until it is held again. The
    // pot's flags are kept, so the contents are still there when it is next uncovered.
    if (item == AP::BonesDeco && target == AP::Pot) {
        Tools::AddReturnProgressPref(AP::BonesDeco);
        Play(SoundFx::Textile1);
        HUD::Instance()->RemoveItem(AP::BonesDeco);
        Tools::FadeInSprite(AP::BonesDeco, PrefsKeys::Items);
        Tools::SetObjectActive(std::string(AP::BonesDeco) + PrefsKeys::Spot, PrefsKeys::Spotlights);
        Tools::FadeOutSprite(kBones);
        return;
    }
    if (onPot && item == Common::DeadBody) return PutBodyIn();
    CombinationFailed();
}

void AmusementParkHountedHouseInteriorManager::PourSoda() {
    if (!PotReady()) return;
    if (!Flag(Keys::WaterInPot)) return Shout("need.water");
    // The soda is not taken from the briefcase by pouring, so this flag is what refuses a second
    // pour.
    if (Flag(Keys::SodaInPot)) return Shout("enough.acid.in.pot");
    Play(SoundFx::Acid);
    Play(SoundFx::Bubbles);
    SetProgressFlag(Keys::SodaInPot, 1.0f);
    Tools::FadeInSprite(kPotAcid, PrefsKeys::SceneElements);
    // The body went in earlier, so there is no sinking to wait for: the bones appear and the win
    // follows at once.
    if (Flag(Keys::BodyInPot)) {
        Tools::FadeInSprite(kBones, PrefsKeys::SceneElements);
        ProcessSuccess();
    }
}

void AmusementParkHountedHouseInteriorManager::PourWater() {
    if (!PotReady()) return;
    Play(SoundFx::WaterEnd);
    SetProgressFlag(Keys::WaterInPot, 1.0f);
    Tools::FadeInSprite(kPotWater, PrefsKeys::SceneElements);
    Exchange(AP::BucketWater, AP::Bucket);
}

// With water and soda in, the legs sink and the win is called straight away. With water alone they
// sink too, but loss 4 is recorded. In a dry pot the body just falls, without legs, and the same
// loss is recorded.
void AmusementParkHountedHouseInteriorManager::PutBodyIn() {
    if (!PotReady()) return;
    SetProgressFlag(Keys::BodyInPot, 1.0f);
    HUD::Instance()->RemoveItem(Common::DeadBody);
    // Read once and captured by value, so the end of the animation speaks of the pot as it was
    // when the body went in.
    const bool water = Flag(Keys::WaterInPot);
    const bool soda = Flag(Keys::SodaInPot);
    if (water || soda) {
        // Actions stay off until LegsSunk: a fade-in, then a 3 s slide to local y -1.64. If the
        // legs object is not found, LegsSunk is called directly, as otherwise nothing would switch
        // actions on again.
        General::ActionsInactive = true;
        Tools::FadeInSprite(kLegs, PrefsKeys::SceneElements, Engine::BindTo(this, [this, soda] {
            Play(SoundFx::Bubbles);
            if (Engine::GameObject* legs = Engine::GameObject::FindGlobal(kLegs))
                Engine::Tweens::MoveLocalY(legs, -1.64f, 3.0f)
                    .SetEase(Engine::Ease::InSine)
                    .OnComplete(Engine::BindTo(this, [this, soda] { LegsSunk(soda); }));
            else
                LegsSunk(soda);
        }));
    }
    // With soda the line waits for LegsSunk, when the legs are out of sight.
    if (!soda) Shout("body.inside.pot");
    if (water || soda)
        Play(SoundFx::Splash);
    else
        PlayBodyFall();
    if (water && soda) {
        ProcessSuccess();
    } else {
        RecordLoss(4, false);
    }
    HUD::Instance()->ShowFinishMission();
}

void AmusementParkHountedHouseInteriorManager::LegsSunk(bool soda) {
    General::ActionsInactive = false;
    // Sunk out of sight, as every later entry shows the pot.
    Tools::InitSpriteFadedOut(kLegs);
    // Without soda there are no bones to show, and PutBodyIn has already given the line.
    if (!soda) return;
    Tools::FadeInSprite(kBones, PrefsKeys::SceneElements);
    Shout("body.inside.acid");
}

// Clears a pending loss of the pot as well: soda poured onto the body in water still wins.
void AmusementParkHountedHouseInteriorManager::ProcessSuccess() { Win(); }

void AmusementParkHountedHouseInteriorManager::ClickPot() {
    // The tests go from the outside in: the decoration hides everything, then a body outranks the
    // liquids, and soda with water outranks water alone.
    if (!Held(AP::BonesDeco)) return Shout("comment.deco.on.pot");
    const bool water = Flag(Keys::WaterInPot), soda = Flag(Keys::SodaInPot);
    if (Flag(Keys::BodyInPot)) return Shout(soda ? "body.inside.acid.2" : "body.inside.pot");
    if (water && soda) return Shout("pot.full.of.soda");
    Shout(water ? "pot.full.of.water" : "bucket.empty");
}

void AmusementParkHountedHouseInteriorManager::PickUpBonesDeco() {
    // Tested first, so after the win the decoration stays on the pot even with the ride off.
    if (Flag(PrefsKeys::Success)) return Shout("leave.it.there");
    if (RideRunning()) return Shout("attraction.running");
    General::PickingItem = true;
    PickUpItem(AP::BonesDeco, true);
}

void AmusementParkHountedHouseInteriorManager::ClickSkeleton() {
    Shout(RideRunning() ? "hounted.house.hit.skeleton" : "attraction.off");
}

void AmusementParkHountedHouseInteriorManager::ClickWitches() {
    Shout(RideRunning() ? "hounted.house.hit.witches" : "attraction.off");
}

void AmusementParkHountedHouseInteriorManager::ClickPumpkin() {
    Shout(RideRunning() ? "hounted.house.hit.pumpkings" : "attraction.off");
}

void AmusementParkHountedHouseInteriorManager::Exit() {
    // Must be set before the sources are destroyed, because WitchLaugh may still wake up before
    // the scene is gone.
    exit = true;
    // Leaving has to work without a sounds manager as well, so the clean-up is skipped when there
    // is none.
    if (SoundsManager* sounds = SoundsManager::Existing()) {
        for (SoundFx laugh : kLaughs) sounds->DestroyAudioSource(laugh);
        sounds->DestroyAudioSource(MusicFx::HauntedHouseAmbience);
    }
    GoTo(Scenes::AmusementParkHountedHouseExterior, RideRunning() ? SoundFx::MineCart : SoundFx::Footsteps);
}
