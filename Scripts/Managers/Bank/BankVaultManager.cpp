/*
 * Runs the wall of deposit boxes from saved flags: an action checks them, switches sprites and
 * spots to match, and saves the new state. An item used on the wall enters through DoCombination,
 * which leads to opening the box, placing a coffer, leaving the passport or a refusal. The
 * coffer's way to a win runs through three methods in order: OpenSecurityBox, PlaceCoffer with
 * lime, then ClickDoorOpen, where the win is given. A coffer placed without lime leaves a loss
 * pending, which PickUpCoffer can take back. The fading, movingDoor and pickingUp members keep a
 * running fade from being started over.
 */
#include "Scripts/Managers/Bank/BankVaultManager.h"

#include "Engine/TypeRegistry.h"
#include "Scripts/Constants/General.h"
#include "Scripts/Constants/Items/Bank.h"
#include "Scripts/Constants/Items/Common.h"
#include "Scripts/Constants/Prefs/PrefsKeys.h"
#include "Scripts/Constants/Prefs/PrefsKeysBank.h"
#include "Scripts/Constants/Scenes.h"
#include "Scripts/Model/Interactable.h"
#include "Scripts/Singletons/GameController.h"
#include "Scripts/Singletons/HUD.h"

ENGINE_REGISTER_COMPONENT(BankVaultManager);

namespace {
using Keys = PrefsKeysBank;
constexpr const char* kBoxDoor = "SafeBoxOpen";
constexpr const char* kBoxInside = "SafeBkg";
constexpr const char* kPainting = "Painting";
// Works opposite to the other spots: off while the box is open, on again once ClickDoorOpen has
// closed it.
constexpr const char* kCorrectSpot = "CorrectSafeSpot";
constexpr const char* kCofferSpot = "CofferSpot";

void Spot(const char* name, bool on) { BankBaseManager::SetActive(name, PrefsKeys::Spotlights, on); }
// Reads the saved flag and not the sprites, so the answer changes at the start of a fade, not at
// its end.
bool BoxOpen() { return BankBaseManager::Flag(Keys::SecurityBoxOpened); }
}  // namespace

void BankVaultManager::Describe(Engine::TypeInfo& t) {
    t.Inherit<BankBaseManager>();
    t.Operation("ClickSecurityBox", &BankVaultManager::ClickSecurityBox);
    t.Operation("OpenSecurityBox", &BankVaultManager::OpenSecurityBox);
    t.Operation("ClickDoorOpen", &BankVaultManager::ClickDoorOpen);
    t.Operation("PickUpCoffer", &BankVaultManager::PickUpCoffer);
    t.Operation("Back", &BankVaultManager::Back);
}

// The coffer counts as held in any of its three forms: empty, with the body, or with body and
// lime. The box shows its own coffer just when this is false.
bool BankVaultManager::HoldsCoffer() { return HeldAny({Bank::Coffer, Bank::CofferBody, Bank::CofferLimeBody}); }

// The open branch switches nothing on: it takes the open box as the scene has it and removes the
// wall spot and, if held, the coffer. The closed branch hides the contents, the door and their
// spots, so that OpenSecurityBox can fade them in.
void BankVaultManager::RestoreSceneState() {
    if (BoxOpen()) {
        Spot(kCorrectSpot, false);
        if (HoldsCoffer()) HideItem(Bank::Coffer);
        return;
    }
    for (const char* sprite : {Bank::Coffer, kPainting, kBoxInside}) Tools::InitSpriteFadedOut(sprite);
    for (const char* spot : {kCofferSpot, "PaintingSpot", "SafeBoxOpenSpot", "DoorSpot"}) Spot(spot, false);
    SetActive(kBoxDoor, PrefsKeys::SceneElements, false);
}

