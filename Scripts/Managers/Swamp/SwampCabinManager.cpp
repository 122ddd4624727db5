/*
 * Rebuilds the cabin from stored flags and held items, then changes both as the player acts. Start
 * takes the grid manager from the HUD and calls RestoreSceneState, which hides what is gone,
 * starts the flames and picks the crocodile's sprite. Taps come in through the operations
 * registered in Describe, dropped items through DoCombination, which chooses a helper by the pair
 * of names. What the helpers store is what the next restore reads, so a sprite change and its flag
 * belong together. Both ways out to the lake end in GoToLake, which also stops the fire's sound.
 */
#include "Scripts/Managers/Swamp/SwampCabinManager.h"

#include <string_view>
#include <vector>

#include "Engine/Debug.h"
#include "Engine/GameObject.h"
#include "Engine/Random.h"
#include "Engine/Sequence.h"
#include "Engine/SpriteRenderer.h"
#include "Engine/Tweens.h"
#include "Engine/TypeRegistry.h"
#include "Scripts/Constants/General.h"
#include "Scripts/Constants/Items/Common.h"
#include "Scripts/Constants/Items/Swamp.h"
#include "Scripts/Constants/Prefs/PrefsKeys.h"
#include "Scripts/Constants/Prefs/PrefsKeysSwamp.h"
#include "Scripts/Constants/Scenes.h"
#include "Scripts/Help/Pager.h"
#include "Scripts/Managers/Swamp/SwampRoom.h"
#include "Scripts/Model/Combinations.h"
#include "Scripts/Model/Interactable.h"
#include "Scripts/Singletons/HUD.h"
#include "Scripts/Utils/Tools.h"

ENGINE_REGISTER_COMPONENT(SwampCabinManager);

namespace {

using Keys = PrefsKeysSwamp;
using S = SwampRoom;

constexpr const char* kRodShadow = "FishingRodShadow";
constexpr const char* kFire = "Fire";
constexpr int kFlameFrames = 6;
// The four crocodile sprites cover each pairing of mouth open or closed with socks shown or not;
// one of them is meant to be visible at a time.
constexpr const char* kCrocoOpen = "CrocoOpen";
constexpr const char* kCrocoClose = "CrocoClose";
constexpr const char* kCrocoSockOpen = "CrocoSockOpen";
constexpr const char* kCrocoSockClose = "CrocoSockClose";
constexpr const char* kHotspotShown = "HotspotShown";
constexpr float kCrocoFade = 0.5f;
constexpr float kFlameFade = 0.2f;


}  // namespace

void SwampCabinManager::Describe(Engine::TypeInfo& t) {
    t.Inherit<BaseManager>();
    t.Operation("PickUpMop", &SwampCabinManager::PickUpMop);
    t.Operation("PickUpRod", &SwampCabinManager::PickUpRod);
    t.Operation("ReturnFishingRod", &SwampCabinManager::ReturnFishingRod);
    t.Operation("ClickCrocodile", &SwampCabinManager::ClickCrocodile);
    // The cast picks the overload without arguments, because the using declaration in the class
    // also brings in the PickUpItem overloads of BaseManager.
    t.Operation("PickUpItem", static_cast<void (SwampCabinManager::*)()>(&SwampCabinManager::PickUpItem));
    t.Operation("ToRiver", &SwampCabinManager::ToRiver);
    // BurnBody starts LoadLake through Invoke with this same string, so the two spellings must
    // stay equal.
    t.Operation("LoadLake", &SwampCabinManager::LoadLake);
    t.Operation("CheckLost", &SwampCabinManager::CheckLost);
}

void SwampCabinManager::Start() {
    gridManager = HUD::Instance()->gridManager;
    // The fire's own level, never stored: the settings' music volume alone scales it.
    if (SoundsManager* sounds = SoundsManager::Instance(); sounds && !sounds->IsPlaying(MusicFx::LoopFire))
        sounds->PlayMusic(MusicFx::LoopFire, 0.5f, true);
    ShowHotspotHelp();
    RestoreSceneState();
}

// The mark is a global bool, so the help comes up on the first visit only and later calls return
// at once.
void SwampCabinManager::ShowHotspotHelp() {
    if (Tools::GetPrefGlobalBool(kHotspotShown, false)) return;
    Tools::SetPrefGlobalBool(kHotspotShown, true);
    Pager* pager = Pager::Create();
    if (!pager) return;
    pager->DisableMoreHints();
    pager->Show(true, true, Tools::IsMobile() ? "help_hotspots_mobile" : "help_hotspots");
}

