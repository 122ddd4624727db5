#pragma once

#include <optional>
#include <string>
#include <vector>

#include "Engine/Behaviour.h"
#include "Engine/GameObject.h"
#include "Engine/Image.h"
#include "Engine/PointerHandlers.h"
#include "Engine/Ref.h"
#include "Engine/Routine.h"
#include "Engine/Text.h"
#include "Engine/TypeInfo.h"

class GridManager;
class HUD;

// One slot of the inventory grid, made empty by the grid and filled once; a slot that loses its
// item is destroyed, never emptied. A click describes the item (VIEW mode) or selects, combines or
// splits it (USE mode); dragging a slot onto another combines the two items; the item window it
// opens sells the item's hint.
class GridItem : public Engine::Behaviour,
                 public Engine::IDragHandler,
                 public Engine::IBeginDragHandler,
                 public Engine::IEndDragHandler,
                 public Engine::IPointerClickHandler,
                 public Engine::IPointerEnterHandler,
                 public Engine::IPointerExitHandler {
public:
    static void Describe(Engine::TypeInfo& t);

    static constexpr const char* kItemModalTemplate = "Prefabs/Common/ItemModal";
    static constexpr const char* kDragImageName = "CLONE";

    bool empty = true;
    bool selected = false;   // set when a click selects it; the grid clears it
    bool destroyed = false;  // its object goes at the end of the frame; lookups skip it meanwhile
    std::string itemName;
    int index = 0;                              // slot order; a new slot takes the highest plus one
    Engine::Ref<Engine::Image> imageItem;       // the item's picture; the drag image copies it
    Engine::Ref<Engine::Image> imageEmpty;      // the empty slot's picture
    Engine::Ref<Engine::Text> imageText;        // the item's name under the picture
    Engine::Ref<Engine::GameObject> container;  // children "Item" (image) and "Text" (text)
    bool clickDisabled = true;  // a filled slot ignores clicks: while empty and during a drag
    bool notAnItem = false;     // never dragged
    Engine::Ref<Engine::GameObject> draggingItem;  // the drag image while this slot is dragged
    Engine::Ref<GridManager> gridManager;
    bool showingRewarded = false;  // a rewarded advertisement for this item's hint is pending

    void Start() override;

    void SetName(const std::string& name) { itemName = name; }

    void OnPointerClick(Engine::PointerEventData& data) override;
    void OnPointerEnter(Engine::PointerEventData& data) override;
    void OnPointerExit(Engine::PointerEventData& data) override;
    void OnBeginDrag(Engine::PointerEventData& data) override;
    void OnDrag(Engine::PointerEventData& data) override;
    void OnEndDrag(Engine::PointerEventData& data) override;

    // The item window for this slot with `content` as its description.
    void ShowItemModal(const std::string& content);
    // The same with the item's own description; nothing when it has none.
    void ShowItemModal();
    std::string GetItemHintName() const;
    // The offer to buy the item's hint: a coin, or a rewarded advertisement without coins.
    void ShowHintsModal();
    // Marks the hint as bought and shows it.
    void ShowPager();
    void ProcessRewarded(bool success);
    Engine::Routine WaitAndResume(bool success);
    void CreateDraggingItem(Engine::Vector2 pointer);

    // The first line of the shout record `key` of the loaded scripts; none when it is missing.
    static std::optional<std::string> FirstLine(const std::string& key);

private:
    GridManager* Grid();
    void Use(HUD& hud);
    void View(HUD& hud);
    void Select(HUD& hud);
    void Combine(HUD& hud, GridItem& first);
    // A split or unload adds one item more than it removes; false, with the shout, when it cannot.
    bool RoomForOneMore() const;
    void UnloadCanoe(const char* body, const char* flag);
    void OpenPapers(HUD& hud);
    // Opens the item window with the first line of the record `key`; false when there is none.
    void DescribeWith(const std::string& key, const std::vector<std::string>& parameters = {});
    void WatchRewarded();
    void OpenStore();
    void ShowOwnItemModal() { ShowItemModal(); }
    void SetScale(float scale);

    bool dragging_ = false;  // a drag began on this slot and has not ended
};
