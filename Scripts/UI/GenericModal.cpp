#include "Scripts/UI/GenericModal.h"

#include "Engine/Application.h"
#include "Engine/Debug.h"
#include "Engine/GameObject.h"
#include "Engine/Image.h"
#include "Engine/SpriteSheet.h"
#include "Engine/Tweens.h"
#include "Engine/TypeRegistry.h"
#include "Scripts/Constants/General.h"

ENGINE_REGISTER_COMPONENT(GenericModal);

namespace {

constexpr float kBackdropAlpha = 0.5f;

Engine::Image* ImageAt(Engine::GameObject* root, const std::string& path) {
    auto* object = root->Find(path);
    auto* image = object ? object->GetComponent<Engine::Image>() : nullptr;
    if (!image) Engine::Debug::LogMiss("window image", root->name() + "/" + path);
    return image;
}

// The in-game back button's child "Back" (the HUD's button object "BackButton").
void SetBackButtonShown(bool shown) {
    if (auto* button = Engine::GameObject::FindGlobal("BackButton"))
        if (auto* back = button->Find("Back")) back->SetActive(shown);
}

}  // namespace

void GenericModal::Describe(Engine::TypeInfo& t) {
    t.Operation("Show", &GenericModal::ShowNamed);
    t.Operation("Close", &GenericModal::Close);
    t.Operation("ClickMoreSeasonsLink", &GenericModal::ClickMoreSeasonsLink);
}

void GenericModal::Awake() { gameObject()->SetName(General::IngameMissionModal); }

void GenericModal::Show(const std::string& name, float width, float height) {
    contentSize = {width, height};
    Show(name);
}

void GenericModal::Show(const std::string& name) {
    SetBackButtonShown(false);
    General::ShowingModal = true;
    if (auto* image = ImageAt(gameObject(), "Panel/Content")) image->sprite = Engine::SpriteSheet::Find(PicturesSheet, name);
    Show();
}

void GenericModal::Show() {
    SetBackButtonShown(false);
    General::ShowingModal = true;
    if (auto* panel = ImageAt(gameObject(), "Panel")) Engine::Tweens::FadeImage(panel, kBackdropAlpha, 0.0f);
    Showing = true;
}

void GenericModal::Close() {
    SetBackButtonShown(true);
    if (auto* panel = ImageAt(gameObject(), "Panel"))
        Engine::Tweens::FadeImage(panel, 0.0f, 0.0f).OnComplete(Engine::Bind(this, &GenericModal::Destroy));
    else
        Destroy();
    Showing = false;
    // Advancing a showing dialog, as a tap on empty space would, comes with the HUD's dialog controller.
}

void GenericModal::Destroy() {
    General::ShowingModal = false;
    Engine::Destroy(gameObject());
}

void GenericModal::ClickMoreSeasonsLink() { Engine::Application::OpenURL(General::MoreSeasonsUrl); }
