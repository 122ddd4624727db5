/*
 * Handles the close view of the coin slot, where gum traps a coin that can be collected on a later
 * visit. The gum arrives either by a combination made here or through a flag the bungee platform
 * sets before loading this scene, and both end in UseGumOnSlot. GumUsed, CoinStuck and CoinUsed
 * carry the trap's state between visits.
 */
#include "Scripts/Managers/SkyTower/SkyTowerBinocularsManager.h"

#include "Engine/GameObject.h"
#include "Engine/TypeRegistry.h"
#include "Scripts/Constants/Items/SkyTower.h"
#include "Scripts/Constants/Prefs/PrefsKeys.h"
#include "Scripts/Constants/Prefs/PrefsKeysSkyTower.h"
#include "Scripts/Constants/Scenes.h"
#include "Scripts/Model/Interactable.h"
#include "Scripts/Singletons/HUD.h"
#include "Scripts/Utils/Tools.h"

ENGINE_REGISTER_COMPONENT(SkyTowerBinocularsManager);

namespace {
using P = PrefsKeysSkyTower;
}  // namespace

void SkyTowerBinocularsManager::Describe(Engine::TypeInfo& t) {
    t.Inherit<SkyTowerRoom>();
    t.Operation("ClickCoinSlot", &SkyTowerBinocularsManager::ClickCoinSlot);
    t.Operation("PickUpCoin", &SkyTowerBinocularsManager::PickUpCoin);
    t.Operation("Exit", &SkyTowerBinocularsManager::Exit);
}

void SkyTowerBinocularsManager::Start() {
    gridManager = HUD::Instance()->gridManager;
    WindowStack::Open(this, Engine::Bind(this, &SkyTowerBinocularsManager::Exit));
    RestoreSceneState();
    StartLoop(MusicFx::LoopWind1, false);
}

void SkyTowerBinocularsManager::OnDestroy() {
    WindowStack::Close(this);
    SkyTowerRoom::OnDestroy();
}

void SkyTowerBinocularsManager::RestoreSceneState() {
    if (Flag(P::GumUsed)) {
        // The coin gets stuck on the first restore after the gum went in, not at the moment of
        // gumming, so the player has to leave and return.
        SetFlag(P::CoinStuck, true);
        Tools::ShoutOnlyOnce(P::EasyMoneyShout, "easy.money");
        if (Flag(P::CoinUsed) || Held(SkyTower::Coin)) Tools::InitSpriteFadedOut(SkyTower::Coin);
    } else {
        Tools::InitSpriteFadedOut(SkyTower::Gum);
        Tools::InitSpriteFadedOut(SkyTower::Coin);
    }
    if (Flag(P::SkyTowerBinocularsUseGum)) {
        // Cleared before acting, so the platform's request runs once. It comes after the sprites
        // are hidden above, which lets the gum fade in from nothing.
        SetFlag(P::SkyTowerBinocularsUseGum, false);
        UseGumOnSlot();
    }
}

void SkyTowerBinocularsManager::UseGumOnSlot() {
    if (!Held(SkyTower::Gum)) return;
    HUD::Instance()->RemoveItem(SkyTower::Gum);
    SoundsManager::PlayEffect(SoundFx::Textile2);
    SetProgressFlag(P::GumUsed, 1.0f);
    Tools::FadeInSprite(SkyTower::Gum, PrefsKeys::SceneElements);
}

void SkyTowerBinocularsManager::ClickCoinSlot() {
    if (!Flag(P::GumUsed)) return Shout("binoculars.hit.coin.slot");
    // Right after gumming, GumUsed is true but CoinStuck is still false, so the tap gets the gum
    // line and no coin.
    if (Flag(P::CoinUsed) || Held(SkyTower::Coin) || !Flag(P::CoinStuck)) return Shout("binoculars.hit.coin.slot.gum");
    PickUpCoin();
}

void SkyTowerBinocularsManager::PickUpCoin() {
    // The coin fades only when AddItem reports success; otherwise it stays in the slot for another
    // try.
    if (HUD::Instance()->AddItem(SkyTower::Coin)) Tools::FadeOutSprite(SkyTower::Coin);
}

void SkyTowerBinocularsManager::Exit() {
    WindowStack::Close(this);
    LoadScene(Scenes::SkyTowerBungee);
}

void SkyTowerBinocularsManager::DoCombination(GridItem* item1, Interactable* item2) {
    if (item1 && item2 && item1->itemName == SkyTower::Gum && item2->gameObject()->name() == SkyTower::CoinSlot)
        return UseGumOnSlot();
    CombinationFailed();
}
