#pragma once

#include <string>
#include <vector>

#include "Engine/Cursor.h"

namespace Engine {

// Screen and application facts of one run. Quitting and opening addresses are recorded, not performed.
class AppState {
public:
    int screenWidth = 1920;
    int screenHeight = 1080;
    float dpi = 320.0f;
    bool fullScreen = true;
    int targetFrameRate = -1;
    int sleepTimeout = -2;  // the engine's "system setting"; -1 never sleeps
    std::string systemLanguage = "English";
    std::string persistentDataPath;
    std::string dataPath;
    std::string desktopPath;
    bool isFocused = true;
    CursorState cursor;

    bool quitRequested = false;
    std::vector<std::string> openedUrls;
};

}  // namespace Engine
