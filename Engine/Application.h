#pragma once

#include <string>

namespace Engine {

// Application facts and requests, as game code uses them.
class Application {
public:
    static int targetFrameRate();
    static void SetTargetFrameRate(int fps);
    static const std::string& systemLanguage();
    static const std::string& persistentDataPath();  // the player's data folder
    static const std::string& dataPath();            // the read-only asset folder
    static const std::string& desktopPath();
    static bool isFocused();
    static void Quit();
    static void OpenURL(const std::string& url);
};
}  // namespace Engine
