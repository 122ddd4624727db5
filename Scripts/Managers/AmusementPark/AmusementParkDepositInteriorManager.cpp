/*
 * Keeps a see-saw of weights and a body, plus a few items that can be picked up and put back. The
 * see-saw's state lives in saved prefs: the total, the tilt, and whether the body is on. A change
 * works out the new total, asks PositionFor for the tilt, redraws through Show and saves the
 * result, so RestoreSceneState can rebuild the picture from the prefs alone. The weights' used
 * flags have to change together with the total.
 */
#include "Scripts/Managers/AmusementPark/AmusementParkDepositInteriorManager.h"

#include <algorithm>

#include "Engine/GameObject.h"
#include "Engine/TypeRegistry.h"
#include "Scripts/Model/Interactable.h"
#include "Scripts/Singletons/GameController.h"
#include "Scripts/Singletons/HUD.h"
#include "Scripts/Utils/Tools.h"

ENGINE_REGISTER_COMPONENT(AmusementParkDepositInteriorManager);

namespace {

constexpr const char* kBucketShadow = "BucketShadow";
constexpr const char* kOilShadow = "OilShadow";
// Objects that take a dropped weight. The body sprites are included, so a weight can also be
// dropped on the body.
const std::vector<std::string> kSeeSawTargets{"SeeSaw", "Weights", "Body1", "Body2", "Body3", "Body4", "Body5"};

// Does nothing when the parent or the named child is absent, so Show can pass the unchecked result
// of FindGlobal.
void SetActive(Engine::GameObject* parent, const std::string& name, bool active) {
    if (Engine::GameObject* o = parent ? parent->Find(name) : nullptr) o->SetActive(active);
}

}  // namespace

void AmusementParkDepositInteriorManager::Describe(Engine::TypeInfo& t) {
    t.Inherit<AmusementParkManager>();
    t.Operation("ClickSeeSaw", &AmusementParkDepositInteriorManager::ClickSeeSaw);
    t.Operation("PickUpWeight", &AmusementParkDepositInteriorManager::PickUpWeight);
    t.Operation("PickUpBody", &AmusementParkDepositInteriorManager::PickUpBody);
    t.Operation("PickUpSoda", &AmusementParkDepositInteriorManager::PickUpSoda);
    t.Operation("PickUpBucket", &AmusementParkDepositInteriorManager::PickUpBucket);
    t.Operation("PickUpOil", &AmusementParkDepositInteriorManager::PickUpOil);
    t.Operation("Back", &AmusementParkDepositInteriorManager::Back);
}

// The range 1 to 5 matches the groups Pos1 to Pos5 that Show switches between.
int AmusementParkDepositInteriorManager::Position() {
    return Tools::GetPrefIntInRange(Keys::SeeSawPos, 1, 5, 1);
}

// 85 is all the weights at once: 5 + 50 + three of 10. A new weight has to move this bound and the
// cases in PositionFor with it.
int AmusementParkDepositInteriorManager::Total() {
    return Tools::GetPrefIntInRange(Keys::WeightOnSeeSaw, 0, 85, 0);
}

bool AmusementParkDepositInteriorManager::BodyOn() { return Flag(Keys::BodyOnSeeSaw); }

// The exact totals 80 and 75 must be caught before the >= 20 case takes them. With the body on, 85
// gives 1, 80 gives 2, 75 gives 3, 20 to 70 give 4, and 0 to 15 give 5.
int AmusementParkDepositInteriorManager::PositionFor(int total, bool body) {
    if (!body || total > 80) return 1;
    if (total == 80) return 2;
    if (total == 75) return 3;
    if (total >= 20) return 4;
    return 5;
}

// Draws from its arguments and not from the prefs, so callers may show a new state before saving
// it. All five positions are walked so that the previous one is switched off along with its spots.
void AmusementParkDepositInteriorManager::Show(int p, int w, bool body) {
    Engine::GameObject* elements = Engine::GameObject::FindGlobal(PrefsKeys::SceneElements);
    Engine::GameObject* spots = Engine::GameObject::FindGlobal(PrefsKeys::Spotlights);
    for (int i = 1; i <= 5; ++i) {
        const std::string n = std::to_string(i);
        const bool here = i == p;
        SetActive(spots, "Weights" + n + "Spot", here && w > 0);
        SetActive(spots, "DeadBody" + n + "Spot", here && body);
        Engine::GameObject* pos = elements ? elements->Find("Pos" + n) : nullptr;
        if (!pos) continue;
        pos->SetActive(here);
        if (!here) continue;
        // Children are picked by name. For p = 4 and w = 60, "Weights", "Body4" and "60" are on if
        // the body is there, and a child "50" is off.
        for (size_t c = 0; c < pos->childCount(); ++c) {
            Engine::GameObject* child = pos->GetChild(c);
            const std::string& name = child->name();
            if (name == "Weights")
                child->SetActive(w > 0);
            else if (name == "Body" + n || name == "Body5Sprite")
                child->SetActive(body);
            else
                child->SetActive(name == std::to_string(w));
        }
    }
}