// The body counts as lying on the floor when it is in none of the four other places: held, in the
// wheelbarrow, in the lake or in the fire. A new place for the body needs its own test here, or
// the room would show the body twice.
bool SwampCabinManager::BodyAtItsPlace() const {
    return !S::Held(Common::DeadBody) && !S::Held(Swamp::WheelbarrowBody) && !S::Flag(Keys::DeadBodyThrown) &&
           !S::Flag(Keys::BodyInFire);
}

// Once taken in this visit the socks count as owned, even when the found list did not keep them:
// otherwise the open mouth would offer them again and never close.
bool SwampCabinManager::SocksOnShow() const {
    return !picked && CollectablesOn() && !HasCollectible(CollectibleDudoVevare::Socks);
}

void SwampCabinManager::RestoreSceneState() {
    if (S::Held(Swamp::FishingRod)) {
        Tools::InitSpriteFadedOut(kRodShadow);
        HideItem(Swamp::FishingRod);
    }
    // The clean and the bloody mop are one object with two item names, so holding either one
    // leaves its place in the room empty.
    if (S::Held(Swamp::Mop) || S::Held(Swamp::BloodyMop)) HideItem(Swamp::Mop);
    if (!BodyAtItsPlace()) HideItem(Common::DeadBody);
    if (S::Flag(Keys::BloodCleaned)) HideItem(Swamp::Blood);
    StartRoutine(Flames());
    CheckLost();
    RestoreCrocodile();
}

void SwampCabinManager::RestoreCrocodile() {
    const bool open = S::Flag(Keys::CrocodileOpen);
    const bool socks = SocksOnShow();
    // With the mouth open and the socks already found, open is true and socks is false, so
    // CrocoOpen stays and the other three sprites are faded out.
    const char* shown = open ? (socks ? kCrocoSockOpen : kCrocoOpen) : (socks ? kCrocoSockClose : kCrocoClose);
    Engine::GameObject* elements = Engine::GameObject::FindGlobal(PrefsKeys::SceneElements);
    for (const char* sprite : {kCrocoOpen, kCrocoClose, kCrocoSockOpen, kCrocoSockClose}) {
        // The string_view makes this a comparison of the text; two plain char pointers would be
        // compared by address.
        if (std::string_view(sprite) == shown) continue;
        if (Engine::GameObject* o = elements ? elements->Find(sprite) : nullptr)
            Tools::InitSpriteFadedOut(o);
        else
            Engine::Debug::LogMiss("object", std::string(PrefsKeys::SceneElements) + "/" + sprite);
    }
}

void SwampCabinManager::CheckLost() {
    BaseManager::CheckLost({{"Cop1", 0.5f, false}, {"Cop2", 0.5f, false}, {"Tape", 1.0f, true}, {"Evidence", 1.0f, false}},
                           {MusicFx::Success, MusicFx::Success_2});
}

// After the first 0.2 s the flame moves on one frame every 0.2 s, for as long as the room lives: an
// endless sequence, so the fire never counts as work under way.
Engine::Routine SwampCabinManager::Flames() {
    Engine::GameObject* fire = Engine::GameObject::FindGlobal(kFire);
    std::vector<Engine::Ref<Engine::SpriteRenderer>> frames;
    for (int n = 1; n <= kFlameFrames; ++n) {
        Engine::GameObject* f = fire ? fire->Find(std::string(kFire) + std::to_string(n)) : nullptr;
        auto* renderer = f ? f->GetComponent<Engine::SpriteRenderer>() : nullptr;
        // One missing frame ends the routine before any sprite is touched, so the cycle below can
        // count on six renderers.
        if (!renderer) {
            Engine::Debug::LogMiss("object", std::string(kFire) + "/" + kFire + std::to_string(n));
            co_return;
        }
        frames.emplace_back(renderer);
    }
    // Range leaves out its upper bound for whole numbers, so s is an index from 0 to 4.
    const int s = Engine::Random::Range(1, kFlameFrames) - 1;
    for (int n = 0; n < kFlameFrames; ++n)
        if (n != s) Tools::InitSpriteFadedOut(frames[n]->gameObject(), true);
    co_await Engine::WaitForSeconds(kFlameFade);
    Engine::Sequence flames = Engine::Tweens::NewSequence();
    for (int k = 0; k < kFlameFrames; ++k) {
        // The wait lies between collecting the frames and using them, so each reference is checked
        // again here.
        Engine::SpriteRenderer* out = frames[(s + k) % kFlameFrames].Get();
        Engine::SpriteRenderer* in = frames[(s + k + 1) % kFlameFrames].Get();
        if (!out || !in) co_return;
        // Append starts a new step and Join runs the fade-in beside the fade-out. With s = 4 the
        // steps go 4 to 5, 5 to 0, 0 to 1 and on to 3 to 4, so the last step ends on the frame the
        // first one began with and the loop has no jump.
        flames.Append(Engine::Tweens::FadeSprite(out, 0.0f, kFlameFade)).Join(Engine::Tweens::FadeSprite(in, 1.0f, kFlameFade));
    }
    flames.SetLoops(-1).SetTarget(gameObject());
}

