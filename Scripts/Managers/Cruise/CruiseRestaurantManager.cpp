/*
 * Drives the room through three states worked out from two saved flags: the guests dine, are sick
 * or have gone. The scene restore, the frame update and several taps ask GuestsNow, so no member
 * holds a copy that could fall behind. Hot water on the sushi moves the room from dining to sick:
 * PourHotWater stores the flags and opens the time-passed panel, MiddleCallback swaps the scene,
 * and TimePassedEnd gives the taps back. RestoreSceneState builds the same sick scene on a later
 * entry, so a change to one has to be made in the other.
 */
#include "Scripts/Managers/Cruise/CruiseRestaurantManager.h"

#include "Engine/Random.h"
#include "Engine/Sequence.h"
#include "Engine/SpriteRenderer.h"
#include "Engine/Time.h"
#include "Engine/Tweens.h"
#include "Engine/TypeRegistry.h"
#include "Scripts/Constants/Items/Cruise.h"
#include "Scripts/Constants/Prefs/PrefsKeys.h"
#include "Scripts/Constants/Prefs/PrefsKeysCruise.h"
#include "Scripts/Constants/Scenes.h"
#include "Scripts/Dialog/DialogController.h"
#include "Scripts/Model/GridItem.h"
#include "Scripts/Singletons/HUD.h"
#include "Scripts/Utils/Tools.h"

ENGINE_REGISTER_COMPONENT(CruiseRestaurantManager);

namespace {

using Keys = PrefsKeysCruise;

constexpr float kAmbienceVolume = 0.5f;
constexpr int kSickMinutes = 30;
constexpr int kSickHold = 3;
constexpr float kSmokeFrameMin = 0.05f;
constexpr float kSmokeFrameMax = 0.15f;

// What the dinner table shows while the couple dines; the sick couple's scene replaces it.
constexpr const char* kDinner[] = {"Wine", "Coat", "Chair"};

}  // namespace

void CruiseRestaurantManager::Describe(Engine::TypeInfo& t) {
    t.Inherit<CruiseManager>();
    t.Field("restaurantNurse", &CruiseRestaurantManager::restaurantNurse);
    t.Field("restaurantMan", &CruiseRestaurantManager::restaurantMan);
    t.Field("restaurantWoman", &CruiseRestaurantManager::restaurantWoman);
    t.Field("sprites", &CruiseRestaurantManager::sprites);
    t.Field("smoke1", &CruiseRestaurantManager::smoke1);
    t.Field("smoke2", &CruiseRestaurantManager::smoke2);
    t.Field("smoke3", &CruiseRestaurantManager::smoke3);
    t.Field("smoke4", &CruiseRestaurantManager::smoke4);
    t.Operation("ClickSushiFree", &CruiseRestaurantManager::ClickSushiFree);
    t.Operation("ClickSushiTable", &CruiseRestaurantManager::ClickSushiTable);
    t.Operation("ClickTray", &CruiseRestaurantManager::ClickTray);
    t.Operation("PickUpSpoon", &CruiseRestaurantManager::PickUpSpoon);
    t.Operation("PickUpDish", &CruiseRestaurantManager::PickUpDish);
    t.Operation("PickUpRoomKey", &CruiseRestaurantManager::PickUpRoomKey);
    t.Operation("ClickNurse", &CruiseRestaurantManager::ClickNurse);
    t.Operation("ClickMan", &CruiseRestaurantManager::ClickMan);
    t.Operation("ClickWoman", &CruiseRestaurantManager::ClickWoman);
    t.Operation("Back", &CruiseRestaurantManager::Back);
    t.Operation("ShowManOptions", &CruiseRestaurantManager::ShowManOptions);
    t.Operation("ExitManConversation", &CruiseRestaurantManager::ExitManConversation);
    t.Operation("ShowWomanOptions", &CruiseRestaurantManager::ShowWomanOptions);
    t.Operation("ExitWomanConversation", &CruiseRestaurantManager::ExitWomanConversation);
    t.Operation("ExitNurseConversation", &CruiseRestaurantManager::ExitNurseConversation);
}

// Shared with the main hall: walking between the two keeps the track going.
void CruiseRestaurantManager::StartAmbience() { StartTrack(MusicFx::AmbientRestaurant, kAmbienceVolume, true); }

