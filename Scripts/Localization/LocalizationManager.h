#pragma once

#include <memory>
#include <string>
#include <vector>

// The language, the UI text tables and the dialog scripts. For now the language and the shout keys
// whose voice-overs are the same in every mission; the texts come with the conversations.
class LocalizationManager {
public:
    static const std::vector<std::string> commonStrings;

    // The text manager, made when none is stored; re-reads the global "CurrentLanguage" at every call.
    static LocalizationManager* GetInstance();
    static inline std::unique_ptr<LocalizationManager> instance;  // reset it to have the next call build anew

    std::string currentLanguage;
};