void AmusementParkDepositInteriorManager::RestoreSceneState() {
    Show(Position(), Total(), BodyOn());
    // Empty or full, the bucket is one object in the scene, so holding either form hides it with
    // its shadow. The oil can below follows the same rule.
    if (Held(AP::Bucket) || Held(AP::BucketWater)) {
        HideItem(AP::Bucket);
        Tools::InitSpriteFadedOut(kBucketShadow);
    }
    // Only while held: a soda put back after the win stands on the shelf again.
    HideIfGone(AP::CausticSoda);
    if (Held(AP::OilCanEmpty) || Held(AP::OilCanFull)) {
        HideItem(AP::OilCanEmpty);
        Tools::InitSpriteFadedOut(kOilShadow);
    }
}

// Callers pass a tilt already worked out for w. The body flag must be saved before the call,
// because it is read back here for the drawing.
void AmusementParkDepositInteriorManager::MoveSeeSaw(int p, int w) {
    Play(SoundFx::WoodGentle);
    Play(SoundFx::MetalHit);
    Show(p, w, BodyOn());
    Tools::SetPrefInt(Keys::WeightOnSeeSaw, w);
    Tools::SetPrefInt(Keys::SeeSawPos, p);
    // Callers come here with the body on, so a bare pile of 75 does not count. Tilt 3 belongs to
    // 75 alone, which makes reaching it a change of tilt: 65 + 10 goes from 4 to 3 and lands here.
    if (w == 75) {
        SetProgressFlag(Keys::BodyWeightFound, 3.0f);
        Tools::ShoutOnlyOnce(Keys::BodyWeightFoundShout, "body.balanced");
    }
}

void AmusementParkDepositInteriorManager::PutWeightOn(const std::string& item) {
    const int weight = WeightOf(item);
    // The three 10s share one flag.
    SetFlag(weight == 5 ? Keys::Weight5Used : weight == 50 ? Keys::Weight50Used : Keys::Weight10Used, true);
    HUD::Instance()->RemoveItem(item);
    const int w = Total() + weight;
    const int p = Position();
    // With the body on, the see-saw moves when the total crosses into another case. 50 + 10 stays
    // at tilt 4 and takes the short path below, which saves just the total.
    if (BodyOn() && PositionFor(w, true) != p) return MoveSeeSaw(PositionFor(w, true), w);
    Play(SoundFx::MetalHit);
    Show(p, w, BodyOn());
    Tools::SetPrefInt(Keys::WeightOnSeeSaw, w);
}

void AmusementParkDepositInteriorManager::PutBodyOn() {
    HUD::Instance()->RemoveItem(Common::DeadBody);
    PlayBodyFall();
    SetProgressFlag(Keys::BodyOnSeeSaw, 1.0f);
    const int w = Total();
    // Above 80 the body cannot lift the weights, so the tilt is 1 and the sounds of MoveSeeSaw are
    // left out. The total has not changed and needs no saving.
    if (w > 80) {
        Show(1, w, true);
        Tools::SetPrefInt(Keys::SeeSawPos, 1);
        return;
    }
    MoveSeeSaw(PositionFor(w, true), w);
    Play(SoundFx::WoodGentle);
}

void AmusementParkDepositInteriorManager::PickUpWeight() {
    const int w = Total();
    if (w <= 0) return;
    // Tested before anything changes, so a full briefcase leaves the weight on the see-saw.
    if (BriefcaseFull()) return;
    // The total alone tells which weight comes off. An odd multiple of 5 means the 5 is on;
    // exactly 50 must be the big one, as the 10s reach 30 at most; otherwise a 10 goes. From 85
    // the order is 5, 10, 10, 10, 50, by way of 80, 70, 60 and 50.
    const int weight = (w / 5) % 2 == 1 ? 5 : w == 50 ? 50 : 10;
    const int rest = w - weight;
    const int p = Position();
    if (BodyOn() && PositionFor(rest, true) != p) {
        MoveSeeSaw(PositionFor(rest, true), rest);
    } else {
        Play(SoundFx::MetalHit);
        Show(p, rest, BodyOn());
        Tools::SetPrefInt(Keys::WeightOnSeeSaw, rest);
    }
    HUD* hud = HUD::Instance();
    if (weight == 5) {
        hud->AddItem(AP::Weight5, true, true, false);
        SetFlag(Keys::Weight5Used, false);
    } else if (weight == 50) {
        hud->AddItem(AP::Weight50, true, true, false);
        SetFlag(Keys::Weight50Used, false);
    } else {
        AddWeight10();
    }
}

// Gives an id that is not held, or the first when all three are. Holding 1 and 3 gives 2, holding
// just 2 gives 3, and holding 2 and 3 reaches the last line and gives 1.
std::string AmusementParkDepositInteriorManager::NextWeight10() {
    const bool a = Held(AP::Weight10_1), b = Held(AP::Weight10_2), c = Held(AP::Weight10_3);
    if (!a && !b && !c) return AP::Weight10_1;
    if (a && !b && !c) return AP::Weight10_2;
    if (!a && b && !c) return AP::Weight10_3;
    if (!a && !b && c) return AP::Weight10_1;
    if (a && b && !c) return AP::Weight10_3;
    if (a && !b && c) return AP::Weight10_2;
    return AP::Weight10_1;
}

