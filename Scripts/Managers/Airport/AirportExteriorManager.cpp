/*
 * Restores the forecourt from the mission's flags and the carried items, then resolves a pending
 * loss and may send one plane across the sky. The bin, the bench and the entrance each change that
 * stored state: the bin's lid decides whether anything can be thrown away, the bench puts the body
 * back in the scene, and the entrance can turn carrying the body into a loss. Changes made here
 * are written to flags so that RestoreSceneState shows the same picture on the next visit.
 */
#include "Scripts/Managers/Airport/AirportExteriorManager.h"

#include <string>

#include "Engine/Random.h"
#include "Engine/TrackEntry.h"
#include "Engine/TypeRegistry.h"
#include "Scripts/Constants/General.h"
#include "Scripts/Constants/Items/Airport.h"
#include "Scripts/Constants/Items/Common.h"
#include "Scripts/Constants/Prefs/PrefsKeys.h"
#include "Scripts/Constants/Prefs/PrefsKeysAirport.h"
#include "Scripts/Constants/Scenes.h"
#include "Scripts/Managers/Airport/AirportState.h"
#include "Scripts/Model/Combinations.h"
#include "Scripts/Model/Interactable.h"
#include "Scripts/Singletons/GameController.h"
#include "Scripts/Singletons/HUD.h"
#include "Scripts/Utils/Tools.h"

ENGINE_REGISTER_COMPONENT(AirportExteriorManager);

namespace {

using Keys = PrefsKeysAirport;
using S = AirportState;

// Sprite names: the first two are markers that come and go with the item they belong to, the last
// is the open lid drawn for the bin.
constexpr const char* kBodyShadow = "DeadBodyShadow";
constexpr const char* kTrolleyShadow = "LuggageTrolleyShadow";
constexpr const char* kBinOpen = "GarbageBinOpen";

}  // namespace

void AirportExteriorManager::Describe(Engine::TypeInfo& t) {
    t.Inherit<BaseManager>();
    t.Field("airplane", &AirportExteriorManager::airplane);
    t.Field("flags", &AirportExteriorManager::flags);
    t.Operation("PickUpDeadBody", &AirportExteriorManager::PickUpDeadBody);
    t.Operation("PickUpLuggageTrolley", &AirportExteriorManager::PickUpLuggageTrolley);
    t.Operation("ClickTrashcan", &AirportExteriorManager::ClickTrashcan);
    t.Operation("Entrance", &AirportExteriorManager::Entrance);
    t.Operation("CheckLost", &AirportExteriorManager::CheckLost);
}

void AirportExteriorManager::Start() {
    gridManager = HUD::Instance()->gridManager;
    // The birds' own level: no volume is stored for them.
    if (SoundsManager* sounds = SoundsManager::Instance(); sounds && !sounds->IsPlaying(MusicFx::LoopBirds))
        sounds->PlayMusic(MusicFx::LoopBirds, true);
    RestoreSceneState();
}

void AirportExteriorManager::RestoreSceneState() {
    // Used or carried, the trolley is not lying here, so it and its marker are both hidden.
    if (S::Flag(Keys::LuggageTrolleyUsed) || S::Held(Airport::LuggageTrolley)) {
        Tools::InitSpriteFadedOut(kTrolleyShadow);
        HideItem(Airport::LuggageTrolley);
    }
    // Three ways for the body to be away: in the bin, put to use elsewhere, or in the briefcase.
    // TakeBodyOut clears DeadBodyUsed so that this test lets the body show again.
    if (S::Flag(Keys::DeadBodyInTrashcan) || S::Flag(Keys::DeadBodyUsed) || S::Held(Common::DeadBody)) {
        Tools::InitSpriteFadedOut(kBodyShadow);
        HideItem(Common::DeadBody);
    }
    // The open bin is a sprite of its own, hidden while the lid counts as shut.
    if (!S::Flag(Keys::TrashcanOpened)) Tools::InitSpriteFadedOut(kBinOpen);
    // The flags wave out of step: 30 / r seconds into their loop, r from 1 to 9.
    for (const auto& flag : flags)
        if (Engine::SkeletonAnimation* s = flag.Get())
            if (auto entry = s->GetCurrent(0)) entry->SetTrackTime(static_cast<float>(30 / Engine::Random::Range(1, 10)));
    // A loss recorded before this entry is dealt with now, once the room shows its restored state.
    CheckLost();
    StartRoutine(Plane());
}

