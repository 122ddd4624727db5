/*
 * Lets the player lay down, pick up or throw away the body, use the faucet, and reach the deposit
 * door or its lock. Item drops enter through DoCombination, which settles some pliers and weight
 * cases itself and hands the rest to a table of item and target pairs. Clicks and pins on the door
 * lead inside once DepositDoorUnlocked is set and to the lock scene before that. The fades of the
 * body and the dumpster are guarded by fadingBody and opening until their fade-out ends.
 */
#include "Scripts/Managers/AmusementPark/AmusementParkDepositExteriorManager.h"

#include "Engine/GameObject.h"
#include "Engine/TypeRegistry.h"
#include "Scripts/Constants/General.h"
#include "Scripts/Model/Interactable.h"
#include "Scripts/Singletons/HUD.h"
#include "Scripts/Singletons/SoundsManager.h"
#include "Scripts/Utils/Tools.h"

ENGINE_REGISTER_COMPONENT(AmusementParkDepositExteriorManager);

namespace {

constexpr const char* kPliersOver = "PliersOver";
constexpr const char* kDumpsterOpen = "DumpsterOpen";
constexpr const char* kDumpsterClose = "DumpsterClose";

// Shows or hides the body's marker; a missing Spotlights group or marker is skipped.
void SetSpot(bool active) {
    Engine::GameObject* spots = Engine::GameObject::FindGlobal(PrefsKeys::Spotlights);
    if (Engine::GameObject* spot = spots ? spots->Find(std::string(Common::DeadBody) + PrefsKeys::Spot) : nullptr)
        spot->SetActive(active);
}

}  // namespace

void AmusementParkDepositExteriorManager::Describe(Engine::TypeInfo& t) {
    t.Inherit<AmusementParkManager>();
    t.Operation("PickUpDeadBody", &AmusementParkDepositExteriorManager::PickUpDeadBody);
    t.Operation("PickUpPliers", &AmusementParkDepositExteriorManager::PickUpPliers);
    t.Operation("ClickDoor", &AmusementParkDepositExteriorManager::ClickDoor);
    t.Operation("ClickTrashcan", &AmusementParkDepositExteriorManager::ClickTrashcan);
    t.Operation("Back", &AmusementParkDepositExteriorManager::Back);
    t.Operation("ToDeposit", &AmusementParkDepositExteriorManager::ToDeposit);
}

void AmusementParkDepositExteriorManager::RestoreSceneState() {
    HideBodyIfElsewhere(BodyPlaces());
    // PliersOver belongs to the pliers: it is hidden here and on pick-up, and shown again when
    // they are returned.
    if (Held(AP::Pliers)) {
        HideItem(AP::Pliers);
        if (Engine::GameObject* over = Engine::GameObject::FindGlobal(kPliersOver)) over->SetActive(false);
    }
    // The cannon room reads the same flag for its own open trashcan, so a change here shows there
    // too.
    ShowState(Flag(Keys::TrashcanOpened), kDumpsterOpen, kDumpsterClose);
}

void AmusementParkDepositExteriorManager::DoCombination(GridItem* item1, Interactable* item2) {
    if (!item1 || !item2) return;
    const std::string item = item1->itemName;
    const std::string target = item2->gameObject()->name();
    const std::string key = GetCombination(item1, item2);
    // Comes before the table because it depends on more than the pair: after the win the pliers go
    // back from any target, before it only from the dumpster. On the door before the win they fall
    // through to their row below.
    if (item == AP::Pliers && (Flag(PrefsKeys::Success) || target == AP::Dumpster)) {
        Tools::SetObjectActive(kPliersOver, PrefsKeys::Items);
        ReturnItem(AP::Pliers, true);
        return;
    }
    // Tested by kind, so one line answers for all weights without a row for each.
    if (IsWeight(item) && target == AP::DepositDoor) return Shout("use.weights.on.locked.deposit.door");
    RunChain(key, {
        {Common::DeadBody, AP::Dumpster, [this] { ThrowBody(); }},
        {AP::Flyer, AP::Dumpster,
         [] { ThrowFlyer(); }},
        {Common::DeadBody, AP::DepositAlley, [this] { LayBodyDown(); }},
        {AP::BendedPin, AP::DepositDoor, [this] { PinOnDoor(true); }},
        {AP::Pin, AP::DepositDoor, [this] { PinOnDoor(false); }},
        {AP::Bucket, AP::Faucet, [this] { FillBucket(); }},
        {AP::BucketWater, AP::Faucet, [] { Shout("bucket.full"); }},
        {AP::MetallicBallPainted, AP::Faucet,
         [] {
             Play(SoundFx::WaterDrip);
             Exchange(AP::MetallicBallPainted, AP::MetallicBall);
         }},
        {AP::MetallicBall, AP::Faucet, [] { Shout("ball.clean"); }},
        {AP::Pliers, AP::DepositDoor,
         [this] {
             if (Flag(Keys::DepositDoorUnlocked)) return Shout("door.already.open");
             ToLock();
         }},
    });
}

