/*
 * Answers questions the fairground's rooms share: which flags place the body, which item names are
 * weights, what they weigh and which are held. The helpers are static and keep no state of their
 * own, working from names, held items and saved flags. Of them, only ThrowFlyer changes anything.
 */
#include "Scripts/Managers/AmusementPark/AmusementParkManager.h"

#include "Engine/TypeRegistry.h"
#include "Scripts/Model/ItemsManager.h"
#include "Scripts/Singletons/GameController.h"
#include "Scripts/Singletons/HUD.h"
#include "Scripts/Singletons/SoundsManager.h"
#include "Scripts/Utils/Tools.h"

ENGINE_REGISTER_COMPONENT(AmusementParkManager);

void AmusementParkManager::Describe(Engine::TypeInfo& t) { t.Inherit<ChapterThreeManager>(); }

const std::vector<std::string>& AmusementParkManager::BodyPlaces() {
    // The barrel too: a body left there after a loss must not show in the alley.
    static const std::vector<std::string> places{Keys::BodyInCannon, Keys::BodyInTrashcan, Keys::BodyInPad,
                                                 Keys::BodyInPot,    Keys::BodyOnSeeSaw,   Keys::BodyInBarrel};
    return places;
}

bool AmusementParkManager::IsWeight(const std::string& item) {
    return item == AP::Weight5 || item == AP::Weight50 || Is10Weight(item);
}

bool AmusementParkManager::Is10Weight(const std::string& item) {
    return item == AP::Weight10_1 || item == AP::Weight10_2 || item == AP::Weight10_3;
}

int AmusementParkManager::WeightOf(const std::string& item) {
    if (item == AP::Weight50) return 50;
    if (item == AP::Weight5) return 5;
    // Whatever is neither the 50 nor the 5 counts as 10, even a name that is no weight, so check
    // with IsWeight first.
    return 10;
}

bool AmusementParkManager::Any10WeightHeld() {
    return Held(AP::Weight10_1) || Held(AP::Weight10_2) || Held(AP::Weight10_3);
}

bool AmusementParkManager::All10WeightsHeld() {
    return Held(AP::Weight10_1) && Held(AP::Weight10_2) && Held(AP::Weight10_3);
}

void AmusementParkManager::ThrowFlyer() {
    // Before the win the flyer stays in the player's hands and only a remark is made.
    if (!Flag(PrefsKeys::Success)) return Shout("might.be.useful");
    Play(SoundFx::Paper1);
    HUD::Instance()->RemoveItem(AP::Flyer);
    SetFlag(Keys::FlyerThrown, true);
    Tools::AddReturnProgressPref(AP::Flyer);
}
