#pragma once

#include <string>

#include "Engine/Behaviour.h"
#include "Engine/Callback.h"
#include "Engine/PointerHandlers.h"
#include "Engine/TypeInfo.h"

// One key of an on-screen keypad: its pressed look (a child of "PadPressed"), its key sounds and
// its bound action. An inactive key stays dark and silent but still hands its press to the room.
class PadButtonClickEffect : public Engine::Behaviour, public Engine::IPointerDownHandler, public Engine::IPointerUpHandler {
public:
    static void Describe(Engine::TypeInfo& t);

    Engine::Callback callback;  // the key's action
    int value = 0;              // 0 to 9, -1 the asterisk key, -2 the number-sign key
    bool active = true;         // shows the pressed look and makes the sounds
    bool sound = true;          // plays KeyDown and KeyUp

    // "KeyPadNum" for -2, "KeyPadAst" for -1, else "KeyPad" + the digit.
    std::string PressedLookName() const;

    void Start() override;
    void OnPointerDown(Engine::PointerEventData& data) override;
    void OnPointerUp(Engine::PointerEventData& data) override;

private:
    void ShowPressedLook(bool shown) const;
};
