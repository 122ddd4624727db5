/*
 * Runs the burial zone with the funeral and the coffin, where the mission is won.
 * RestoreSceneState chooses between two rooms: with the water on, the mourners are gone and the
 * sprinklers run; otherwise five characters are set up and Update animates them. The coffin's
 * state lives in saved flags for the bar used, the lid open and the body inside, and ClickCoffin
 * picks its step from them. The bar opens the lid, LayBodyIn records a loss for the time being,
 * and the next tap on the coffin closes it and wins.
 */
#include "Scripts/Managers/Cementery/CementeryZoneBManager.h"

#include "Engine/GameObject.h"
#include "Engine/Time.h"
#include "Engine/TypeRegistry.h"
#include "Scripts/Constants/Items/Cemetery.h"
#include "Scripts/Constants/Items/Common.h"
#include "Scripts/Constants/Missions.h"
#include "Scripts/Constants/Prefs/PrefsKeys.h"
#include "Scripts/Constants/Prefs/PrefsKeysCemetery.h"
#include "Scripts/Constants/Scenes.h"
#include "Scripts/Model/CollectibleDudoVevare.h"
#include "Scripts/Model/Combinations.h"
#include "Scripts/Model/Interactable.h"
#include "Scripts/Singletons/HUD.h"
#include "Scripts/Utils/Tools.h"

ENGINE_REGISTER_COMPONENT(CementeryZoneBManager);

namespace {

using P = PrefsKeysCemetery;
constexpr const char* kCoffinOpen = "CoffinOpen";
constexpr const char* kCoffinClosed = "CoffinClosed";
constexpr const char* kTie = "Tie";
constexpr float kLidFade = 0.5f;
constexpr int kIdles = 4;  // "idle-1" to "idle-3"
constexpr std::array<const char*, 5> kMarkers{"Person1Spot", "Person2Spot", "Person3Spot", "PriestSpot", "Person4Spot"};

}  // namespace

void CementeryZoneBManager::Describe(Engine::TypeInfo& t) {
    t.Inherit<CementeryBaseZoneManager>();
    t.Field("person1", &CementeryZoneBManager::person1);
    t.Field("person2", &CementeryZoneBManager::person2);
    t.Field("person3", &CementeryZoneBManager::person3);
    t.Field("person4", &CementeryZoneBManager::person4);
    t.Field("priest", &CementeryZoneBManager::priest);
    t.Operation("ClickCoffin", &CementeryZoneBManager::ClickCoffin);
    t.Operation("PickUpItem", &CementeryZoneBManager::PickUpItem);
    t.Operation("ClickDeadBody", &CementeryZoneBManager::ClickDeadBody);
    t.Operation("Back", &CementeryZoneBManager::Back);
}

bool CementeryZoneBManager::TieOnOffer() {
    return CollectablesOn() && !HasCollectible(CollectibleDudoVevare::Tie);
}

void CementeryZoneBManager::StartUp() {
    CementeryBaseZoneManager::StartUp();
    RestoreSceneState();
}

void CementeryZoneBManager::RestoreSceneState() {
    const bool open = Flag(P::CoffinOpen);
    if (open) {
        Tools::InitSpriteFadedOut(kCoffinClosed);
        // The body sprite stays visible in one case: lid open and body inside. A closed lid hides
        // it even when the flag says that it is in there.
        if (!Flag(P::DeadBodyInCoffin)) Tools::InitSpriteFadedOut(Common::DeadBody);
    } else {
        Tools::InitSpriteFadedOut(kCoffinOpen);
        Tools::InitSpriteFadedOut(Common::DeadBody);
    }
    // The tie needs an open lid, no body and a tie still on offer; failing one of these hides it.
    if (!open || Flag(P::DeadBodyInCoffin) || !TieOnOffer()) Tools::InitSpriteFadedOut(kTie);

    // The order must match funeral_, which is filled by index below: the priest is at index 3 and
    // person 4 at index 4.
    const std::array<Engine::SkeletonAnimation*, 5> skeletons{person1.Get(), person2.Get(), person3.Get(), priest.Get(),
                                                              person4.Get()};
    funeralThere_ = !Flag(P::WaterZoneB);
    if (!funeralThere_) {
        Tools::ShoutOnlyOnce(P::ShoutZoneB, "zone.b.first.arrival");
        for (Engine::SkeletonAnimation* s : skeletons)
            if (s) s->gameObject()->SetActive(false);
        for (const char* marker : kMarkers) Tools::SetObjectInactive(marker);
        RestoreSprinklers(true);
        // The funeral entries stay unfilled on this path; Update skips them because funeralThere_
        // is false.
        return;
    }
    RestoreSprinklers(false);
    for (size_t i = 0; i < funeral_.size(); ++i) {
        funeral_[i].skeleton = skeletons[i];
        funeral_[i].idles = kIdles;
        funeral_[i].lipSync = false;
        WatchCharacter(funeral_[i]);
    }
}

void CementeryZoneBManager::Update() {
    if (!funeralThere_) return;
    const float dt = Engine::Time::deltaTime();
    for (RoomCharacter& character : funeral_) UpdateCharacter(character, dt);
}

// The coffin.