void AirportExteriorManager::CheckLost() {
    // The qualifier is required: the method of the same name in this class hides the base version
    // that takes a list.
    BaseManager::CheckLost({{"Cop1", 1.0f, false}, {"Cop2", 1.0f, true}, {"Evidence", 1.0f, false}});
}

// At most one plane per visit: after 5 to 11 s, six times in ten, taking off or landing.
Engine::Routine AirportExteriorManager::Plane() {
    co_await Engine::WaitForSeconds(static_cast<float>(Engine::Random::Range(5, 12)));
    if (Engine::Random::Range(0, 100) >= 60) co_return;
    const bool takeOff = Engine::Random::Range(0, 100) < 50;
    // The animation needs the skeleton, but the sound below plays even if none is assigned.
    if (Engine::SkeletonAnimation* s = airplane.Get()) s->SetAnimation(0, takeOff ? "take-off" : "landing", false);
    if (SoundsManager* sounds = SoundsManager::Instance()) sounds->PlaySound(SoundFx::Airplane, 0.3f);
}

// Scene operations.

void AirportExteriorManager::PickUpDeadBody() {
    // The marker goes with the body, as every entry shows it while the body is away.
    if (PickUpItem(Common::DeadBody, true)) Tools::FadeOutSprite(kBodyShadow);
}

void AirportExteriorManager::PickUpLuggageTrolley() {
    // A refused pick-up leaves both the trolley and its marker where they are.
    if (PickUpItem(Airport::LuggageTrolley, true)) Tools::FadeOutSprite(kTrolleyShadow);
}

void AirportExteriorManager::ClickTrashcan() {
    // Clicks during the fade are dropped. Without this a second click would start the opposite
    // fade while the first still runs.
    if (opening) return;
    opening = true;
    SoundsManager::PlayEffect(SoundFx::PlasticOpen);
    auto done = Engine::BindTo(this, [this] { opening = false; });
    // Read once, before the flag is flipped below, so the fade and the new value start from the
    // same state.
    const bool open = S::Flag(Keys::TrashcanOpened);
    if (open)
        Tools::FadeOutSprite(kBinOpen, true, General::FadeSpeed, done);
    else
        Tools::FadeInSprite(kBinOpen, PrefsKeys::SceneElements, done);
    // Flipped at once, not when the fade ends, so ThrowTicket and ThrowBody already treat an
    // opening bin as open and a closing one as shut.
    S::SetFlag(Keys::TrashcanOpened, !open);
}

void AirportExteriorManager::Entrance() {
    if (General::ActionsInactive) return;
    // Runs before the loss check, so the birds fall silent whether the player enters the hall or
    // the mission ends here.
    if (SoundsManager* sounds = SoundsManager::Instance()) sounds->DestroyAudioSource(MusicFx::LoopBirds);
    // Carrying the bare body into the terminal is seen at once.
    if (S::Held(Common::DeadBody)) S::MarkLost(6);
    // Comes after the body check so that a loss marked on this very click already counts, and the
    // hall is then not loaded.
    if (FinishIfLost()) return;
    Tools::LoadScene(Scenes::AirportInterior, SoundFx::Footsteps);
}

// Item use.

