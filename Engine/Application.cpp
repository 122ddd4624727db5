/*
 * Static front to the AppState of the current world: getters read it, requests write to it, and
 * nothing here reaches the operating system.
 */
#include "Engine/Application.h"

#include "Engine/AppState.h"
#include "Engine/Debug.h"
#include "Engine/World.h"

namespace Engine {

namespace {
// Looked up afresh on every call, so a string reference returned below belongs to the world that
// was current then.
AppState& App() { return World::Current().app(); }
}  // namespace

int Application::targetFrameRate() { return App().targetFrameRate; }
void Application::SetTargetFrameRate(int fps) { App().targetFrameRate = fps; }
const std::string& Application::systemLanguage() { return App().systemLanguage; }
const std::string& Application::persistentDataPath() { return App().persistentDataPath; }
const std::string& Application::dataPath() { return App().dataPath; }
const std::string& Application::desktopPath() { return App().desktopPath; }
bool Application::isFocused() { return App().isFocused; }

void Application::Quit() {
    App().quitRequested = true;
    Debug::Log("Application.Quit requested");
}

void Application::OpenURL(const std::string& url) {
    App().openedUrls.push_back(url);
    Debug::Log("Application.OpenURL " + url);
}

}  // namespace Engine