CruiseRestaurantManager::Guests CruiseRestaurantManager::GuestsNow() {
    // This flag wins over SushiMelted: with both set the answer is Gone, so SushiMelted need not
    // be cleared when the couple leaves.
    if (Flag(Keys::RestaurantPeopleLeft)) return Guests::Gone;
    return Flag(Keys::SushiMelted) ? Guests::Sick : Guests::Dining;
}

// References that are unset are left out, so callers use the pointers without a null check and may
// get fewer than four.
std::vector<Engine::GameObject*> CruiseRestaurantManager::Smokes() const {
    std::vector<Engine::GameObject*> out;
    for (const auto* s : {&smoke1, &smoke2, &smoke3, &smoke4})
        if (Engine::GameObject* o = s->Get()) out.push_back(o);
    return out;
}

void CruiseRestaurantManager::RestoreSceneState() {
    // Dish and spoon can be held joined under a name of their own, so holding DishSpoon counts as
    // gone for both of them.
    HideIfGone(Cruise::Spoon, Held(Cruise::DishSpoon));
    HideIfGone(Cruise::Dish, Held(Cruise::DishSpoon));
    HideIfGone(Cruise::KeyCardFirstClass, Flag(Keys::KeyCardFirstClassReturned));
    const Guests guests = GuestsNow();
    // The spoilt sushi shows only while the sick couple is there; the empty room has fresh ice.
    ShowState(guests == Guests::Sick, "SushiMelted", "SushiIce");
    switch (guests) {
        case Guests::Gone:
            for (const char* who : {Cruise::Man, Cruise::Woman, Cruise::Nurse}) RemoveCharacter(who);
            for (Engine::GameObject* s : Smokes()) s->SetActive(false);
            // The empty room has to drop both looks: the wine and coat of the dinner as well as
            // CoupleDown and CoatDown of the sick scene.
            for (const char* hidden : {"CoupleDown", "Wine", "Coat", "OverRoundTable"}) Tools::InitSpriteFadedOut(hidden);
            Show("CoatDown", false);
            for (const char* spot : {"ManDownSpot", "KeyCardFirstClassSpot", "CoatSpot"}) Show(spot, false);
            break;
        case Guests::Dining:
            for (Engine::GameObject* s : Smokes()) s->SetActive(false);
            RemoveCharacter(Cruise::Nurse);
            Show("CoatDown", false);
            for (const char* spot : {"ManDownSpot", "KeyCardFirstClassSpot", "CoatSpot"}) Show(spot, false);
            // The card must not show while the couple dines; MiddleCallback brings it in together
            // with its spot.
            HideItem(Cruise::KeyCardFirstClass);
            Tools::InitSpriteFadedOut("CoupleDown");
            man.skeleton = restaurantMan;
            SetUpCharacter(man, 2, 1);
            woman.skeleton = restaurantWoman;
            SetUpCharacter(woman, 3, 1);
            break;
        case Guests::Sick:
            // CoupleDown and CoatDown are left alone in this state, while the other two states
            // hide them.
            StartSmoke();
            for (const char* who : {Cruise::Man, Cruise::Woman}) RemoveCharacter(who);
            for (const char* hidden : kDinner) Tools::InitSpriteFadedOut(hidden);
            Show("ManDownSpot", false);
            nurse.skeleton = restaurantNurse;
            SetUpCharacter(nurse, 0, 1);
            break;
    }
}

// One endless sequence per smoke object on the room: its frames in order, each shown for a
// random 0.05 to 0.15 s.
void CruiseRestaurantManager::StartSmoke() {
    for (Engine::GameObject* smoke : Smokes()) {
        smoke->SetActive(true);
        auto* renderer = smoke->GetComponent<Engine::SpriteRenderer>();
        // An empty frame list is skipped because an endless loop over a sequence with no steps
        // would have no length. The object itself is already switched on by then.
        if (!renderer || sprites.empty()) continue;
        // The callbacks run long after this method returns, so they hold a reference that is
        // checked at each frame, and a copy of the sprite name, instead of pointing into locals.
        Engine::Ref<Engine::SpriteRenderer> target = renderer;
        // The intervals are drawn while the sequence is built, so a smoke repeats its own rhythm
        // on each loop, and separate draws let the smokes drift apart. With four frames a round
        // takes between 0.2 and 0.6 s.
        Engine::Sequence frames = Engine::Tweens::NewSequence();
        for (const std::string& sprite : sprites)
            frames.AppendCallback([target, sprite] {
                      if (Engine::SpriteRenderer* r = target.Get()) r->sprite = sprite;
                  })
                .AppendInterval(Engine::Random::Range(kSmokeFrameMin, kSmokeFrameMax));
        frames.SetLoops(-1).SetTarget(gameObject());
    }
}

