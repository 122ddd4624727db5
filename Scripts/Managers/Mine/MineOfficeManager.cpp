/*
 * Runs the boss's office, where the boss is talked to or killed and the wall map is photographed.
 * RestoreSceneState rebuilds the room from saved flags and sets bossThere_, which tells Update
 * whether there is a living boss to drive. DoCombination turns item uses into a photo, a killing
 * or a remark. BossKilled links these paths: it changes what the jack does when clicked and what a
 * photo of the map records.
 */
#include "Scripts/Managers/Mine/MineOfficeManager.h"

#include "Engine/GameObject.h"
#include "Engine/Time.h"
#include "Engine/TypeRegistry.h"
#include "Scripts/Constants/Items/Mine.h"
#include "Scripts/Constants/Prefs/PrefsKeys.h"
#include "Scripts/Constants/Prefs/PrefsKeysMine.h"
#include "Scripts/Constants/Scenes.h"
#include "Scripts/Model/Achievements.h"
#include "Scripts/Model/Combinations.h"
#include "Scripts/Model/Interactable.h"
#include "Scripts/Singletons/GameController.h"
#include "Scripts/Singletons/HUD.h"
#include "Scripts/Utils/Tools.h"

ENGINE_REGISTER_COMPONENT(MineOfficeManager);

namespace {
using P = PrefsKeysMine;
}  // namespace

void MineOfficeManager::Describe(Engine::TypeInfo& t) {
    t.Inherit<MineBaseManager>();
    t.Field("boss", &MineOfficeManager::boss);
    t.Operation("PickUpJack", &MineOfficeManager::PickUpJack);
    t.Operation("Back", &MineOfficeManager::Back);
    t.Operation("ClickMap", &MineOfficeManager::ClickMap);
    t.Operation("ClickBoss", &MineOfficeManager::ClickBoss);
    t.Operation("ExitBossConversation", &MineOfficeManager::ExitBossConversation);
}

void MineOfficeManager::StartUp() {
    MineBaseManager::StartUp();
    RestoreSceneState();
}

void MineOfficeManager::RestoreSceneState() {
    // A flat tyre hides the jack here even if the player holds none, because the excavator in the
    // yard yields it from then on. The shadow is a sprite of its own and has to go with it.
    if (Flag(P::JackUsed) || Held(Mine::Jack) || Flag(P::ExcavatorFlatTire)) {
        HideItem(Mine::Jack);
        Tools::InitSpriteFadedOut("JackShadow");
    }
    // With the boss dead the method returns early: DeadBoss stays visible and bossState_ is never
    // filled, which is why Update must look at bossThere_ first.
    bossThere_ = !Flag(P::BossKilled);
    if (!bossThere_) {
        if (boss) boss->gameObject()->SetActive(false);
        return;
    }
    Tools::InitSpriteFadedOut("DeadBoss");
    bossState_ = {boss, 3};
    // Track 1 is also where ClickBoss and ExitBossConversation play their animations; change all
    // three together.
    bossState_.talkTrack = 1;
    WatchCharacter(bossState_);
}

void MineOfficeManager::Update() {
    if (bossThere_) UpdateCharacter(bossState_, Engine::Time::deltaTime());
}

// Neither branch hands over the jack. While the boss lives he answers; once he is dead the click
// finishes the mission.
void MineOfficeManager::PickUpJack() {
    if (Flag(P::BossKilled))
        GameController::Instance()->FinishMission();
    else
        ShowDialog("boss.jack");
}

void MineOfficeManager::Back() {
    // A pending loss ends the mission here instead of opening the yard.
    if (FinishIfLost()) return;
    Tools::LoadScene(Scenes::MineEntrance, SoundFx::DoorMetalClose);
}

void MineOfficeManager::ClickMap() { Shout(Held(Mine::Map) ? "already.have.map" : "office.hit.map"); }

void MineOfficeManager::ClickBoss() {
    // Without a skeleton the animation is skipped but the dialog still comes.
    if (Engine::SkeletonAnimation* b = boss.Get()) b->SetAnimation(1, "talk", false);
    ShowDialog("boss.back.to.work");
}

void MineOfficeManager::ExitBossConversation() {
    if (Engine::SkeletonAnimation* b = boss.Get()) b->SetAnimation(1, "talk-stop", false);
}

void MineOfficeManager::TakePhoto() {
    // The briefcase first: a refused photo changes nothing, the marker and the achievement too.
    HUD* hud = HUD::Instance();
    if (!hud->AddItem(Mine::Map, true, false, false)) return;
    // A map photographed after the killing also counts as a picture of the dead boss. The flag
    // lights overDead on the travel map until the Map item is thrown into the trashcan at the
    // parking.
    if (Flag(P::BossKilled)) {
        SetFlag(P::PolaroidBossKilled, true);
        Achievements::Save(Achievements::DEAD_PHOTO);
    }
    SoundsManager::PlayEffect(SoundFx::CameraPolaroid);
    hud->ActivateMapIcon();
    Tools::RemoveReturnProgressPref(Mine::Map);
}

void MineOfficeManager::DoCombination(GridItem* item1, Interactable* item2) {
    if (!item1 || !item2) return;
    const std::string key = GetCombination(item1, item2);
    auto is = [&key](const char* a, const char* b) { return Combinations::Equals(key, a, b); };
    if (is(Mine::Camera, Mine::Map)) {
        if (Held(Mine::Map))
            Shout("already.have.map");
        else
            TakePhoto();
    } else if (is(Mine::Camera, Mine::Papers)) {
        Shout("use.camera.on.papers");
    } else if (is(Mine::Jack, Mine::TableOffice)) {
        Shout("should.put.back.excavator");
    } else if (is(Mine::Mallet, Mine::Boss) || is(Mine::Pikes, Mine::Boss)) {
        // After the win the boss can no longer be killed.
        if (Flag(PrefsKeys::Success)) {
            Shout("do.not.kill");
        } else {
            // Saved before the killing starts, so the next RestoreSceneState finds him dead.
            // Clearing bossThere_ stops Update from driving his character meanwhile.
            SetFlag(P::BossKilled, true);
            bossThere_ = false;
            KillCharacter(boss.Get(), "Boss", "DeadBoss", 7, "Boss");
        }
    } else {
        CombinationFailed();
    }
}
