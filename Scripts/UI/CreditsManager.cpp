/*
 * Scrolls the credits text upwards and, on back, loads the Settings scene, despite the name
 * GoToMenu. Start finds the text and registers the back action; without a text nothing scrolls,
 * but back still works.
 */
#include "Scripts/UI/CreditsManager.h"

#include "Engine/Debug.h"
#include "Engine/GameObject.h"
#include "Engine/SceneManager.h"
#include "Engine/Time.h"
#include "Engine/TypeRegistry.h"
#include "Scripts/Constants/Scenes.h"
#include "Scripts/UI/WindowStack.h"

ENGINE_REGISTER_COMPONENT(CreditsManager);

void CreditsManager::Describe(Engine::TypeInfo& t) {
    t.Field("text", &CreditsManager::text);
    t.Operation("GoToMenu", &CreditsManager::GoToMenu);
}

void CreditsManager::Start() {
    // The first text of the first scroll view under the manager.
    if (!text)
        if (auto* view = gameObject()->FindDeepChild("ScrollView")) text = view->GetComponentInChildren<Engine::Text>(true);
    if (!text) Engine::Debug::LogMiss("credits text", gameObject()->name() + "/ScrollView");
    WindowStack::SetSceneHandler(this, Engine::Bind(this, &CreditsManager::GoToMenu));
}

void CreditsManager::Update() {
    // Scaled by frame time, so the pace does not depend on the frame rate: 0.02 s moves the text 2
    // units.
    if (text) text->transform().localPosition.y += Engine::Time::deltaTime() * ScrollSpeed;
}

void CreditsManager::GoToMenu() {
    if (leaving_) return;
    // Keeps a second press from loading the scene again.
    leaving_ = true;
    Engine::SceneManager::LoadScene(Scenes::Settings);
}
