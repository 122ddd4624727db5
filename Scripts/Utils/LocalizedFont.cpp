/*
 * Makes the text referenced by its field bold on waking when the stored language is "ru".
 */
#include "Scripts/Utils/LocalizedFont.h"

#include "Engine/Debug.h"
#include "Engine/Text.h"
#include "Engine/TypeRegistry.h"
#include "Scripts/Constants/Prefs/PrefsKeys.h"
#include "Scripts/Utils/Tools.h"

ENGINE_REGISTER_COMPONENT(LocalizedFont);

void LocalizedFont::Describe(Engine::TypeInfo& t) { t.Field("text", &LocalizedFont::text); }

void LocalizedFont::Awake() {
    // An unset preference counts as "en". A missing text is therefore reported only in Russian.
    if (Tools::GetPrefGlobalString(PrefsKeys::CurrentLanguage, "en") != "ru") return;
    if (Engine::Text* widget = text.Get())
        widget->fontStyle = Engine::FontStyle::Bold;
    else
        Engine::Debug::LogError("LocalizedFont on \"" + name() + "\": no text");
}
