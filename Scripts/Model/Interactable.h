#pragma once

#include <string>

#include "Engine/Behaviour.h"
#include "Engine/Callback.h"
#include "Engine/PointerHandlers.h"
#include "Engine/Ref.h"
#include "Engine/TypeInfo.h"
#include "Scripts/Model/GridManager.h"

// Everything the player can tap in a room. A tap advances the conversation on screen, runs the
// operation bound in the scene, or uses the selected inventory item on the object through the
// room's manager; holding it shows its name, or the use phrase, in the pointer label.
class Interactable : public Engine::Behaviour,
                     public Engine::IPointerClickHandler,
                     public Engine::IPointerDownHandler,
                     public Engine::IPointerUpHandler,
                     public Engine::IPointerEnterHandler,
                     public Engine::IPointerExitHandler {
public:
    static void Describe(Engine::TypeInfo& t);

    static inline bool multitouch = false;  // several fingers at the last press on any interactable
    static inline bool click = false;       // a tap passed the guards; the game controller lowers it

    Engine::Callback callback;  // run when tapped with no item selected
    Engine::Ref<GridManager> gridManager;
    bool disabled = false;
    bool isArrow = false;
    bool grabable = false;  // cleared by Tools::DisableGrabable
    // While actions are off the tap (with or without an item) still reaches `callback`, which
    // answers for the room (the Mansion hall's bells).
    bool answersWhileInactive = false;
    std::string key;        // localization key of the display name; the scene name when empty
    float time = 0.0f;      // game time of the last press

    void Start() override;
    // A scene change or the room's held actions keep this object from taking a click now.
    bool HeldBack() const;
    void OnPointerClick(Engine::PointerEventData& data) override;
    void OnPointerDown(Engine::PointerEventData& data) override;
    void OnPointerUp(Engine::PointerEventData& data) override;
    void OnPointerEnter(Engine::PointerEventData&) override {}
    void OnPointerExit(Engine::PointerEventData&) override {}

    void DoCombination();
    void ShowCornerText();
    void CleanCornerText();
    std::string GetStringName(const std::string& pName) const;
};
