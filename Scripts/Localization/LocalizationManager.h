#pragma once

#include <string>
#include <vector>

// The language, the UI text tables and the dialog scripts. For now only the shout keys whose
// voice-overs are the same in every mission; the texts come with the conversations.
class LocalizationManager {
public:
    static const std::vector<std::string> commonStrings;
};
