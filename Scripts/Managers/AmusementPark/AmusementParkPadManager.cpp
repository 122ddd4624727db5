/*
 * Runs the landing pad's room, where the body can be laid on the pad or thrown into the barrel,
 * and the oil can filled. Saved flags hold the lasting state: RestoreSceneState draws the room
 * from them, and the click and combination handlers update them. The barrel has two flags, locked
 * and open, and filling the can or throwing the body needs it open. ClickBarrel flips the lid, and
 * PliersOnBarrel changes the lock and leans on ClickBarrel to open it.
 */
#include "Scripts/Managers/AmusementPark/AmusementParkPadManager.h"

#include "Engine/GameObject.h"
#include "Engine/TypeRegistry.h"
#include "Scripts/Constants/General.h"
#include "Scripts/Model/Interactable.h"
#include "Scripts/Singletons/HUD.h"
#include "Scripts/Singletons/SoundsManager.h"
#include "Scripts/Utils/Tools.h"

ENGINE_REGISTER_COMPONENT(AmusementParkPadManager);

namespace {

constexpr const char* kBarrelOpened = "BarrelOpened";
constexpr const char* kBarrelClosed = "BarrelClosed";

bool IsGloves(const std::string& item) { return item == "WoolGloves" || item == "NonSlipWoolGloves"; }

}  // namespace

void AmusementParkPadManager::Describe(Engine::TypeInfo& t) {
    t.Inherit<AmusementParkManager>();
    t.Operation("PickUpDeadBody", &AmusementParkPadManager::PickUpDeadBody);
    t.Operation("PickUpSilicone", &AmusementParkPadManager::PickUpSilicone);
    t.Operation("PickUpWoolGloves", &AmusementParkPadManager::PickUpWoolGloves);
    t.Operation("ClickBarrel", &AmusementParkPadManager::ClickBarrel);
    t.Operation("ClickPad", &AmusementParkPadManager::ClickPad);
    t.Operation("Back", &AmusementParkPadManager::Back);
    t.Operation("ReturnWoolGloves", &AmusementParkPadManager::ReturnWoolGloves);
}

void AmusementParkPadManager::RestoreSceneState() {
    ShowState(Flag(Keys::BarrelOpen), kBarrelOpened, kBarrelClosed);
    HideIfGone(AP::Silicone);
    // The plain gloves must also stay hidden while the player holds their non-slip form, or the
    // room would show a second pair.
    HideIfGone(AP::WoolGloves, Held(AP::NonSlipWoolGloves));
    if (!Flag(Keys::BodyInPad)) HideItem(Common::DeadBody);
}

void AmusementParkPadManager::DoCombination(GridItem* item1, Interactable* item2) {
    if (!item1 || !item2) return;
    const std::string item = item1->itemName;
    const std::string target = item2->gameObject()->name();
    const bool success = Flag(PrefsKeys::Success);
    // Before the win these items go back only on the boxes; afterwards any target in the room
    // takes them. These checks run before the chain, so a return wins over any remark, such as the
    // one for gloves on the barrel.
    if (item == AP::Silicone && (success || target == AP::BoxesPad)) return ReturnItem(AP::Silicone, true);
    if (IsGloves(item) && (success || target == AP::BoxesPad)) return ReturnWoolGloves(item);
    if (IsGloves(item) && target == AP::Barrel) return Shout("use.gloves.on.barrel");
    RunChain(GetCombination(item1, item2), {
        {Common::DeadBody, AP::Pad,
         [this] {
             SetFlag(Keys::BodyInPad, true);
             ReturnBodyItem(Common::DeadBody, false);
         }},
        {AP::Bucket, AP::Barrel, [] { Shout("use.bucket.on.barrel.oil"); }},
        {AP::BucketWater, AP::Barrel, [] { Shout("bucket.full"); }},
        {AP::OilCanEmpty, AP::Barrel, [this] { FillOilCan(); }},
        {Common::DeadBody, AP::Barrel, [this] { ThrowBody(); }},
        {AP::Pliers, AP::Barrel, [this] { PliersOnBarrel(); }},
        {AP::OilCanFull, AP::Barrel, [] { Shout("oil.can.full"); }},
    });
}

void AmusementParkPadManager::FillOilCan() {
    // Once the oil has been used the can is not refilled, whether the barrel is open or shut.
    if (Flag(Keys::OilCanUsed)) return Shout("no.need.more.oil");
    if (!Flag(Keys::BarrelOpen)) return Shout("trashcan.closed");
    Exchange(AP::OilCanEmpty, AP::OilCanFull);
}