void CementeryZoneBManager::ClickCoffin() {
    // Until the bar has been used, a tap only gives a remark, which depends on whether the funeral
    // is still there.
    if (!Flag(P::PointedBarUsed)) {
        Shout(Flag(P::WaterZoneB) ? "coffin.stuck" : "coffin.comment");
        return;
    }
    if (opening) return;
    // Set before the cases are told apart, so each branch has to release it: CloseLid and OpenLid
    // do so when their fade ends, the other two branches at once.
    opening = true;
    const bool open = Flag(P::CoffinOpen);
    const bool body = Flag(P::DeadBodyInCoffin);
    // This tap wins the mission. CloseLid then clears the open flag while the body flag stays, so
    // later taps reach the "leave.him.there" branch and cannot win again.
    if (open && body) {
        Tools::FadeOutSprite(Common::DeadBody);
        Tools::AddProgressPref(P::DeadBodyInCoffinClosed, 1.0f);
        Win();
        Tools::LogEndingMissionInformation(Missions::Cemetery);
        CloseLid();
    } else if (open) {
        // With the tie still there, the first tap takes it and leaves the lid open. The next tap
        // finds tieTaken_ set and closes the lid.
        if (TieOnOffer() && !tieTaken_) {
            opening = false;
            PickUpItem();
        } else {
            CloseLid();
        }
    } else if (body) {
        Shout("leave.him.there");
        opening = false;
    } else {
        OpenLid();
    }
}

void CementeryZoneBManager::CloseLid() {
    SoundsManager::PlayEffect(SoundFx::PlasticOpen);
    Tools::FadeInSprite(kCoffinClosed, PrefsKeys::SceneElements);
    // The tie is hidden at once instead of fading, so it does not show through the closing lid.
    if (Engine::GameObject* tie = Engine::GameObject::FindGlobal(kTie)) Tools::InitSpriteFadedOut(tie);
    Tools::FadeOutSprite(kCoffinOpen, kLidFade, Engine::BindTo(this, [this] { opening = false; }));
    // Written while the fade still runs. The saved state is therefore already right if the room is
    // left before the lid has settled.
    SetFlag(P::CoffinOpen, false);
}

void CementeryZoneBManager::OpenLid() {
    SoundsManager::PlayEffect(SoundFx::PlasticOpen);
    Tools::FadeOutSprite(kCoffinClosed);
    Tools::FadeInSprite(kCoffinOpen, PrefsKeys::SceneElements, Engine::BindTo(this, [this] { opening = false; }));
    // ClickCoffin opens the lid only on an empty coffin, so the body needs no test here.
    if (TieOnOffer() && !tieTaken_) Tools::FadeInSprite(kTie, PrefsKeys::SceneElements);
    SetFlag(P::CoffinOpen, true);
}

// This overload hides the base method of the same name that takes an item, so inside this class
// the plain name means the tie.
void CementeryZoneBManager::PickUpItem() {
    // Once a visit, as for the other collectibles, so a store that does not take cannot hand the
    // tie out again at every tap.
    if (tieTaken_) return;
    tieTaken_ = true;
    if (FindCollectible(CollectibleDudoVevare::Tie)) Tools::FadeOutSprite(kTie);
}

void CementeryZoneBManager::ClickDeadBody() {}

void CementeryZoneBManager::Back() { ShowMap(); }

// Item use.

void CementeryZoneBManager::LayBodyIn() {
    HUD::Instance()->RemoveItem(Common::DeadBody);
    SoundsManager::PlayEffect(std::vector<SoundFx>{SoundFx::BodyFall1, SoundFx::BodyFall3});
    Tools::FadeInSprite(Common::DeadBody, PrefsKeys::SceneElements);
    // The flag makes the next tap on the open coffin the winning one, and it keeps the tie and the
    // body from being restored together.
    SetFlag(P::DeadBodyInCoffin, true);
    Tools::AddProgressPref(P::DeadBodyInCoffin, 1.0f);
    // The loss stands until the lid is closed.
    RecordLoss(2, false);
    // The finish button is offered already now, so a player who ends the mission before closing
    // the lid ends it with the loss just recorded.
    HUD::Instance()->ShowFinishMission();
}

void CementeryZoneBManager::DoCombination(GridItem* item1, Interactable* item2) {
    if (!item1 || !item2) return;
    const std::string key = GetCombination(item1, item2);
    auto is = [&key](const char* a, const char* b) { return Combinations::Equals(key, a, b); };
    if (is(Cemetery::Coffin, Common::DeadBody)) {
        // An open lid is required, and the body stays in the briefcase when the coffin is closed.
        if (Flag(P::CoffinOpen))
            LayBodyIn();
        else
            Shout("coffin.closed");
    } else if (is(Cemetery::Pliers, Cemetery::Coffin) || is(Cemetery::ParrotKey, Cemetery::Coffin)) {
        Shout("use.wrong.tool.on.coffin");
    } else if (is(Cemetery::Coffin, Cemetery::PointedBar)) {
        if (!Flag(P::WaterZoneB)) {
            Shout("get.rid.funeral.first");
        } else if (Flag(P::CoffinOpen)) {
            Shout("already.open");
        } else {
            Tools::AddProgressPref(P::CoffinOpen, 1.0f);
            // Must come before ClickCoffin, which turns the tap away while this flag is unset. On
            // the first use the coffin is closed and empty, so the call goes on to OpenLid.
            SetFlag(P::PointedBarUsed, true);
            ClickCoffin();
        }
    } else {
        CombinationFailed();
    }
}
