#pragma once

#include "Engine/Behaviour.h"
#include "Engine/PointerHandlers.h"
#include "Engine/TypeInfo.h"

// Closes the inventory panel, without its sound, when the area it sits on is clicked.
class CloseInventory : public Engine::Behaviour, public Engine::IPointerClickHandler {
public:
    static void Describe(Engine::TypeInfo& t);
    void OnPointerClick(Engine::PointerEventData& data) override;
};