// A plain click opens a box only if the key has opened it before and the number is 1051. A click
// on 1050, or on 1051 before the key was used, just shouts the number.
void BankVaultManager::ClickSecurityBox(int num) {
    if (Flag(PrefsKeys::Success)) return Shout("security.box.no.need.to.open.again");
    if (Flag(Keys::SecurityBoxOpenedUsedKey) && num == CorrectBox) {
        if (BoxOpen()) return Shout("security.box.open");
        return OpenSecurityBox();
    }
    GameController::Instance()->Shout("hit.security.box", {std::to_string(num)});
}

// The opened flag is set at once, so a second call during the fade stops at the first check. The
// fading check covers the other case: a box closed again before its fade ended has its flag off,
// but is still refused here.
void BankVaultManager::OpenSecurityBox() {
    if (BoxOpen()) return Shout("sec.box.already.open");
    if (Flag(PrefsKeys::Success)) return Shout("security.box.closed");
    if (fading) return;
    fading = true;
    // Stays set when the box closes; it lets ClickSecurityBox reopen the box without the key.
    SetFlag(Keys::SecurityBoxOpenedUsedKey, true);
    SetProgressFlag(Keys::SecurityBoxOpened, 1.0f);
    // Closing and restoring leave the door inactive, so it is switched on before the fade that is
    // to show it.
    SetActive(kBoxDoor, PrefsKeys::SceneElements, true);
    Tools::FadeInSprite(Engine::GameObject::FindGlobal(kBoxDoor), General::FadeSpeed,
                        Engine::BindTo(this, [this] { fading = false; }));
    Tools::FadeInSprite(kBoxInside, PrefsKeys::SceneElements);
    Tools::FadeInSprite(kPainting, PrefsKeys::SceneElements);
    // With a coffer in the briefcase the box must look empty, so neither the sprite nor its spot
    // comes on.
    if (!HoldsCoffer()) {
        Tools::FadeInSprite(Bank::Coffer, PrefsKeys::Items);
        Spot(kCofferSpot, true);
    }
    for (const char* spot : {"PaintingSpot", "SafeBoxOpenSpot", "DoorSpot"}) Spot(spot, true);
    Spot(kCorrectSpot, false);
    SoundsManager::PlayEffect(SoundFx::DoorMetalOpen);
}

// Closes the open box. A second tap is ignored until the fade of the inside ends, and PickUpCoffer
// waits for the same flag, so the coffer can't be taken out of a closing box.
void BankVaultManager::ClickDoorOpen() {
    if (movingDoor) return;
    if (Flag(PrefsKeys::Success)) return Shout("security.box.closed");
    movingDoor = true;
    // Clears only the opened state; the key's own flag stays, and closing has a progress key of
    // its own.
    SetFlag(Keys::SecurityBoxOpened, false);
    Tools::AddProgressPref(Keys::SecurityBoxClosed, 1.0f);
    if (!HoldsCoffer()) {
        Tools::FadeOutSprite(Bank::Coffer, 0.1f);
        Spot(kCofferSpot, false);
    }
    SoundsManager::PlayEffect(SoundFx::DoorMetalClose);
    Tools::FadeOutSprite(kPainting, 0.1f);
    Tools::FadeOutSprite(kBoxInside, General::FadeSpeed, Engine::BindTo(this, [this] { movingDoor = false; }));
    for (const char* spot : {"PaintingSpot", "SafeBoxOpenSpot", "DoorSpot"}) Spot(spot, false);
    SetActive(kBoxDoor, PrefsKeys::SceneElements, false);
    Spot(kCorrectSpot, true);
    // Comes last, when the box is already shut on the screen and in the flags. PlaceCoffer sets
    // this flag for a limed coffer; closing the box on a coffer without lime gives no win here.
    if (Flag(Keys::BodyInSecurityBoxLime)) Win("EndMessage");
}

