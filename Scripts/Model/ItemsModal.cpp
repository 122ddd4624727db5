/*
 * Fills an item window, puts it on the window stack and takes it down again. Show sets picture,
 * callbacks and texts, brings up the backdrop and hands Close to the stack. The buttons run their
 * callbacks, and Close fades the backdrop and ends in Destroy. Awake prepares the hover colour
 * that the pointer handlers use; the scene reaches those handlers with a field name, which
 * LabelNamed turns into a label.
 */
#include "Scripts/Model/ItemsModal.h"

#include <algorithm>
#include <cctype>

#include "Engine/Debug.h"
#include "Engine/GameObject.h"
#include "Engine/Tweens.h"
#include "Engine/TypeRegistry.h"
#include "Scripts/Constants/General.h"
#include "Scripts/Singletons/SoundsManager.h"
#include "Scripts/UI/GenericUIModal.h"
#include "Scripts/Utils/SpriteHelper.h"
#include "Scripts/Utils/Tools.h"

ENGINE_REGISTER_COMPONENT(ItemsModal);

namespace {

constexpr const char* kHoverColor = "#AE0103";
constexpr float kBackdropAlpha = 0.7f;
constexpr float kLonePositiveX = -116.0f;

// A label and its shadow are separate text objects and must get the same value; either may be
// unbound in the scene.
void SetPair(const Engine::Ref<Engine::Text>& text, const Engine::Ref<Engine::Text>& shadow, const std::string& value) {
    if (text) text->SetText(value);
    if (shadow) shadow->SetText(value);
}

std::string Upper(std::string text) {
    // Works byte by byte. Taking the character as unsigned keeps bytes above 127 inside the range
    // toupper accepts.
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return text;
}

}  // namespace

void ItemsModal::Describe(Engine::TypeInfo& t) {
    t.Field("body", &ItemsModal::body);
    t.Field("bodyShadow", &ItemsModal::bodyShadow);
    t.Field("title", &ItemsModal::title);
    t.Field("titleShadow", &ItemsModal::titleShadow);
    t.Field("butPositiveText", &ItemsModal::butPositiveText);
    t.Field("butPositiveTextShadow", &ItemsModal::butPositiveTextShadow);
    t.Field("butNegativeText", &ItemsModal::butNegativeText);
    t.Field("butNegativeTextShadow", &ItemsModal::butNegativeTextShadow);
    t.Field("buttonPos", &ItemsModal::buttonPos);
    t.Field("buttonNeg", &ItemsModal::buttonNeg);
    t.Field("itemIcon", &ItemsModal::itemIcon);
    t.Operation("OnClickPositive", &ItemsModal::OnClickPositive);
    t.Operation("OnClickNegative", &ItemsModal::OnClickNegative);
    t.Operation("Close", &ItemsModal::Close);
    // The scene passes a field name as text, so these operations bind the name-taking wrappers and
    // not the handlers that take a label.
    t.Operation("ButtonPointerEnter", &ItemsModal::PointerEnterNamed);
    t.Operation("ButtonPointerExit", &ItemsModal::PointerExitNamed);
}

void ItemsModal::Awake() {
    // The parse result is dereferenced without a test, so kHoverColor must stay a colour that
    // ParseHtmlColor can read.
    redcolor = *GenericUIModal::ParseHtmlColor(kHoverColor);
    gameObject()->SetName(ObjectName);
}

void ItemsModal::Show(const std::string& item, const std::string& pTitle, const std::string& pBody, Action posCallback) {
    // The empty negative callback makes "No" simply close the window.
    Show(item, pTitle, pBody, Tools::GetString("yes"), Tools::GetString("no"), std::move(posCallback), {});
}

