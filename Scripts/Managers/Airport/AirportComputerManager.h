#pragma once

#include <string>

#include "Engine/GameObject.h"
#include "Engine/Ref.h"
#include "Engine/Text.h"
#include "Engine/TypeInfo.h"
#include "Scripts/Managers/BaseManager.h"

// The check-in counter's computer: a keypad for a four-digit flight number, the passenger list of
// the right flight, and the printer that prints one passenger's ticket.
class AirportComputerManager : public BaseManager {
public:
    static void Describe(Engine::TypeInfo& t);

    static constexpr const char* CorrectFlight = "2064";
    static constexpr const char* Hacker = "0719";
    static constexpr int CorrectTicket = 1;
    static constexpr const char* EmptyFlight = "_  _  _  _";

    Engine::Ref<Engine::Text> flightFixed;
    Engine::Ref<Engine::Text> flightText;
    Engine::Ref<Engine::Text> errorText;
    Engine::Ref<Engine::Text> loadingText;
    Engine::Ref<Engine::Text> hackerText;
    std::string currentFlight;
    Engine::Ref<Engine::GameObject> list;
    Engine::Ref<Engine::GameObject> redDot;
    Engine::Ref<Engine::GameObject> greenDot;
    bool disabled = false;     // digits are ignored: loading, an error until the reset, the hacker screen
    bool showingList = false;  // the passenger list is shown; keys 1 to 8 choose a passenger

    void Start() override;
    void RestoreSceneState() override;
    void DoCombination(GridItem* item1, Interactable* item2) override;

    void ClickPad(int num);
    void PickUpTicket();
    void Back();
    void ToCheckin() { Back(); }
    void Loading();
    void Reset();
    void CheckResult();
    void PrintTicket(int value);

    // The ticket number printed for passenger row 1 to 8; 0 for any other row.
    static int TicketOfRow(int row);
    static std::string ReplaceFirstOccurrence(const std::string& source, const std::string& find,
                                              const std::string& replace);
};
