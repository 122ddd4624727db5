/*
 * Restores the mausoleum room, keeps its candle flames changing and answers pickups and items used
 * on its objects. StartUp runs the base start-up and then RestoreSceneState, which reads saved
 * flags and held items before it starts one flame loop per candle. The carpet and its shadow are
 * two separate sprites, so the restore, PickUpCarpet and PutCarpetBack have to change both
 * together. DoCombination turns a pair of names into a key and picks the reaction from it.
 */
#include "Scripts/Managers/Cementery/CementeryMausoleumManager.h"

#include "Engine/Debug.h"
#include "Engine/GameObject.h"
#include "Engine/Random.h"
#include "Engine/SpriteRenderer.h"
#include "Engine/Tweens.h"
#include "Engine/TypeRegistry.h"
#include "Scripts/Constants/Items/Cemetery.h"
#include "Scripts/Constants/Items/Common.h"
#include "Scripts/Constants/Prefs/PrefsKeys.h"
#include "Scripts/Constants/Prefs/PrefsKeysCemetery.h"
#include "Scripts/Model/Combinations.h"
#include "Scripts/Model/Interactable.h"
#include "Scripts/Singletons/HUD.h"
#include "Scripts/Utils/Tools.h"

ENGINE_REGISTER_COMPONENT(CementeryMausoleumManager);

namespace {

using P = PrefsKeysCemetery;
constexpr const char* kShadow = "Shadow";
constexpr int kCandles = 9;
// Also the modulus that wraps the frame index in Flicker, so it must equal the number of frames
// CandlesEffect collects.
constexpr int kFlames = 3;
constexpr float kFlameFade = 0.5f;

}  // namespace

void CementeryMausoleumManager::Describe(Engine::TypeInfo& t) {
    t.Inherit<CementeryBaseManager>();
    t.Operation("PickUpDeadBody", &CementeryMausoleumManager::PickUpDeadBody);
    t.Operation("PickUpCarpet", &CementeryMausoleumManager::PickUpCarpet);
    t.Operation("Exit", &CementeryMausoleumManager::Exit);
    t.Operation("CandlesEffect", &CementeryMausoleumManager::CandlesEffect);
}

void CementeryMausoleumManager::StartUp() {
    CementeryBaseManager::StartUp();
    RestoreSceneState();
}

void CementeryMausoleumManager::RestoreSceneState() {
    // A used carpet and a held one look the same here: neither lies on the floor, so its shadow
    // must go as well.
    if (Flag(P::CarpetUsed) || Held(Cemetery::Carpet)) {
        Tools::InitSpriteFadedOut(kShadow);
        HideItem(Cemetery::Carpet);
    }
    // The body can have left this room in three ways: into the trashcan, into the coffin or into
    // the briefcase. One of them is enough to hide it.
    if (Flag(P::DeadBodyInTrashcan) || Flag(P::DeadBodyInCoffin) || Held(Common::DeadBody)) HideItem(Common::DeadBody);
    for (int n = 1; n <= kCandles; ++n) CandlesEffect(n);
}

// For candle 3 the parent is "Flames3" and its frames are "Flame31", "Flame32" and "Flame33".
// Frame 1 is left visible because Flicker starts at index 0.
void CementeryMausoleumManager::CandlesEffect(int num) {
    const std::string candle = "Flames" + std::to_string(num);
    Engine::GameObject* parent = Engine::GameObject::FindGlobal(candle);
    std::vector<Engine::Ref<Engine::GameObject>> frames;
    for (int i = 1; i <= kFlames; ++i) {
        Engine::GameObject* frame = parent ? parent->Find("Flame" + std::to_string(num) + std::to_string(i)) : nullptr;
        // The renderer is checked here because Flicker uses it without a test. One missing frame
        // leaves this candle without flicker, while the calls for the other candles still run.
        if (!frame || !frame->GetComponent<Engine::SpriteRenderer>()) {
            Engine::Debug::LogMiss("object", candle + "/Flame" + std::to_string(num) + std::to_string(i));
            return;
        }
        frames.emplace_back(frame);
        if (i > 1) Tools::InitSpriteFadedOut(frame);
    }
    Flicker(candle, std::move(frames), 0);
}