void ItemsModal::Show(const std::string& item, const std::string& pTitle, const std::string& pBody,
                      const std::string& pButTextPositive, const std::string& pButTextNegative, Action posCallback,
                      Action negCallback) {
    if (itemIcon) itemIcon->sprite = SpriteHelper::GetSpriteInAtlas("Items", item);
    possitiveCallback = std::move(posCallback);
    negativeCallback = std::move(negCallback);
    SetPair(butPositiveText, butPositiveTextShadow, pButTextPositive);
    SetPair(butNegativeText, butNegativeTextShadow, pButTextNegative);
    SetPair(body, bodyShadow, pBody);
    SetPair(title, titleShadow, Upper(pTitle));
    // The backdrop is the image on the child named "Panel". If it is missing the window still
    // opens, just without the dimming.
    if (auto* panel = gameObject()->Find("Panel"); panel && panel->GetComponent<Engine::Image>())
        Engine::Tweens::FadeImage(panel->GetComponent<Engine::Image>(), kBackdropAlpha, 0.0f);
    else
        Engine::Debug::LogMiss("window image", gameObject()->name() + "/Panel");
    WindowStack::Open(this, Engine::Bind(this, &ItemsModal::Close));
    // With neither callback there is nothing to choose, so the negative button is hidden and the
    // positive one moved to x = -116. If one of the two is set, both buttons stay.
    if (!possitiveCallback && !negativeCallback) {
        if (buttonNeg) buttonNeg->gameObject()->SetActive(false);
        if (buttonPos) buttonPos->gameObject()->transform().localPosition.x = kLonePositiveX;
    }
}

void ItemsModal::OnClickPositive() {
    SoundsManager::PlayEffect(SoundFx::ButtonSwitch1);
    // The window closes after the callback in either case, so a positive callback need not close
    // it, unlike a negative one.
    if (possitiveCallback) possitiveCallback();
    Close();
}

void ItemsModal::OnClickNegative() {
    SoundsManager::PlayEffect(SoundFx::ButtonClick);
    if (negativeCallback)
        negativeCallback();
    else
        Close();
}

void ItemsModal::ButtonPointerEnter(Engine::Text* text) {
    if (!text) return;
    SoundsManager::PlayEffect(SoundFx::MouseOver);
    // The button's background is the image on the label's parent. Hovering swaps the colours: red
    // background, black text.
    if (auto* parent = text->gameObject()->parent())
        if (auto* image = parent->GetComponent<Engine::Image>()) image->color = redcolor;
    text->color = {0.0f, 0.0f, 0.0f, 1.0f};
}

void ItemsModal::ButtonPointerExit(Engine::Text* text) {
    if (!text) return;
    // Clearing the alpha is enough to hide the background, since entering again assigns the whole
    // colour, alpha included.
    if (auto* parent = text->gameObject()->parent())
        if (auto* image = parent->GetComponent<Engine::Image>()) image->color.a = 0.0f;
    text->color = redcolor;
}

void ItemsModal::Close() {
    auto* panel = gameObject()->Find("Panel");
    // With a backdrop image the object lives until the fade completes; without one it is destroyed
    // right away.
    if (Engine::Image* image = panel ? panel->GetComponent<Engine::Image>() : nullptr)
        Engine::Tweens::FadeImage(image, 0.0f, 0.0f).OnComplete(Engine::Bind(this, &ItemsModal::Destroy));
    else
        Destroy();
    // Taken off the stack now and not at the end of the fade. Destroy makes the same call, so
    // WindowStack::Close must accept a window it has already let go.
    WindowStack::Close(this);
}

void ItemsModal::Destroy() {
    WindowStack::Close(this);
    Engine::Destroy(gameObject());
}

Engine::Text* ItemsModal::LabelNamed(const std::string& field) const {
    if (field == "butPositiveText") return butPositiveText.Get();
    if (field == "butNegativeText") return butNegativeText.Get();
    // An unknown name yields null, which both pointer handlers ignore, so a wrong binding in the
    // scene costs a log line and the hover effect.
    Engine::Debug::LogMiss("button label", field);
    return nullptr;
}
