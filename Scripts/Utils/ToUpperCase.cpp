/*
 * Capitalizes the text on its object through ICU, using the rules of a language. Start calls the
 * one-argument Upper, which looks up the language and passes it to the two-argument form.
 */
#include "Scripts/Utils/ToUpperCase.h"

#include <unicode/locid.h>
#include <unicode/unistr.h>

#include <map>

#include "Engine/Debug.h"
#include "Engine/GameObject.h"
#include "Engine/Text.h"
#include "Engine/TypeRegistry.h"
#include "Scripts/Constants/Prefs/PrefsKeys.h"
#include "Scripts/Localization/LocalizationManager.h"
#include "Scripts/Utils/Tools.h"

ENGINE_REGISTER_COMPONENT(ToUpperCase);

void ToUpperCase::Describe(Engine::TypeInfo&) {}

// Runs once, so text assigned later keeps its own case.
void ToUpperCase::Start() {
    if (auto* text = GetComponent<Engine::Text>())
        text->text = Upper(text->text);
    else
        Engine::Debug::LogError("ToUpperCase on \"" + name() + "\": no text");
}

std::string ToUpperCase::Upper(const std::string& text) {
    return Upper(text, Tools::GetPrefGlobalString(PrefsKeys::CurrentLanguage, LocalizationManager::GetDefaultLang()));
}

std::string ToUpperCase::Upper(const std::string& text, const std::string& language) {
    // The game's codes that are not the ISO ones.
    static const std::map<std::string, std::string> iso{{"kr", "ko"}, {"jp", "ja"}};
    auto it = iso.find(language);
    // ICU expects ISO codes: "kr" becomes "ko", and a code not in the map passes unchanged.
    const icu::Locale locale((it == iso.end() ? language : it->second).c_str());
    std::string out;
    // Maps the string as a whole, so its length may change: "ß" becomes "SS".
    icu::UnicodeString::fromUTF8(text).toUpper(locale).toUTF8String(out);
    return out;
}