void AmusementParkPadManager::ThrowBody() {
    if (!Flag(Keys::BarrelOpen)) return Shout("trashcan.closed");
    // After the win the body is refused here, so a finished mission can't be turned into this
    // loss.
    if (Flag(PrefsKeys::Success)) return Shout("does.not.work");
    PlayBodyFall();
    SetFlag(Keys::BodyInBarrel, true);
    HUD::Instance()->RemoveItem(Common::DeadBody);
    LoseWithFinishButton(8, MusicFx::AmusementParkAmbience, false);
}

void AmusementParkPadManager::PliersOnBarrel() {
    if (BarrelLocked()) {
        // ClickBarrel refuses a locked barrel, so the flag has to be cleared before the call that
        // lifts the lid.
        SetFlag(Keys::BarrelLocked, false);
        Tools::RemoveReturnProgressPref(Keys::BarrelLocked);
        ClickBarrel();
        Tools::AddProgressPref(Keys::BarrelLocked, 1.0f);
        return;
    }
    // An open barrel is shut before it is locked, so the saved state never ends up both open and
    // locked here. The lid sound and fades are needed only in this case; a shut barrel just gets
    // the textile sound.
    if (Flag(Keys::BarrelOpen)) {
        SetFlag(Keys::BarrelOpen, false);
        Play(SoundFx::MetalHit);
        Tools::FadeOutSprite(kBarrelOpened, true);
        Tools::FadeInSprite(kBarrelClosed, PrefsKeys::SceneElements);
    } else {
        Play(SoundFx::Textile1);
    }
    SetFlag(Keys::BarrelLocked, true);
    Tools::AddReturnProgressPref(Keys::BarrelLocked);
    Shout("barrel.now.locked");
}

void AmusementParkPadManager::ReturnWoolGloves(const std::string& item) {
    // The flag stays up until the gloves have faded in, when the callback lowers it. BindTo ties
    // that callback to this manager.
    General::ReturningItem = true;
    SoundsManager::PlayEffect(std::vector<SoundFx>{SoundFx::Textile1, SoundFx::Textile2, SoundFx::Textile3});
    // The pair actually used leaves the inventory, but it is the plain WoolGloves sprite that
    // returns to the room, even for the non-slip pair.
    HUD::Instance()->RemoveItem(item);
    Tools::FadeInSprite(AP::WoolGloves, PrefsKeys::Items, Engine::BindTo(this, [] { General::ReturningItem = false; }));
    Tools::AddReturnProgressPref(AP::WoolGloves);
    Tools::SetObjectActive(std::string(AP::WoolGloves) + PrefsKeys::Spot, PrefsKeys::Spotlights);
}

void AmusementParkPadManager::ClickBarrel() {
    if (BarrelLocked()) return Shout("cant.open.it");
    // Clicks during a fade are dropped, so the two lid sprites aren't faded both ways at once.
    if (opening) return;
    opening = true;
    Play(SoundFx::MetalHit);
    auto done = Engine::BindTo(this, [this] { opening = false; });
    // The old state is read once, since both fades and the final flip depend on it. If the barrel
    // was open, the opened sprite fades out, the closed one fades in and the flag becomes false.
    const bool open = Flag(Keys::BarrelOpen);
    Tools::FadeOutSprite(open ? kBarrelOpened : kBarrelClosed, true);
    Tools::FadeInSprite(open ? kBarrelClosed : kBarrelOpened, PrefsKeys::SceneElements, done);
    SetFlag(Keys::BarrelOpen, !open);
}

void AmusementParkPadManager::PickUpDeadBody() {
    if (BriefcaseFull()) return;
    if (!HUD::Instance()->AddItem(Common::DeadBody)) return;
    SetFlag(Keys::BodyInPad, false);
}

void AmusementParkPadManager::PickUpSilicone() { PickUpItem(AP::Silicone, true); }

void AmusementParkPadManager::PickUpWoolGloves() { PickUpItem(AP::WoolGloves, true); }

void AmusementParkPadManager::ClickPad() { Shout(Flag(Keys::BodyInPad) ? "body.in.pad" : "pad.hit.general"); }

void AmusementParkPadManager::Back() {
    // Leaving with the body before the fake vomit is used tries the immediate loss. The room
    // changes only if LoseAtOnce returns false or one of the first two conditions fails.
    if (Held(Common::DeadBody) && !Flag(Keys::FakeVomitUsed) && LoseAtOnce(7)) return;
    GoTo(Scenes::AmusementParkHountedHouseExterior, SoundFx::Footsteps);
}
