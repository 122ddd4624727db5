#pragma once

#include <functional>
#include <string>

#include "Engine/Behaviour.h"
#include "Engine/GameObject.h"
#include "Engine/Image.h"
#include "Engine/Ref.h"
#include "Engine/Text.h"
#include "Engine/TypeInfo.h"
#include "Scripts/UI/WindowStack.h"

// The hint window of "Prefabs/Pager": the hint lines of the open objective, the OilStation
// tutorial's messages and the inventory's item hints. Its child "Panel" carries the dimming image;
// the more-hints button's child "Label" is its caption. Every other part finds the open pager by
// its object's name, "Pager".
class Pager : public Engine::Behaviour {
public:
    using Action = std::function<void()>;
    static constexpr const char* TemplatePath = "Prefabs/Pager";
    static constexpr const char* ObjectName = "Pager";

    static void Describe(Engine::TypeInfo& t);
    // A new pager from its template; null (logged) when the template is unusable.
    static Pager* Create();

    static inline const WindowShowing<Pager> showing{};  // a pager is on the window stack

    Engine::Ref<Engine::Text> body;  // always in capitals
    std::string currentKey;          // the content as given to Show
    bool logic = false;              // a click closes the pager
    bool closing = false;            // a close is under way: clicks are ignored
    Engine::Ref<Engine::GameObject> contentRectTransform;  // moved by the briefcase close
    Engine::Ref<Engine::GameObject> moreHints;
    Action mCallback;        // every click, and the briefcase close
    Action callbackMoreAds;  // the more-hints button
    float width = 1920.0f;   // the pager's own rect, in UI units
    float height = 1080.0f;

    void Awake() override;

    void Show(bool pLogic, const std::string& content);
    void Show(bool pLogic, bool isKey, const std::string& content);
    void Show(bool pLogic, bool isKey, const std::string& content, Action callback);
    void Click();
    void CloseButton();
    void OnClickMoreHints();
    void CloseToBriefcase();
    void Close();
    void Destroy();
    void DisableMoreHints();
    // The back key: closes the pager, except during the OilStation tutorial, whose pagers wait for a tap.
    void BackKey();

private:
    Engine::Image* PanelImage() const;
};
