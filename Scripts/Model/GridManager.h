#pragma once

#include <string>
#include <vector>

#include "Engine/Behaviour.h"
#include "Engine/Ref.h"
#include "Engine/TypeInfo.h"
#include "Scripts/Model/GridItem.h"

namespace Engine {
class GameObject;
}

// The inventory panel's grid: one slot (a child tagged "GridItem") per held item, filled slots
// first in pick-up order, then the empty ones. It keeps no list of its slots: every operation
// collects them anew, skipping those whose removal is under way. Also the combine state the
// slots share.
class GridManager : public Engine::Behaviour {
public:
    static void Describe(Engine::TypeInfo& t);

    static constexpr int GRID_ITEMS = 16;
    static constexpr int GRID_ROW = 5;  // the grid grows a row at a time
    static constexpr const char* kSlotTag = "GridItem";
    static constexpr const char* kSlotTemplate = "Prefabs/GridItem";

    Engine::Ref<GridItem> selectedItem;  // picked to use or to combine
    Engine::Ref<GridItem> overItem;      // under the pointer while a slot is dragged
    bool draggingItem = false;

    // Fills the first free slot and stores the id. An id a slot already shows gets no second slot.
    void AddItem(const std::string& name);
    // Fills the first free slot only: for ids the store holds already (the HUD's restore).
    void ShowItem(const std::string& name);
    // Drops the slot showing `name`, appends an empty one and deletes the id; nothing when none shows it.
    void RemoveItem(const std::string& name);
    // Appends one empty slot from the template; logged, and nothing, when the template is unusable.
    void CreateItem();
    // The first free slot in index order, after growing by a row when none is free; null only
    // when no slot can be made.
    Engine::GameObject* GetEmptyGridItem();
    Engine::GameObject* GetGridItem(const std::string& name);
    static int SortByIndex(Engine::GameObject* o1, Engine::GameObject* o2);
    GridItem* GetSelectedItem();
    void ClearAllSelected();
    // Two items combined within the current mission's combination table (either order), else
    // "does.not.work"; then nothing stays selected. The slots combine through DoCombination alone.
    void CombineItems(GridItem* item1, GridItem* item2);
    void CombinationFailed();
    static std::string GetCombination(const GridItem* item1, const GridItem* item2);
    // Two debug lines per slot in index order: its object's name and its item.
    void LogItems();

    // Item-on-item recipes (GridManagerRecipes.cpp), read from the data "Data/Recipes" once per
    // run. DoCombination tries the eleven handlers in this order, whatever the current mission;
    // true when one answered, a refusal included (false: the calling slot says it does not work).
    // A handler answers only the pairs of its table.
    static constexpr const char* kRecipesPath = "Data/Recipes";
    bool DoCombination(GridItem* item1, GridItem* item2);
    bool DoMansionItemsCombinations(const std::string& combination);
    bool DoNationalParkItemsCombinations(const std::string& combination);
    bool DoSkyTowerItemsCombinations(const std::string& combination);
    bool DoCementeryItemsCombinations(const std::string& combination);
    bool DoMineItemsCombinations(const std::string& combination);
    bool DoOilStationItemsCombinations(const std::string& combination);
    bool DoAirportItemsCombinations(const std::string& combination);
    bool DoRocketryItemsCombinations(const std::string& combination);
    bool DoAmusementParkItemsCombinations(const std::string& combination);
    bool DoBankItemsCombinations(const std::string& combination);
    bool DoCruiseItemsCombinations(const std::string& combination);

private:
    // The live slots of this grid in the scene's order, or sorted by index.
    std::vector<GridItem*> Slots() const;
    std::vector<GridItem*> SortedSlots() const;
    GridItem* FirstFree() const;
};
