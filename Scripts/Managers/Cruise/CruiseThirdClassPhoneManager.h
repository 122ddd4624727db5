#pragma once

#include <string>
#include <vector>

#include "Engine/GameObject.h"
#include "Engine/Ref.h"
#include "Engine/Routine.h"
#include "Engine/TypeInfo.h"
#include "Scripts/Managers/Cruise/CruiseManager.h"
#include "Scripts/Singletons/SoundFx.h"

// The phone of cabin 42: lift, dial, wait for the ringing to be answered. The reception sends
// room service (or the other service, which ends the mission), the laundry has a shirt, a
// lonely-hearts line answers once, and one number the player will not call.
class CruiseThirdClassPhoneManager : public CruiseManager {
public:
    static void Describe(Engine::TypeInfo& t);

    static constexpr const char* Reception = "0";
    static constexpr const char* LaundryTicket = "3618744";
    static constexpr const char* EasterEggNumber = "9865992";
    static constexpr const char* EasterEggNumber2 = "5388655";
    static constexpr size_t BusyLength = 8;

    Engine::Ref<Engine::GameObject> lightRed;
    Engine::Ref<Engine::GameObject> lightGreen;
    std::string number;  // dialled since the handset was lifted
    bool phonePicked = false;
    bool conversating = false;  // a call runs, from its start until it ends
    bool closed = false;        // the view was closed: a pending answer ends the call instead
    bool endingCall = false;
    bool picking = false;

    void Start() override;
    void RestoreSceneState() override;

    void ClickPhoneTube();
    void ClickNum(int n);
    void Close();
    void Back();
    void DialTone();
    void DelayedShout();
    void DelayedShout2();
    void EndCall();

    // Dialog triggers.
    void ShowReceptionOptions();
    void EndCallSuccess();
    void ProstitueInRoom();
    void ExitReceptionConversation();
    void ExitLaundryConversation();

    static SoundFx GetAudio(int n);
    // The reception's two options left out, by what was ordered before.
    static std::vector<std::string> ReceptionRemovals(bool prostituteCalled, bool cartCalled);

private:
    void StartCall();
    Engine::Routine Call();
    Engine::RoutineHandle callRoutine;
};
