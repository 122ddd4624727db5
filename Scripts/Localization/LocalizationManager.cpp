#include "Scripts/Localization/LocalizationManager.h"

const std::vector<std::string> LocalizationManager::commonStrings{"pick.up.first", "briefcase.full", "does.not.work"};
