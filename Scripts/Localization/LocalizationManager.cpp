#include "Scripts/Localization/LocalizationManager.h"

#include "Scripts/Constants/General.h"
#include "Scripts/Constants/Prefs/PrefsKeys.h"
#include "Scripts/Utils/Tools.h"

const std::vector<std::string> LocalizationManager::commonStrings{"pick.up.first", "briefcase.full", "does.not.work"};

LocalizationManager* LocalizationManager::GetInstance() {
    if (!instance) instance = std::make_unique<LocalizationManager>();
    instance->currentLanguage = Tools::GetPrefGlobalString(PrefsKeys::CurrentLanguage, General::DefaultLanguage);
    return instance.get();
}
