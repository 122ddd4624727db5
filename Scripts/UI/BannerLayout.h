#pragma once

#include "Engine/GameObject.h"

// The layout of a window that shares the screen with the right-hand banner: its "Panel/Content"
// moves left by a quarter of the window's width, and the banner shows at the right.
class BannerLayout {
public:
    static void MakeRoom(Engine::GameObject* window, float width);
};