// Scene operations.

void SwampCabinManager::PickUpMop() { PickUpItem(Swamp::Mop, true); }

void SwampCabinManager::PickUpRod() { S::PickUpShadowed(*this, Swamp::FishingRod, kRodShadow, true); }

void SwampCabinManager::ReturnFishingRod() { S::ReturnShadowed(*this, Swamp::FishingRod, kRodShadow, PrefsKeys::Items); }

// A tap does one of three things: it takes the socks from an open mouth, closes an open mouth
// without socks, or opens a closed one. Starting closed with socks, the first tap opens the mouth,
// the second takes the socks and the third closes it.
void SwampCabinManager::ClickCrocodile() {
    if (opening) return;
    const bool open = S::Flag(Keys::CrocodileOpen);
    const bool socks = SocksOnShow();
    SoundsManager::PlayEffect(SoundFx::Wood);
    opening = true;
    auto done = Engine::BindTo(this, [this] { opening = false; });
    if (open && socks) {
        // No fade gets the done callback on this path, so the lock has to be released by hand, or
        // the crocodile would ignore later taps.
        opening = false;
        PickUpItem();
    } else if (open) {
        // The branch above has already dealt with an open mouth showing socks, so closing needs
        // only the two sprites without them.
        Tools::FadeOutSprite(kCrocoOpen, kCrocoFade, done);
        Tools::FadeInSprite(kCrocoClose, PrefsKeys::SceneElements);
        // The flag changes at once and not when the fade ends, so leaving the room in the middle
        // of a fade still restores the new state.
        Tools::SetPrefBool(Keys::CrocodileOpen, false);
    } else {
        Tools::FadeOutSprite(socks ? kCrocoSockClose : kCrocoClose, kCrocoFade, done);
        Tools::FadeInSprite(socks ? kCrocoSockOpen : kCrocoOpen, PrefsKeys::SceneElements);
        Tools::SetPrefBool(Keys::CrocodileOpen, true);
    }
}

void SwampCabinManager::PickUpItem() {
    if (picked) return;
    if (S::Flag(Keys::CrocodileOpen)) {
        Tools::FadeOutSprite(kCrocoSockOpen);
        Tools::FadeInSprite(kCrocoOpen, PrefsKeys::SceneElements);
    }
    // Set before the find is recorded, so from here on SocksOnShow is false whatever the found
    // list says.
    picked = true;
    FindCollectible(CollectibleDudoVevare::Socks);
}

void SwampCabinManager::ToRiver() { GoToLake(); }

void SwampCabinManager::LoadLake() {
    General::ActionsInactive = false;
    // Tells the lake's Start that the player comes from the fire: it clears the flag, shouts about
    // the smoke and shows the finish button. ToRiver leaves the flag alone, so a normal walk to
    // the lake does none of this.
    Tools::SetPrefBool(Keys::LostLake, true);
    GoToLake();
}

void SwampCabinManager::GoToLake() {
    if (SoundsManager* sounds = SoundsManager::Instance()) sounds->DestroyAudioSource(MusicFx::LoopFire);
    Tools::LoadScene(Scenes::SwampLake, SoundFx::WoodDoorOpen);
}

// Item use.

