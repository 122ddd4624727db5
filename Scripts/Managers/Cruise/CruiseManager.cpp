/*
 * Holds what the ship's rooms share: switching scene objects that may be missing, an endless
 * shimmer of three sprites, and the questions and taps around cut-scenes and the third-class card.
 * Answers come from saved flags, held items and the HUD, while the fade state of a card reader
 * belongs to the calling room. On waking, a room also brings back the finish panel of a won
 * mission that was not processed.
 */
#include "Scripts/Managers/Cruise/CruiseManager.h"

#include "Engine/Debug.h"
#include "Engine/Random.h"
#include "Engine/Sequence.h"
#include "Engine/SpriteRenderer.h"
#include "Engine/Tweens.h"
#include "Engine/TypeRegistry.h"
#include "Scripts/Constants/General.h"
#include "Scripts/Constants/Items/Cruise.h"
#include "Scripts/Constants/Prefs/PrefsKeys.h"
#include "Scripts/Constants/Prefs/PrefsKeysCruise.h"
#include "Scripts/Dialog/DialogController.h"
#include "Scripts/Singletons/GameController.h"
#include "Scripts/Singletons/HUD.h"
#include "Scripts/Utils/Tools.h"

ENGINE_REGISTER_COMPONENT(CruiseManager);

void CruiseManager::Describe(Engine::TypeInfo& t) { t.Inherit<ChapterThreeManager>(); }

void CruiseManager::Show(const Engine::Ref<Engine::GameObject>& object, bool shown) {
    if (Engine::GameObject* o = object.Get()) o->SetActive(shown);
}

void CruiseManager::Show(const std::string& name, bool shown) {
    if (Engine::GameObject* o = Engine::GameObject::FindGlobal(name)) o->SetActive(shown);
}

// The range is cut at the end of the row: with 4 entries, from 2 and to 10 switch entries 2 and 3.
void CruiseManager::Show(const std::vector<Engine::Ref<Engine::GameObject>>& row, size_t from, size_t to, bool shown) {
    for (size_t i = from; i < to && i < row.size(); ++i) Show(row[i], shown);
}

void CruiseManager::StartShimmer(const std::string& parent, const std::string& prefix) {
    constexpr int kSprites = 3;
    constexpr float kFade = 2.0f;
    Engine::GameObject* group = Engine::GameObject::FindGlobal(parent);
    std::vector<Engine::SpriteRenderer*> lights;
    for (int n = 1; n <= kSprites; ++n) {
        Engine::GameObject* o = group ? group->Find(prefix + std::to_string(n)) : nullptr;
        auto* renderer = o ? o->GetComponent<Engine::SpriteRenderer>() : nullptr;
        // One missing sprite cancels the shimmer before anything has been faded, so the room keeps
        // its look.
        if (!renderer) return Engine::Debug::LogMiss("object", parent + "/" + prefix + std::to_string(n));
        lights.push_back(renderer);
    }
    // Range leaves out its upper end: it draws 1 to 3, and the subtraction makes that an index
    // from 0 to 2.
    const int s = Engine::Random::Range(1, kSprites + 1) - 1;
    for (int n = 0; n < kSprites; ++n)
        if (n != s) Tools::InitSpriteFadedOut(lights[static_cast<size_t>(n)]->gameObject(), true);
    Engine::Sequence shimmer = Engine::Tweens::NewSequence();
    // With s = 1 the fades go 1 to 2, 2 to 0 and 0 to 1, so a round ends on the sprite it began
    // with and repeats without a jump.
    for (int k = 0; k < kSprites; ++k) {
        Engine::SpriteRenderer* out = lights[static_cast<size_t>((s + k) % kSprites)];
        Engine::SpriteRenderer* in = lights[static_cast<size_t>((s + k + 1) % kSprites)];
        shimmer.AppendInterval(kFade).Append(Engine::Tweens::FadeSprite(out, 0.0f, kFade)).Join(Engine::Tweens::FadeSprite(in, 1.0f, kFade));
    }
    shimmer.SetLoops(-1).SetTarget(gameObject());
}

bool CruiseManager::InCutScene() {
    return General::ActionsInactive || (HUD::Exists() && HUD::Instance()->showingTimePassed);
}

bool CruiseManager::ThirdClassCardNeeded() {
    return !Flag(PrefsKeys::Success) || Held(Cruise::ElectricKettle) || Held(Cruise::BedBlanket) ||
           Flag(PrefsKeysCruise::SheetsDown);
}

bool CruiseManager::TakeCardFromReader(const std::string& inReader, bool& fading) {
    if (!Flag(PrefsKeysCruise::CardInReader)) {
        Shout("card.reader.generic");
        return false;
    }
    // A running fade stops the tap before AddItem is asked. A refused item leaves CardInReader
    // set, so the card can be tapped again.
    if (fading || !HUD::Instance()->AddItem(Cruise::KeyCardThirdClass, true, true, false)) return false;
    fading = true;
    SetFlag(PrefsKeysCruise::CardInReader, false);
    // The callback keeps a reference to the caller's `fading`, which must therefore be a member of
    // the room and not a local.
    Tools::FadeOutSprite(inReader, 0.5f, Engine::BindTo(this, [&fading] { fading = false; }));
    return true;
}

// Cabins, cage and sea.

void CruiseManager::Awake() {
    ChapterThreeManager::Awake();
    SettleWonMission();
}

void CruiseManager::SettleWonMission() {
    if (Flag(PrefsKeys::Success) && !Flag(PrefsKeys::SuccessProcessed) && !Tools::ShowingFinishMission())
        HUD::Instance()->ShowFinishMission();
}
