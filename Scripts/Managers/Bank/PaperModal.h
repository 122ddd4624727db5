#pragma once

#include <array>
#include <functional>

#include "Engine/Behaviour.h"
#include "Engine/TypeInfo.h"
#include "Scripts/UI/WindowStack.h"

class Paper;

// The Bank's shredded papers: seven strips put back in order by swapping two at a time. The strips'
// slots are saved at every swap, so the puzzle reopens as it was left.
class PaperModal : public Engine::Behaviour {
public:
    using Action = std::function<void()>;

    static void Describe(Engine::TypeInfo& t);

    static constexpr const char* ObjectName = "PaperModal";
    static constexpr int Strips = 7;
    static inline const WindowShowing<PaperModal> Showing{};  // one is on the window stack

    Action successCallback;  // what the window's closing control runs
    float initX = -325.0f;   // the local x of slot 0
    float width = 130.0f;    // from one slot to the next

    void Awake() override;
    void Start() override;
    void Show(Action callback);
    void Close();
    void ClickPaper(int num);

    // The slot of strip `num` (1 to 7) in a new game.
    static int GetDefaultPos(int num);
    // The stored slots of the seven strips; a set that is not one strip per slot is no state of
    // this puzzle and reads as the defaults.
    static std::array<int, Strips> StoredSlots();
    // Strip n in slot n - 1 for every strip.
    static bool Solved(const std::array<int, Strips>& slots);
    float SlotX(int slot) const { return initX + width * static_cast<float>(slot); }

    // A tap on a strip: select, unselect, or swap with the one selected.
    void ClickStrip(Paper& strip);

private:
    void Destroy();
    Paper* StripOf(int num) const;
};
