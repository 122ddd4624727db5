/*
 * Fetches localized text through the LocalizationManager singleton and tells which language is
 * current. The language checks read the stored preference on each call and keep no copy, so they
 * follow a change of it at once.
 */
#include <string>
#include <vector>

#include "Scripts/Constants/Prefs/PrefsKeys.h"
#include "Scripts/Localization/LocalizationManager.h"
#include "Scripts/Utils/Tools.h"

namespace {
// The match is exact, case included. With no language stored, "en" is compared, so each of the six
// checks below answers false.
bool IsLanguage(const char* code) { return Tools::GetPrefGlobalString(PrefsKeys::CurrentLanguage, "en") == code; }
}  // namespace

std::string Tools::GetString(const std::string& key) { return LocalizationManager::GetInstance().GetLocalizedValue(key); }

std::string Tools::GetString(const std::string& key, const std::vector<std::string>& parameters) {
    return LocalizationManager::GetInstance().GetLocalizedValue(key, parameters);
}

std::string Tools::GetNaturalString(const std::string& key) { return GetString(key); }

bool Tools::ContainsString(const std::string& key) {
    return LocalizationManager::GetInstance().ContainsLocalizedValue(key);
}

bool Tools::IsArabicLanguage() { return IsLanguage("ar"); }
bool Tools::IsKoreanLanguage() { return IsLanguage("kr"); }
bool Tools::IsChineseLanguage() { return IsLanguage("zh"); }
bool Tools::IsJapaneseLanguage() { return IsLanguage("jp"); }
bool Tools::IsVietnameseLanguage() { return IsLanguage("vi"); }
bool Tools::IsRussianLanguage() { return IsLanguage("ru"); }
