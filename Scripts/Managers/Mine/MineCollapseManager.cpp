/*
 * Runs the tunnel where the body and the oxygen tank are placed and the mallet brings the rocks
 * down, which wins the mission. DoCombination places the two in either order and calls Collapse
 * for the mallet blow once the body is there. Collapse records the win at once and starts the
 * show: StartCutScene opens the time-passed screen, MiddleCallback changes the room and
 * TimePassedEnd gives control back. Actions stay held in between.
 */
#include "Scripts/Managers/Mine/MineCollapseManager.h"

#include "Engine/GameObject.h"
#include "Engine/TypeRegistry.h"
#include "Scripts/Constants/General.h"
#include "Scripts/Constants/Items/Common.h"
#include "Scripts/Constants/Items/Mine.h"
#include "Scripts/Constants/Missions.h"
#include "Scripts/Constants/Prefs/PrefsKeys.h"
#include "Scripts/Constants/Prefs/PrefsKeysMine.h"
#include "Scripts/Model/Combinations.h"
#include "Scripts/Model/Interactable.h"
#include "Scripts/Singletons/HUD.h"
#include "Scripts/Utils/Tools.h"

ENGINE_REGISTER_COMPONENT(MineCollapseManager);

namespace {
using P = PrefsKeysMine;
// Switched off both when a collapsed tunnel is entered again and when it collapses in
// MiddleCallback, so both ways end in the same room.
constexpr std::array<const char*, 3> kSpots{"OxygenTankSpot", "DeadBodySpot", "WoodSpot"};
}  // namespace

void MineCollapseManager::Describe(Engine::TypeInfo& t) {
    t.Inherit<MineBaseManager>();
    t.Operation("ClickWoods", &MineCollapseManager::ClickWoods);
    t.Operation("ClickSign", &MineCollapseManager::ClickSign);
    t.Operation("ClickOxygenTank", &MineCollapseManager::ClickOxygenTank);
    t.Operation("Back", &MineCollapseManager::Back);
    t.Operation("StartCutScene", &MineCollapseManager::StartCutScene);
    t.Operation("MiddleCallback", &MineCollapseManager::MiddleCallback);
    t.Operation("TimePassedEnd", &MineCollapseManager::TimePassedEnd);
    t.Operation("PlayBoom", &MineCollapseManager::PlayBoom);
    t.Operation("PlaySoundRocksFalling", &MineCollapseManager::PlaySoundRocksFalling);
    t.Operation("RocksFallingEffect", &MineCollapseManager::RocksFallingEffect);
}

void MineCollapseManager::StartUp() {
    MineBaseManager::StartUp();
    RestoreSceneState();
    SetProgressFlag(P::CollapseDiscovered, 1.0f);
}

void MineCollapseManager::RestoreSceneState() {
    if (Held(Mine::OxygenTank) || !Flag(P::OxygenTubeUsed)) HideItem(Mine::OxygenTank);
    // The body shows only after it was put in the wood, and not while it is carried or tied to the
    // rope.
    if (Flag(P::DeadBodyTiedUp) || Held(Common::DeadBody) || !Flag(P::DeadBodyInWood)) HideItem(Common::DeadBody);
    // Before the collapse the rocks are hidden and the markers stay; after it the rocks stay as
    // placed and the markers go.
    if (!Flag(P::MineCollapsed)) {
        Tools::InitSpriteFadedOut(Mine::RocksCollapse);
        return;
    }
    for (const char* spot : kSpots) Tools::SetObjectInactive(spot);
}

void MineCollapseManager::ClickWoods() { Shout("collapse.hit.woods"); }

void MineCollapseManager::ClickSign() { Shout("collapse.hit.sign"); }

void MineCollapseManager::ClickOxygenTank() { Shout("collapse.hit.tank"); }

void MineCollapseManager::Back() {
    if (!General::ActionsInactive) ShowMap();
}

// The flags and the mission result are written before the cutscene begins, so the outcome does not
// depend on its callbacks. Success also changes other rooms: entering the mine without the
// mameluke then brings a remark instead of a loss.
void MineCollapseManager::Collapse() {
    HoldActions();
    SetFlag(P::MineCollapsed, true);
    UndoLoss();
    SetFlag(PrefsKeys::Success, true);
    HUD::Instance()->SaveFinishMission();
    Tools::AddProgressPref(P::MineCollapsed, 1.0f);
    Shout("hit.tank.with.mallet");
    Invoke("StartCutScene", 0.5f);
}

