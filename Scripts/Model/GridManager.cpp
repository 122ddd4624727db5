/*
 * Ties the slots of the inventory grid to the stored items, finding the slots among its child
 * objects at each operation. Adding an item takes the first free slot, grows the grid when none is
 * left, draws the item there and saves its id; removing one marks its slot destroyed, appends a
 * fresh empty slot and deletes the id. The order of the slots comes from the index each one
 * carries, not from its place among the children. Combining two slots joins their item names into
 * one key, checks that key and hands the pair to the recipes.
 */
#include "Scripts/Model/GridManager.h"

#include <algorithm>

#include "Engine/Debug.h"
#include "Engine/GameObject.h"
#include "Engine/Text.h"
#include "Engine/TypeRegistry.h"
#include "Scripts/Model/Combinations.h"
#include "Scripts/Model/ItemsManager.h"
#include "Scripts/Singletons/GameController.h"
#include "Scripts/Singletons/HUD.h"
#include "Scripts/UI/TemplateInstance.h"
#include "Scripts/Utils/SpriteHelper.h"
#include "Scripts/Utils/Tools.h"

ENGINE_REGISTER_COMPONENT(GridManager);

void GridManager::Describe(Engine::TypeInfo& t) {
    t.Field("selectedItem", &GridManager::selectedItem);
    t.Field("overItem", &GridManager::overItem);
    t.Field("draggingItem", &GridManager::draggingItem);
    t.Operation("AddItem", &GridManager::AddItem);
    t.Operation("RemoveItem", &GridManager::RemoveItem);
    t.Operation("CreateItem", &GridManager::CreateItem);
    t.Operation("ClearAllSelected", &GridManager::ClearAllSelected);
    t.Operation("LogItems", &GridManager::LogItems);
}

std::vector<GridItem*> GridManager::Slots() const {
    // Its own tagged children that a search of the loaded scenes by tag finds (active ones of an
    // active grid, none being destroyed), without walking the whole world at each lookup.
    std::vector<GridItem*> slots;
    const Engine::GameObject* grid = gameObject();
    const std::vector<Engine::Scene*> loaded = Engine::World::Current().LoadedScenes();
    if (!grid->activeInHierarchy() || std::find(loaded.begin(), loaded.end(), grid->scene()) == loaded.end()) return slots;
    // The grid itself is active here, so a child's own flag settles whether that child is active.
    for (size_t i = 0; i < grid->childCount(); ++i) {
        const Engine::GameObject* object = grid->GetChild(i);
        if (!object->activeSelf() || !object->CompareTag(kSlotTag) || object->isBeingDestroyed()) continue;
        if (auto* slot = object->GetComponent<GridItem>(); slot && !slot->destroyed) slots.push_back(slot);
    }
    return slots;
}

std::vector<GridItem*> GridManager::SortedSlots() const {
    std::vector<GridItem*> slots = Slots();
    // Slots with equal indexes keep their child order, so the result does not vary between calls.
    std::stable_sort(slots.begin(), slots.end(),
                     [](const GridItem* a, const GridItem* b) { return SortByIndex(a->gameObject(), b->gameObject()) < 0; });
    return slots;
}

int GridManager::SortByIndex(Engine::GameObject* o1, Engine::GameObject* o2) {
    const int a = o1->GetComponent<GridItem>()->index;
    const int b = o2->GetComponent<GridItem>()->index;
    // Gives -1, 0 or 1 without subtracting the indexes, which could overflow: 3 and 5 give 0 - 1 =
    // -1.
    return (a > b) - (a < b);
}

GridItem* GridManager::FirstFree() const {
    for (GridItem* slot : SortedSlots())
        if (slot->empty) return slot;
    return nullptr;
}

Engine::GameObject* GridManager::GetEmptyGridItem() {
    if (GridItem* slot = FirstFree()) return slot->gameObject();
    for (int i = 0; i < GRID_ROW; ++i) CreateItem();
    // CreateItem reports no failure, so the search is run again. The new slots carry the highest
    // indexes, and the one found is the lowest of them.
    GridItem* slot = FirstFree();
    return slot ? slot->gameObject() : nullptr;
}