void CruiseRestaurantManager::Update() {
    const float dt = Engine::Time::deltaTime();
    // Asking for the state each frame lets the animated characters follow the flags without any
    // notice to this method.
    switch (GuestsNow()) {
        case Guests::Dining:
            AnimateCharacter(man, Cruise::Man, dt, false);
            AnimateCharacter(woman, Cruise::Woman, dt, false);
            break;
        case Guests::Sick:
            AnimateCharacter(nurse, Cruise::Nurse, dt, false);
            break;
        case Guests::Gone:
            break;
    }
}

void CruiseRestaurantManager::DoCombination(GridItem* item1, Interactable* item2) {
    // A null item1 becomes an empty name here, so the comparisons need no check of their own.
    const std::string item = item1 ? item1->itemName : std::string();
    // After the win the tableware goes back whatever it is used on, since item2 is not looked at.
    // Before the win it has to be used on the free sushi, through the chain below.
    if (Flag(PrefsKeys::Success) && (item == Cruise::Spoon || item == Cruise::Dish || item == Cruise::DishSpoon))
        return ReturnTableware(item);
    // The kettle is a different item for each content. The empty and the cold one get just a line;
    // the hot one changes the room.
    RunChain(GetCombination(item1, item2),
             {{Cruise::DishSpoon, Cruise::SushiFree, [this] { ReturnTableware(Cruise::DishSpoon); }},
              {Cruise::Spoon, Cruise::SushiFree, [this] { ReturnTableware(Cruise::Spoon); }},
              {Cruise::Dish, Cruise::SushiFree, [this] { ReturnTableware(Cruise::Dish); }},
              {Cruise::ElectricKettle, Cruise::SushiFree, [] { Shout("kettle.empty"); }},
              {Cruise::ElectricKettleWater, Cruise::SushiFree, [] { Shout("kettle.water.cold"); }},
              {Cruise::ElectricKettleWaterHot, Cruise::SushiFree, [this] { PourHotWater(); }}});
}

// The dish and spoon go back to the sushi table, each with its return credit.
void CruiseRestaurantManager::ReturnTableware(const std::string& item) {
    // A single piece is returned directly. The joined item is removed under its own name first and
    // then returned as its two parts, because ReturnItem is given one piece at a time.
    if (item != Cruise::DishSpoon) return ReturnItem(item, true);
    HUD::Instance()->RemoveItem(Cruise::DishSpoon);
    ReturnItem(Cruise::Dish, true);
    ReturnItem(Cruise::Spoon, true);
}

void CruiseRestaurantManager::PourHotWater() {
    // The flags are written here and not in the panel's callbacks, so a game closed while the
    // panel is up still finds the changed state on the next entry.
    SetFlag(Keys::NurseLeft, true);
    SetFlag(Keys::ElectricKettleWaterHot, false);
    SetFlag(Keys::ElectricKettleWater, false);
    // The hot kettle leaves first, so the empty one always has its place.
    HUD::Instance()->RemoveItem(Cruise::ElectricKettleWaterHot);
    HUD::Instance()->AddItem(Cruise::ElectricKettle, true, true, false);
    Tools::FadeInSprite("SushiMelted", PrefsKeys::SceneElements);
    Tools::FadeOutSprite("SushiIce");
    SetProgressFlag(Keys::SushiMelted, 1.0f);
    // Paired with ReleaseActions in TimePassedEnd; without that call the taps would stay held
    // after the panel. Until then InCutScene also keeps Back from leaving.
    HoldActions();
    ShowTimePassed(kSickMinutes, [this] { MiddleCallback(); }, [this] { TimePassedEnd(); }, kSickHold);
}

