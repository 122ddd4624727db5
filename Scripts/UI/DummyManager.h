#pragma once

#include <cstdint>
#include <functional>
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
// the player came from. Signed in by e-mail, the record is shared through the makers' server (each
// visit merges the server copy in); signing out or deleting returns the device to a fresh identity.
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
    void Logout();
    void DeleteAccount();

    // The mannequin's pieces to switch on for a record, by name.
    static std::vector<std::string> DummyPieces(const VeldrinsUser& user);
    void UpdateDummy();
    void UpdateItems();
    static void RunItems(const std::vector<int32_t>& list, Engine::GameObject* items);
    void ShowLoginEmailModal();
    void OnEmailResend();
    void OnEmailModalEnd(const std::string& email);
    void OnLoginSuccess(const std::string& email);
    void OnLoginError();
    void ShowLogoutWarning(const std::string& body, std::function<void()> callback);
    static bool IsSceneFromMission(const std::string& mission, const std::string& scene) {
        return !scene.empty() && scene.find(mission) != std::string::npos;
    }

private:
    void Refresh();
    static void ShowMessage(const std::string& title, const std::string& body);
};