void SwampCabinManager::DoCombination(GridItem* item1, Interactable* item2) {
    if (!item1 || !item2) return;
    const std::string dragged = item1->itemName;
    const bool won = S::Flag(PrefsKeys::Success);
    // After the win the clean mop and the rod go back wherever they are dropped, so this comes
    // before the pair is looked at. The test for BloodCleaned keeps the mop usable while blood
    // remains: dropped on the blood, it still reaches MopBlood.
    if (won && dragged == Swamp::Mop && S::Flag(Keys::BloodCleaned)) return ReturnItem(Swamp::Mop, true);
    if (won && dragged == Swamp::FishingRod) return ReturnFishingRod();
    const std::string key = GetCombination(item1, item2);
    auto is = [&key](const char* a, const char* b) { return Combinations::Equals(key, a, b); };
    if (is(Swamp::Mop, Swamp::Counter) || is(Swamp::Mop, Swamp::Fireplace) || is(Swamp::Mop, Swamp::Faucet))
        ReturnItem(Swamp::Mop, true);
    else if (is(Swamp::BloodyMop, Swamp::Counter))
        S::Shout("use.bloodymop.on.counter");
    else if (is(Swamp::Mop, Common::DeadBody))
        S::Shout("use.mop.on.body");
    else if (is(Swamp::Mop, Swamp::Blood))
        MopBlood();
    else if (is(Swamp::Wheelbarrow, Common::DeadBody))
        LoadBody();
    else if (is(Swamp::Fireplace, Swamp::WheelbarrowBody))
        BurnBody();
    else if (is(Swamp::Fireplace, Swamp::Clothes))
        BurnClothes();
    else if (is(Swamp::FishingRod, Swamp::Stairs) || is(Swamp::FishingRod, Swamp::Armchair) ||
             is(Swamp::FishingRod, Swamp::Carpet))
        ReturnFishingRod();
    else if (is(Swamp::WheelbarrowBody, Swamp::Carpet) || is(Swamp::WheelbarrowBody, Swamp::Armchair))
        UnloadBody();
    else if (is(Swamp::BloodyMop, Swamp::Faucet))
        S::Shout("use.mop.on.faucet");
    else
        CombinationFailed();
}

void SwampCabinManager::MopBlood() {
    // The body has to be in the wheelbarrow or gone before the blood can be mopped. Unloading it
    // again brings this refusal back.
    if (BodyAtItsPlace()) return S::Shout("pick.up.body.first");
    S::Exchange(Swamp::Mop, Swamp::BloodyMop);
    Tools::FadeOutSprite(Swamp::Blood);
    S::SetProgressFlag(Keys::BloodCleaned, 2.0f);
    // The blood's tap area is a separate object, named after the item plus the Spot suffix, so
    // fading the sprite does not switch it off.
    Tools::SetObjectInactive(std::string(Swamp::Blood) + PrefsKeys::Spot);
}

void SwampCabinManager::LoadBody() {
    S::Exchange(Swamp::Wheelbarrow, Swamp::WheelbarrowBody);
    HUD::Instance()->MoveItem(Common::DeadBody, false);
    Tools::SetObjectInactive(std::string(Common::DeadBody) + PrefsKeys::Spot);
}

// Undoes LoadBody: the wheelbarrow is empty again, and both the body's sprite and its tap area
// must return, or the body could not be loaded a second time.
void SwampCabinManager::UnloadBody() {
    S::Exchange(Swamp::WheelbarrowBody, Swamp::Wheelbarrow);
    PlayBodyFall();
    Tools::FadeInSprite(Common::DeadBody, PrefsKeys::Items);
    Tools::SetObjectActive(std::string(Common::DeadBody) + PrefsKeys::Spot, PrefsKeys::Spotlights);
}

void SwampCabinManager::BurnBody() {
    // Stays set through the three seconds before the move to the lake; LoadLake clears it.
    General::ActionsInactive = true;
    SoundsManager::PlayEffect(SoundFx::Flame);
    S::Exchange(Swamp::WheelbarrowBody, Swamp::Wheelbarrow);
    PlayBodyFall();
    RecordLoss(2, false);
    S::Shout("does.not.look.good");
    // The fire roars up to the full music volume.
    if (SoundsManager* sounds = SoundsManager::Instance()) sounds->ChangeSmoothVolume(ClipName(MusicFx::LoopFire), 1.0f, 0.5f);
    // The wheelbarrow is empty by now, so this flag alone keeps BodyAtItsPlace false. The lake
    // also reads it to choose black smoke over white.
    Tools::SetPrefBool(Keys::BodyInFire, true);
    Invoke("LoadLake", 3.0f);
}

void SwampCabinManager::BurnClothes() {
    SoundsManager::PlayEffect(SoundFx::Flame);
    HUD::Instance()->RemoveItem(Swamp::Clothes);
    // The lake floats the clothes while the body is thrown and they are neither held nor burnt.
    // They have just left the inventory, so without this flag they would float there again.
    S::SetProgressFlag(Keys::ClothesBurnt, 0.0f);
    S::Shout("use.clothes.on.fire");
    Tools::AddReturnProgressPref(Swamp::Clothes);
}