void CruiseRestaurantManager::MiddleCallback() {
    for (const char* who : {Cruise::Man, Cruise::Woman}) RemoveCharacter(who);
    // RestoreSceneState removed the nurse for the dining scene, so her object is switched on
    // before she is set up. With no reference, Show gets null and does nothing.
    Show(restaurantNurse.Get() ? restaurantNurse->gameObject() : nullptr, true);
    nurse.skeleton = restaurantNurse;
    SetUpCharacter(nurse, 0, 1);
    Tools::FadeInSprite(Cruise::KeyCardFirstClass, PrefsKeys::Items, 0.0f);
    Tools::FadeInSprite("CoupleDown", PrefsKeys::SceneElements, 0.0f);
    for (const char* gone : kDinner) Tools::InitSpriteFadedOut(gone);
    // The card's and the coat's spots were switched off for the dining scene and come back here.
    // ManDownSpot stays off, as it does when the room is entered in the sick state.
    for (const char* spot : {"KeyCardFirstClassSpot", "CoatSpot", "NurseSpot"})
        Tools::SetObjectActive(spot, PrefsKeys::Spotlights);
    Tools::SetObjectActive("CoatDown", PrefsKeys::Shouts);
    for (const char* spot : {"ManSpot", "WomanSpot"}) Show(spot, false);
    StartSmoke();
}

void CruiseRestaurantManager::TimePassedEnd() {
    Shout("comment.couple.sushi.bad");
    ReleaseActions();
}

// Taps.

void CruiseRestaurantManager::ClickSushiFree() {
    // There is no default case, so a compiler that warns about unhandled enum values can point
    // here when a state is added to Guests.
    switch (GuestsNow()) {
        case Guests::Gone: return Shout("comment.sushi.restored");
        case Guests::Sick: return Shout("comment.sushi.free.bad");
        case Guests::Dining: return Shout("comment.sushi.free");
    }
}

void CruiseRestaurantManager::ClickSushiTable() {}

// Dining and gone share one answer; the tray differs only while the spoilt sushi is there.
void CruiseRestaurantManager::ClickTray() { Shout(GuestsNow() == Guests::Sick ? "tray.sushi.bad" : "tray.empty"); }

// The result of these pickups is dropped, since nothing here depends on whether the item was
// taken.
void CruiseRestaurantManager::PickUpSpoon() { PickUpItem(Cruise::Spoon, true); }
void CruiseRestaurantManager::PickUpDish() { PickUpItem(Cruise::Dish, true); }
void CruiseRestaurantManager::PickUpRoomKey() { PickUpItem(Cruise::KeyCardFirstClass, true); }

// The options key is the same one ShowManOptions uses, so the two have to change together; the
// woman's pair works alike.
void CruiseRestaurantManager::ClickMan() { TalkTo(Cruise::Man, "hit.restaurant.man", "show.restaurant.man.options"); }
void CruiseRestaurantManager::ClickWoman() {
    TalkTo(Cruise::Woman, "hit.restaurant.woman", "show.restaurant.woman.options");
}

void CruiseRestaurantManager::ClickNurse() {
    // The flag is set in ExitNurseConversation and not on the tap, so a talk broken off before its
    // end can be started again.
    if (Flag(Keys::NurseTalkedRestaurant)) return Shout("leave.nurse.alone");
    currentTalker = Cruise::Nurse;
    ShowDialog("hit.nurse.working");
}

void CruiseRestaurantManager::ShowManOptions() {
    ShowOptions("show.restaurant.man.options");
}

void CruiseRestaurantManager::ShowWomanOptions() {
    ShowOptions("show.restaurant.woman.options");
}

void CruiseRestaurantManager::ExitManConversation() { EndConversation(man); }
void CruiseRestaurantManager::ExitWomanConversation() { EndConversation(woman); }

void CruiseRestaurantManager::ExitNurseConversation() {
    SetFlag(Keys::NurseTalkedRestaurant, true);
    EndConversation(nurse);
}

// The hall shares the restaurant's track: it plays on through the way back.
void CruiseRestaurantManager::Back() {
    // Leaving has to wait, so that the scene change and the release of the taps still run in this
    // room.
    if (InCutScene()) return;
    GoTo(Scenes::CruiseMainHall, SoundFx::Footsteps);
}