void AmusementParkDepositInteriorManager::AddWeight10() {
    HUD::Instance()->AddItem(NextWeight10(), true, true, false);
    // Tested after the add so that the weight just taken counts. The shared flag stays set while a
    // 10 is still missing from the briefcase.
    if (All10WeightsHeld()) SetFlag(Keys::Weight10Used, false);
}

void AmusementParkDepositInteriorManager::PickUpBody() {
    if (BriefcaseFull()) return;
    // The see-saw changes after the briefcase has accepted the body; if AddItem fails, the body
    // stays on.
    if (!HUD::Instance()->AddItem(Common::DeadBody)) return;
    SetFlag(Keys::BodyOnSeeSaw, false);
    // The old tilt has to be read before it is overwritten. With 85 on, it is already 1 and no
    // wood sounds.
    if (Position() != 1) Play(SoundFx::WoodGentle);
    Tools::SetPrefInt(Keys::SeeSawPos, 1);
    Show(1, Total(), false);
}

void AmusementParkDepositInteriorManager::ClickSeeSaw() {
    const int w = Total();
    const bool body = BodyOn();
    const std::string total = std::to_string(w);
    if (!body && w <= 0) return Shout("seesaw.empty");
    if (body && w <= 0) return Shout("seesaw.body.empty");
    if (body) {
        const int p = Position();
        // With the body on, tilts 1 to 3 stand for exactly 85, 80 and 75 and have their own lines;
        // 4 and 5 cover several totals, so their shared line is given the number.
        if (p <= 3) return Shout("seesaw.body.pos." + std::to_string(p));
        return GameController::Instance()->Shout("seesaw.body.pos.45", {total});
    }
    GameController::Instance()->Shout("seesaw.pos.1", {total});
}

// A null shadow means the item has none to bring back, as with the soda.
void AmusementParkDepositInteriorManager::PutBack(const std::string& item, const char* shadow) {
    if (shadow) Tools::FadeInSprite(shadow, PrefsKeys::SceneElements);
    ReturnItem(item, true);
}

void AmusementParkDepositInteriorManager::DoCombination(GridItem* item1, Interactable* item2) {
    if (!item1 || !item2) return;
    const std::string item = item1->itemName;
    const std::string target = item2->gameObject()->name();
    // After the win these three go back whatever they are dropped on, so this comes before the
    // target is looked at.
    if (Flag(PrefsKeys::Success)) {
        if (item == AP::CausticSoda) return PutBack(item, nullptr);
        if (item == AP::OilCanEmpty) return PutBack(item, kOilShadow);
        if (item == AP::Bucket) return PutBack(item, kBucketShadow);
    }
    const bool onSeeSaw = std::find(kSeeSawTargets.begin(), kSeeSawTargets.end(), target) != kSeeSawTargets.end();
    if (IsWeight(item) && onSeeSaw) return PutWeightOn(item);
    if (item == Common::DeadBody && (target == AP::SeeSaw || target == AP::Weights)) return PutBodyOn();
    // The full oil can and the full bucket are refused on the shelves; their empty forms can go
    // back, the bucket to the floor.
    RunChain(GetCombination(item1, item2), {
        {AP::CausticSoda, AP::DepositShelves, [this] { PutBack(AP::CausticSoda, nullptr); }},
        {AP::OilCanEmpty, AP::DepositShelves, [this] { PutBack(AP::OilCanEmpty, kOilShadow); }},
        {AP::Bucket, AP::DepositFloor, [this] { PutBack(AP::Bucket, kBucketShadow); }},
        {AP::MetallicBall, AP::Paint,
         [] {
             Play(SoundFx::WaterDrip);
             Exchange(AP::MetallicBall, AP::MetallicBallPainted);
         }},
        {AP::MetallicBallPainted, AP::Paint, [] { Shout("already.painted"); }},
        {AP::Ball, AP::Paint, [] { Shout("use.regular.ball.on.paint"); }},
        {AP::OilCanFull, AP::DepositShelves, [] { Shout("might.need.yet"); }},
        {AP::BucketWater, AP::DepositShelves, [] { Shout("might.need.yet"); }},
    });
}

void AmusementParkDepositInteriorManager::PickUpSoda() { PickUpItem(AP::CausticSoda, true); }

void AmusementParkDepositInteriorManager::PickUpBucket() {
    // The shadow is a separate sprite and must stay when the pick-up fails.
    if (PickUpItem(AP::Bucket, true)) Tools::FadeOutSprite(kBucketShadow);
}

void AmusementParkDepositInteriorManager::PickUpOil() {
    if (PickUpItem(AP::OilCanEmpty, true)) Tools::FadeOutSprite(kOilShadow);
}

void AmusementParkDepositInteriorManager::Back() { GoTo(Scenes::AmusementParkDepositExterior, SoundFx::WoodDoorClose); }