// One change of flame: a wait drawn afresh, then frame `at` gives way to the next. Each change is an
// endless sequence rather than a routine, so that the flames never count as work under way; at its
// end it stops itself and starts the next change with a new wait.
void CementeryMausoleumManager::Flicker(const std::string& candle, std::vector<Engine::Ref<Engine::GameObject>> frames,
                                        int at) {
    Engine::Ref<Engine::GameObject> out = frames[at];
    // The index wraps: after frame 2 comes (2 + 1) % 3 = 0, the first flame again.
    Engine::Ref<Engine::GameObject> in = frames[(at + 1) % kFlames];
    // A frame that is gone ends the loop for this candle, since no further change gets scheduled.
    if (!out || !in) return;
    Engine::GameObject* parent = out->parent();
    Engine::Sequence change = Engine::Tweens::NewSequence();
    // The wait is 0.5 to 2 s and the two fades share the next 0.5 s, so one change takes between 1
    // and 2.5 s. The incoming frame is activated before its fade so that the fade can be seen.
    change.AppendInterval(Engine::Random::Range(0.5f, 2.0f))
        .AppendCallback([in] {
            if (in) in->SetActive(true);
        })
        .Append(Engine::Tweens::FadeSprite(out->GetComponent<Engine::SpriteRenderer>(), 0.0f, kFlameFade))
        .Join(Engine::Tweens::FadeSprite(in->GetComponent<Engine::SpriteRenderer>(), 1.0f, kFlameFade))
        .AppendCallback(Engine::BindTo(this, [this, out, candle, frames, at] {
            if (out) out->SetActive(false);
            // The next change reuses this id, so the kill has to come before Flicker; the other
            // way round it would hit the new sequence too. The id is the candle's own name, which
            // leaves the other candles running.
            Engine::Tweens::Kill(candle);
            Flicker(candle, frames, (at + 1) % kFlames);
        }));
    change.SetLoops(-1).SetTarget(parent).SetId(candle);
}

void CementeryMausoleumManager::PickUpDeadBody() { PickUpItem(Common::DeadBody, true, true); }

void CementeryMausoleumManager::PickUpCarpet() {
    // The shadow goes only with a carpet the briefcase took.
    if (PickUpItem(Cemetery::Carpet, true, true)) Tools::FadeOutSprite(kShadow, 0.25f);
}

void CementeryMausoleumManager::Exit() { ShowMap(); }

void CementeryMausoleumManager::PutCarpetBack() {
    Tools::FadeInSprite(kShadow, PrefsKeys::SceneElements);
    ReturnItem(Cemetery::Carpet, true);
}

// The tests run in order and the first match decides. Before the win the carpet goes back only on
// the floor or on the body; afterwards it goes back whatever it is used on.
void CementeryMausoleumManager::DoCombination(GridItem* item1, Interactable* item2) {
    if (!item1 || !item2) return;
    const std::string key = GetCombination(item1, item2);
    auto is = [&key](const char* a, const char* b) { return Combinations::Equals(key, a, b); };
    const std::string& dragged = item1->itemName;
    if ((Flag(PrefsKeys::Success) && dragged == Cemetery::Carpet) || is(Cemetery::Carpet, Cemetery::MausoleumFloor)) {
        PutCarpetBack();
    } else if (is(Common::DeadBody, Cemetery::MarbleTomb)) {
        Shout("use.body.on.marble.tomb");
    } else if (is(Common::DeadBody, Cemetery::GarbageBin)) {
        Shout("pick.up.body.first");
    } else if (is(Common::DeadBody, Cemetery::MausoleumFloor) || is(Common::DeadBody, Cemetery::Carpet)) {
        // The pair of body and carpet matches whichever of the two was dragged, so the dragged
        // name decides: the carpet is put back, or the body is laid down.
        if (dragged == Cemetery::Carpet) {
            PutCarpetBack();
        } else {
            SoundsManager::PlayEffect(SoundFx::BodyFall2);
            HUD::Instance()->RemoveItem(Common::DeadBody);
            Tools::FadeInSprite(Common::DeadBody, PrefsKeys::Items);
            // The marker's name is the item's name plus the spot suffix. It is switched on again
            // so that the body can be found and picked up once more.
            Tools::SetObjectActive(std::string(Common::DeadBody) + PrefsKeys::Spot, PrefsKeys::Spotlights);
        }
    } else {
        CombinationFailed();
    }
}
