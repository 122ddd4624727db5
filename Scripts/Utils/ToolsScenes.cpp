/*
 * Sends the shorter LoadScene overloads to the full one, which clears the window stack, resets the
 * menu cursor and unselects the item before the HUD is asked to load the new scene.
 */
#include "Scripts/Constants/General.h"
#include "Scripts/Singletons/HUD.h"
#include "Scripts/UI/MenuController.h"
#include "Scripts/UI/WindowStack.h"
#include "Scripts/Utils/Tools.h"

void Tools::LoadScene(const std::string& scene) { LoadScene(scene, kSceneFadeOutTime, SoundFx::None); }

void Tools::LoadScene(const std::string& scene, SoundFx sound) { LoadScene(scene, kSceneFadeOutTime, sound); }

void Tools::LoadScene(const std::string& scene, float fadeOutTime, SoundFx sound) {
    WindowStack::Clear();
    if (MenuController* menu = MenuController::Instance()) menu->SetDefaultCursor();
    if (HUD::Exists()) HUD::Instance()->UnselectItem();
    HUD::Instance()->LoadScene(scene, fadeOutTime, sound);
}
