/*
 * Runs the trail room, where rocks, bean pods and a rope are collected and the rope can be cut or
 * put back. Entry hides what has been used or is held. The rope and its cut ends are kept as
 * opposites by restore, pick-up, cutting and return alike, so a change to one of these paths has
 * to be matched in the others.
 */
#include "Scripts/Managers/NationalPark/NationalParkTrailManager.h"

#include "Engine/GameObject.h"
#include "Engine/TypeRegistry.h"
#include "Scripts/Constants/Items/NationalPark.h"
#include "Scripts/Constants/Prefs/PrefsKeys.h"
#include "Scripts/Constants/Prefs/PrefsKeysNationalPark.h"
#include "Scripts/Model/Combinations.h"
#include "Scripts/Model/Interactable.h"

ENGINE_REGISTER_COMPONENT(NationalParkTrailManager);

namespace {
using P = PrefsKeysNationalPark;
constexpr const char* kRopeCut = "RopeCut";
}  // namespace

void NationalParkTrailManager::Describe(Engine::TypeInfo& t) {
    t.Inherit<NationalParkBaseManager>();
    t.Operation("PickUpRocks", &NationalParkTrailManager::PickUpRocks);
    t.Operation("PickUpPods", &NationalParkTrailManager::PickUpPods);
    t.Operation("PickUpRope", &NationalParkTrailManager::PickUpRope);
    t.Operation("Back", &NationalParkTrailManager::Back);
    t.Operation("ReturnRope", &NationalParkTrailManager::ReturnRope);
}

void NationalParkTrailManager::RestoreSceneState() {
    if (Flag(P::RocksUsed) || Held(NationalPark::Rocks)) {
        Tools::SetObjectInactive(NationalPark::Rocks);
        Tools::SetObjectInactive(std::string(NationalPark::Rocks) + PrefsKeys::Spot);
    }
    if (Flag(P::BeanPodsUsed) || Held(NationalPark::BeanPods)) HideItem(NationalPark::BeanPods);
    // The cut ends stay visible exactly when the rope is gone; with the rope in place they start
    // faded out.
    if (Flag(P::RopeUsed) || Held(NationalPark::Rope))
        HideItem(NationalPark::Rope);
    else
        Tools::InitSpriteFadedOut(kRopeCut);
}

void NationalParkTrailManager::PickUpRocks() { PickUpItem(NationalPark::Rocks, true); }

void NationalParkTrailManager::PickUpPods() { PickUpItem(NationalPark::BeanPods, true); }

// The cut ends show as soon as the rope is gone, however it went: as they do on the next visit.
void NationalParkTrailManager::PickUpRope() {
    // A refused pick-up leaves the rope stretched, so the cut ends must not appear then.
    if (PickUpItem(NationalPark::Rope, true)) Tools::FadeInSprite(kRopeCut, "SceneElements");
}

void NationalParkTrailManager::Back() { ShowMap(); }

void NationalParkTrailManager::ReturnRope() {
    // The ends are faded only if the object is found, but the rope is returned either way.
    if (Engine::GameObject::FindGlobal(kRopeCut)) Tools::FadeOutSprite(kRopeCut, 0.5f);
    ReturnItem(NationalPark::Rope, true);
}

void NationalParkTrailManager::DoCombination(GridItem* item1, Interactable* item2) {
    if (!item1 || !item2) return;
    // After the win the rope goes back whatever it is dropped on; before it, only PathLimit takes
    // it.
    if (Flag(PrefsKeys::Success) && item1->itemName == NationalPark::Rope) {
        ReturnRope();
        return;
    }
    const std::string key = GetCombination(item1, item2);
    auto is = [&key](const char* a, const char* b) { return Combinations::Equals(key, a, b); };
    if (is(NationalPark::Machete, NationalPark::Rope) || is(NationalPark::SwissArmyKnife, NationalPark::Rope)) {
        SoundsManager::PlayEffect(SoundFx::Knife);
        // Unlike a tap, cutting puts out the marker itself below. A refusal stops before that,
        // leaving rope and marker as they were.
        if (!PickUpItem(NationalPark::Rope, false, false)) return;
        Tools::FadeInSprite(kRopeCut, "SceneElements");
        Tools::SetObjectInactive(std::string(NationalPark::Rope) + PrefsKeys::Spot);
    } else if (is(NationalPark::PathLimit, NationalPark::Rope)) {
        ReturnRope();
    } else if (is(NationalPark::Rocks, NationalPark::Bottle)) {
        Shout("use.rocks.on.bottle");
    } else if (is(NationalPark::Bottle, NationalPark::BeanPods)) {
        Shout("pick.beans.first");
    } else {
        CombinationFailed();
    }
}