// Three cases, tested in this order: a limed coffer stays where it is, a coffer without the body
// is an ordinary pickup, and a coffer with the body but no lime comes back as CofferBody.
void BankVaultManager::PickUpCoffer() {
    if (movingDoor || pickingUp) return;
    if (Flag(Keys::BodyInSecurityBoxLime)) return Shout("leave.coffer.there");
    if (!Flag(Keys::BodyInSecurityBox)) {
        PickUpItem(Bank::Coffer, true, true);
        return;
    }
    // The coffer without lime comes back out: the pending loss is undone, but only once the
    // briefcase has taken the coffer.
    if (BriefcaseFull()) return;
    if (!HUD::Instance()->AddItem(Bank::CofferBody, true, true, false)) return;
    // Set after the last refusal, so a failed pickup doesn't block the next one. During the fade
    // the body flag is already off, and without this guard a second tap would take the plain
    // branch and hand out the empty coffer too.
    pickingUp = true;
    SetFlag(Keys::BodyInSecurityBox, false);
    Tools::FadeOutSprite(Bank::Coffer, true, General::Speed, Engine::BindTo(this, [this] { pickingUp = false; }));
    Spot(kCofferSpot, false);
    if (SoundsManager* sounds = SoundsManager::Instance()) {
        sounds->DestroyAudioSource(MusicFx::Thriller2);
        sounds->DestroyAudioSource(MusicFx::Thriller1);
    }
    // The counterpart of RecordLoss and ShowFinishMission in PlaceCoffer: both the loss and the
    // button offered with it must go.
    UndoLoss();
    HUD::Instance()->HideFinishMission();
}

void BankVaultManager::Back() { Tools::LoadScene(Scenes::BankAnteroom, SoundFx::Footsteps); }

// Shared by the open box and by PassportRoutine. It checks nothing itself, so callers first make
// sure that the passport may be left.
void BankVaultManager::LeavePassport() {
    HUD::Instance()->RemoveItem(Bank::Passport);
    SetFlag(Keys::PassportInSecurityBox, true);
    Tools::AddReturnProgressPref(Keys::PassportInSecurityBox);
    Shout("leave.passport.in.coffer");
}

// After the win the box opens once more, by itself, for the passport.
Engine::Routine BankVaultManager::PassportRoutine() {
    // Input stays off through the whole show and comes back in the callback of the last fade. The
    // passport is put away before the wait, so the saved state doesn't depend on the show running
    // to its end. The opened flag isn't touched: for the rest of the code the box remains closed.
    General::ActionsInactive = true;
    LeavePassport();
    Tools::FadeInSprite(kBoxDoor, PrefsKeys::SceneElements);
    Tools::FadeInSprite(kBoxInside, PrefsKeys::SceneElements);
    Tools::FadeInSprite(kPainting, PrefsKeys::SceneElements);
    Tools::FadeInSprite(Bank::Coffer, PrefsKeys::Items);
    co_await Engine::WaitForSeconds(1.0f);
    for (const char* sprite : {kBoxDoor, kBoxInside, static_cast<const char*>(Bank::Coffer)}) Tools::FadeOutSprite(sprite);
    Tools::FadeOutSprite(kPainting, General::FadeSpeed, Engine::BindTo(this, [] { General::ActionsInactive = false; }));
}

// Takes the coffer out of the briefcase without looking at the box, so the caller must have
// checked that it is open. With lime, the win waits for the door to close; without it, a loss is
// recorded and the player may end the mission or take the coffer back.
void BankVaultManager::PlaceCoffer(bool limed) {
    SoundsManager::PlayEffect(SoundFx::BodyFall1);
    if (limed) {
        SoundsManager::PlayEffect(SoundFx::BoxCheck2);
        HUD::Instance()->RemoveItem(Bank::CofferLimeBody);
        General::ReturningItem = true;
        SetActive(Bank::Coffer, PrefsKeys::Items, true);
        Tools::FadeInSprite(Engine::GameObject::FindGlobal(Bank::Coffer), General::FadeSpeed,
                            Engine::BindTo(this, [] { General::ReturningItem = false; }));
        Spot(kCofferSpot, true);
        Tools::AddProgressPref(Keys::BodyInSecurityBox, 1.0f);
        SetFlag(Keys::BodyInSecurityBox, true);
        // From here PickUpCoffer refuses to give the coffer back, as it tests this flag before the
        // plain body flag, and ClickDoorOpen will win.
        SetProgressFlag(Keys::BodyInSecurityBoxLime, 1.0f);
        return;
    }
    Tools::FadeInSprite(Bank::Coffer, PrefsKeys::Items);
    Spot(kCofferSpot, true);
    HUD::Instance()->RemoveItem(Bank::CofferBody);
    // The finish button and the body flag follow only if the loss was recorded.
    if (!RecordLoss(1, false)) return;
    HUD::Instance()->ShowFinishMission();
    SetFlag(Keys::BodyInSecurityBox, true);
}

