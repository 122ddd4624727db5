#include "Scripts/Model/GridItem.h"

#include "Engine/TypeRegistry.h"

ENGINE_REGISTER_COMPONENT(GridItem);

void GridItem::Describe(Engine::TypeInfo& t) {
    t.Field("empty", &GridItem::empty);
    t.Field("itemName", &GridItem::itemName);
    t.Field("index", &GridItem::index);
    t.Field("clickDisabled", &GridItem::clickDisabled);
    t.Field("selected", &GridItem::selected);
    t.Field("imageEmpty", &GridItem::imageEmpty);
    t.Field("container", &GridItem::container);
}
