#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "Engine/Behaviour.h"
#include "Engine/Button.h"
#include "Engine/GameObject.h"
#include "Engine/Ref.h"
#include "Engine/Text.h"
#include "Engine/TypeInfo.h"
#include "Scripts/Model/VeldrinsUser.h"

// The collectibles scene ("Dummy"): a mannequin dressed with every collectible owned in the three
// games of the family and a panel of six per game. Its back leads to the menu, or into the mission
// the player came from. Signing in by e-mail needs the online services, which do not exist yet:
// the sign-in control explains the account and then answers with an error.
class DummyManager : public Engine::Behaviour {
public:
    static void Describe(Engine::TypeInfo& t);

    Engine::Ref<Engine::Button> button;
    Engine::Ref<Engine::Text> buttonLabel;
    Engine::Ref<Engine::GameObject> dummy, logout, deleteAccount;
    Engine::Ref<Engine::GameObject> qvItems, phItems, tzItems;
    VeldrinsUser _user;

    void Start() override;

    void OnClickButton();
    void GoToMenu();

    // The mannequin's pieces to switch on for a record, by name.
    static std::vector<std::string> DummyPieces(const VeldrinsUser& user);
    void UpdateDummy();
    void UpdateItems();
    static void RunItems(const std::vector<int32_t>& list, Engine::GameObject* items);
    void ShowLoginEmailModal();
    void OnLoginError();

private:
    static void ShowMessage(const std::string& title, const std::string& body);
};
