/*
 * Keeps seven strips in seven slots and judges their order. Start places them from the saved
 * slots; each click reaches ClickStrip, which selects a strip or swaps two, saves both and tests
 * for the solution. Show and Close frame the window's life on the window stack.
 */
#include "Scripts/Managers/Bank/PaperModal.h"

#include <algorithm>
#include <string>

#include "Engine/Debug.h"
#include "Engine/GameObject.h"
#include "Engine/Image.h"
#include "Engine/Tweens.h"
#include "Engine/TypeRegistry.h"
#include "Scripts/Constants/General.h"
#include "Scripts/Constants/Prefs/PrefsKeysBank.h"
#include "Scripts/Managers/Bank/Paper.h"
#include "Scripts/Managers/RoomHelpers.h"
#include "Scripts/Singletons/GameController.h"
#include "Scripts/Singletons/HUD.h"
#include "Scripts/Utils/Tools.h"

ENGINE_REGISTER_COMPONENT(PaperModal);

namespace {

constexpr float kBackdropAlpha = 0.5f;
// Indexed by strip, with the slot as value: strip 1 starts in slot 2 and strip 6 in slot 0.
constexpr std::array<int, PaperModal::Strips> kDefaults{2, 5, 1, 4, 6, 0, 3};

Engine::Image* Panel(Engine::GameObject* window) {
    Engine::GameObject* panel = window->Find("Panel");
    return panel ? panel->GetComponent<Engine::Image>() : nullptr;
}

// Must equal the strip's object name, since ClickStrip saves under that name and StoredSlots reads
// with this key.
std::string SlotKey(int num) { return "Paper" + std::to_string(num); }

}  // namespace

void PaperModal::Describe(Engine::TypeInfo& t) {
    t.Field("initX", &PaperModal::initX);
    t.Field("width", &PaperModal::width);
    t.Operation("Close", &PaperModal::Close);
    t.Operation("ClickPaper", &PaperModal::ClickPaper);
}

// Any number outside 1 to 6 gets the last entry, so strip 7 starts in slot 3.
int PaperModal::GetDefaultPos(int num) { return num >= 1 && num <= 6 ? kDefaults[num - 1] : kDefaults[6]; }

std::array<int, PaperModal::Strips> PaperModal::StoredSlots() {
    std::array<int, Strips> slots{};
    for (int n = 1; n <= Strips; ++n) slots[n - 1] = Tools::GetPrefIntInRange(SlotKey(n), 0, Strips - 1, GetDefaultPos(n));
    // Seven different slots from 0 to 6 sort to exactly 0, 1, 2 and so on. If two strips both
    // claim slot 2, some place differs and the whole set is dropped, because swaps could never
    // part them.
    std::array<int, Strips> sorted = slots;
    std::sort(sorted.begin(), sorted.end());
    for (int i = 0; i < Strips; ++i)
        if (sorted[i] != i) {
            Engine::Debug::LogWarning("PaperModal: the stored strips share a slot; they start again in their first order");
            for (int n = 1; n <= Strips; ++n) slots[n - 1] = GetDefaultPos(n);
            break;
        }
    return slots;
}

bool PaperModal::Solved(const std::array<int, Strips>& slots) {
    for (int n = 1; n <= Strips; ++n)
        if (slots[n - 1] != n - 1) return false;
    return true;
}

// The strips look the window up by this name, so clicks depend on it.
void PaperModal::Awake() { gameObject()->SetName(ObjectName); }

void PaperModal::Start() {
    const std::array<int, Strips> slots = StoredSlots();
    // With the default fields slot 0 lies at -325 and slot 6 at -325 + 6 * 130 = 455.
    for (int n = 1; n <= Strips; ++n)
        if (Paper* strip = StripOf(n)) strip->PlaceAt(slots[n - 1], SlotX(slots[n - 1]));
}

Paper* PaperModal::StripOf(int num) const {
    Engine::GameObject* strip = gameObject()->FindDeepChild("Paper" + std::to_string(num));
    return strip ? strip->GetComponent<Paper>() : nullptr;
}

void PaperModal::ClickStrip(Paper& strip) {
    if (Tools::GetPrefBool(PrefsKeysBank::PaperPuzzleDone)) return RoomHelpers::Shout("paper.puzzle.done");
    if (strip.selected) return strip.Select(false);
    Paper* other = nullptr;
    // At most one other strip can be selected, as the second choice swaps and clears both.
    for (int n = 1; n <= Strips && !other; ++n)
        if (Paper* candidate = StripOf(n); candidate && candidate != &strip && candidate->selected) other = candidate;
    if (!other) return strip.Select(true);
    // Kept aside because PlaceAt overwrites pos.
    const int mine = strip.pos;
    strip.PlaceAt(other->pos, SlotX(other->pos));
    other->PlaceAt(mine, SlotX(mine));
    strip.Select(false);
    other->Select(false);
    // Both must be saved: one alone would store two strips in the same slot, which StoredSlots
    // throws away.
    Tools::SetPrefInt(strip.gameObject()->name(), strip.pos);
    Tools::SetPrefInt(other->gameObject()->name(), other->pos);
    std::array<int, Strips> slots{};
    for (int n = 1; n <= Strips; ++n) {
        Paper* p = StripOf(n);
        if (!p) return;
        slots[n - 1] = p->pos;
    }
    if (!Solved(slots)) return;
    RoomHelpers::Shout("paper.puzzle.done");
    // Ends the swapping, and is the flag the vault keypad asks for before it takes digits.
    Tools::SetPrefBool(PrefsKeysBank::PaperPuzzleDone, true);
    Tools::AddProgressPref(PrefsKeysBank::PaperPuzzleDone, 1.0f);
}

void PaperModal::ClickPaper(int) {}

void PaperModal::Show(Action callback) {
    successCallback = std::move(callback);
    Tools::HideBackButton();
    WindowStack::Open(this, Engine::Bind(this, &PaperModal::Close));
    if (Engine::Image* panel = Panel(gameObject())) Engine::Tweens::FadeImage(panel, kBackdropAlpha, 0.0f);
}

void PaperModal::Close() {
    Tools::ShowBackButton();
    // With a panel, the object goes when its fade completes; without one there is no fade to wait
    // for.
    if (Engine::Image* panel = Panel(gameObject()))
        Engine::Tweens::FadeImage(panel, 0.0f, 0.0f).OnComplete(Engine::Bind(this, &PaperModal::Destroy));
    else
        Destroy();
    WindowStack::Close(this);
    if (HUD::Exists()) HUD::Instance()->AdvanceDialog();
}

void PaperModal::Destroy() {
    // Destroy can run before Close reaches its own call, so the window leaves the stack here
    // before its object goes.
    WindowStack::Close(this);
    Engine::Destroy(gameObject());
}
