/*
 * Shows one mission picture over a dimmed backdrop and moves the HUD's dialogue on when it closes.
 * The Show overloads feed each other: the sized one sets the picture's area, the named one picks
 * the sprite, and the plain one dims the backdrop and joins the window stack. Close undoes this
 * and leaves the destruction to the end of the backdrop's fade.
 */
#include "Scripts/UI/GenericModal.h"

#include "Engine/Application.h"
#include "Engine/Debug.h"
#include "Engine/GameObject.h"
#include "Engine/Image.h"
#include "Engine/SpriteSheet.h"
#include "Engine/Tweens.h"
#include "Engine/TypeRegistry.h"
#include "Scripts/Constants/General.h"
#include "Scripts/Singletons/HUD.h"

ENGINE_REGISTER_COMPONENT(GenericModal);

namespace {

constexpr float kBackdropAlpha = 0.5f;

// Returns null, after logging the path, when the object or its image is missing; callers test the
// result and go on without it.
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
    // Show is overloaded, so the binding goes through ShowNamed, which has a single signature.
    t.Operation("Show", &GenericModal::ShowNamed);
    t.Operation("Close", &GenericModal::Close);
    t.Operation("ClickMoreSeasonsLink", &GenericModal::ClickMoreSeasonsLink);
}

void GenericModal::Awake() { gameObject()->SetName(General::IngameMissionModal); }

void GenericModal::Show(const std::string& name, float width, float height) {
    contentSize = {width, height};
    // The picture's rect is its area here: that size, centred where the picture stands.
    if (Engine::GameObject* content = gameObject()->Find("Panel/Content")) {
        // The position is the centre and the area starts at a corner, hence the halves: a 400 by
        // 200 picture at (100, 50) gets an area starting at (-100, -50).
        const Engine::Vector3 at = content->transform().position();
        content->area = Engine::Rect{at.x - width / 2.0f, at.y - height / 2.0f, width, height};
    } else {
        Engine::Debug::LogMiss("window content", gameObject()->name() + "/Panel/Content");
    }
    Show(name);
}

void GenericModal::Show(const std::string& name) {
    SetBackButtonShown(false);
    if (auto* image = ImageAt(gameObject(), "Panel/Content")) image->sprite = Engine::SpriteSheet::Find(PicturesSheet, name);
    Show();
}

void GenericModal::Show() {
    SetBackButtonShown(false);
    if (auto* panel = ImageAt(gameObject(), "Panel")) Engine::Tweens::FadeImage(panel, kBackdropAlpha, 0.0f);
    WindowStack::Open(this, Engine::Bind(this, &GenericModal::Close));
}

void GenericModal::Close() {
    SetBackButtonShown(true);
    // Destruction waits for the fade to complete; without a backdrop image there is no fade to
    // wait for, so it happens directly.
    if (auto* panel = ImageAt(gameObject(), "Panel"))
        Engine::Tweens::FadeImage(panel, 0.0f, 0.0f).OnComplete(Engine::Bind(this, &GenericModal::Destroy));
    else
        Destroy();
    // Leaves the stack here, without relying on the fade's end, so the window is already off it
    // when the dialogue advances. Destroy repeats the call for paths that do not come through
    // Close.
    WindowStack::Close(this);
    if (HUD::Exists()) HUD::Instance()->AdvanceDialog();
}

void GenericModal::Destroy() {
    WindowStack::Close(this);
    Engine::Destroy(gameObject());
}

void GenericModal::ClickMoreSeasonsLink() { Engine::Application::OpenURL(General::MoreSeasonsUrl); }
