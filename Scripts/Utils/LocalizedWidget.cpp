/*
 * Finds the text on the component's own object for derived classes, which must check for null.
 */
#include "Scripts/Utils/LocalizedWidget.h"

#include <string>

#include "Engine/Debug.h"
#include "Engine/GameObject.h"
#include "Engine/Text.h"

Engine::Text* LocalizedWidget::Widget(const char* type) const {
    auto* text = GetComponent<Engine::Text>();
    if (!text) Engine::Debug::LogError(std::string(type) + " on \"" + name() + "\": no text");
    return text;
}
