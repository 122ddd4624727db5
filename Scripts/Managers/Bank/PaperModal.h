#pragma once

#include <functional>

#include "Engine/Behaviour.h"
#include "Engine/TypeInfo.h"
#include "Scripts/UI/WindowStack.h"

// The Bank's shredded-papers puzzle window. For now the window itself: it opens over the game
// and closes; the puzzle on it comes with the Bank's rooms.
class PaperModal : public Engine::Behaviour {
public:
    using Action = std::function<void()>;

    static void Describe(Engine::TypeInfo& t);

    static inline const WindowShowing<PaperModal> Showing{};  // one is on the window stack

    Action successCallback;  // run when the puzzle is solved

    void Show(Action callback);
    void Close();

private:
    void Destroy();
};
