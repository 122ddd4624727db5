/*
 * Reads and writes the screen fields of the current World's AppState. The setters only store the
 * value there, and the getters return whatever the AppState holds at that moment.
 */
#include "Engine/Screen.h"

#include "Engine/AppState.h"
#include "Engine/World.h"

namespace Engine {

namespace {
AppState& App() { return World::Current().app(); }
}  // namespace

int Screen::width() { return App().screenWidth; }
int Screen::height() { return App().screenHeight; }
float Screen::dpi() { return App().dpi; }
bool Screen::fullScreen() { return App().fullScreen; }
void Screen::SetFullScreen(bool value) { App().fullScreen = value; }
int Screen::sleepTimeout() { return App().sleepTimeout; }
void Screen::SetSleepTimeout(int value) { App().sleepTimeout = value; }

}  // namespace Engine