void MineCollapseManager::StartCutScene() {
    SoundsManager::PlayEffect(SoundFx::MetalHitDeep);
    HUD::Instance()->ShowTimePassed(Tools::GetString("boom"), Engine::Bind(this, &MineCollapseManager::MiddleCallback),
                                    Engine::Bind(this, &MineCollapseManager::TimePassedEnd), 5);
}

void MineCollapseManager::MiddleCallback() {
    if (DialogController* dialog = HUD::Instance()->dialogController.Get()) dialog->ClickEmpty();
    Invoke("PlayBoom", 0.5f);
    // Three overlapping plays, at 1.0, 1.1 and 1.3 seconds, after the boom at 0.5.
    for (float at : {1.0f, 1.1f, 1.3f}) Invoke("PlaySoundRocksFalling", at);
    // RestoreSceneState faded the rocks out, so activating them is not enough; the fade of zero
    // length shows them at once.
    if (Engine::GameObject* rocks = Tools::SetObjectActive(Mine::RocksCollapse, PrefsKeys::SceneElements))
        Tools::FadeInSprite(rocks, 0.0f);
    for (const char* spot : kSpots) Tools::SetObjectInactive(spot);
    if (SoundsManager* sounds = SoundsManager::Instance())
        sounds->PlayMusic(std::vector<MusicFx>{MusicFx::Success, MusicFx::Success_2});
    Tools::LogEndingMissionInformation(Missions::Mine);
    HUD::Instance()->ShowFinishMission();
}

void MineCollapseManager::TimePassedEnd() {
    Shout("completion.description");
    // Matches the HoldActions in Collapse.
    ReleaseActions();
}

void MineCollapseManager::PlayBoom() {
    if (SoundsManager* sounds = SoundsManager::Instance()) sounds->PlaySound(SoundFx::Boom, 0.5f);
}

void MineCollapseManager::PlaySoundRocksFalling() { SoundsManager::PlayEffect(SoundFx::RocksFalling); }

void MineCollapseManager::RocksFallingEffect() {}

// Woods and warning sign are equal targets for body and tank, and the tank may also be used on the
// body.
void MineCollapseManager::DoCombination(GridItem* item1, Interactable* item2) {
    if (!item1 || !item2) return;
    const std::string key = GetCombination(item1, item2);
    auto is = [&key](const char* a, const char* b) { return Combinations::Equals(key, a, b); };
    if (is(Common::DeadBody, Mine::Woods) || is(Common::DeadBody, Mine::WarningSign)) {
        HUD::Instance()->RemoveItem(Common::DeadBody);
        SoundsManager::PlayEffect(SoundFx::BodyFall2);
        Tools::FadeInSprite(Common::DeadBody, PrefsKeys::Items);
        SetProgressFlag(P::DeadBodyInWood, 1.0f);
        Tools::SetObjectActive("DeadBodySpot", PrefsKeys::Spotlights);
    } else if (is(Mine::OxygenTank, Mine::Woods) || is(Mine::OxygenTank, Mine::WarningSign) ||
               is(Mine::OxygenTank, Common::DeadBody)) {
        HUD::Instance()->RemoveItem(Mine::OxygenTank);
        if (SoundsManager* sounds = SoundsManager::Instance()) sounds->PlaySound(SoundFx::WoodBreak, 0.5f);
        Tools::FadeInSprite(Mine::OxygenTank, PrefsKeys::SceneElements);
        // The beach reads this flag too and stops showing its own tank in the cabin.
        SetProgressFlag(P::OxygenTubeUsed, 1.0f);
        Tools::SetObjectActive("OxygenTankSpot", PrefsKeys::Spotlights);
    } else if (is(Mine::Mallet, Mine::OxygenTank)) {
        // The tank can be set up before the body, so the blow has to check for the body itself.
        if (Flag(P::DeadBodyInWood))
            Collapse();
        else
            Shout("better.place.body.first");
    } else if (is(Mine::Pliers, Mine::OxygenTank)) {
        Shout("use.pliers.on.tank");
    } else {
        CombinationFailed();
    }
}