// Keys on the wall are settled first, as their answer depends on which box was hit; everything
// else goes through the rules. A missing item or target is ignored.
void BankVaultManager::DoCombination(GridItem* item1, Interactable* item2) {
    if (!item1 || !item2) return;
    using B = Bank;
    const std::string item = item1->itemName;
    const std::string target = item2->gameObject()->name();
    // Matches part of the name, so the single boxes and the "SecurityBoxes" group both land here.
    // The bunch of keys is refused at once, while the deposit key does nothing on any box until
    // LoginFound is set.
    if (target.find("SecurityBox") != std::string::npos && (item == B::Key || item == B::Keys)) {
        if (item == B::Keys) return Shout("keys.not.for.security.box");
        if (!Flag(Keys::LoginFound)) return Shout("need.to.figure.out.box");
        if (target == B::SecurityBoxCorrect) return OpenSecurityBox();
        return Shout(target == "SecurityBoxes" ? "incorrect.security.boxes.plural" : "incorrect.security.box.key");
    }
    // The coffer may be dropped on the box or on the painting inside it, which shows only while
    // the box is open.
    const std::vector<std::string> box{B::Painting, B::SecurityBoxCorrect};
    // The passport has the most cases: refused while a coffer is held, left directly in an open
    // box, left through PassportRoutine when the box is shut after the win, and otherwise answered
    // with the closed message.
    RunRules(item, target, {
        {{B::Passport}, {B::SecurityBoxCorrect, B::Coffer, B::Painting}, [this] {
             if (HoldsCoffer()) return Shout("should.leave.passport.in.coffer");
             if (BoxOpen()) {
                 SoundsManager::PlayEffect(std::vector<SoundFx>{SoundFx::Textile1, SoundFx::Textile2, SoundFx::Textile3});
                 return LeavePassport();
             }
             if (Flag(PrefsKeys::Success)) return (void)StartRoutine(PassportRoutine());
             Shout("security.box.closed");
         }},
        {{B::Coffer}, box, Saying("body.missing.in.coffer")},
        {{B::Lime}, {B::SecurityBoxCorrect}, Saying("use.lime.on.box")},
        {{B::Screwdriver, B::LetterOpener}, {B::SecurityBoxCorrect}, Saying("use.tool.on.box")},
        {{Common::DeadBody}, {B::SecurityBoxCorrect}, Saying("use.dead.body.on.box")},
        {{B::CofferBody}, box, [this] {
             // Must come before PlaceCoffer, which would take the coffer from the briefcase even
             // with the box shut.
             if (!BoxOpen()) return Shout("security.box.closed");
             PlaceCoffer(false);
         }},
        {{B::Lime, Common::DeadBody}, {B::Coffer}, Saying("pick.up.coffer.first")},
        {{B::Key}, {B::SafeBoxOpen}, [this] { ClickDoorOpen(); }},
        {{B::Keys}, {B::SafeBoxOpen}, Saying("key.does.not.fit")},
        {{B::CofferLimeBody}, box, [this] {
             if (Flag(Keys::BodyInSecurityBoxLime)) return Shout("leave.coffer.there");
             if (!BoxOpen()) return Shout("security.box.closed");
             PlaceCoffer(true);
         }},
    });
}
