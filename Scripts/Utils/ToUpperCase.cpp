#include "Scripts/Utils/ToUpperCase.h"

#include "Engine/Debug.h"
#include "Engine/GameObject.h"
#include "Engine/Text.h"
#include "Engine/TypeRegistry.h"

ENGINE_REGISTER_COMPONENT(ToUpperCase);

void ToUpperCase::Describe(Engine::TypeInfo&) {}

void ToUpperCase::Start() {
    if (auto* text = GetComponent<Engine::Text>())
        text->text = Upper(text->text);
    else
        Engine::Debug::LogError("ToUpperCase on \"" + name() + "\": no text");
}

std::string ToUpperCase::Upper(const std::string& text) {
    std::string out = text;
    for (size_t i = 0; i < out.size(); ++i) {
        auto c = static_cast<unsigned char>(out[i]);
        if (c >= 'a' && c <= 'z') {
            out[i] = static_cast<char>(c - 'a' + 'A');
        } else if (c == 0xC3 && i + 1 < out.size()) {
            // U+00E0..U+00FE are the small letters of U+00C0..U+00DE, except the division sign.
            auto d = static_cast<unsigned char>(out[i + 1]);
            if (d >= 0xA0 && d <= 0xBE && d != 0xB7) out[i + 1] = static_cast<char>(d - 0x20);
            ++i;
        }
    }
    return out;
}
