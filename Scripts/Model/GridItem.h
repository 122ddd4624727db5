#pragma once

#include <string>

#include "Engine/Behaviour.h"
#include "Engine/GameObject.h"
#include "Engine/Image.h"
#include "Engine/Ref.h"
#include "Engine/TypeInfo.h"

// One slot of the inventory grid, made empty by the grid and filled once; a slot that loses its
// item is destroyed, never emptied. For now only the state the grid reads and writes.
class GridItem : public Engine::Behaviour {
public:
    static void Describe(Engine::TypeInfo& t);

    bool empty = true;
    std::string itemName;
    int index = 0;           // slot order; a new slot takes the highest plus one
    bool destroyed = false;  // its object goes at the end of the frame; lookups skip it meanwhile
    bool clickDisabled = true;
    bool selected = false;
    Engine::Ref<Engine::Image> imageEmpty;       // the empty slot's picture
    Engine::Ref<Engine::GameObject> container;  // children "Item" (image) and "Text" (text)
};
