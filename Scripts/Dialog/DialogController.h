#pragma once

#include <string>
#include <vector>

#include "Engine/Behaviour.h"
#include "Engine/TypeInfo.h"

// The conversation controller inside the HUD. For now only the state that others read; the
// conversations themselves come with the dialog scripts.
class DialogController : public Engine::Behaviour {
public:
    static void Describe(Engine::TypeInfo& t);

    bool ShowingDialog = false;      // a dialog line or a shout is on screen
    bool ShowingDialogOnly = false;  // a conversation line, as opposed to a shout
    bool ShowingOptions = false;     // an option menu is open
    bool Shouting = false;           // a shout is on screen
    std::string shoutText;           // what the shout on screen says

    // A one-line remark of the player character. Until the dialog scripts are loaded the key itself
    // shows, for 1.5 s; a new shout replaces the one on screen.
    void Shout(const std::string& key, const std::vector<std::string>& pars = {});
    void EndShout();
    // Ends whatever shows: the pending shout, the dialog line and the option menu.
    void Kill();
    // Until the dialog scripts are loaded these only raise the state flags: a conversation line
    // (ShowDialog) or an option menu (ShowOptions) counts as on screen; `dialogKey` says which.
    void ShowDialog(const std::string& key);
    void ShowOptions(const std::string& key);
    // A tap on empty space during a conversation: leaves an option menu, else closes the line or
    // shout on screen; nothing otherwise.
    void ClickEmpty();

    std::string dialogKey;  // the dialog or option menu last opened
};