void GridManager::CreateItem() {
    // Collected before the new slot exists, so the last entry holds the highest index in use: with
    // 0 to 4 the new slot gets 5.
    std::vector<GridItem*> slots = SortedSlots();
    auto* slot = InstantiateTemplate<GridItem>(kSlotTemplate, gameObject());
    if (!slot) return;
    slot->gameObject()->SetTag(kSlotTag);
    slot->empty = true;
    slot->itemName.clear();
    slot->clickDisabled = true;
    // With no slot yet the first index is 0, rather than reading past an empty list.
    slot->index = slots.empty() ? 0 : slots.back()->index + 1;
}

void GridManager::AddItem(const std::string& name) {
    ShowItem(name);
    ItemsManager::SaveItem(name);
}

void GridManager::ShowItem(const std::string& name) {
    // A second slot for an id already shown would outlive the id's removal.
    if (!GetGridItem(name)) {
        Engine::GameObject* object = GetEmptyGridItem();
        if (!object) {
            Engine::Debug::LogError("GridManager: no slot for the item " + name);
        } else {
            GridItem* slot = object->GetComponent<GridItem>();
            slot->clickDisabled = false;
            if (slot->imageEmpty) slot->imageEmpty->SetEnabled(false);
            slot->empty = false;
            slot->itemName = name;
            // Without a container both lookups give null; the slot still counts as filled, with
            // two logged misses.
            Engine::GameObject* item = slot->container ? slot->container->Find("Item") : nullptr;
            Engine::GameObject* text = slot->container ? slot->container->Find("Text") : nullptr;
            if (auto* image = item ? item->GetComponent<Engine::Image>() : nullptr) {
                image->color.a = 1.0f;
                image->sprite = SpriteHelper::GetSpriteInAtlas("Items", name);
            } else {
                Engine::Debug::LogMiss("slot image", "Item");
            }
            if (auto* label = text ? text->GetComponent<Engine::Text>() : nullptr)
                label->SetText(Tools::GetString(name));
            else
                Engine::Debug::LogMiss("slot text", "Text");
        }
    }
}

void GridManager::RemoveItem(const std::string& name) {
    Engine::GameObject* object = GetGridItem(name);
    if (!object) return;
    // The object lives on until the end of the frame, so the mark must come before CreateItem
    // collects the slots. If the dropped slot had the highest index, say 4 after 3, the new one
    // takes 4 again.
    object->GetComponent<GridItem>()->destroyed = true;
    Engine::Destroy(object);
    CreateItem();
    ItemsManager::DeleteItem(name);
}

Engine::GameObject* GridManager::GetGridItem(const std::string& name) {
    for (GridItem* slot : Slots())
        if (!slot->empty && slot->itemName == name) return slot->gameObject();
    return nullptr;
}

// Goes by the flag on each slot, not by the selectedItem reference; the first flagged child wins.
GridItem* GridManager::GetSelectedItem() {
    for (GridItem* slot : Slots())
        if (slot->selected) return slot;
    return nullptr;
}

void GridManager::ClearAllSelected() {
    for (GridItem* slot : Slots()) slot->selected = false;
}

void GridManager::CombineItems(GridItem* item1, GridItem* item2) {
    if (Combinations::Exists(GetCombination(item1, item2)))
        DoCombination(item1, item2);
    else
        CombinationFailed();
    // Reached after a success and a failure alike, so a pair that does not work also ends the
    // selection.
    selectedItem = nullptr;
    if (HUD::Exists()) {
        HUD::Instance()->UpdateMouseText("");
        HUD::Instance()->HideSelectedItem(0.25f);
    }
}

void GridManager::CombinationFailed() { GameController::Instance()->Shout("does.not.work"); }

// The key keeps the order of its arguments: "rope" and "hook" give "rope_hook", swapped they give
// "hook_rope".
std::string GridManager::GetCombination(const GridItem* item1, const GridItem* item2) {
    // A missing slot reads as no item rather than a crash.
    return (item1 ? item1->itemName : std::string()) + "_" + (item2 ? item2->itemName : std::string());
}

void GridManager::LogItems() {
    for (GridItem* slot : SortedSlots()) {
        Engine::Debug::Log("Item : " + slot->gameObject()->name());
        Engine::Debug::Log("Item name: " + slot->itemName);
    }
}
