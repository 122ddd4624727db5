#pragma once

#include <string>

#include "Engine/Behaviour.h"
#include "Engine/Ref.h"
#include "Engine/Routine.h"
#include "Engine/TypeInfo.h"
#include "Scripts/Singletons/SoundFx.h"
#include "Scripts/UI/WindowStack.h"

// The public phone in the street at the foot of the tower, a window over the room: the receiver,
// ten keys, the coin slot and the gum. A number is called the moment its last digit is pressed.
class SkyTowerPublicPhoneModal : public Engine::Behaviour {
public:
    static void Describe(Engine::TypeInfo& t);

    static constexpr const char* kObjectName = "PhoneModal";
    static constexpr const char* PoliceNumber = "911";
    static constexpr const char* FireFightersNumber = "912";
    static constexpr const char* EasterEggNumber = "3988258";
    static constexpr const char* EasterEggNumber2 = "9520589";
    static constexpr const char* CorrectNumber = "7237624";

    static inline const WindowShowing<SkyTowerPublicPhoneModal> Showing{};

    std::string number;  // dialled since the receiver was last put down
    Engine::Ref<Engine::GameObject> gum, phoneOn, phoneOff, hungUp;
    bool phonePicked = false;
    bool closed = false;
    bool conversating = false;  // a call rings
    bool picking = false;       // the receiver goes up or down
    bool endingCall = false;
    bool pickingGum = false;

    void Awake() override;
    void OnDestroy() override;

    void Show();
    void Close();
    void Destroy();
    void ClickButton(int num);
    void ClickPhoneTube();
    void DialTone();
    void EndCall();
    void EndCall2();
    void EndCallSuccess();
    void HungShout();
    void EndFadeClick();
    void EndFadeCall();
    void ClickCoinSlot(int slot);
    void PickUpGum();
    static SoundFx GetAudio(int num);

    // The service told the code: the flag and its progress step, whichever trigger ends the call.
    static void CodeGiven();

private:
    Engine::Routine Call(std::string dialog);
    void StopSounds();
    void StartCall();
    Engine::RoutineHandle callRoutine_;
};
