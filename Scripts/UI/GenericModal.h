#pragma once

#include <string>

#include "Engine/Behaviour.h"
#include "Engine/TypeInfo.h"
#include "Scripts/UI/WindowStack.h"
#include "Engine/Vector3.h"

// The in-mission picture window: a dimmed backdrop "Panel" and one picture "Panel/Content" that
// the player looks at and closes.
class GenericModal : public Engine::Behaviour {
public:
    // The pictures' sheet, "Sprites/Modals"; a picture is named by its name within it.
    static constexpr const char* PicturesSheet = "Sprites/Modals";

    static void Describe(Engine::TypeInfo& t);

    static inline const WindowShowing<GenericModal> Showing{};  // one is on the window stack

    Engine::Vector2 contentSize;  // the picture's size, in UI units, once a caller has set one

    void Awake() override;
    void Show(const std::string& name, float width, float height);
    // A missing picture leaves the image without a sprite; the window still opens.
    void Show(const std::string& name);
    void Show();
    void Close();
    void Destroy();
    void ClickMoreSeasonsLink();

private:
    void ShowNamed(const std::string& name) { Show(name); }
};