// The lid is tested first, so a closed dumpster gives its own line even after the win. After the
// win the body is refused and stays in the briefcase, so no loss can follow.
void AmusementParkDepositExteriorManager::ThrowBody() {
    if (!Flag(Keys::TrashcanOpened)) return Shout("trashcan.closed");
    if (Flag(PrefsKeys::Success)) return Shout("does.not.work");
    HUD::Instance()->RemoveItem(Common::DeadBody);
    PlayBodyFall();
    SetFlag(Keys::BodyInTrashcan, true);
    LoseByGarbage("AmusementPark", 3, MusicFx::AmusementParkAmbience);
}

// ReturningItem stays set until the body has faded in, and the callback releases it. No place flag
// is written: on the next entry RestoreSceneState hides the body only if it is elsewhere.
void AmusementParkDepositExteriorManager::LayBodyDown() {
    General::ReturningItem = true;
    PlayBodyFall();
    HUD::Instance()->RemoveItem(Common::DeadBody);
    Tools::FadeInSprite(Common::DeadBody, PrefsKeys::Items, Engine::BindTo(this, [] { General::ReturningItem = false; }));
    SetSpot(true);
}

// Both pins walk straight in when the door is unlocked. Otherwise both open the lock scene, and
// the bent one sets ShowMechanism first, so the flag is in place when that scene loads.
void AmusementParkDepositExteriorManager::PinOnDoor(bool bended) {
    if (Flag(Keys::DepositDoorUnlocked)) return ToDeposit();
    if (bended) SetFlag(Keys::ShowMechanism, true);
    ToLock();
}

void AmusementParkDepositExteriorManager::FillBucket() {
    // The flag is set at the first filling and not cleared here, so a bucket that comes back empty
    // is turned away with "no.need.water".
    if (Flag(Keys::BucketUsed)) return Shout("no.need.water");
    SetFlag(Keys::BucketUsed, true);
    Play(SoundFx::WaterDrip);
    Exchange(AP::Bucket, AP::BucketWater);
}

void AmusementParkDepositExteriorManager::PickUpDeadBody() {
    // Blocks a second click while the sprite is still fading, which would otherwise add the body
    // twice. The room check follows before fadingBody is set, so a refused pick-up does not lock
    // out later tries.
    if (fadingBody || Held(Common::DeadBody)) return;
    if (BriefcaseFull()) return;
    fadingBody = true;
    HUD::Instance()->AddItem(Common::DeadBody, true, true, false);
    // The marker goes with the body, as every entry shows it while the body is away.
    SetSpot(false);
    Tools::FadeOutSprite(Common::DeadBody, true, Engine::BindTo(this, [this] { fadingBody = false; }));
}

void AmusementParkDepositExteriorManager::PickUpPliers() {
    // The cover stays when the pick-up is refused.
    if (!PickUpItem(AP::Pliers, true)) return;
    if (Engine::GameObject* over = Engine::GameObject::FindGlobal(kPliersOver)) over->SetActive(false);
}

void AmusementParkDepositExteriorManager::ClickDoor() {
    if (Flag(Keys::DepositDoorUnlocked)) return ToDeposit();
    ToLock();
}

// Cross-fades the two dumpster sprites. In both branches the guard is released by the fade-out,
// whichever sprite that is.
void AmusementParkDepositExteriorManager::ClickTrashcan() {
    if (opening) return;
    opening = true;
    Play(SoundFx::PlasticOpen);
    auto done = Engine::BindTo(this, [this] { opening = false; });
    // The state before the click; the flag is flipped below at once, so ThrowBody already accepts
    // or refuses by the new state while the fade is running.
    const bool open = Flag(Keys::TrashcanOpened);
    if (open) {
        Tools::FadeInSprite(kDumpsterClose, PrefsKeys::SceneElements);
        Tools::FadeOutSprite(kDumpsterOpen, true, done);
    } else {
        Tools::FadeOutSprite(kDumpsterClose, true, done);
        Tools::FadeInSprite(kDumpsterOpen, PrefsKeys::SceneElements);
    }
    SetFlag(Keys::TrashcanOpened, !open);
}

void AmusementParkDepositExteriorManager::ToLock() { GoTo(Scenes::AmusementParkLock); }

void AmusementParkDepositExteriorManager::Back() { GoTo(Scenes::AmusementParkCanon, SoundFx::Footsteps); }

// The lock is tested by ClickDoor and PinOnDoor before they call this, not here.
void AmusementParkDepositExteriorManager::ToDeposit() {
    GoThroughDoor(Scenes::AmusementParkDepositInterior, SoundFx::WoodDoorOpen, MusicFx::AmusementParkAmbience);
}
