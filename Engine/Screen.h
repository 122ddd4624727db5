/*
 * Declares static access to screen size, dpi, full-screen mode and sleep timeout; the class holds
 * no instance data.
 */
#pragma once

namespace Engine {

// Screen facts and settings.
class Screen {
public:
    static constexpr int NeverSleep = -1;
    static int width();
    static int height();
    static float dpi();
    static bool fullScreen();
    static void SetFullScreen(bool value);
    static int sleepTimeout();
    static void SetSleepTimeout(int value);
};

}  // namespace Engine