void AirportExteriorManager::DoCombination(GridItem* item1, Interactable* item2) {
    if (!item1 || !item2) return;
    const std::string item = item1->itemName;
    const std::string target = item2->gameObject()->name();
    // Tested before everything else: once the mission is won, the trolley can be put back by using
    // it on any target in this room.
    if (S::Flag(PrefsKeys::Success) && item == Airport::LuggageTrolley) {
        Tools::FadeInSprite(kTrolleyShadow, PrefsKeys::SceneElements);
        ReturnItem(item, true);
        return;
    }
    const std::string key = GetCombination(item1, item2);
    auto is = [&key](const char* a, const char* b) { return Combinations::Equals(key, a, b); };
    // Matches a suitcase of any colour with the body inside, cleaned or not, since the item's name
    // contains BaggageBody in both cases.
    if (target == Airport::Bench && S::Contains(item, "BaggageBody")) {
        TakeBodyOut(item);
    } else if (target == Common::DeadBody && S::Contains(item, "Baggage") && !S::Contains(item, "Body")) {
        // An empty suitcase cannot be filled from the ground; the body has to be picked up first.
        S::Shout("pick.body.first");
    } else if (is(Airport::Ticket, Airport::GarbageBin)) {
        ThrowTicket();
    } else if (is(Common::DeadBody, Airport::GarbageBin)) {
        ThrowBody();
    } else if (is(Common::DeadBody, Airport::Bench)) {
        LayBodyDown();
    } else {
        CombinationFailed();
    }
}

// Shared by the bare body used on the bench and the body taken out of a suitcase, so the marker
// returns in both cases.
void AirportExteriorManager::LayBodyDown() {
    Tools::FadeInSprite(kBodyShadow, PrefsKeys::SceneElements);
    ReturnBodyItem(Common::DeadBody, false);
}

// The suitcase comes back empty, without pick-up credit: only the red ones count, and those were
// recorded when the body went in. Otherwise every colour emptied here would add to the total.
void AirportExteriorManager::TakeBodyOut(const std::string& bag) {
    std::string empty = bag;
    // Cuts the four letters of "Body" out of the name: RedBaggageBodyNoStickers becomes
    // RedBaggageNoStickers. The name must contain them, because erase throws when find reports no
    // match; DoCombination checks this before calling.
    empty.erase(empty.find("Body"), 4);
    HUD* hud = HUD::Instance();
    // Removed before the empty one is added, so the suitcase frees its own place in the briefcase.
    hud->RemoveItem(bag);
    hud->AddItem(empty, true, true, true, false);
    // Needed for the next entry: with the flag still set RestoreSceneState would hide the body
    // that was just laid down.
    S::SetFlag(Keys::DeadBodyUsed, false);
    LayBodyDown();
}

void AirportExteriorManager::ThrowTicket() {
    // A shut bin refuses the ticket before anything is changed, so it stays in the briefcase.
    if (!S::Flag(Keys::TrashcanOpened)) return S::Shout("trashcan.closed");
    // Once the number is gone, readers fall back to their defaults. With the ticket no longer
    // carried either, the computer can print another one.
    Tools::DeletePrefsKey(Keys::TicketNumber);
    HUD::Instance()->RemoveItem(Airport::Ticket);
    SoundsManager::PlayEffect(SoundFx::Paper1);
    Tools::AddReturnProgressPref(Airport::Ticket);
}

void AirportExteriorManager::ThrowBody() {
    // The same rule as for the ticket: with the lid shut the body is kept and no loss is recorded.
    if (!S::Flag(Keys::TrashcanOpened)) return S::Shout("trashcan.closed");
    HUD::Instance()->RemoveItem(Common::DeadBody);
    PlayBodyFall();
    S::MarkLost(4);
    if (SoundsManager* sounds = SoundsManager::Instance()) sounds->PlayMusic(MusicFx::Thriller1, false);
    HUD::Instance()->ShowFinishMission();
    // Keeps the body and its marker hidden on later entries, as it is no longer carried.
    S::SetFlag(Keys::DeadBodyInTrashcan, true);
    RecordGarbage("Airport");
}
